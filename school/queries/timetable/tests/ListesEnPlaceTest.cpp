// The in-place lists against the tables' vector-returning lookups they
// replace on the engine's paths, and the per-thread buffer leases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/DomainePar.h"
#include "school/queries/core/ListesEnPlace.h"
#include "school/queries/timetable/tests/BaseRequetesCoursEssai.h"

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
    Ressources = {{G::Professeur, Profs[0]}, {G::Professeur, Profs[1]},
                  {G::Classe, LClasse},      {G::PartieDivision, Partie(LClasse)},
                  {G::Salle, Salle()},       {G::Salle, Salle()}};
    const uint32_t LPere =
        CreerCours([](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; });
    CoursEssai = {CreerCours(),
                  LPere,
                  CreerFils(LPere, TypeGenrePeriode::SemaineA),
                  CreerFils(LPere, TypeGenrePeriode::SemaineB),
                  CreerCours(),
                  CreerCours(),
                  CreerCours([](TypeCours& c) {
                    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
                  })};
    const TypeDomaine LSemaines[] = {SemainesEssai(1, 52), SemainesEssai(1, 10),
                                     SemainesEssai(20, 30)};
    // Each course takes a few of the resources, some twice over other weeks.
    for (size_t i = 0; i < CoursEssai.size(); ++i)
      for (size_t r = 0; r < Ressources.size(); ++r)
        if ((i + r) % 3 != 0) {
          Relier(CoursEssai[i], Ressources[r].first, Ressources[r].second,
                 LSemaines[(i * 7 + r) % 3]);
          if ((i + r) % 4 == 0)
            Relier(CoursEssai[i], Ressources[r].first, Ressources[r].second, LSemaines[2]);
        }
  }

  std::vector<uint32_t> Profs, CoursEssai;
  std::vector<std::pair<G, uint32_t>> Ressources;
};

TEST_F(ListesEnPlaceTest, SameNumbersInTheSameOrderAsTheTables) {
  TXiRelationCoursRessource& t = *Base->RelationsCours;
  const TypeDomaine LDomaines[] = {SemainesEssai(1, 52), SemainesEssai(5, 5), SemainesEssai(20, 20),
                                   TypeDomaine()};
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
  using S = TypeStatutCours;
  const TypeStatutsCours LStatuts[] = {{S::EnseignementNormal},
                                       {S::EnseignementRemplacement},
                                       {S::EnseignementNormal, S::EnseignementRemplacement},
                                       {}};
  for (const auto& [g, r] : Ressources) {
    RelationsParRessourceEnPlace(t, r, g, b);
    EXPECT_EQ(b, t.ListerRelationsParRessource(r, g));
    EXPECT_FALSE(b.empty());
    for (const TypeDomaine& d : LDomaines) {
      RelationsDeRessourceSurDomaineEnPlace(t, g, r, d, b);
      EXPECT_EQ(b, t.ListerRelationsDeRessourceSurDomaine(g, r, d));
      for (TypeStatutsCours s : LStatuts) {
        RelationsDeRessourceDeStatutsEnPlace(t, *Base->Cours, g, r, d, s, b);
        EXPECT_EQ(b, t.ListerRelationsDeRessource(g, r, false, d, s));
      }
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

// The lent map against TDomainePar, which the conflict search used: keys
// walked in the order first met, the union of their weeks, none for an
// absent key; enough keys to regrow the slots several times, and numbers
// apart by powers of two, which fall on the same slot without mixing.
TEST(DomaineParEnPlaceTest, AnswersAsTDomaineParWithKeysInTheOrderFirstMet) {
  TDomainePar<uint32_t> LModele;
  TDomaineParEnPlace<uint32_t> LEnPlace;
  std::vector<uint32_t> LCles;
  for (uint32_t k = 1; k <= 300; ++k) LCles.push_back((k * 7919) % 1000 + 1);
  for (uint32_t k = 0; k < 12; ++k) LCles.push_back(uint32_t(1) << (k + 10));
  for (size_t i = 0; i < LCles.size(); ++i)
    for (int r = 0; r < 2; ++r) {
      const int32_t w = int32_t((i * 5 + size_t(r) * 17) % 40) + 1;
      // An empty set adds no key, in either map.
      const TypeDomaine d = (i % 11 == 0 && r == 0) ? TypeDomaine() : SemainesEssai(w, w + r * 3);
      LModele.AddDomaine(LCles[i], d);
      LEnPlace.AddDomaine(LCles[i], d);
    }
  ASSERT_EQ(LEnPlace.Count(), LModele.Count());
  EXPECT_TRUE(std::equal(LEnPlace.begin(), LEnPlace.end(), LModele.begin()));
  for (uint32_t k : {0u, 2u, 999u, 1u << 22})
    EXPECT_EQ(LEnPlace.GetDomaine(k), LModele.GetDomaine(k)) << k;
  for (uint32_t k : LCles) EXPECT_EQ(LEnPlace.GetDomaine(k), LModele.GetDomaine(k)) << k;

  // Pairs of resources: the packed key compared field by field.
  TDomaineParEnPlace<UTypeDeuxRessources> LPaires;
  UTypeDeuxRessources a, b;
  a.NumeroOrg = b.NumeroOrg = 5;
  a.NumeroCousine = b.NumeroCousine = 6;
  b.GenreCousine = G::Salle;
  LPaires.AddDomaine(a, SemainesEssai(1, 2));
  LPaires.AddDomaine(b, SemainesEssai(3, 3));
  LPaires.AddDomaine(a, SemainesEssai(4, 4));
  EXPECT_EQ(LPaires.Count(), 2);
  EXPECT_EQ(LPaires.GetDomaine(a), SemainesEssai(1, 2) + SemainesEssai(4, 4));
  EXPECT_EQ(LPaires.begin()->first, a);
}

// A map lent again starts empty: nothing of the last lease's keys stays.
TEST(DomaineParEnPlaceTest, ALentMapStartsEmpty) {
  {
    TDomaineParEnPlace<uint32_t> LPremiere;
    for (uint32_t k = 1; k <= 40; ++k) LPremiere.AddDomaine(k, SemainesEssai(1, 1));
  }
  TDomaineParEnPlace<uint32_t> LSeconde;
  EXPECT_EQ(LSeconde.Count(), 0);
  EXPECT_TRUE(LSeconde.GetDomaine(3).EstVide());
  LSeconde.AddDomaine(3, SemainesEssai(2, 2));
  EXPECT_EQ(LSeconde.GetDomaine(3), SemainesEssai(2, 2));
  EXPECT_TRUE(LSeconde.GetDomaine(4).EstVide());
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
