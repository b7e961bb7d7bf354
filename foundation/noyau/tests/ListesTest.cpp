// Lists: growth, copy on write, positions from the end, searches, the
// quicksort's order of equal items, rebuilding operations and iterators.
#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/ListeDouble.h"
#include "foundation/noyau/Listes.h"

namespace tessaron {
namespace {

// Goes through Assign, which grows like appends made one by one, so 13 values give a capacity of
// 18. The capacity checks rest on this.
TypeListeCardinal Liste(std::initializer_list<uint32_t> AValeurs) {
  TypeListeCardinal r;
  r.Assign(AValeurs);
  return r;
}

TEST(Liste, CapaciteCroitDeMoitieApresHuit) {
  TypeListeCardinal L;
  EXPECT_EQ(L.Capacity(), 0);
  std::vector<int32_t> LCapacites;
  for (uint32_t i = 0; i < 41; ++i) {
    L.Append(i);
    if (LCapacites.empty() || LCapacites.back() != L.Capacity()) LCapacites.push_back(L.Capacity());
  }
  // The first array has 8 places, then each growth adds half, rounded down: 27 + 13 = 40. Only the
  // 41st value forces the step to 60, hence the loop's bound.
  EXPECT_EQ(LCapacites, (std::vector<int32_t>{8, 12, 18, 27, 40, 60}));

  L.Init();
  for (uint32_t i = 0; i < 9; ++i) L.Append(i);
  EXPECT_EQ(L.Capacity(), 12);
  // Clear drops the items but keeps the array of 12 places; Init gives the array up as well.
  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.Capacity(), 12);
  L.Init();
  EXPECT_EQ(L.Capacity(), 0);

  // Several values at once grow as appending them one by one would.
  L.Append({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  EXPECT_EQ(L.Capacity(), 18);
  // A short capacity given to Insert of several values becomes exactly enough.
  L.Insert(0, {20, 21, 22, 23, 24, 25});
  // 13 + 6 = 19 items no longer fit in 18 places; growth by half would have given 27.
  EXPECT_EQ(L.Capacity(), 19);
  EXPECT_EQ(L.GetVal(0), 20u);
  EXPECT_EQ(L.GetVal(6), 1u);
}

TEST(Liste, UneCopieGardeSesElements) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeListeCardinal&)> Changer;
  };
  const TCas LCas[] = {
      {"Append", [](TypeListeCardinal& l) { l.Append(9); }},
      {"Delete", [](TypeListeCardinal& l) { l.Delete(0); }},
      {"DeleteRange", [](TypeListeCardinal& l) { l.Delete(1, 0); }},
      {"SortInPlace", [](TypeListeCardinal& l) { l.SortInPlace(); }},
      {"Insert", [](TypeListeCardinal& l) { l.Insert(1, 7u); }},
      {"MovePos", [](TypeListeCardinal& l) { l.MovePos(0, 2); }},
      {"RemoveAll", [](TypeListeCardinal& l) { l.RemoveAll(1); }},
      {"Grow", [](TypeListeCardinal& l) { l.Grow(1); }},
      {"AppendSelf", [](TypeListeCardinal& l) { l.Append(l); }},
  };
  for (const auto& c : LCas) {
    TypeListeCardinal L = Liste({3, 1, 2});
    L.Grow(10);  // spare room: the change happens without growth
    TypeListeCardinal LCopie = L;
    c.Changer(L);
    EXPECT_TRUE(LCopie.IsEqual({3, 1, 2})) << c.Nom;
    EXPECT_EQ(LCopie.Capacity(), 10) << c.Nom;
  }

  TypeListeCardinal L = Liste({1, 2});
  L.Append(L);
  EXPECT_TRUE(L.IsEqual({1, 2, 1, 2}));
  // The list is its own argument: its four items go in after the first one, read as they stood
  // before the shift.
  L.Insert(1, L);
  EXPECT_TRUE(L.IsEqual({1, 1, 2, 1, 2, 2, 1, 2}));
}

TEST(Liste, TextesCopiesSurEcriture) {
  TypeListeString L;
  L.Append(u"b");
  L.Append(u"a");
  L.Append(L[0]);
  TypeListeString LCopie = L;
  L.SortInPlace();
  EXPECT_TRUE(L.IsEqual({u"a", u"b", u"b"}));
  EXPECT_TRUE(LCopie.IsEqual({u"b", u"a", u"b"}));
  EXPECT_EQ(L.Delete(0), u"a");
  EXPECT_EQ(L.RemoveAll(u"b"), 2);
  EXPECT_EQ(L.Count(), 0);
  // "B" sorts before "a" (code units).
  L.Assign({u"a", u"B", u"", u"ab"});
  L.SortInPlace();
  EXPECT_TRUE(L.IsEqual({u"", u"B", u"a", u"ab"}));
}

TEST(Liste, PositionsDepuisLaFin) {
  TypeListeCardinal L = Liste({10, 20, 30, 40});
  // With 4 items the accepted positions run from -4 to 3. A negative one has the count added, so
  // -1 becomes 3, while -5 is still below zero and throws.
  EXPECT_EQ(L[-1], 40u);
  EXPECT_EQ(L[0], 10u);
  EXPECT_THROW(L[4], ERangeError);
  EXPECT_THROW(L[-5], ERangeError);
  try {
    (void)L[4];
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), u"Erreur de vérification d'étendue");
  }

  EXPECT_EQ(L.Delete(-1), 40u);
  EXPECT_TRUE(L.IsEqual({10, 20, 30}));
  L = Liste({0, 1, 2, 3, 4});
  // The end is exclusive, and the count is added to it when it is 0 or less: (3, 3) is empty, (2,
  // 0) runs from 2 up to 5, and (-3, -1) runs from 2 up to 4 and removes the items 2 and 3.
  L.Delete(3, 3);
  EXPECT_EQ(L.Count(), 5);
  L.Delete(2, 0);
  EXPECT_TRUE(L.IsEqual({0, 1}));
  L = Liste({0, 1, 2, 3, 4});
  L.Delete(-3, -1);
  EXPECT_TRUE(L.IsEqual({0, 1, 4}));
  L.Insert(-1, 9u);
  EXPECT_TRUE(L.IsEqual({0, 1, 9, 4}));
  L.Insert(4, 5u);
  EXPECT_TRUE(L.IsEqual({0, 1, 9, 4, 5}));
}

TEST(Liste, Recherches) {
  TypeListeCardinal L = Liste({5, 7, 5});
  // A failed search returns -(count + 1): -4 for three items, -1 for none. A caller must test for
  // a negative result, not for -1.
  EXPECT_EQ(L.IndexOf(9), -4);
  EXPECT_EQ(TypeListeCardinal().IndexOf(9), -1);
  EXPECT_EQ(L.IndexOf(5), 0);
  EXPECT_EQ(L.IndexOf(5, 1), 2);
  EXPECT_EQ(L.IndexOf(5, -1), 2);
  // The second argument is an exclusive end, 0 standing for the end of the list. From 0 the search
  // meets position 2; from 2, or from -1 which becomes 2, it sees only positions 0 and 1.
  EXPECT_EQ(L.LastIndexOf(5, 0), 2);
  EXPECT_EQ(L.LastIndexOf(5, 2), 0);
  EXPECT_EQ(L.LastIndexOf(5, -1), 0);
  EXPECT_EQ(L.LastIndexOf(8, 0), -4);
  int32_t p = 0;
  EXPECT_TRUE(L.Find(7, p));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(L.Contains(8));

  EXPECT_EQ(L.RemoveOnce(5, true), 2);
  EXPECT_LT(L.RemoveOnce(8, false), 0);
  EXPECT_TRUE(L.IsEqual({5, 7}));

  L = Liste({4, 7, 4, 4});
  // Each value of the argument removes one occurrence, from the front: the two 4 take positions 0
  // and 2, and the third 4 stays.
  L.RemoveEvery({4, 4}, false);
  EXPECT_TRUE(L.IsEqual({7, 4}));
}

TEST(Liste, AddNoDupAjouteLesAbsentsDansLOrdre) {
  TypeListeCardinal L = Liste({3, 1});
  L.AddNoDup({5, 1, 5});
  // The values are compared with the list as it was before the call, not with one another: 1 is
  // already there, but both 5 go in.
  EXPECT_TRUE(L.IsEqual({3, 1, 5, 5}));
  L = Liste({3, 3, 1, 5});
  L.AddNoDup({9, 0, 3, 5, 2});
  // The absent values 9, 0 and 2 are added in ascending order, not in the order given.
  EXPECT_TRUE(L.IsEqual({3, 3, 1, 5, 0, 2, 9}));
}

TEST(Liste, RetraitsReconstruisentLaListe) {
  TypeListeCardinal L = Liste({1, 2, 1, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11});
  EXPECT_EQ(L.Capacity(), 18);
  EXPECT_EQ(L.RemoveAll(1), 3);
  EXPECT_TRUE(L.IsEqual({2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  // The ten items left are stored with the usual growth, 8 then 12, so the capacity falls from 18.
  EXPECT_EQ(L.Capacity(), 12);
  EXPECT_EQ(L.RemoveAll(2), 1);
  EXPECT_EQ(L.RemoveAll(42), 0);
  EXPECT_EQ(L.Capacity(), 12);

  L = Liste({10, 11, 12, 13, 14});
  // The positions are those of the list before the call; deleting them one after the other would
  // shift the later ones.
  L.Delete(std::initializer_list<int32_t>{0, 2, 4});
  EXPECT_TRUE(L.IsEqual({11, 13}));
  EXPECT_EQ(L.Capacity(), 8);

  L = Liste({10, 11, 12});
  // Each index names the old item to put at that place, so an index may repeat or be left out: 11
  // disappears.
  L.ApplyIndex(std::vector<int32_t>{2, 2, 0});
  EXPECT_TRUE(L.IsEqual({12, 12, 10}));

  L = Liste({1, 2, 3, 4, 5});
  L.Grow(2);
  EXPECT_TRUE(L.IsEqual({1, 2}));
  EXPECT_EQ(L.Capacity(), 2);

  L = Liste({0, 1, 2, 3, 4});
  // The second position is where the item ends up once the gap it left has closed.
  L.MovePos(0, 3);
  EXPECT_TRUE(L.IsEqual({1, 2, 3, 0, 4}));
  L.MovePos(4, 1);
  EXPECT_TRUE(L.IsEqual({1, 4, 2, 3, 0}));
}

TEST(Liste, AssignEtConcatenation) {
  TypeListeCardinal A = Liste({1, 2, 3});
  A.Grow(20);
  TypeListeCardinal B;
  B.Assign(A);
  EXPECT_EQ(B.Capacity(), 20);
  EXPECT_TRUE(B == A);
  B.Append(4);
  EXPECT_TRUE(B != A);
  TypeListeCardinal C = A + B;
  EXPECT_TRUE(C.IsEqual({1, 2, 3, 1, 2, 3, 4}));
  EXPECT_EQ(C.Capacity(), 7);
  C.SetItems(std::vector<uint32_t>{8, 9});
  EXPECT_EQ(C.Capacity(), 2);
  EXPECT_EQ(C.Items(), (std::vector<uint32_t>{8, 9}));
  EXPECT_EQ(CreerTableauCardinal({3, 4}), (TCardinalDynArray{3, 4}));
  EXPECT_EQ(CreerTableauInteger({-1}), (TIntegerDynArray{-1}));
  EXPECT_EQ(CreerTableauByte({255, 0}), (TByteDynArray{255, 0}));
}

TEST(Liste, ItemsByRefPartageSansCopie) {
  TypeListeCardinal L = Liste({1, 2, 3});
  // The capacity is brought down to the count, so the length of the shared array is the number of
  // items.
  TTableauDyn<uint32_t> t = L._ItemsByRef();
  EXPECT_EQ(L.Capacity(), 3);
  EXPECT_EQ(t.Longueur(), 3);
  EXPECT_EQ(t[2], 3u);
  L.Append(4);  // the list takes its own array; t keeps the old one
  EXPECT_EQ(t.Longueur(), 3);
  EXPECT_EQ(L.Count(), 4);
}

// Items that compare equal by their key (tens) keep the order that the
// quicksort gives them; that order is part of the observable behaviour.
TEST(Liste, TriRapideOrdreDesEgaux) {
  auto LDizaines = [](const uint32_t& x, const uint32_t& y) {
    return int32_t(x / 10) - int32_t(y / 10);
  };
  // By tens the keys are 2, 1, 2, 1, 2, 1. A stable sort would give 10, 11, 12, 21, 22, 20; the
  // quicksort's swaps give another order, which GetSort must also follow.
  TypeListeCardinal L = Liste({21, 10, 22, 11, 20, 12});
  TypeListeCardinal LCopie = L;
  L.SortInPlace(LDizaines);
  EXPECT_TRUE(L.IsEqual({11, 10, 12, 20, 21, 22}));
  EXPECT_EQ(LCopie.GetSort(LDizaines), (std::vector<int32_t>{3, 1, 5, 4, 0, 2}));
  EXPECT_TRUE(LCopie.IsEqual({21, 10, 22, 11, 20, 12}));

  TypeListeCardinal LVide;
  EXPECT_TRUE(LVide.GetSort().empty());
  L = Liste({5, 3, 9, 1, 7, 3});
  std::vector<int32_t> LPermutation = L.GetSort();
  EXPECT_EQ(LPermutation, (std::vector<int32_t>{3, 5, 1, 0, 4, 2}));
  L.ApplyIndex(LPermutation);
  EXPECT_TRUE(L.IsEqual({1, 3, 3, 5, 7, 9}));
}

// The result of the quicksort on many items equals the reference procedure
// written plainly (pivot followed by position, recursion on the left side).
void TriReference(std::vector<uint32_t>& d, int32_t lo, int32_t hi,
                  int32_t (*cmp)(uint32_t, uint32_t)) {
  int32_t i;
  do {
    i = lo;
    int32_t j = hi, p = (lo + hi) / 2;
    do {
      while (cmp(d[i], d[p]) < 0) ++i;
      while (cmp(d[j], d[p]) > 0) --j;
      if (i <= j) {
        std::swap(d[i], d[j]);
        // A swap can move the pivot, and p must follow it or later comparisons would use another
        // item. In the list of the test above, swapping positions 2 and 4 moves the pivot 22, so p
        // goes from 2 to 4.
        if (p == i)
          p = j;
        else if (p == j)
          p = i;
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) TriReference(d, lo, j, cmp);
    lo = i;
  } while (i < hi);
}

TEST(Liste, TriRapideCommeLaProcedureDeReference) {
  // With 97 keys at most for 5000 items, many compare equal, and their order is what the final
  // comparison of whole values checks.
  int32_t (*cmp)(uint32_t, uint32_t) = [](uint32_t x, uint32_t y) {
    return int32_t(x % 97) - int32_t(y % 97);
  };
  std::vector<uint32_t> v;
  uint32_t g = 12345;
  for (int i = 0; i < 5000; ++i) {
    g = g * 1103515245u + 12345u;
    v.push_back(g >> 8);
  }
  TypeListeCardinal L;
  L.Assign(v);
  std::vector<uint32_t> LReference = v;
  TriReference(LReference, 0, int32_t(v.size()) - 1, cmp);
  L.SortInPlace([&](const uint32_t& x, const uint32_t& y) { return cmp(x, y); });
  EXPECT_EQ(L.Items(), LReference);
}

TEST(Liste, IterateursVoientLaListeDuDebut) {
  TypeListeCardinal L = Liste({1, 2, 3});
  std::vector<uint32_t> LVus;
  // The loop walks the items present at its start. If it saw the appended ones, every visit would
  // add another and it would not end.
  for (uint32_t x : L) {
    LVus.push_back(x);
    L.Append(x + 10);
  }
  EXPECT_EQ(LVus, (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(L.Count(), 6);

  auto it = L.GetEnumerator();
  LVus.clear();
  while (it.MoveNext()) LVus.push_back(it.Current());
  EXPECT_EQ(LVus.size(), 6u);

  LVus.clear();
  auto r = L.Rev();
  while (r.MoveNext()) LVus.push_back(r.Current());
  EXPECT_EQ(LVus, (std::vector<uint32_t>{13, 12, 11, 3, 2, 1}));
  LVus.clear();
  // The temporary list can be destroyed before the body runs, so the iterator has to keep the
  // items itself.
  for (uint32_t x : Liste({1, 2}).Rev()) LVus.push_back(x);
  EXPECT_EQ(LVus, (std::vector<uint32_t>{2, 1}));
}

// The list of reals: the family's growth and searches, with exact equality
// (no tolerance: 0.1 + 0.2 is not 0.3; -0.0 equals 0.0).
TEST(Liste, ReelsEgaliteExacte) {
  TypeListeDouble L;
  for (int i = 0; i < 8; ++i) L.Append(0.5 * i);
  EXPECT_EQ(L.Capacity(), 8);
  L.Append(4.0);
  EXPECT_EQ(L.Capacity(), 12);

  TypeListeDouble M;
  M.Assign({0.1 + 0.2, -0.0, 2.5});
  // The sum is stored slightly above 0.3, so nothing matches and the result is -(3 + 1).
  EXPECT_EQ(M.IndexOf(0.3), -4);
  EXPECT_EQ(M.IndexOf(0.0), 1);
  EXPECT_EQ(M.IndexOf(2.5), 2);
  M.SortInPlace();
  EXPECT_EQ(M.Items(), (std::vector<double>{-0.0, 0.1 + 0.2, 2.5}));
}

}  // namespace
}  // namespace tessaron
