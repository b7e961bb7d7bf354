// Sorted sets of signed 64-bit numbers: signed order over the whole range
// (values that differ only above bit 31 stay apart), deletions counted from
// the end, copies taken before a write, the total order and both iterators.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/EnsembleInt64.h"

namespace tessaron {
namespace {

using V = std::vector<int64_t>;

// The values may come in any order, since they go in through AddNotSorted.
TypeEnsembleInt64 Ens64(std::initializer_list<int64_t> AValeurs) {
  TypeEnsembleInt64 r;
  r.AddNotSorted(AValeurs);
  return r;
}

TEST(EnsembleInt64, OrdreSigneSurSoixanteQuatreBits) {
  TypeEnsembleInt64 E = Ens64({0, 7});
  // Add answers true when the value was not there yet; an unsigned order would put -1 after 7.
  EXPECT_TRUE(E.Add(-1));
  EXPECT_EQ(E.Items(), (V{-1, 0, 7}));
  // 2^32 + 1 and 1 share their low 32 bits.
  const int64_t LHaut = (int64_t(1) << 32) + 1;
  E.AddNotSorted({LHaut, 1, INT64_MIN, INT64_MAX});
  EXPECT_EQ(E.Items(), (V{INT64_MIN, -1, 0, 1, 7, LHaut, INT64_MAX}));
  EXPECT_FALSE(E.Add(LHaut));
  EXPECT_TRUE(E.Contains(1));
  // LHaut - 1 is 2^32, whose low 32 bits are 0, and 0 is in the set: a search on the low half
  // alone would find it.
  EXPECT_FALSE(E.Contains(LHaut - 1));
}

TEST(EnsembleInt64, SuppressionsParPosition) {
  struct Cas {
    const char* Nom;
    int32_t Debut, Fin;  // Fin < -100: Delete (Debut) alone
    V Reste;
  };
  // Positions count from 0, negative ones from the end, and Fin is excluded: 1, 3 takes out the
  // values 2 and 3. A Fin of 0 means the end, so -2, 0 takes out 4 and 5.
  const Cas LCas[] = {
      {"last", -1, -1000, {1, 2, 3, 4}},
      {"first", 0, -1000, {2, 3, 4, 5}},
      {"from 2 to the end", 2, 0, {1, 2}},
      {"two from the end", -2, 0, {1, 2, 3}},
      {"range", 1, 3, {1, 4, 5}},
      {"empty range", 3, 3, {1, 2, 3, 4, 5}},
      {"reversed range", 4, 2, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : LCas) {
    // Delete changes the set, so each case starts from a new one.
    TypeEnsembleInt64 E = Ens64({1, 2, 3, 4, 5});
    if (c.Fin < -100)
      E.Delete(c.Debut);
    else
      E.Delete(c.Debut, c.Fin);
    EXPECT_EQ(E.Items(), c.Reste) << c.Nom;
  }
  TypeEnsembleInt64 E = Ens64({1, 9});
  // Delete of one position returns the value taken out.
  EXPECT_EQ(E.Delete(-1), 9);
}

TEST(EnsembleInt64, CopieEtOrdreTotal) {
  TypeEnsembleInt64 A = Ens64({1, 2});
  const TypeEnsembleInt64 LCopie = A;
  A.Add(3);
  A.Remove(1);
  EXPECT_EQ(LCopie.Items(), (V{1, 2}));
  EXPECT_EQ(A.Items(), (V{2, 3}));

  EXPECT_LT(TypeEnsembleInt64::CompareTotal(Ens64({1, 2}), Ens64({1, 2, 3})), 0);
  EXPECT_EQ(TypeEnsembleInt64::CompareTotal(Ens64({1, 3}), Ens64({1, 2})), 1);
  // Here -5 against 1 decides, which holds only in signed order.
  EXPECT_EQ(TypeEnsembleInt64::CompareTotal(Ens64({-5, 2}), Ens64({1, 2})), -1);
  EXPECT_EQ(TypeEnsembleInt64::CompareTotal(Ens64({1, 2}), Ens64({1, 2})), 0);
}

TEST(EnsembleInt64, IterateursEtFiltres) {
  const TypeEnsembleInt64 E = Ens64({-3, 4, 10});
  V LAvant, LArriere;
  // MoveNext comes before the first Current, and its false ends the loop.
  for (auto it = E.GetEnumerator(); it.MoveNext();) LAvant.push_back(it.Current());
  for (auto it = E.Rev(); it.MoveNext();) LArriere.push_back(it.Current());
  EXPECT_EQ(LAvant, (V{-3, 4, 10}));
  EXPECT_EQ(LArriere, (V{10, 4, -3}));
  EXPECT_EQ(E.GetItems([](const int64_t& x) { return x > 0; }), (V{4, 10}));
  // As for Delete, an end of 0 runs to the last value.
  EXPECT_EQ(E.Extract(1, 0).Items(), (V{4, 10}));
}

}  // namespace
}  // namespace tessaron
