// The school base's operations: dates of effect adjusted to weeks, the
// defaults of an emptied base, the end of a reading, the purge of orphan
// medical files, the destroy order and the service accessor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/queries/structure/RequetesAlternance.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {
namespace {

// --- Dates of effect.

TEST(BaseXiScoOperations, AjusterDateEffetAuxSemainesCompteLesSemainesDepuisLaPremiere) {
  TBaseScoEssai b;
  const double L = b->ParametresAnnee()->GetDateDebutPremiereSemaine().Valeur;
  // A zero date means "not set" in the records below, so the anchor must be above zero for offset
  // 0 to count as a real date.
  ASSERT_GT(L, 0);
  ASSERT_EQ(L, std::trunc(L)) << "weeks start at midnight";
  // Dates as offsets from the first day of week 1; nan: the date is not set.
  const double X = std::nan("");
  // A start that is not a week's first day at 00:00 becomes its day + 7 - remainder, the remainder
  // being that of the whole days since L divided by 7. For 7.5 the day is 7 and the remainder 0,
  // which gives 14. For -2.5 the day is -3 but the difference truncates to -2, which gives -3 + 7
  // + 2 = 6. An end goes back instead: for 20 the remainder of 19 is 5, which gives 15.
  const struct {
    double Debut, Fin;
    double DebutAttendu, FinAttendue;
  } LCas[] = {
      {0, X, 0, X},         // first day of a week at 00:00: kept
      {8.0 / 24, X, 7, X},  // the same day at 08:00: one week on
      {3, X, 7, X},         // inside a week: the next week's first day
      {7.5, X, 14, X},      //
      {-7, X, -7, X},       // a whole week before: kept
      {-3, X, 7, X},        // before week 1: remainder -3, so day + 10
      {-2.5, X, 6, X},      // remainder of the truncated difference (-2)
      {X, 8, X, 8},         // end: remainder of (end - 1) taken off
      {X, 7, X, 1},         //
      {X, 10.5, X, 8},      // the day of the end, then the remainder
      {X, -2, X, 1},        // before week 1: remainder -3
      {1, 20, 7, 15},       // both dates
  };
  for (const auto& c : LCas) {
    TypeDateEffet s;
    s.DebutDateEffet = std::isnan(c.Debut) ? 0.0 : L + c.Debut;
    s.FinDateEffet = std::isnan(c.Fin) ? 0.0 : L + c.Fin;
    s.AdapterAmbiguites = true;
    s.PermetAction = true;
    TypeDateEffet r;
    AjusterDateEffetAuxSemaines(*b, s, r);
    // This name hides the table of cases until the end of the turn. The loop keeps its own
    // reference to the table, so the iteration is not affected.
    const std::string LCas = std::to_string(c.Debut) + " " + std::to_string(c.Fin);
    EXPECT_EQ(r.DebutDateEffet.Valeur, std::isnan(c.DebutAttendu) ? 0.0 : L + c.DebutAttendu)
        << LCas;
    EXPECT_EQ(r.FinDateEffet.Valeur, std::isnan(c.FinAttendue) ? 0.0 : L + c.FinAttendue) << LCas;
    EXPECT_FALSE(r.AvecOubli) << LCas;
    EXPECT_TRUE(r.AdapterAmbiguites && r.PermetAction) << "flags copied: " << LCas;
  }
}

TEST(BaseXiScoOperations, AjusterDateEffetAuxSemainesLaisseUneDateAnnuelleTelleQuelle) {
  TBaseScoEssai b;
  for (const TypeDateEffet& s : {TypeDateEffet::MakeAnnuel(), TypeDateEffet::MakeIgnore(),
                                 TypeDateEffet::MakeAnnuelAction()}) {
    // Starts as a range that differs from the inputs, so the test fails if the call returns
    // without writing the result.
    TypeDateEffet r = TypeDateEffet::MakeEntre(1, 2);
    AjusterDateEffetAuxSemaines(*b, s, r);
    EXPECT_EQ(r, s);
  }
}

// --- Emptying.

TEST(BaseXiScoOperations, ViderUneBaseFixeLaGrilleAvantLAnnee) {
  // Emptied once, by its constructor, it supplies the dates that b must come back to. If the year
  // were worked out before the grid is reset, b's weeks would be laid out from the leftover
  // Wednesday.
  TBaseScoEssai LReference;
  TBaseScoEssai b;
  // The emptied base had Wednesday as its first day of the week.
  b->ParametresGrille()->SetPremierJourSemaine(4);
  ASSERT_EQ(b->ParametresGrille()->GetPremierJourSemaine(), 4u);
  b->InitialiserBaseVide();
  TParametresAnnee* a = b->ParametresAnnee();
  TParametresAnnee* r = LReference->ParametresAnnee();
  // Days are numbered from 1 for Sunday, so 2 is Monday and the 4 set above is Wednesday.
  EXPECT_EQ(b->ParametresGrille()->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(JourDeLaSemaine(a->GetDateDebutPremiereSemaine()), 2) << "a Monday";
  EXPECT_EQ(a->GetPremiereDate().Valeur, r->GetPremiereDate().Valeur);
  EXPECT_EQ(a->GetDateDebutPremiereSemaine().Valeur, r->GetDateDebutPremiereSemaine().Valeur);
  EXPECT_EQ(a->GetDomaineAnneeScolaire(), r->GetDomaineAnneeScolaire());
  EXPECT_EQ(a->GetDomaineFrequence(1), r->GetDomaineFrequence(1));
}

TEST(BaseXiScoOperations, InitialiserParametresPrendLaGrilleDonneeEtEnDeduitLeSite) {
  TBaseScoEssai b;
  TypeParametresGrilleNouvelleBase g;
  // Comes before the test's own values, which it could otherwise overwrite.
  g.InitSelonPays();
  g.PlacesParSequence = 3;
  g.SequencesParJour = 5;
  g.JoursOuvres = {true, true, true, true, true, false, false};
  b->InitialiserParametres(g);
  EXPECT_EQ(b->ParametresGrille()->GetPlacesParSequence(), 3u);
  EXPECT_EQ(b->ParametresGrille()->GetSequencesParJour(), 5u);
  // The index counts from 0, so 5 is the sixth day, the first of the two closed ones. Counted from
  // 1 it would be an open day.
  EXPECT_FALSE(b->ParametresGrille()->GetJoursOuvres(5));
  // 3 places per sequence times 5 sequences per day.
  EXPECT_EQ(b->ParametresGrille()->GetPlacesParJour(), 15u);
  // The site's last pause is at the day's last place but one.
  EXPECT_EQ(b->ParametresSite()->GetPositionPause(TypeGenrePauseSite::gpsPause3), 14);
}

// A new base's first archive is the next one to come, never one already
// past: put in service at once, it would be overdue before it holds anything.
TEST(BaseXiScoOperations, LePremierArchivageDUneNouvelleBaseEstLeProchain) {
  const double LJour = EncoderDate(2026, 3, 10);
  // The archive times are 08:00 for Serveur and 13:00 for Monoposte. At 07:00 both are still to
  // come the same day. At 10:00 the first has passed and moves to 1 + 8/24 days after LJour, while
  // the second stays. At 14:00 both fall on the next day.
  const struct {
    double Heure;               // now, hours
    double Serveur, Monoposte;  // next archive, days after LJour
  } LCas[] = {
      {7, 8.0 / 24, 13.0 / 24},       // before both times of day: today
      {10, 1 + 8.0 / 24, 13.0 / 24},  // between them
      {14, 1 + 8.0 / 24, 1 + 13.0 / 24},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Heure);
    // Installed before the base is built, because the constructor of TBaseScoEssai already empties
    // the base and so sets archive dates from the current time.
    TSourceHeureCouranteModele LHeure([&] { return TDateTime(LJour + c.Heure / 24); });
    TBaseScoEssai b;
    // A second emptying under the same clock must give the same dates and not push them a day
    // further.
    b->InitialiserBaseVide();
    // Compared with a small tolerance, since a fraction such as 8/24 of a day has no exact binary
    // form.
    EXPECT_DOUBLE_EQ(b->ParametresArchivage()->GetDateProchainArchivage().Valeur,
                     LJour + c.Serveur);
    EXPECT_DOUBLE_EQ(b->ParametresArchivageMonoposte()->GetDateProchainArchivage().Valeur,
                     LJour + c.Monoposte);
  }
}

// --- End of a reading.

// A hook that keeps nothing across transactions.
class THookSimpleSco : public THookXi {
 public:
  using THookXi::THookXi;
  // With no copy made at the start of a transaction, the two methods below have nothing to restore
  // or release.
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}
};

// Records the courses written back.
class THookEcrituresSco : public THookSimpleSco {
 public:
  THookEcrituresSco(TCustomXi* ATable, std::vector<uint32_t>* AEcrits)
      : THookSimpleSco(ATable), FEcrits(AEcrits) {}
  void ApresModification(uint32_t ANumero) override { FEcrits->push_back(ANumero); }

 private:
  // Borrowed from the test, which reads it and clears it between two passes.
  std::vector<uint32_t>* FEcrits;
};

TEST(BaseXiScoOperations, TerminerLectureRecalculeLesDeuxIndicateursEtNEcritQueCeQuiChange) {
  TBaseScoEssai b;
  TXiCours* t = b->XiCours();
  // Stores both flags as given, right or wrong, so that the end of the reading finds some to
  // correct and some to leave alone.
  const auto Creer = [&](TypeStatutCours AStatut, bool ADansDomaine, bool AAutomatique) {
    TypeCours c = b.CoursValide();
    c.StatutCours = AStatut;
    c.DansDomaine = ADansDomaine;
    c.AlternanceAutomatique = AAutomatique;
    return t->CreerArticle(c);
  };
  const TypeCours LNormal = b.CoursValide();
  // The test asks the base for the right flag instead of assuming it: true when the alternation
  // found for a normal course is the one it already names. LJuste then carries the right value and
  // LAlternanceFausse its opposite, whichever way the answer falls.
  const bool LAutomatique =
      b->RequetesAlternance()->AlternanceDuCours(LNormal) == LNormal.NumeroAlternance;
  const uint32_t LAnnule = Creer(TypeStatutCours::EnseignementAnnule, true, true);
  const uint32_t LJuste = Creer(TypeStatutCours::EnseignementNormal, true, LAutomatique);
  const uint32_t LHorsDomaine = Creer(TypeStatutCours::EnseignementNormal, false, LAutomatique);
  const uint32_t LAlternanceFausse =
      Creer(TypeStatutCours::EnseignementNormal, true, !LAutomatique);
  const uint32_t LAnnuleJuste = Creer(TypeStatutCours::EnseignementAnnule, false, false);
  const uint32_t LRemplacement = Creer(TypeStatutCours::EnseignementRemplacement, true, false);
  std::vector<uint32_t> LEcrits;
  // Added once the courses exist, so that the list holds only what TerminerLecture writes.
  t->AjouterHook(CreerNonCompte<THookEcrituresSco>(t, &LEcrits));

  b->TerminerLecture();

  // LJuste and LAnnuleJuste are absent because their flags were already right. The others appear
  // in the order they were created, so the pass must follow that order too.
  EXPECT_EQ(LEcrits,
            (std::vector<uint32_t>{LAnnule, LHorsDomaine, LAlternanceFausse, LRemplacement}));
  // A cancelled or replacement course ends with both flags false. A normal course is in the domain
  // and takes the alternation flag worked out above.
  const struct {
    uint32_t Numero;
    bool DansDomaine, Automatique;
  } LAttendus[] = {
      {LAnnule, false, false},
      {LJuste, true, LAutomatique},
      {LHorsDomaine, true, LAutomatique},
      {LAlternanceFausse, true, LAutomatique},
      {LAnnuleJuste, false, false},
      {LRemplacement, false, false},
  };
  for (const auto& a : LAttendus) {
    EXPECT_EQ(t->Article(a.Numero).DansDomaine, a.DansDomaine) << a.Numero;
    EXPECT_EQ(t->Article(a.Numero).AlternanceAutomatique, a.Automatique) << a.Numero;
  }
  LEcrits.clear();
  b->TerminerLecture();
  EXPECT_TRUE(LEcrits.empty()) << "a second pass writes nothing";
}

// --- Purge.

TEST(BaseXiScoOperations, LaPurgeSupprimeLesDossiersMedicauxSansEleveAvecLeursLiens) {
  TBaseScoEssai b;
  TXiDossierMedical* d = b->XiDossierMedical();
  TXiRelationDossierInfoMedical* l = b->XiRelationDossierInfoMedical();
  TypeDossierMedical LDossier;
  // The three files cover the three situations: LGarde will be named by a pupil, LOrphelin by
  // links only, and LOrphelinSansLien by nothing.
  const uint32_t LGarde = d->CreerArticle(LDossier);
  const uint32_t LOrphelin = d->CreerArticle(LDossier);
  const uint32_t LOrphelinSansLien = d->CreerArticle(LDossier);
  // Each link holds an item of its own: a file holds an item once.
  auto Lier = [&, LRang = 0](uint32_t ADossier) mutable {
    TypeInfoMedicale i;
    // LRang is kept inside the lambda from call to call, so the labels run Info 1, Info 2 and so
    // on, and no two items share one.
    i.Libelle = u"Info " + U(std::to_string(++LRang));
    TypeRelationDossierInfoMedical r;
    r.NumeroDossierMedical = ADossier;
    r.NumeroInfoMedicale = b->XiInfoMedicale()->CreerArticle(i);
    return l->CreerArticle(r);
  };
  const std::vector<uint32_t> LLiensGardes = {Lier(LGarde), Lier(LGarde)};
  const std::vector<uint32_t> LLiensOrphelins = {Lier(LOrphelin), Lier(LOrphelin), Lier(LOrphelin)};

  TypeAuthentifiant LLogin;
  TXiAuthentifiant* a = b->XiAuthentifiant();
  const uint32_t LLoginEleve = a->CreerArticle(LLogin);
  const uint32_t LLoginENT = a->CreerArticle(LLogin);
  // Named by no pupil, it shows at the end whether the inherited purge has run as well.
  const uint32_t LLoginOrphelin = a->CreerArticle(LLogin);
  TypeEleve e;
  e.Nom = u"Martin";
  e.NumeroAuthentifiant = LLoginEleve;
  e.NumeroAuthentifiantENT = LLoginENT;
  e.NumeroDossierMedical = LGarde;
  ASSERT_NE(b->XiEleve()->CreerArticle(e), 0u);

  b->PurgerArticlesNonReferences();

  EXPECT_TRUE(d->ArticleExiste(LGarde));
  EXPECT_FALSE(d->ArticleExiste(LOrphelin));
  EXPECT_FALSE(d->ArticleExiste(LOrphelinSansLien));
  EXPECT_EQ(d->NbArticles(), 1);
  for (uint32_t n : LLiensGardes) EXPECT_TRUE(l->ArticleExiste(n)) << n;
  for (uint32_t n : LLiensOrphelins) EXPECT_FALSE(l->ArticleExiste(n)) << n;
  // The listing by file must agree with the table and give the remaining links in the order they
  // were made.
  EXPECT_EQ(l->ListerParDossier(LGarde), LLiensGardes);
  // A link belongs to an existing file, which it keeps from a direct
  // deletion; the purge still takes a file whose only references are links.
  EXPECT_ANY_THROW(Lier(LOrphelin));
  const uint32_t LLie = d->CreerArticle(LDossier);
  const uint32_t LLien = Lier(LLie);
  EXPECT_ANY_THROW(d->Supprimer(LLie));
  // Supprimer has just refused this file while its link exists, so the purge has to take care of
  // the link as well as the file.
  b->PurgerArticlesNonReferences();
  EXPECT_FALSE(d->ArticleExiste(LLie));
  EXPECT_FALSE(l->ArticleExiste(LLien));
  EXPECT_TRUE(d->ArticleExiste(LGarde));
  // The inherited purge ran first: the pupil's logins stay, the other goes.
  EXPECT_TRUE(a->ArticleExiste(LLoginEleve));
  EXPECT_TRUE(a->ArticleExiste(LLoginENT));
  EXPECT_FALSE(a->ArticleExiste(LLoginOrphelin));
}

// --- Destroy order.

// Logs its destruction and reads a table then, which must still exist.
class TObjetTraceSco : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetTraceSco, TObjetInterfacable)
  TObjetTraceSco(std::string ANom, std::vector<std::string>* AJournal, TXiCours* ATable)
      : TObjetInterfacable(false), FNom(std::move(ANom)), FJournal(AJournal), FTable(ATable) {}

 protected:
  ~TObjetTraceSco() override {
    // The number logged is the table's article count and not a rank. The test creates one course,
    // so "second 1" means that the table was still alive and still held it.
    FJournal->push_back(FNom + " " + std::to_string(FTable->NbArticles()));
  }

 private:
  std::string FNom;
  std::vector<std::string>* FJournal;
  TXiCours* FTable;
};
// Two classes with the same behaviour are needed because the base registers an object under its
// class, and the test needs two separate entries to see their order.
class TObjetTraceSco1 : public TObjetTraceSco {
 public:
  TS_CLASSE(TObjetTraceSco1, TObjetTraceSco)
  using TObjetTraceSco::TObjetTraceSco;
};
class TObjetTraceSco2 : public TObjetTraceSco {
 public:
  TS_CLASSE(TObjetTraceSco2, TObjetTraceSco)
  using TObjetTraceSco::TObjetTraceSco;
};

// Logs the destruction of its table (a table frees its hooks).
class THookTraceSco : public THookSimpleSco {
 public:
  THookTraceSco(TCustomXi* ATable, std::vector<std::string>* AJournal)
      : THookSimpleSco(ATable), FJournal(AJournal) {}

 protected:
  ~THookTraceSco() override { FJournal->push_back("table"); }

 private:
  std::vector<std::string>* FJournal;
};

TEST(BaseXiScoOperations, DetruireLaBaseLibereLesObjetsEnregistresAvantLesTablesLeDernierDAbord) {
  // Declared before the base because the destructors write into it: even if the test stops early,
  // the journal outlives the base.
  std::vector<std::string> LJournal;
  auto LEssai = std::make_unique<TBaseScoEssai>();
  // The first star opens the unique_ptr, the second is the operator of TBaseScoEssai that gives
  // the base.
  TBaseXiSco* b = &**LEssai;
  TXiCours* t = b->XiCours();
  TypeCours c = LEssai->CoursValide();
  t->CreerArticle(c);
  t->AjouterHook(CreerNonCompte<THookTraceSco>(t, &LJournal));
  // The base destroys the objects registered here, so the test must not free them itself.
  b->AjouterObjetDeClasse(TObjetTraceSco1::ClasseStatique(),
                          CreerNonCompte<TObjetTraceSco1>("premier", &LJournal, t));
  b->AjouterObjetDeClasse(TObjetTraceSco2::ClasseStatique(),
                          CreerNonCompte<TObjetTraceSco2>("second", &LJournal, t));
  // Destroys the base with its tables, so b and t dangle from here on and only the journal may
  // still be read.
  LEssai.reset();
  EXPECT_EQ(LJournal, (std::vector<std::string>{"second 1", "premier 1", "table"}));
}

// --- Service accessor.

struct IServiceEssaiSco : public virtual IInterface {
  TS_INTERFACE(IServiceEssaiSco, "{5E0B7D2A-3C41-4F8E-9A61-2D7C0B8E4F13}");
  virtual int32_t Valeur() = 0;
};
// No proxy is ever added for this interface, which lets the test reach the case of a list that
// lacks the service asked for.
struct IServiceAbsentSco : public virtual IInterface {
  TS_INTERFACE(IServiceAbsentSco, "{7A2C9E41-0B6D-4E35-8F12-C4D3B5A69E70}");
};

class TServiceEssaiSco : public TObjetInterfacable, public virtual IServiceEssaiSco {
 public:
  TS_CLASSE(TServiceEssaiSco, TObjetInterfacable)
  TS_INTERFACES(IServiceEssaiSco)
  TServiceEssaiSco() : TObjetInterfacable(true) {}
  int32_t Valeur() override { return 42; }
};

class TProxyEssaiSco : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssaiSco, TProxyServiceInvocable)
  TProxyEssaiSco() : TProxyServiceInvocable(IServiceEssaiSco::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Does nothing, so the 42 read by the test has to come from the service object itself and not
  // from a call passed through the proxy.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

TEST(BaseXiScoOperations, ServiceDonneLeServiceDeLaListeDeLaBase) {
  TBaseScoEssai b;
  // A base without a list and a null base both give null. An exception is raised only when there
  // is a list and it lacks the service.
  EXPECT_EQ(Service<IServiceEssaiSco>(&*b), nullptr) << "no list yet";
  EXPECT_EQ(Service<IServiceEssaiSco>(nullptr), nullptr);
  TListeProxiesServicesInvocables LListe;
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssaiSco>();
  p->SetService(Nouveau<TServiceEssaiSco>());
  LListe.AjouterProxy(p);
  TSetupBaseXi::SetListeProxies(&*b, &LListe);
  IPtr<IServiceEssaiSco> s = Service<IServiceEssaiSco>(&*b);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Valeur(), 42);
  EXPECT_THROW(Service<IServiceAbsentSco>(&*b), Exception) << "the list's error";
  // LListe is declared after b and so is destroyed first. The base must let go of it before then,
  // or it would keep a pointer to a dead list.
  TSetupBaseXi::SetListeProxies(&*b, nullptr);
}

}  // namespace
}  // namespace tessaron

// --- Queries over the base's own tables.

namespace tessaron {
namespace {

TEST(BaseXiScoRequetes, LOccupationDUneSalleSeCalculeSurLesTablesDeLaBase) {
  TBaseScoEssai b;
  TypeDomaine LAnnee;
  // The same domain serves the courses, their room links and the query, so no part of the
  // occupation is cut off by a mismatch.
  LAnnee.AjouterIntervalle(1, 40);
  TypeSite LSite;
  b->XiSite()->ValeursParDefaut(LSite);
  LSite.Nom = u"SITE";
  const uint32_t s = b->XiSite()->CreerArticle(LSite);
  const auto Salle = [&](const char16_t* ANom) {
    TypeSalle r;
    b->XiSalle()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.NumeroSite = s;
    return b->XiSalle()->CreerArticle(r);
  };
  const auto CoursDansSalle = [&](uint32_t ASalle) {
    TypeCours c = b.CoursValide();
    c.Place = 2;
    c.Duree = 2;
    c.DomaineCours = LAnnee;
    c.DomainePotentiel = LAnnee;
    const uint32_t n = b->XiCours()->CreerArticle(c);
    // A course that is its own parent needs two steps, as its number is known only after creation.
    // The record is read again first, so that Modifier starts from what the table stored and
    // changes just the parent.
    c = b->XiCours()->Article(n);
    c.NumeroCoursPere = n;
    b->XiCours()->Modifier(n, c);
    TypeRelationCoursRessource r;
    b->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = n;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = ASalle;
    r.DomaineRelation = LAnnee;
    // Taken from the course so that the link and the course agree on alternation and subject.
    r.NumeroAlternance = c.NumeroAlternance;
    r.NumeroMatiere = c.NumeroMatiere;
    b->XiRelationCoursRessource()->CreerArticle(r);
  };
  const uint32_t LUne = Salle(u"S1");
  const uint32_t LDeux = Salle(u"S2");
  CoursDansSalle(LUne);
  CoursDansSalle(LDeux);
  CoursDansSalle(LDeux);

  const auto Occupation = [&](uint32_t ASalle) {
    TypeDuree d;
    b->RequetesCacheRessourceOccupation()->OccupationRessource(TypeGenreRessource::Salle, ASalle, d,
                                                               LAnnee);
    return d;
  };
  const TypeDuree LOccupationUne = Occupation(LUne);
  // Without this check the next one would also hold if both occupations were zero.
  EXPECT_GT(LOccupationUne, TypeDuree());
  // Both courses of LDeux have the same place, duration and domain, yet they count twice: the
  // occupation adds up durations and does not merge courses that overlap.
  EXPECT_EQ(Occupation(LDeux), LOccupationUne + LOccupationUne);
}

}  // namespace
}  // namespace tessaron
