// The cancellations of courses: the direct writer (creation checks, week
// changes with their replacement requests and labels, deletion) and the
// server-internal service by course and cause, over the real label,
// replacement-request and marking services.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <vector>

#include "school/base/EntetesBaseSco.h"
#include "school/courses/ImplServiceSco_AnnulationCours.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_InfosDemandeRemplacement.h"

namespace tessaron {
namespace essai_annulation_cours {
namespace {

// Drives both cancellation services over the same Base and proxies, so that what one writes the
// other finds, then reads the tables back to check the outcome. The constructor prepares one
// course, C, on which Etiqueter, SemainesEtiquetees and AnnulationsDuCours work, while Creer can
// be given another course. Labels, requests and the teacher are written straight into the tables:
// they are the starting state that a service must then keep consistent with the cancelled weeks. A
// test therefore first creates its cancellations, then hangs labels and requests on them, and only
// then calls the operation under test.
class AnnulationCours : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  AnnulationCours() {
    Direct = Nouveau<TServiceAnnulationCoursDirect>(&Proxies, nullptr, &*Base);
    Interne = Nouveau<TServiceAnnulationCours>(&Proxies, nullptr, &*Base);
    C = Cours(TypeStatutCours::EnseignementNormal, 1, 30);
  }
  // ACours at 0 means the fixture's course C. The cause number is fixed at 0, so a cause that
  // refers to an article, such as cacAbsence, has to go through Direct->Creer itself.
  uint32_t Creer(TypeCauseAnnulationCours ACause, const TypeDomaine& ADomaine,
                 uint32_t ACours = 0) {
    uint32_t n = 0;
    Direct->Creer(ACours ? ACours : C, ACause, 0, ADomaine, n);
    return n;
  }
  template <class TTable>
  static uint32_t Ligne(TTable* ATable) {
    // Only the number of the row matters to the callers: default values are enough for a row that
    // is there just to be referred to.
    typename TTable::TypeEnregistrement r;
    ATable->ValeursParDefaut(r);
    return ATable->CreerArticle(r);
  }
  // A teacher, for the requests and the absences.
  uint32_t Professeur() {
    // Created at the first call, then reused: 0 in FProfesseur means not created yet. Two requests
    // in one test thus share one teacher.
    if (FProfesseur) return FProfesseur;
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"PROF";
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"DUPONT";
    // Ligne runs once here: the three fields receive the number of the same row.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = p.NumeroAuthentifiantTulvanex =
        Ligne(Base->XiAuthentifiant());
    p.NumeroAutorisation = Ligne(Base->XiAutorisationProfesseur());
    p.NumeroContraintes = Ligne(Base->XiContraintesProfesseur());
    p.NumeroMatierePref = Base->XiMatiere()->CreerArticle(m);
    p.NumeroStatut = Ligne(Base->XiStatut());
    return FProfesseur = Base->XiProfesseur()->CreerArticle(p);
  }
  // Written without any service, so nothing but the default values and these three fields decides
  // what the request holds.
  uint32_t Demande(uint32_t AAnnulation, uint32_t ASemaine) {
    TypeInfosDemandeRemplacement d;
    Base->XiInfosDemandeRemplacement()->ValeursParDefaut(d);
    d.NumeroProfesseur = Professeur();
    d.NumeroAnnulation = AAnnulation;
    d.SemaineRemplacement = ASemaine;
    return Base->XiInfosDemandeRemplacement()->CreerArticle(d);
  }
  // One row labels one week: a label on weeks 2 and 5 takes two calls.
  uint32_t Etiqueter(uint32_t AEtiquette, uint32_t ASemaine) {
    TypeRelationCoursEtiquette r;
    Base->XiRelationCoursEtiquette()->ValeursParDefaut(r);
    r.NumeroCours = C;
    r.NumeroEtiquetteCours = AEtiquette;
    r.Semaine = ASemaine;
    return Base->XiRelationCoursEtiquette()->CreerArticle(r);
  }
  // Union of the labelled weeks of C whatever the label, so two labels on one week count as one
  // week. The tests create a single label, which keeps the result unambiguous.
  TypeDomaine SemainesEtiquetees() {
    TypeDomaine d;
    for (uint32_t n : Base->XiRelationCoursEtiquette()->ListerEtiquetagesDuCours(C))
      d.AjouterSemaine(int32_t(Base->XiRelationCoursEtiquette()->Article(n).Semaine));
    return d;
  }
  std::vector<uint32_t> AnnulationsDuCours() {
    return Base->XiAnnulationCours()->ListerAnnulationsDuCours(C);
  }
  TypeDomaine Semaines(uint32_t AAnnulation) {
    return Base->XiAnnulationCours()->GetDomaineAnnulation(AAnnulation);
  }

  IPtr<TServiceAnnulationCoursDirect> Direct;
  IPtr<TServiceAnnulationCours> Interne;
  uint32_t C = 0;
  uint32_t FProfesseur = 0;
};

TEST_F(AnnulationCours, CreationRefuseeAvantTouteEcriture) {
  struct {
    const char* Cas;
    uint32_t Cours;
    TypeCauseAnnulationCours Cause;
    uint32_t NumeroCause;
    TypeDomaine Domaine;
    // Null when only the refusal matters; otherwise both the exception type and its exact text are
    // checked.
    const char16_t* Texte;
  } const KCas[] = {
      {"cause sans article avec un numéro", 0, cacManuelle, 3, SemainesDe(1, 2),
       u"Création annulation cours avec cause invalide"},
      {"domaine vide", 0, cacManuelle, 0, TypeDomaine(), u"Création annulation cours domaine vide"},
      {"cours absent", 999, cacManuelle, 0, SemainesDe(1, 2), nullptr},
      {"absence inexistante", 0, cacAbsence, 77, SemainesDe(1, 2), nullptr},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    // Starts at 5, not 0, so that the check after the call proves that Creer resets the number
    // even when it raises.
    uint32_t n = 5;
    try {
      Direct->Creer(k.Cours ? k.Cours : C, k.Cause, k.NumeroCause, k.Domaine, n);
      ADD_FAILURE() << "accepté";
    } catch (const Exception& e) {
      if (k.Texte) {
        EXPECT_NE(dynamic_cast<const EArgumentInvalide*>(&e), nullptr);
        EXPECT_EQ(e.Message(), UString(k.Texte));
      }
    }
    EXPECT_EQ(n, 0u);
    // No case may write, so the count stays at zero from one turn of the loop to the next without
    // any cleaning.
    EXPECT_EQ(Base->XiAnnulationCours()->NbArticles(), 0);
  }
}

TEST_F(AnnulationCours, CreationMarqueLesSemainesDuCours) {
  const uint32_t a = Creer(cacManuelle, SemainesDe(3, 4));
  // Fatal on purpose: the lines below read article a.
  ASSERT_NE(a, 0u);
  const TypeAnnulationCours& r = Base->XiAnnulationCours()->Article(a);
  EXPECT_EQ(r.NumeroCours, C);
  EXPECT_EQ(r.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(r.DomaineAnnulation, SemainesDe(3, 4));
}

TEST_F(AnnulationCours, ModifierDomaineEnleveEtAjoute) {
  const uint32_t a = Creer(cacManuelle, SemainesDe(1, 6));
  const uint32_t e = Etiquette(u"Sortie");
  Etiqueter(e, 2);
  Etiqueter(e, 5);
  const uint32_t d5 = Demande(a, 5), d2 = Demande(a, 2);

  // Weeks 4-6 go, 8 comes: the request of week 5 goes, the label of week 5
  // goes (no longer cancelled), the label spreads to week 8.
  Direct->ModifierDomaine(a, SemainesDe(4, 6), SemainesDe(8, 8));
  // 1..6 less 4..6 leaves 1..3, and 8 is added.
  EXPECT_EQ(Semaines(a), SemainesDe(1, 3) + SemainesDe(8, 8));
  EXPECT_FALSE(Base->XiInfosDemandeRemplacement()->ArticleExiste(d5));
  EXPECT_TRUE(Base->XiInfosDemandeRemplacement()->ArticleExiste(d2));
  // Labels stood on 2 and 5: 2 is still cancelled and stays, 5 goes, 8 is gained.
  EXPECT_EQ(SemainesEtiquetees(), SemainesDe(2, 2) + SemainesDe(8, 8));

  // Every week removed: the cancellation and its requests go.
  Direct->ModifierDomaine(a, SemainesDe(1, 52), TypeDomaine());
  // The row held 1..3 and 8; removing 1..52 is accepted although it names weeks the row never had,
  // and a cancellation left without weeks is not kept as an empty row.
  EXPECT_FALSE(Base->XiAnnulationCours()->ArticleExiste(a));
  EXPECT_FALSE(Base->XiInfosDemandeRemplacement()->ArticleExiste(d2));
  EXPECT_TRUE(SemainesEtiquetees().EstVide());
  // Neither call leaves a transaction open, the one that ends in a deletion included.
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(AnnulationCours, ModifierDomaineTableauGardeHistorique) {
  const uint32_t h = Creer(cacHistorique, SemainesDe(1, 4));
  // m precedes h in both lists below: with h first, an untouched m could simply mean that the run
  // stopped before reaching it.
  const uint32_t m = Creer(cacManuelle, SemainesDe(1, 4));
  // Under OOT_AnnulerSiErreur the refusal of the history cancellation undoes
  // the other one.
  EXPECT_THROW(Direct->ModifierDomaineTableau(std::vector<uint32_t>{m, h}, SemainesDe(2, 2),
                                              TypeDomaine(), OOT_AnnulerSiErreur),
               Exception);
  EXPECT_EQ(Semaines(m), SemainesDe(1, 4));
  EXPECT_EQ(Semaines(h), SemainesDe(1, 4));
  // Going on: the other one changes, the result names the refused one.
  IPtr<IResultat> r = Direct->ModifierDomaineTableau(std::vector<uint32_t>{m, h}, SemainesDe(2, 2),
                                                     TypeDomaine(), OOT_ContinuerSiErreur);
  EXPECT_NE(r, nullptr);
  // 1..4 less week 2 leaves two separate stretches in the same row.
  EXPECT_EQ(Semaines(m), SemainesDe(1, 1) + SemainesDe(3, 4));
  EXPECT_EQ(Semaines(h), SemainesDe(1, 4));
  // Adding weeks to it is allowed.
  Direct->ModifierDomaineTableau(std::vector<uint32_t>{h}, TypeDomaine(), SemainesDe(9, 9),
                                 OOT_AnnulerSiErreur);
  EXPECT_EQ(Semaines(h), SemainesDe(1, 4) + SemainesDe(9, 9));
}

// Both array operations count the elements done, not the elements asked.
TEST_F(AnnulationCours, TableauxComptentLesSuccesReels) {
  // Gives the two operations one signature, so that the same counts are checked on both; the weeks
  // to remove are fixed inside the first lambda.
  struct Cas {
    const char* Nom;
    std::function<IPtr<IResultat>(std::span<const uint32_t>, TypeOptionOperationTableau)> Appel;
  };
  const Cas LCas[] = {
      {"ModifierDomaineTableau",
       [&](std::span<const uint32_t> t, TypeOptionOperationTableau o) {
         return Direct->ModifierDomaineTableau(t, SemainesDe(2, 2), TypeDomaine(), o);
       }},
      {"SupprimerTableau",
       [&](std::span<const uint32_t> t, TypeOptionOperationTableau o) {
         return Direct->SupprimerTableau(t, o);
       }},
  };
  for (const Cas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Each cancellation gets a course of its own, so that changing one cannot affect the others.
    const uint32_t a =
        Creer(cacManuelle, SemainesDe(1, 4), Cours(TypeStatutCours::EnseignementNormal, 1, 30));
    const uint32_t b =
        Creer(cacManuelle, SemainesDe(1, 4), Cours(TypeStatutCours::EnseignementNormal, 1, 30));
    // A number that no cancellation has. It sits between two valid ones, so the counts also show
    // that the run goes on past the failure: three asked, two done, one error.
    const uint32_t LAbsente = b + 100;
    IPtr<IResultat> r = k.Appel(std::vector<uint32_t>{a, LAbsente, b}, OOT_ContinuerSiErreur);
    IPtr<IResultatOperationTableau> t = As<IResultatOperationTableau>(r);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNbSucces(), 2);
    EXPECT_EQ(t->GetNbErreurs(), 1);
    // All done: the success-returning form still counts only them.
    const uint32_t c =
        Creer(cacManuelle, SemainesDe(1, 4), Cours(TypeStatutCours::EnseignementNormal, 1, 30));
    r = k.Appel(std::vector<uint32_t>{c}, OOT_ContinuerSiErreurRetourSucces);
    t = As<IResultatOperationTableau>(r);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNbSucces(), 1);
    // The first operation leaves its rows with weeks 1, 3 and 4, the second has already deleted
    // them: hence the test before each deletion.
    for (uint32_t n : {a, b, c})
      if (Base->XiAnnulationCours()->ArticleExiste(n)) Base->XiAnnulationCours()->Supprimer(n);
  }
}

TEST_F(AnnulationCours, SupprimerEmporteDemandesEtEtiquettes) {
  const uint32_t a = Creer(cacManuelle, SemainesDe(1, 3));
  // Overlaps a on week 3 only, which separates the label that must go (week 1) from the one that
  // must stay.
  const uint32_t b = Creer(cacTemporaire, SemainesDe(3, 3));
  const uint32_t e = Etiquette(u"Sortie");
  Etiqueter(e, 1);
  Etiqueter(e, 3);
  const uint32_t d = Demande(a, 1);
  Direct->Supprimer(a);
  EXPECT_FALSE(Base->XiAnnulationCours()->ArticleExiste(a));
  EXPECT_FALSE(Base->XiInfosDemandeRemplacement()->ArticleExiste(d));
  // Week 3 is still cancelled by the other one: its label stays.
  EXPECT_EQ(SemainesEtiquetees(), SemainesDe(3, 3));
  EXPECT_TRUE(Base->XiAnnulationCours()->ArticleExiste(b));
  // Deleting an absent cancellation raises; it is not silently ignored.
  EXPECT_THROW(Direct->Supprimer(a), Exception);
}

TEST_F(AnnulationCours, AjouterPourLeCoursFaitLUnion) {
  Interne->AjouterPourLeCours(C, cacManuelle, 0, SemainesDe(1, 2));
  Interne->AjouterPourLeCours(C, cacManuelle, 0, SemainesDe(5, 6));
  // An empty domain is accepted here and changes nothing, whereas Direct->Creer refuses one.
  Interne->AjouterPourLeCours(C, cacManuelle, 0, TypeDomaine());
  ASSERT_EQ(AnnulationsDuCours().size(), 1u);
  EXPECT_EQ(Semaines(AnnulationsDuCours()[0]), SemainesDe(1, 2) + SemainesDe(5, 6));
  // Another cause is another cancellation.
  Interne->DeclarerPreventive(C, SemainesDe(9, 9));
  EXPECT_EQ(AnnulationsDuCours().size(), 2u);
}

TEST_F(AnnulationCours, EnleverPourLeCours) {
  Interne->AjouterPourLeCours(C, cacManuelle, 0, SemainesDe(1, 4));
  // The row is found by course, cause and cause number, not by its own number; 1..4 less 1..2
  // leaves 3..4.
  Interne->EnleverPourLeCours(C, cacManuelle, 0, SemainesDe(1, 2));
  ASSERT_EQ(AnnulationsDuCours().size(), 1u);
  EXPECT_EQ(Semaines(AnnulationsDuCours()[0]), SemainesDe(3, 4));
  // Nothing of that cause: nothing happens.
  Interne->EnleverPourLeCours(C, cacJourFerie, 0, SemainesDe(1, 2));
  // The remaining weeks 3..4 all go, and the row with them.
  Interne->EnleverPourLeCours(C, cacManuelle, 0, SemainesDe(1, 52));
  EXPECT_TRUE(AnnulationsDuCours().empty());

  const uint32_t h = Creer(cacHistorique, SemainesDe(1, 4));
  try {
    Interne->EnleverPourLeCours(C, cacHistorique, 0, SemainesDe(1, 4));
    ADD_FAILURE() << "accepté";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), u"cause annulation cacHistorique non supprimable");
  }
  // The refusal rests on the cause and leaves the weeks as they were.
  EXPECT_EQ(Semaines(h), SemainesDe(1, 4));
}

TEST_F(AnnulationCours, SupprimerToutesSurDomaineSaufHistorique) {
  const uint32_t h = Creer(cacHistorique, SemainesDe(1, 4));
  const uint32_t m = Creer(cacManuelle, SemainesDe(1, 4));
  const uint32_t f = Creer(cacJourFerie, SemainesDe(3, 3));
  const uint32_t loin = Creer(cacTemporaire, SemainesDe(20, 21));
  Interne->SupprimerToutesSurDomaine(SemainesDe(3, 4));
  // Passed over without an exception, unlike EnleverPourLeCours, which raises for this cause.
  EXPECT_EQ(Semaines(h), SemainesDe(1, 4));
  EXPECT_EQ(Semaines(m), SemainesDe(1, 2));
  // Its only week lies in 3..4, so nothing is left and the row goes, while m merely shrinks to
  // 1..2.
  EXPECT_FALSE(Base->XiAnnulationCours()->ArticleExiste(f));
  EXPECT_EQ(Semaines(loin), SemainesDe(20, 21));
}

TEST_F(AnnulationCours, SupprimerPreventivesEtLeursEtiquettes) {
  // A second course shows that SupprimerPreventives is not limited to one course.
  const uint32_t C2 = Cours(TypeStatutCours::EnseignementNormal, 1, 30);
  Interne->DeclarerPreventive(C, SemainesDe(2, 3));
  Interne->DeclarerPreventive(C2, SemainesDe(7, 7));
  Interne->AjouterPourLeCours(C, cacManuelle, 0, SemainesDe(3, 3));
  const uint32_t e = Etiquette(u"Sortie");
  Etiqueter(e, 2);
  Etiqueter(e, 3);
  Interne->SupprimerPreventives();
  // Listed by cause over the whole base, so the row of C2 is covered too.
  EXPECT_TRUE(Base->XiAnnulationCours()->ListerAnnulationsDeCause(cacTemporaire).empty());
  ASSERT_EQ(AnnulationsDuCours().size(), 1u);
  // Week 2 is no longer cancelled; week 3 still is, by hand.
  EXPECT_EQ(SemainesEtiquetees(), SemainesDe(3, 3));
}

TEST_F(AnnulationCours, AbsencesEnManuelles) {
  TypeAbsenceRessource LAbs;
  Base->XiAbsenceRessource()->ValeursParDefaut(LAbs);
  LAbs.GenreRessource = TypeGenreRessource::Professeur;
  LAbs.NumeroRessource = Professeur();
  LAbs.NumeroMotif = Ligne(Base->XiMotifAbsenceRessource());
  const uint32_t LAbsence = Base->XiAbsenceRessource()->CreerArticle(LAbs);
  uint32_t a = 0;
  // Called directly because the cause needs the number of the absence just created; an unknown
  // number is refused.
  Direct->Creer(C, cacAbsence, LAbsence, SemainesDe(2, 4), a);
  Interne->AjouterPourLeCours(C, cacManuelle, 0, SemainesDe(8, 8));
  Interne->TransformerEnManuelLesDuesAuxAbsences();
  EXPECT_TRUE(Base->XiAnnulationCours()->ListerAnnulationsDeCause(cacAbsence).empty());
  // C already had a manual cancellation on week 8: the converted one is merged with it instead of
  // standing beside it as a second manual row.
  ASSERT_EQ(AnnulationsDuCours().size(), 1u);
  // Read through the list and not through a, since the merge may keep either row.
  const TypeAnnulationCours& r = Base->XiAnnulationCours()->Article(AnnulationsDuCours()[0]);
  EXPECT_EQ(r.GenreCauseAnnulation, cacManuelle);
  EXPECT_EQ(r.DomaineAnnulation, SemainesDe(2, 4) + SemainesDe(8, 8));
}

}  // namespace
}  // namespace essai_annulation_cours
}  // namespace tessaron
