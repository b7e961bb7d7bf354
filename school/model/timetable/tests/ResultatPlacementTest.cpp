// The placement results: when a result is a refusal, the text of a set of
// codes, the gathering and merging of the refusals of several items, and the
// comparison of per-kind resource lists.
#include <gtest/gtest.h>

#include <vector>

#include "school/model/timetable/ResultatPlacement.h"

namespace tessaron {

namespace resultat_placement_test {

using TIndices = std::vector<int32_t>;

// Checks the rules of placement results on plain values, with no tables or fixture. A result's
// verdict is derived from its refusal codes, its blocking conditions and its list of hindering
// courses taken together. Refusals of several items are kept as one entry per code with the
// indices concerned, and the tests follow such lists through adding, merging and reduction to a
// set of codes. The tests share no state, so they can run in any order.
TEST(ResultatPlacementTest, EstUnRefusSelonRefusObstaclesEtCousins) {
  struct TCas {
    const char* Nom;
    TypeRefus Refus;
    bool Bloque;
    bool AvecCousin;
    bool Attendu;
  };
  // A result passes when its codes are exactly the OK code and it is either not blocked or blocked
  // with a hindering course listed. So OK, blocked and no such course is a refusal, and so is an
  // empty set, since the lack of codes does not mean success.
  const TCas LCas[] = {
      {"ok seul", {CODE_REFUS_OK}, false, false, false},
      {"ok, bloque avec un cours genant", {CODE_REFUS_OK}, true, true, false},
      {"ok, bloque sans cours genant", {CODE_REFUS_OK}, true, false, true},
      {"vide", {}, false, false, true},
      {"ok et un autre code", {CODE_REFUS_OK, CODE_REFUS_SUPERPOSITION}, false, false, true},
      {"un code seul", {CODE_REFUS_NON_IMPLEMENTE}, false, true, true},
  };
  for (const TCas& c : LCas) {
    TypeResultatPlacement r;
    r.Refus = c.Refus;
    if (c.Bloque) r.ConditionsBloquantes.Inclure(rasRessourceDejaDansCours);
    if (c.AvecCousin) r.CousinsGenants.push_back(7);
    EXPECT_EQ(r.EstUnRefus(), c.Attendu) << c.Nom;
  }
}

// Before Clear the result would pass: the OK code alone, blocked, but with courses 3 and 4 listed.
// Clear also removes the OK code, which leaves the empty set and thus a refusal until a code is
// set again.
TEST(ResultatPlacementTest, UnResultatEffaceEstUnRefus) {
  TypeResultatPlacement r;
  r.CousinsGenants = {3, 4};
  r.ConditionsBloquantes.Inclure(rasHorsGrille);
  r.NumeroFractionne = 9;
  r.Refus = {CODE_REFUS_OK};
  r.Clear();
  EXPECT_TRUE(r.CousinsGenants.empty());
  EXPECT_TRUE(r.ConditionsBloquantes.EstVide());
  EXPECT_EQ(r.NumeroFractionne, 0u);
  EXPECT_TRUE(r.EstUnRefus());
}

// Each code is followed by a comma and a space, the last one too, hence "1, 12, " between the
// brackets; the empty set leaves just "[ ]".
TEST(ResultatPlacementTest, RefusEnTexte) {
  EXPECT_EQ(RefusEnTexte({CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_SUPERPOSITION}), u"[ 1, 12, ]");
  EXPECT_EQ(RefusEnTexte({}), u"[ ]");
  EXPECT_EQ(RefusEnTexte({CODE_REFUS_OK}), u"[ 0, ]");
  // The highest code, in the set's last byte.
  EXPECT_EQ(RefusEnTexte({CODE_REFUS_NON_IMPLEMENTE, CODE_REFUS_EXCEPTION}), u"[ 39, 40, ]");
}

TEST(ResultatPlacementTest, AjouterRefusParCodeCroissant) {
  TypeRefusMultiple m;
  // An empty set of codes adds no entry, and the false result reports it.
  EXPECT_FALSE(AjouterRefus(m, {}, 5));
  EXPECT_TRUE(m.empty());
  EXPECT_TRUE(AjouterRefus(m, {CODE_REFUS_SUPERPOSITION, CODE_REFUS_COURS_CLOTURE}, 2));
  EXPECT_TRUE(AjouterRefus(m, {CODE_REFUS_SUPERPOSITION}, 0));
  ASSERT_EQ(m.size(), 2u);
  // Entries are ordered by code: the closed-course entry comes first although the superposition
  // code was named before it.
  EXPECT_EQ(m[0].CodeRefus, CODE_REFUS_COURS_CLOTURE);
  EXPECT_EQ(m[0].IndicesRefuses, TIndices({2}));
  EXPECT_EQ(m[1].CodeRefus, CODE_REFUS_SUPERPOSITION);
  // Within an entry the indices keep the order of the calls, 2 and then 0, without sorting.
  EXPECT_EQ(m[1].IndicesRefuses, TIndices({2, 0}));
  EXPECT_EQ(RefusDeRefusMultiple(m),
            TypeRefus({CODE_REFUS_COURS_CLOTURE, CODE_REFUS_SUPERPOSITION}));
}

TEST(ResultatPlacementTest, FusionnerRefusMultiples) {
  TypeRefusMultiple d = {{CODE_REFUS_SUPERPOSITION, {1, 2}}, {CODE_REFUS_PARTIEL, {4}}};
  const TypeRefusMultiple s = {{CODE_REFUS_SUPERPOSITION, {3, 1}},
                               {CODE_REFUS_TRANSACTION, {8, 6}}};
  FusionnerRefusMultiples(d, s);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0].CodeRefus, CODE_REFUS_SUPERPOSITION);
  // Index 1 is in both lists and is kept once: {1, 2} merged with {3, 1} gives {1, 2, 3}.
  EXPECT_EQ(d[0].IndicesRefuses, TIndices({1, 2, 3}));
  // The source has no entry for this code, so the destination's indices stay as they were.
  EXPECT_EQ(d[1].IndicesRefuses, TIndices({4}));
  // A code the destination lacks is copied as it stands.
  EXPECT_EQ(d[2].CodeRefus, CODE_REFUS_TRANSACTION);
  EXPECT_EQ(d[2].IndicesRefuses, TIndices({8, 6}));
}

TEST(ResultatPlacementTest, ListesRessourcesEgalesSansEgardALOrdre) {
  auto Listes = [](std::vector<uint32_t> AProfs, std::vector<uint32_t> ASalles) {
    TypeListesRessources l;
    for (uint32_t n : AProfs) l[TypeGenreRessource::Professeur].Append(n);
    for (uint32_t n : ASalles) l[TypeGenreRessource::Salle].Append(n);
    return l;
  };
  const TypeListesRessources a = Listes({3, 1, 3}, {5});
  EXPECT_TRUE(ListesRessourcesEgales(a, Listes({3, 3, 1}, {5})));
  // Both lists have three numbers drawn from 1 and 3, but 3 occurs twice in one and once in the
  // other. Comparing lengths and distinct values would not be enough; repeats count.
  EXPECT_FALSE(ListesRessourcesEgales(a, Listes({3, 1, 1}, {5})));
  EXPECT_FALSE(ListesRessourcesEgales(a, Listes({3, 1}, {5})));
  // The teachers match here; the missing room alone makes the lists differ.
  EXPECT_FALSE(ListesRessourcesEgales(a, Listes({3, 1, 3}, {})));
  // Neither list is sorted in place.
  EXPECT_EQ(a[TypeGenreRessource::Professeur].Items(), std::vector<uint32_t>({3, 1, 3}));
}

}  // namespace resultat_placement_test

}  // namespace tessaron
