// The in-place lists against the tables' vector-returning lookups they
// replace on the engine's paths, and the per-thread buffer leases.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/queries/ListesEnPlace.h"
#include "school/queries/tests/BaseRequetesCoursEssai.h"

namespace tessaron {
namespace {

using base_requetes_cours_essai::TEssaiRequetesCours;
using base_requetes_essai::SemainesEssai;
using G = TypeGenreRessource;

TEST(TamponNumerosTest, NestedLeasesAreDistinctAndComeBackEmpty) {
  std::vector<uint32_t>* LPremier = nullptr;
  {
    TTamponNumeros a;
    a->assign({1, 2, 3});
    TTamponNumeros b;
    EXPECT_NE(&*a, &*b);
    EXPECT_TRUE(b->empty());
    b->push_back(4);
    EXPECT_EQ(*a, (std::vector<uint32_t>{1, 2, 3}));
    LPremier = &*a;
  }
  // The pool lends its buffers again, emptied; the last given back first.
  TTamponNumeros c;
  EXPECT_TRUE(c->empty());
  EXPECT_EQ(&*c, LPremier);
}

// Courses sharing resources over different weeks, a father with sons and
// courses of other resources around them, so that a range that ran past
// its key or stopped short would show.
class ListesEnPlaceTest : public TEssaiRequetesCours {
 protected:
  void SetUp() override {
    Profs = {Professeur(), Professeur()};
    const uint32_t LClasse = Classe();
    Ressources = {{G::Professeur, Profs[0]}, {G::Professeur, Profs[1]}, {G::Classe, LClasse},
                  {G::PartieDivision, Partie(LClasse)}, {G::Salle, Salle()}, {G::Salle, Salle()}};
    const uint32_t LPere = CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
    CoursEssai = {CreerCours(), LPere, CreerFils(LPere, TypeGenrePeriode::SemaineA),
                  CreerFils(LPere, TypeGenrePeriode::SemaineB), CreerCours(), CreerCours()};
    const TypeDomaine LSemaines[] = {SemainesEssai(1, 52), SemainesEssai(1, 10), SemainesEssai(20, 30)};
    // Each course takes a few of the resources, some twice over other weeks.
    for (size_t i = 0; i < CoursEssai.size(); ++i)
      for (size_t r = 0; r < Ressources.size(); ++r)
        if ((i + r) % 3 != 0) {
          Relier(CoursEssai[i], Ressources[r].first, Ressources[r].second, LSemaines[(i * 7 + r) % 3]);
          if ((i + r) % 4 == 0) Relier(CoursEssai[i], Ressources[r].first, Ressources[r].second, LSemaines[2]);
        }
  }

  std::vector<uint32_t> Profs, CoursEssai;
  std::vector<std::pair<G, uint32_t>> Ressources;
};

TEST_F(ListesEnPlaceTest, SameNumbersInTheSameOrderAsTheTables) {
  TXiRelationCoursRessource& t = *Base->RelationsCours;
  const TypeDomaine LDomaines[] = {SemainesEssai(1, 52), SemainesEssai(5, 5), SemainesEssai(20, 20), TypeDomaine()};
  // The buffer holds the last answer's numbers at each call: each form empties it.
  std::vector<uint32_t> b{999, 998};
  for (uint32_t c : CoursEssai) {
    RelationsDuCoursEnPlace(t, c, b);
    EXPECT_EQ(b, t.ListerRelationsDuCours(c)) << c;
    for (const TypeDomaine& d : LDomaines) {
      RelationsDuCoursSurDomaineEnPlace(t, c, d, b);
      EXPECT_EQ(b, t.ListerRelationsDuCoursSurDomaine(c, d)) << c;
      for (const auto& [g, r] : Ressources) {
        RelationsDuCoursDeGenreSurDomaineEnPlace(t, c, g, d, b);
        EXPECT_EQ(b, t.ListerRelationsDuCoursDeGenreSurDomaine(c, g, d)) << c;
        RelationsDuCoursEtRessourceSurDomaineEnPlace(t, c, g, r, d, b);
        EXPECT_EQ(b, t.ListerRelationsDuCoursEtRessourceSurDomaine(c, g, r, d)) << c;
      }
    }
    CoursFilsEnPlace(*Base->Cours, c, b);
    EXPECT_EQ(b, Base->Cours->ListerCoursFils(c)) << c;
  }
  for (const auto& [g, r] : Ressources) {
    RelationsParRessourceEnPlace(t, r, g, b);
    EXPECT_EQ(b, t.ListerRelationsParRessource(r, g));
    EXPECT_FALSE(b.empty());
    for (const TypeDomaine& d : LDomaines) {
      RelationsDeRessourceSurDomaineEnPlace(t, g, r, d, b);
      EXPECT_EQ(b, t.ListerRelationsDeRessourceSurDomaine(g, r, d));
    }
  }
  // Absent keys: empty, never a neighbour's numbers.
  RelationsDuCoursEnPlace(t, 9999, b);
  EXPECT_TRUE(b.empty());
  RelationsParRessourceEnPlace(t, 9999, G::Professeur, b);
  EXPECT_TRUE(b.empty());
  CoursFilsEnPlace(*Base->Cours, CoursEssai[0], b);
  EXPECT_TRUE(b.empty());
}

TEST_F(ListesEnPlaceTest, SitesOfACourseCountARoomMetTwiceOnce) {
  const uint32_t s1 = Site(), s2 = Site();
  const uint32_t a = Salle(s2), b = Salle(s1), c = Salle(s1);
  const uint32_t k = CreerCours();
  Relier(k, G::Salle, a, SemainesEssai(1, 10));
  Relier(k, G::Salle, a, SemainesEssai(20, 30));
  Relier(k, G::Salle, b, SemainesEssai(1, 10));
  Relier(k, G::Salle, c, SemainesEssai(25, 30));
  std::vector<uint32_t> LSites{7};
  Requetes().SitesDuCours(k, SemainesEssai(1, 52), false, LSites);
  EXPECT_EQ(LSites, (std::vector<uint32_t>{std::min(s1, s2), std::max(s1, s2)}));
  Requetes().SitesDuCours(k, SemainesEssai(20, 22), false, LSites);
  EXPECT_EQ(LSites, (std::vector<uint32_t>{s2}));
  bool LPlusieurs = false;
  EXPECT_EQ(Requetes().SiteDuCours(k, SemainesEssai(26, 26), LPlusieurs), std::min(s1, s2));
  EXPECT_TRUE(LPlusieurs);
}

}  // namespace
}  // namespace tessaron
