// The split of a course: what is split (a son through its father, nothing
// when no potential week lies outside), the placed flags that take one side
// off the grid, the history course's relations, the refusals, and the
// compaction suspended meanwhile, given back also when a service raises;
// then the split through the course service with the engine installed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/courses/tests/FractionnementEssai.h"
#include "school/engine/FractionnementCours.h"

namespace tessaron {
namespace essai_fractionnement_cours {
namespace {

class FractionnementCours : public ::testing::Test, public TBaseFractEssai {
 public:
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& ANouveau) {
    return tessaron::FractionnerCours(&*Base, ACours, ADomaine, cModeManuel, ANouveau);
  }
  std::string Dupliquer(uint32_t ACours, const TypeDomaine& ADomaine,
                        TypeModeDuplicationCours AMode) {
    return "CoursDirect.Dupliquer " + std::to_string(ACours) + " " + DomaineFractEssai(ADomaine) +
           " " + std::to_string(int(AMode));
  }
  // Weeks 41 to 52 lie after the year (40 weeks).
  static TypeDomaine HorsAnnee() { return SemainesDe(41, 52); }
};

TEST_F(FractionnementCours, RienAFractionner) {
  struct Cas {
    const char* nom;
    TypeStatutCours statut;
    int32_t p, d;
  } cas[] = {
      {"aucune semaine potentielle hors du domaine", TypeStatutCours::EnseignementNormal, 1, 10},
      {"aucune semaine potentielle dans le domaine", TypeStatutCours::EnseignementNormal, 21, 40},
      {"substitut", TypeStatutCours::EnseignementRemplacement, 1, 40},
      {"conseil de classe", TypeStatutCours::ConseilDeClasse, 1, 40},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Journal.Appels.clear();
    const uint32_t c = Cours(k.statut, k.p, k.d);
    const int32_t LAvant = NbCours();
    uint32_t n = 7;
    EXPECT_TRUE(Fractionner(c, SemainesDe(1, 10), n).EstVide());
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(NbCours(), LAvant);
    EXPECT_TRUE(Journal.Appels.empty()) << Journal.Appels.front();
  }
}

TEST_F(FractionnementCours, CoursInexistant) {
  uint32_t n = 7;
  EXPECT_EQ(Fractionner(999, SemainesDe(1, 10), n), TypeRefus{CODE_REFUS_COURS_INEXISTANT});
  EXPECT_EQ(n, 0u);
  EXPECT_TRUE(Journal.Appels.empty());
}

// The course keeps D, the new one the other potential weeks of the year;
// the arrangements of the new one's weeks (and of the weeks after the
// year) pass to it; the side with nothing placed goes off the grid.
TEST_F(FractionnementCours, CoursNormalPlace) {
  const TypeDomaine D = SemainesDe(1, 10), D2 = SemainesDe(11, 40);
  struct Cas {
    const char* nom;
    int32_t poseP, poseD;
    TypeModeDuplicationCours mode;
    TypeDomaine posesC, posesN;
    bool deposeC, deposeN;
  } cas[] = {
      {"placé des deux côtés", 1, 40, dupFractionnement, SemainesDe(1, 10), SemainesDe(11, 40),
       false, false},
      {"placé hors du domaine seulement", 11, 40, dupFractionnement, TypeDomaine(),
       SemainesDe(11, 40), true, false},
      {"placé dans le domaine seulement", 1, 10, dupFractionnementAvecDepose, SemainesDe(1, 10),
       TypeDomaine(), false, true},
      {"non placé", 0, 0, dupFractionnement, TypeDomaine(), TypeDomaine(), false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Journal.Appels.clear();
    const uint32_t c = Normal(1, 40, k.poseP, k.poseD);
    uint32_t n = 0;
    EXPECT_TRUE(Fractionner(c, D, n).EstVide());
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Lire(c).DomainePotentiel, D);
    EXPECT_EQ(Lire(n).DomainePotentiel, D2);
    EXPECT_EQ(Lire(c).DomaineCours, k.posesC);
    EXPECT_EQ(Lire(n).DomaineCours, k.posesN);
    EXPECT_EQ(Lire(c).Etat == TypeEtatCours::APoser, k.deposeC || !k.poseP);
    EXPECT_EQ(Lire(n).Etat == TypeEtatCours::APoser, k.deposeN || !k.poseP);
    const std::vector<std::string> attendus = {
        "Cours.SuspendreCompactage",
        Dupliquer(c, D2, k.mode),
    };
    ASSERT_GE(Journal.Appels.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(Journal.Appels.begin(), Journal.Appels.begin() + 2),
              attendus);
    EXPECT_EQ(
        AppelsCommencantPar("Substitut.TransfererAmenagements"),
        std::vector<std::string>{"Substitut.TransfererAmenagements " + std::to_string(c) + " " +
                                 std::to_string(n) + " " + DomaineFractEssai(D2 + HorsAnnee())});
    EXPECT_EQ(
        AppelsCommencantPar("Placement.ModifierDomaine"),
        std::vector<std::string>{"Placement.ModifierDomaine " + std::to_string(c) + " +[] -" +
                                 DomaineFractEssai(D2 + HorsAnnee()) + " " +
                                 std::to_string(int(cModifDomainePourFractionnementSansDepose))});
    EXPECT_EQ(AppelsCommencantPar("Cours.Deposer").size(), size_t(k.deposeC + k.deposeN));
    EXPECT_EQ(Journal.Appels.back(), "Cours.ReprendreCompactage");
    EXPECT_EQ(FacadeFract->Suspensions, 0);
  }
}

TEST_F(FractionnementCours, FilsFractionneSonPere) {
  const uint32_t p =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  const uint32_t f = Fils(p);
  uint32_t n = 0;
  EXPECT_TRUE(Fractionner(f, SemainesDe(1, 10), n).EstVide());
  ASSERT_NE(n, 0u);
  EXPECT_EQ(AppelsCommencantPar("CoursDirect.Dupliquer"),
            std::vector<std::string>{Dupliquer(p, SemainesDe(11, 40), dupFractionnement)});
  EXPECT_EQ(Lire(p).DomainePotentiel, SemainesDe(1, 10));
  EXPECT_EQ(Lire(f).DomainePotentiel, SemainesDe(1, 40)) << "the son is its father's business";
}

// A father whose son has nothing placed in D counts as having nothing there.
TEST_F(FractionnementCours, FilsSansSemainePoseeDansLeDomaine) {
  const uint32_t p =
      Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
  const uint32_t f = Fils(p);
  TypeCours x = Lire(f);
  x.DomaineCours = SemainesDe(11, 40);
  Ecrivain->DoModifierCours(f, x);
  uint32_t n = 0;
  EXPECT_TRUE(Fractionner(p, SemainesDe(1, 10), n).EstVide());
  EXPECT_EQ(
      AppelsCommencantPar("Cours.Deposer"),
      std::vector<std::string>{"Cours.Deposer " + std::to_string(p) + " [1..10] verrouilles"});
}

TEST_F(FractionnementCours, CoursHistorique) {
  const uint32_t k = Normal(1, 40, 1, 40);
  const uint32_t h = Historique(1, 40, 1, 40);
  RelationSubstitut(k, h, SemainesDe(1, 40));
  uint32_t n = 0;
  EXPECT_TRUE(Fractionner(h, SemainesDe(1, 10), n).EstVide());
  ASSERT_NE(n, 0u);
  const TypeDomaine D2 = SemainesDe(11, 40), D3 = D2 + HorsAnnee();
  EXPECT_EQ(AppelsCommencantPar("CoursDirect.Dupliquer"),
            std::vector<std::string>{Dupliquer(h, D2, dupFractionnementHistorique)});
  EXPECT_EQ(Base->XiRelationCoursSubstitut()->DomaineSubstitution(k, n), D2);
  EXPECT_EQ(AppelsCommencantPar("Substitut.EnleverDomaine"),
            std::vector<std::string>{"Substitut.EnleverDomaine " + std::to_string(h) + " " +
                                     DomaineFractEssai(D3) + " " + std::to_string(n) + " " +
                                     std::to_string(int(cForcerSemainesMemeVerrouillees))});
  EXPECT_TRUE(AppelsCommencantPar("Placement.ModifierDomaine").empty());
  EXPECT_EQ(Lire(h).DomainePotentiel, SemainesDe(1, 10));
}

TEST_F(FractionnementCours, Refus) {
  struct Cas {
    const char* nom;
    bool sansDuplicata, duplicataRefuse, refusModifier, refusDepose;
    TypeRefus attendu;
  } cas[] = {
      {"aucun duplicata", true, false, false, false, TypeRefus{CODE_REFUS_FRACTIONNEMENT}},
      // The service's 0 for the model: no course was made. It used to be
      // taken for the new course: the split answered done with no new
      // course, or raised on course 0 in the transfer of the substitutes.
      {"duplicata refusé", false, true, false, false, TypeRefus{CODE_REFUS_FRACTIONNEMENT}},
      {"changement de semaines refusé", false, false, true, false,
       TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES}},
      {"retrait de la grille refusé", false, false, false, true,
       TypeRefus{CODE_REFUS_COURS_VERROUILLE}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    CoursFract->SansDuplicata = k.sansDuplicata;
    CoursFract->DuplicataRefuse = k.duplicataRefuse;
    Services->RefusModifierDomaine = k.refusModifier;
    FacadeFract->RefusDepose = k.refusDepose;
    // Placed outside D only: C is taken off the grid after its weeks change.
    const uint32_t c = Normal(1, 40, 11, 40);
    uint32_t n = 0;
    EXPECT_EQ(Fractionner(c, SemainesDe(1, 10), n), k.attendu);
    EXPECT_EQ(FacadeFract->Suspensions, 0);
    EXPECT_EQ(Journal.Appels.back(), "Cours.ReprendreCompactage");
  }
}

TEST_F(FractionnementCours, CompactageRenduQuandUnServiceLeve) {
  for (const char* e :
       {"CoursDirect.Dupliquer", "Substitut.TransfererAmenagements", "Placement.ModifierDomaine"}) {
    SCOPED_TRACE(e);
    Journal.Echecs = {e};
    const uint32_t c = Normal(1, 40, 1, 40);
    uint32_t n = 0;
    EXPECT_THROW(Fractionner(c, SemainesDe(1, 10), n), Exception);
    EXPECT_EQ(FacadeFract->Suspensions, 0);
    EXPECT_EQ(Journal.Appels.back(), "Cours.ReprendreCompactage");
  }
}

// The course service's split, answered by the engine: the course keeps the
// weeks, committed; refused, everything is undone.
TEST_F(FractionnementCours, ParLeServiceDesCours) {
  Periode(1, 10);
  Periode(11, 30);
  Periode(31, 40);
  const uint32_t c = Normal(1, 40, 1, 40);
  uint32_t n = 0;
  EXPECT_TRUE(CoursFract->Fractionner(c, SemainesDe(1, 10), cModeManuel, n).EstVide());
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(1, 10));
  EXPECT_EQ(Lire(n).DomainePotentiel, SemainesDe(11, 40));
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  EXPECT_EQ(FacadeFract->Suspensions, 0);

  CoursFract->SansDuplicata = true;
  const int32_t LAvant = NbCours();
  const uint32_t LReste = n;
  // The course holds D only now: nothing to split, nothing refused.
  EXPECT_EQ(CoursFract->Fractionner(c, SemainesDe(1, 10), cModeManuel, n), TypeRefus{});
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(CoursFract->Fractionner(LReste, SemainesDe(11, 30), cModeManuel, n),
            TypeRefus{CODE_REFUS_FRACTIONNEMENT});
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(NbCours(), LAvant);
  EXPECT_EQ(Lire(LReste).DomainePotentiel, SemainesDe(11, 40));
  EXPECT_EQ(FacadeFract->Suspensions, 0);
}

}  // namespace
}  // namespace essai_fractionnement_cours
}  // namespace tessaron
