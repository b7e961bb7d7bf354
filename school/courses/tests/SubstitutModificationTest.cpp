// Changing substitutes: a resource replaced (refused when already in the
// course), an hour moved next to an identical substitute and merged with
// it, durations, a teacher's subject in a co-taught substitute, the
// replacement of an absent teacher and its single retry, swaps, the
// parentage checks of a transfer of arrangements, and the forcing through
// locked weeks kept to administrators.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BasePoseSubstitutEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_MotifAbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

using essai::Refus;
namespace essai_substitut_modification {
namespace {

// The direct service whose cutting of a substitute out of a zone fails on
// demand: a service's refusal or a program fault.
class TPoseModifEssai : public TPoseDirectEssai {
 public:
  TS_CLASSE(TPoseModifEssai, TPoseDirectEssai)
  TPoseModifEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                  TJournalCoursEssai* AJournal)
      : TPoseDirectEssai(AListe, ABase, AJournal), J(AJournal) {}
  void DegagerSubstitutDeZone(uint32_t S, const TypePlaceEtDuree& AZone) override {
    J->Noter("Degager " + std::to_string(S));
    if (Refuser) throw EErreurPoseSubstitut(u"refus demandé");
    TPoseDirectEssai::DegagerSubstitutDeZone(S, AZone);
  }
  bool Refuser = false;

 private:
  TJournalCoursEssai* J;
};

class TUtilisateurModifEssai : public TObjetInterfacable,
                               public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurModifEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurModifEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};

class TDroitsModifEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsModifEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  TDroitsModifEssai() : TObjetInterfacable(true) {}
  bool RequeteAdministrateur() override { return false; }
};

class SubstitutModification : public ::testing::Test, public TBasePoseSubstitutEssai {
 protected:
  SubstitutModification() {
    Proxies.SetProxy(IServiceSubstitutDirect::IID, nullptr);
    Pose = Nouveau<TPoseModifEssai>(&Proxies, &*Base, &Journal);
  }
  TPoseModifEssai* Modif() { return static_cast<TPoseModifEssai*>(Pose.get()); }
  // A normal course at APlace for ADuree over weeks 1 to 40, holding the
  // class and the teachers.
  uint32_t NormalA(uint32_t APlace, uint32_t ADuree, uint32_t AClasse,
                   std::initializer_list<uint32_t> AProfs = {}) {
    const uint32_t n = CoursA(TypeStatutCours::EnseignementNormal, APlace, 1, 40, AClasse);
    TypeCours r = Lire(n);
    r.Duree = ADuree;
    Ecrivain->DoModifierCours(n, r);
    for (uint32_t p : AProfs) Ressource(n, TypeGenreRessource::Professeur, p);
    return n;
  }
  uint32_t Deplacer(uint32_t ACours, const TypeDomaine& W, uint32_t APlace, uint32_t ADuree,
                    TypeForcageSubstitut AForcer = cForcerNon) {
    return Pose->ModifierRessourceSubstitut(ACours, TypeGenreRessource::Groupe, 0, 0, false, 0, W,
                                            W, APlace, ADuree, AForcer, {});
  }
  uint32_t Matiere() {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"M" + IntVersTexte(++FNoms);
    return FRefs.Creer(Base->XiMatiere(), m);
  }
  uint32_t MatiereDe(uint32_t ACours, uint32_t AProf) {
    TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
    return t->Article(t->ChercherRelation(ACours, TypeGenreRessource::Professeur, AProf))
        .NumeroMatiere;
  }
  std::vector<uint32_t> SubstitutsDe(uint32_t ANormal) {
    return Base->XiRelationCoursSubstitut()->SubstitutsDuCours(ANormal);
  }
  bool AProf(uint32_t ACours, uint32_t AProf) {
    return Base->XiRelationCoursRessource()->ChercherRelation(
               ACours, TypeGenreRessource::Professeur, AProf) != 0;
  }
  TypePlaceEtDuree Zone(uint32_t APlace, uint32_t ADuree, const TypeDomaine& W) {
    TypePlaceEtDuree z;
    z.Place = APlace;
    z.Duree = ADuree;
    z.Periode = TypeGenrePeriode::SemaineAB;
    z.Domaine = W;
    return z;
  }

  // An absence of the teacher in week w over the week places [a, b].
  uint32_t AbsenceProf(uint32_t AProf, int32_t w, uint32_t a, uint32_t b) {
    TRequetesPlaces* rp = Base->RequetesPlaces();
    TypeAbsenceRessource x;
    Base->XiAbsenceRessource()->ValeursParDefaut(x);
    TypeMotifAbsenceRessource m;
    Base->XiMotifAbsenceRessource()->ValeursParDefaut(m);
    m.Libelle = u"M" + IntVersTexte(++FNoms);
    x.NumeroMotif = Base->XiMotifAbsenceRessource()->CreerArticle(m);
    x.GenreRessource = TypeGenreRessource::Professeur;
    x.NumeroRessource = AProf;
    x.PlaceDebut = uint32_t(rp->PlaceAbsolueDeSemaine(a, w));
    x.PlaceFin = uint32_t(rp->PlaceAbsolueDeSemaine(b, w));
    return Base->XiAbsenceRessource()->CreerArticle(x);
  }
  // A group of that class.
  uint32_t GroupeDe(uint32_t AClasse) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = u"GR" + IntVersTexte(++FNoms);
    g.NomMALVERO = g.NomKIV;
    const uint32_t n = FRefs.Creer(Base->XiGroupe(), g);
    TypeRelationGroupeComposante r;
    Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
    r.NumeroGroupe = n;
    r.GenreComposante = TypeGenreRessource::Classe;
    r.NumeroComposante = AClasse;
    Base->XiRelationGroupeComposante()->CreerArticle(r);
    return n;
  }
  bool ARessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    return Base->XiRelationCoursRessource()->ChercherRelation(ACours, AGenre, ARessource) != 0;
  }

  const TypeDomaine W5 = SemainesDe(5, 5);
};

// A teacher replaced by one who already teaches the course is refused
// before anything is written; by another teacher, the substitute holds
// the new one on those weeks, at the course's place.
TEST_F(SubstitutModification, RemplacerUnProfesseur) {
  const uint32_t p1 = Professeur(), p2 = Professeur(), p3 = Professeur();
  const uint32_t n = NormalA(2, 2, Classe(), {p1, p2});
  const int32_t LCours = NbCours();
  EXPECT_EQ(Refus([&] {
              Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Professeur, p1, p2, false, 0,
                                               W5, W5, 2, 0, cForcerNon, {});
            }),
            "Ressource déjà dans le cours");
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(FacadeCours->Suspensions, 0);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);

  const uint32_t r = Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Professeur, p1, p3,
                                                      false, 0, W5, W5, 2, 0, cForcerNon, {});
  ASSERT_NE(r, 0u);
  const TypeCours s = Lire(r);
  EXPECT_EQ(s.StatutCours, TypeStatutCours::EnseignementRemplacement);
  EXPECT_EQ(s.Place, 2u);
  EXPECT_EQ(s.Duree, 2u);
  EXPECT_EQ(s.DomaineCours, W5);
  EXPECT_FALSE(AProf(r, p1));
  EXPECT_TRUE(AProf(r, p2));
  EXPECT_TRUE(AProf(r, p3));
  EXPECT_EQ(DomaineRelation(n, r), W5);
  EXPECT_EQ(FacadeCours->Suspensions, 0);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

// The second hour of a two-hour course moved next to the substitute that
// already holds its first hour: one substitute of two hours.
TEST_F(SubstitutModification, HeureDeplaceeFusionneAvecSonVoisin) {
  const uint32_t n = NormalA(2, 2, Classe(), {Professeur()});
  const uint32_t s = Pose->CreerSubstitutPlace(n, W5, W5, 6, 1, cForcerNon, TypeDomaine(),
                                               cRolePourSubstitut, false);
  ASSERT_NE(s, 0u);
  const uint32_t r = Deplacer(n, W5, 7, 1);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(NbSubstituts(), 1);
  EXPECT_EQ(Lire(r).Place, 6u);
  EXPECT_EQ(Lire(r).Duree, 2u);
  EXPECT_EQ(Lire(r).DomaineCours, W5);
  EXPECT_EQ(SubstitutsDe(n), std::vector<uint32_t>{r});
  EXPECT_EQ(DomaineRelation(n, r), W5);
}

// A duration already the course's creates nothing and answers the item;
// another one gives a substitute at the course's place.
TEST_F(SubstitutModification, ModifierDureeSeances) {
  const uint32_t n = NormalA(2, 2, Classe());
  TypeCardinalDomaineDynArray LResultat, LEchecs;
  const int32_t LCours = NbCours();
  EXPECT_FALSE(Pose->ModifierDureeSeances({{n, W5}}, 2, LResultat, LEchecs, OOT_AnnulerSiErreur));
  ASSERT_EQ(LResultat.size(), 1u);
  EXPECT_EQ(LResultat[0].Numero, n);
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_TRUE(LEchecs.empty());

  // A number that is no course is reported; the other item is done.
  Pose->ModifierDureeSeances({{4242, W5}, {n, W5}}, 1, LResultat, LEchecs, OOT_ContinuerSiErreur);
  ASSERT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(LEchecs[0].Numero, 4242u);
  ASSERT_EQ(LResultat.size(), 1u);
  const TypeCours s = Lire(LResultat[0].Numero);
  EXPECT_EQ(s.Duree, 1u);
  EXPECT_EQ(s.Place, 2u);
  EXPECT_EQ(DomaineRelation(n, LResultat[0].Numero), W5);

  // Weeks outside the course: reported, nothing created.
  const int32_t LAvant = NbCours();
  Pose->ModifierDureeSeances({{n, SemainesDe(41, 42)}}, 1, LResultat, LEchecs,
                             OOT_ContinuerSiErreur);
  ASSERT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(LEchecs[0].Numero, n);
  EXPECT_TRUE(LResultat.empty());
  EXPECT_EQ(NbCours(), LAvant);
}

// A teacher taken off some lessons: each gives a substitute without him;
// the result pairs it with the lesson's weeks.
TEST_F(SubstitutModification, SupprimerRessourceSeances) {
  const uint32_t p = Professeur();
  const uint32_t n1 = NormalA(2, 1, Classe(), {p});
  const uint32_t n2 = NormalA(4, 1, Classe(), {p});
  TypeCardinalDomaineDynArray LResultat, LEchecs;
  EXPECT_FALSE(Pose->SupprimerRessourceSubstitutSeances(
      {{n1, W5}, {n2, SemainesDe(6, 7)}}, TypeGenreRessource::Professeur, p, cForcerNon, LResultat,
      LEchecs, OOT_AnnulerSiErreur));
  EXPECT_TRUE(LEchecs.empty());
  ASSERT_EQ(LResultat.size(), 2u);
  EXPECT_EQ(LResultat[0].Domaine, W5);
  EXPECT_EQ(DomaineRelation(n1, LResultat[0].Numero), W5);
  EXPECT_EQ(DomaineRelation(n2, LResultat[1].Numero), SemainesDe(6, 7));
  for (const TypeCardinalDomaine& x : LResultat) EXPECT_FALSE(AProf(x.Numero, p));
}

// In a co-taught substitute only the named teacher's subject changes; in
// a substitute with one teacher the course's subject changes and the
// teacher follows it.
TEST_F(SubstitutModification, MatiereDUnProfesseur) {
  const uint32_t p1 = Professeur(), p2 = Professeur();
  const uint32_t n = NormalA(2, 1, Classe());
  const uint32_t s = Substitut(5, 5, n);
  Ressource(s, TypeGenreRessource::Professeur, p1);
  Ressource(s, TypeGenreRessource::Professeur, p2);
  const uint32_t m = Matiere();
  const uint32_t LMatiereCours = Lire(s).NumeroMatiere;
  const uint32_t LMatiereP2 = MatiereDe(s, p2);
  uint32_t r = 0;
  Pose->ModifierMatiereSubstitut(s, m, p1, W5, r);
  EXPECT_EQ(r, s);
  EXPECT_EQ(MatiereDe(s, p1), m);
  EXPECT_EQ(MatiereDe(s, p2), LMatiereP2);
  EXPECT_EQ(Lire(s).NumeroMatiere, LMatiereCours);

  const uint32_t t = Substitut(6, 7, n);
  Ressource(t, TypeGenreRessource::Professeur, p1);
  Pose->ModifierMatiereSubstitut(t, m, p1, SemainesDe(6, 6), r);
  EXPECT_EQ(r, t);
  EXPECT_EQ(Lire(t).NumeroMatiere, m);
  EXPECT_EQ(Lire(t).DomaineCours, SemainesDe(6, 6));
  EXPECT_EQ(MatiereDe(t, p1), Base->XiMatiere()->NumeroMatiereVide());
}

// A replacement whose new substitute is then cancelled answers 0.
TEST_F(SubstitutModification, RemplacerPuisAnnuler) {
  const uint32_t p1 = Professeur(), p2 = Professeur();
  const uint32_t n = NormalA(2, 1, Classe(), {p1});
  EXPECT_EQ(Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPAnnulerCours, p2, 0,
                                     W5, Zone(2, 1, W5), cRemplacerSansForcer),
            0u);
  EXPECT_TRUE(SubstitutsDe(n).empty());
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
}

// An absent teacher replaced for the hour of the absence, and the course
// cancelled for that absence on those weeks.
TEST_F(SubstitutModification, RemplacerAvecSubstitutsAutomatiques) {
  const uint32_t p1 = Professeur(), p2 = Professeur();
  const uint32_t n = NormalA(2, 2, Classe(), {p1});
  const uint32_t a = AbsenceProf(p1, 5, 2, 2);
  const uint32_t r =
      Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPSubstitutAutomatique, p2,
                               a, W5, Zone(2, 1, W5), cRemplacerSansForcer);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Lire(r).Place, 2u);
  EXPECT_EQ(Lire(r).Duree, 1u);
  EXPECT_TRUE(AProf(r, p2));
  EXPECT_EQ(
      Base->XiAnnulationCours()->DomaineAnnuleDuCours(n, TypeCausesAnnulationCours{cacAbsence}),
      W5);
  EXPECT_NE(Base->XiAnnulationCours()->ChercherAnnulation(n, cacAbsence, a), 0u);
}

// Under cRemplacerJusteForcerRemplacantsDeRemplacants, one ordinary
// substitute of the same course in the way: retried with the strongest
// forcing, nothing of the first attempt left. Another course in the way:
// the refusal is raised and nothing changes.
TEST_F(SubstitutModification, RemplacerReessaieUneFois) {
  const uint32_t c = Classe();
  const uint32_t p1 = Professeur(), p2 = Professeur();
  const uint32_t n = NormalA(2, 1, c, {p1});
  const uint32_t s = Pose->CreerSubstitutPlace(n, W5, W5, 8, 1, cForcerNon, TypeDomaine(),
                                               cRolePourSubstitut, false);
  ASSERT_NE(s, 0u);
  const uint32_t LAutre = NormalA(10, 1, c);
  const int32_t LCours = NbCours();

  EXPECT_EQ(Refus([&] {
              Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPAucune, p2, 0, W5,
                                       Zone(10, 1, W5),
                                       cRemplacerJusteForcerRemplacantsDeRemplacants);
            }).rfind("Certains cours gênants", 0),
            0u);
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_TRUE(Existe(LAutre));

  const uint32_t r =
      Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPAucune, p2, 0, W5,
                               Zone(8, 1, W5), cRemplacerJusteForcerRemplacantsDeRemplacants);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(NbSubstituts(), 1);
  EXPECT_EQ(Lire(r).Place, 8u);
  EXPECT_TRUE(AProf(r, p2));
  EXPECT_EQ(SubstitutsDe(n), std::vector<uint32_t>{r});
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(NbAnnulations(), 0);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
  EXPECT_EQ(FacadeCours->Suspensions, 0);
}

// Cutting a replacing substitute out of the zone: a service's refusal
// leaves it whole and the replacement goes on; a program fault reaches the
// caller with nothing written.
TEST_F(SubstitutModification, RefusOuFauteEnDegageant) {
  const uint32_t c = Classe();
  const uint32_t p1 = Professeur(), p2 = Professeur(), p3 = Professeur();
  const uint32_t n = NormalA(2, 2, c, {p1});
  const uint32_t s = Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Professeur, p1, p3,
                                                      false, 0, W5, W5, 2, 0, cForcerNon, {});
  ASSERT_NE(s, 0u);
  const int32_t LCours = NbCours();
  Journal.Echecs.insert("Degager");
  EXPECT_EQ(Refus([&] {
              Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPAucune, p2, 0, W5,
                                       Zone(3, 1, W5), cRemplacerForcerEtTrouer);
            }),
            "échec demandé");
  Journal.Echecs.clear();
  EXPECT_TRUE(Appele("Degager " + std::to_string(s)));
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(Lire(s).Place, 2u);
  EXPECT_EQ(Lire(s).DomaineCours, W5);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);
  EXPECT_EQ(FacadeCours->Suspensions, 0);

  Modif()->Refuser = true;
  const uint32_t r = Pose->RemplacerRessource(n, TypeGenreRessource::Professeur, p1, GARPAucune, p2,
                                              0, W5, Zone(3, 1, W5), cRemplacerForcerEtTrouer);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Lire(r).Place, 3u);
  EXPECT_TRUE(AProf(r, p2));
}

// A normal course and a substitute of other classes swapped: two new
// substitutes, each at the other's place and linked to its own normal
// course; the substitute moved does not stay at its old place.
TEST_F(SubstitutModification, PermuterNormalEtSubstitut) {
  const uint32_t n1 = NormalA(2, 1, Classe());
  const uint32_t n2 = NormalA(14, 1, Classe());
  const uint32_t s = Pose->CreerSubstitutPlace(n2, W5, W5, 8, 1, cForcerNon, TypeDomaine(),
                                               cRolePourSubstitut, false);
  ASSERT_NE(s, 0u);
  uint32_t a = 0, b = 0;
  Pose->PermuterSubstituts(n1, s, false, false, W5, a, b);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_NE(a, n1);
  EXPECT_NE(b, s);
  EXPECT_EQ(Lire(a).Place, 8u);
  EXPECT_EQ(Lire(b).Place, 2u);
  EXPECT_EQ(DomaineRelation(n1, a), W5);
  EXPECT_EQ(DomaineRelation(n2, b), W5);
  EXPECT_EQ(NbSubstituts(), 2);
}

// The parentage each mode of a transfer of arrangements needs.
TEST_F(SubstitutModification, TransfertSelonLesParentes) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t m = Normal(1, 40, 1, 40);
  const uint32_t LPere =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  const uint32_t LFils = Fils(LPere);
  struct {
    const char* Cas;
    uint32_t Depuis, Vers;
    TypeTransfertAmenagements Mode;
    std::string Message;
  } const KCas[] = {
      {"historisation vers un normal", n, m, cTransfertHistorisation,
       "Transfert mode historisation vers cours non historique"},
      {"std entre parentés différentes", n, LFils, cTransfertFractionnementCompactage,
       "Transfert mode std entre cours de parentés différentes"},
      {"père vers fils depuis un simple", n, LFils, cTransfertPereVers1erFils,
       "TransfererAmenagementsCours : mode incompatible avec parentés"},
      {"fils vers frères depuis un simple", n, LFils, cTransfertCopie1erFilsVersFreres,
       "Transfert mode fils entre cours non fils"},
      {"fils vers père vers un simple", LFils, n, cTransfertsFilsVersPere,
       "TransfererAmenagementsCours : mode incompatible avec parentés"},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    Journal.Appels.clear();
    EXPECT_EQ(Refus([&] { Pose->TransfererAmenagementsCours(k.Depuis, k.Vers, W5, k.Mode); }),
              k.Message);
    EXPECT_TRUE(Journal.Appels.empty());
  }
}

// The cancellations and substitutes of a course over some weeks go to
// another course; the rest stays.
TEST_F(SubstitutModification, TransfertDAmenagements) {
  const uint32_t n = NormalA(2, 1, Classe());
  const uint32_t m = NormalA(4, 1, Classe());
  Services->AjouterPourLeCours(n, cacManuelle, 0, SemainesDe(5, 6));
  const uint32_t s = Substitut(5, 5, n);
  const uint32_t t = Substitut(7, 8, n);
  Pose->TransfererAmenagementsCours(n, m, SemainesDe(1, 7), cTransfertFractionnementCompactage);
  EXPECT_EQ(
      Base->XiAnnulationCours()->DomaineAnnuleDuCours(m, TypeCausesAnnulationCours{cacManuelle}),
      SemainesDe(5, 6));
  EXPECT_TRUE(Base->XiAnnulationCours()
                  ->DomaineAnnuleDuCours(n, TypeCausesAnnulationCours{cacManuelle})
                  .EstVide());
  // The substitute over weeks 7 and 8 is split: week 7 now replaces m,
  // and compacts with the one of week 5, equal to it.
  EXPECT_EQ(SubstitutsDe(n), std::vector<uint32_t>{t});
  EXPECT_EQ(DomaineRelation(n, t), SemainesDe(8, 8));
  EXPECT_EQ(Lire(t).DomaineCours, SemainesDe(8, 8));
  const std::vector<uint32_t> LDeM = SubstitutsDe(m);
  ASSERT_EQ(LDeM.size(), 1u);
  const TypeDomaine LSemaines = SemainesDe(5, 5) + SemainesDe(7, 7);
  EXPECT_EQ(Lire(LDeM[0]).DomaineCours, LSemaines);
  EXPECT_EQ(DomaineRelation(m, LDeM[0]), LSemaines);
  EXPECT_TRUE(s == LDeM[0] || !Existe(s));
  EXPECT_EQ(NbSubstituts(), 2);
}

// Between two fathers, each son with teachers hands its arrangements to the
// sons of the other whose first teacher is the same.
TEST_F(SubstitutModification, TransfertEntrePeres) {
  const uint32_t p1 = Professeur(), p2 = Professeur();
  auto Pere = [&] {
    return Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  };
  const uint32_t LSource = Pere(), LCible = Pere();
  const uint32_t a1 = Fils(LSource), a2 = Fils(LSource), LSansProf = Fils(LSource);
  const uint32_t b1 = Fils(LCible), b2 = Fils(LCible);
  Relier(a1, TypeGenreRessource::Professeur, p1, SemainesDe(1, 40));
  Relier(a2, TypeGenreRessource::Professeur, p2, SemainesDe(1, 40));
  Relier(b1, TypeGenreRessource::Professeur, p2, SemainesDe(1, 40));
  Relier(b2, TypeGenreRessource::Professeur, p1, SemainesDe(1, 40));
  const TypeDomaine W6 = SemainesDe(6, 6);
  Services->AjouterPourLeCours(a1, cacManuelle, 0, W5);
  Services->AjouterPourLeCours(a2, cacManuelle, 0, W6);
  Services->AjouterPourLeCours(LSansProf, cacManuelle, 0, W5);
  Pose->TransfererAmenagementsCours(LSource, LCible, SemainesDe(5, 6),
                                    cTransfertFractionnementCompactage);
  TXiAnnulationCours* ta = Base->XiAnnulationCours();
  const TypeCausesAnnulationCours LManuelle{cacManuelle};
  EXPECT_EQ(ta->DomaineAnnuleDuCours(b2, LManuelle), W5);
  EXPECT_EQ(ta->DomaineAnnuleDuCours(b1, LManuelle), W6);
  EXPECT_TRUE(ta->DomaineAnnuleDuCours(a1, LManuelle).EstVide());
  EXPECT_EQ(ta->DomaineAnnuleDuCours(LSansProf, LManuelle), W5);
  EXPECT_TRUE(ta->DomaineAnnuleDuCours(LCible, LManuelle).EstVide());
}

// A replacing teacher absent at the place is refused, nothing written; the
// other teachers absent there are only left out of the substitute.
TEST_F(SubstitutModification, RemplacantAbsent) {
  const uint32_t p1 = Professeur(), p2 = Professeur(), p3 = Professeur(), p4 = Professeur();
  const uint32_t n = NormalA(2, 1, Classe(), {p1, p3});
  AbsenceProf(p2, 5, 0, 20);
  const int32_t LCours = NbCours();
  EXPECT_EQ(Refus([&] {
              Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Professeur, p1, p2, false, 0,
                                               W5, W5, 6, 0, cForcerNon, {});
            }),
            "Certains profs sont absents");
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_EQ(FacadeCours->Suspensions, 0);
  EXPECT_EQ(MajAnnulations->Compteur(), 0);

  AbsenceProf(p3, 5, 6, 6);
  const uint32_t r = Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Professeur, p1, p4,
                                                      false, 0, W5, W5, 6, 0, cForcerNon, {});
  ASSERT_NE(r, 0u);
  EXPECT_TRUE(AProf(r, p4));
  EXPECT_FALSE(AProf(r, p3));
  EXPECT_EQ(Lire(r).Place, 6u);
}

// A resource taken off a substitute (what the detaching of a resource
// asks): a new substitute without it takes the weeks; a substitute left
// without any resource is refused and stays.
TEST_F(SubstitutModification, RessourceEnleveeDUnSubstitut) {
  const uint32_t p = Professeur();
  const uint32_t c = Classe();
  const uint32_t n = NormalA(2, 1, c, {p});
  const uint32_t s = Pose->CreerSubstitutPlace(n, W5, W5, 6, 1, cForcerNon, TypeDomaine(),
                                               cRolePourSubstitut, false);
  ASSERT_NE(s, 0u);
  const uint32_t r = Pose->ModifierRessourceSubstitut(s, TypeGenreRessource::Professeur, p, 0,
                                                      false, 0, W5, W5, 6, 1, cForcerNon, {});
  ASSERT_NE(r, 0u);
  EXPECT_EQ(NbSubstituts(), 1);
  EXPECT_FALSE(AProf(r, p));
  EXPECT_TRUE(ARessource(r, TypeGenreRessource::Classe, c));
  EXPECT_EQ(DomaineRelation(n, r), W5);

  const int32_t LCours = NbCours();
  EXPECT_ANY_THROW(Pose->ModifierRessourceSubstitut(r, TypeGenreRessource::Classe, c, 0, false, 0,
                                                    W5, W5, 6, 1, cForcerNon, {}));
  EXPECT_EQ(NbCours(), LCours);
  EXPECT_TRUE(ARessource(r, TypeGenreRessource::Classe, c));
}

// The pupils of one course put into another on a week: a copy of the
// target at its place holding both classes replaces the source, and the
// target, in the way, is cancelled there (forced).
TEST_F(SubstitutModification, TransfererEleves) {
  const uint32_t c1 = Classe(), c2 = Classe();
  const uint32_t n1 = NormalA(2, 1, c1);
  const uint32_t n2 = NormalA(6, 1, c2);
  const uint32_t r =
      Pose->TransfererElevesVersCours(n1, n2, W5, W5, false, 0, cForcerSemainesSaufVerrouillees);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Lire(r).Place, 6u);
  EXPECT_TRUE(ARessource(r, TypeGenreRessource::Classe, c1));
  EXPECT_TRUE(ARessource(r, TypeGenreRessource::Classe, c2));
  EXPECT_EQ(DomaineRelation(n1, r), W5);
  EXPECT_EQ(AnnuleAFairePlace(n2), W5);
}

// A weighting set on some weeks of a substitute: those weeks only; a
// normal course or an unknown weighting is refused.
TEST_F(SubstitutModification, Ponderation) {
  const uint32_t n = NormalA(2, 1, Classe());
  const uint32_t s = Substitut(5, 6, n);
  TypePonderation w;
  Base->XiPonderation()->ValeursParDefaut(w);
  w.Numerateur = 3;
  w.Denominateur = 2;
  const uint32_t LPonderation = Base->XiPonderation()->CreerArticle(w);
  const uint32_t LAvant = Lire(s).NumeroPonderation;
  EXPECT_EQ(Refus([&] { Pose->ModifierPonderationSubstitut(n, LPonderation, W5); }), "");
  EXPECT_EQ(Refus([&] { Pose->ModifierPonderationSubstitut(s, 4242, W5); }), "");
  EXPECT_EQ(NbSubstituts(), 1);
  Pose->ModifierPonderationSubstitut(s, LPonderation, W5);
  EXPECT_EQ(Lire(s).NumeroPonderation, LPonderation);
  EXPECT_EQ(Lire(s).DomaineCours, W5);
  ASSERT_EQ(NbSubstituts(), 2);
  for (uint32_t x : SubstitutsDe(n))
    if (x != s) {
      EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(6, 6));
      EXPECT_EQ(Lire(x).NumeroPonderation, LAvant);
    }
}

// A substitute turned into an exceptional course: a course of its own on
// those weeks, replacing no normal course.
TEST_F(SubstitutModification, SubstitutEnExceptionnel) {
  const uint32_t c = Classe();
  const uint32_t n = NormalA(2, 1, c);
  const uint32_t s = Pose->CreerSubstitutPlace(n, W5, W5, 6, 1, cForcerNon, TypeDomaine(),
                                               cRolePourSubstitut, false);
  ASSERT_NE(s, 0u);
  const TypeCardinalDomaine LItems[] = {{s, W5}};
  Pose->TransformerCoursDeSubstitutionEnExceptionnels(LItems);
  EXPECT_TRUE(SubstitutsDe(n).empty());
  EXPECT_EQ(NbSubstituts(), 1);
  std::vector<uint32_t> l;
  Base->XiCours()->ListerCoursDeStatuts(TypeStatutsCours{TypeStatutCours::EnseignementRemplacement},
                                        l);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(Lire(l[0]).Place, 6u);
  EXPECT_EQ(Lire(l[0]).DomaineCours, W5);
  EXPECT_TRUE(ARessource(l[0], TypeGenreRessource::Classe, c));
  EXPECT_TRUE(Base->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(l[0]).empty());
}

// The rooms of the substitute: kept, removed, or replaced by one room.
TEST_F(SubstitutModification, Salles) {
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
  struct {
    const char* Cas;
    bool Remplacer;
    uint32_t Salle;
    bool AvecS1, AvecS2;
  } const KCas[] = {
      {"gardées", false, 0, true, false},
      {"enlevées", true, 0, false, false},
      {"remplacées", true, s2, false, true},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t n = NormalA(2, 1, Classe());
    Salle(n, SemainesDe(1, 40), s1);
    const uint32_t r = Pose->ModifierRessourceSubstitut(
        n, TypeGenreRessource::Groupe, 0, 0, k.Remplacer, k.Salle, W5, W5, 8, 0, cForcerNon, {});
    ASSERT_NE(r, 0u);
    EXPECT_EQ(ARessource(r, TypeGenreRessource::Salle, s1), k.AvecS1);
    EXPECT_EQ(ARessource(r, TypeGenreRessource::Salle, s2), k.AvecS2);
    EXPECT_EQ(Lire(r).Place, 8u);
  }
}

// A group replaced by another: its components go with it, unless kept by
// cSansGererComposantesSubstitut; the new group's components come.
TEST_F(SubstitutModification, GroupeEtComposantes) {
  for (bool LSansComposantes : {false, true}) {
    SCOPED_TRACE(LSansComposantes ? "composantes gardées" : "composantes suivies");
    const uint32_t c1 = Classe(), c2 = Classe();
    const uint32_t g1 = GroupeDe(c1), g2 = GroupeDe(c2);
    const uint32_t n = NormalA(2, 1, c1);
    Ressource(n, TypeGenreRessource::Groupe, g1);
    TypeOptionsModifRessourceSubstitut o;
    if (LSansComposantes) o.Inclure(cSansGererComposantesSubstitut);
    const uint32_t r = Pose->ModifierRessourceSubstitut(n, TypeGenreRessource::Groupe, g1, g2,
                                                        false, 0, W5, W5, 2, 0, cForcerNon, o);
    ASSERT_NE(r, 0u);
    EXPECT_FALSE(ARessource(r, TypeGenreRessource::Groupe, g1));
    EXPECT_TRUE(ARessource(r, TypeGenreRessource::Groupe, g2));
    EXPECT_TRUE(ARessource(r, TypeGenreRessource::Classe, c2));
    EXPECT_EQ(ARessource(r, TypeGenreRessource::Classe, c1), LSansComposantes);
  }
}

// Forcing through locked weeks is an administrator's.
TEST_F(SubstitutModification, ForcageVerrouilleReserve) {
  const uint32_t n = NormalA(2, 1, Classe());
  const uint32_t m = NormalA(4, 1, Classe());
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurModifEssai>());
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TDroitsModifEssai>());
  TypeCardinalDomaineDynArray LResultat, LEchecs;
  const std::function<void()> KAppels[] = {
      [&] { Deplacer(n, W5, 6, 1, cForcerSemainesMemeVerrouillees); },
      [&] {
        Pose->SupprimerRessourceSubstitutSeances({{n, W5}}, TypeGenreRessource::Classe, 1,
                                                 cForcerSemainesMemeVerrouillees, LResultat,
                                                 LEchecs, OOT_AnnulerSiErreur);
      },
      [&] {
        Pose->TransfererElevesVersCours(n, m, W5, W5, false, 0, cForcerSemainesMemeVerrouillees);
      },
  };
  const int32_t LCours = NbCours();
  for (const auto& a : KAppels) {
    EXPECT_EQ(Refus(a), "Droits insuffisants");
    EXPECT_EQ(NbCours(), LCours);
  }
}

// A remote caller who may modify but not administer: turning substitutes
// into exceptional courses (which forces locked weeks) is refused by the
// dispatch, nothing changed.
class TCanalModifEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalModifEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TCanalModifEssai() : TObjetInterfacable(true) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Base.Modifier";
  }
};

class DroitsSubstitutModification : public ::testing::Test, public TBaseSubstitutsEssai {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Distant = Nouveau<TServiceSubstitutDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceSubstitutDirect>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
    Serveur->SetAutorisationInvocation(Nouveau<TCanalModifEssai>());
  }
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceSubstitutDirect> Distant;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(DroitsSubstitutModification, ExceptionnelsReservesAuxAdministrateurs) {
  IPtr<IServiceSubstitutDirect> d = As<IServiceSubstitutDirect>(Proxy);
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t x = Substitut(5, 5, n);
  const TypeCardinalDomaine LItems[] = {{x, SemainesDe(5, 5)}};
  const std::string m = Refus([&] { d->TransformerCoursDeSubstitutionEnExceptionnels(LItems); });
  EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  EXPECT_EQ(DomaineRelation(n, x), SemainesDe(5, 5));
  EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(5, 5));
}

}  // namespace
}  // namespace essai_substitut_modification
}  // namespace tessaron
