// Sorted sets of numbers and of texts: insertion, bisection, merges (checked
// against the standard algorithms on random sets of every size ratio), order
// and inclusion, copy on write.
#include <gtest/gtest.h>

#include <random>

#include "foundation/noyau/EnsembleChaines.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/tests/EnsemblesEssai.h"

namespace tessaron {
namespace {

using essai::Ens;

// Checks the sorted sets of numbers and texts against lists worked out by hand and, for the
// merges, against the standard algorithms. Sets are built with Ens, Assign, Add or AddNotSorted,
// put through an operation, then read back through IsEqual, Items or an index. Returned counts and
// positions are checked along with the contents, because callers can rely on them to know what
// really changed. Several expectations bear on Capacity, so a new growth rule breaks tests here
// even when the elements stay right.
TEST(Ensemble, AjoutsEtRetraits) {
  TypeEnsembleCardinal E = Ens({1, 3});
  EXPECT_TRUE(E.Add(5));
  EXPECT_TRUE(E.IsEqual({1, 3, 5}));
  EXPECT_FALSE(E.Add(3));
  EXPECT_TRUE(E.IsEqual({1, 3, 5}));
  EXPECT_TRUE(E.Add(2));
  EXPECT_TRUE(E.IsEqual({1, 2, 3, 5}));
  EXPECT_TRUE(E.Remove(2));
  EXPECT_FALSE(E.Remove(2));
  EXPECT_FALSE(TypeEnsembleCardinal().Remove(2));
  // IsEqual compares position by position: the set holds 1, 3, 5 at this point, so the same values
  // listed as 3, 1, 5 do not match.
  EXPECT_FALSE(E.IsEqual({3, 1, 5}));

  E = Ens({3, 1, 3});
  EXPECT_TRUE(E.IsEqual({1, 3}));
  // Three values were given and one was a duplicate: two elements remain, but the room still
  // follows the length of the list.
  EXPECT_EQ(E.Capacity(), 3);

  E.AddNotSorted({9, 0, 9});
  EXPECT_TRUE(E.IsEqual({0, 1, 3, 9}));
  E.Add({7, 2});
  EXPECT_TRUE(E.IsEqual({0, 1, 2, 3, 7, 9}));
  // The absent 4 is passed over without an error; 0 and 9 go.
  E.Remove({0, 9, 4});
  EXPECT_TRUE(E.IsEqual({1, 2, 3, 7}));
  E.Intersect({7, 3, 8});
  EXPECT_TRUE(E.IsEqual({3, 7}));
  EXPECT_TRUE(E.Intersects({8, 7}));
  EXPECT_FALSE(E.Intersects({8, 4}));
  EXPECT_TRUE(E.Intersects(Ens({0, 3})));
  EXPECT_FALSE(E.Intersects(Ens({})));

  // The result counts the elements really added: E is {3, 7}, 3 is already there, so only 1 and 4
  // count. The removal below works alike: of 1, 5 and 7 only 1 and 7 are found, which gives 2.
  EXPECT_EQ(E.Add(Ens({1, 3, 4})), 2);
  EXPECT_EQ(E.Remove(Ens({1, 5, 7})), 2);
  EXPECT_EQ(TypeEnsembleCardinal().Remove(Ens({1})), 0);
  EXPECT_TRUE(E.IsEqual({3, 4}));

  E = Ens({10, 20, 30, 40});
  // A negative index counts from the end, and Delete returns the value it took out. The next call
  // removes two elements from position 0, so {10, 20, 30} becomes {30}.
  EXPECT_EQ(E.Delete(-1), 40u);
  E.Delete(0, 2);
  EXPECT_TRUE(E.IsEqual({30}));
  EXPECT_EQ(E[-1], 30u);
  // One element is left, so index 1 equals the count and is already out of range.
  EXPECT_THROW(E[1], ERangeError);
}

// Insertion of one element grows the array by the growth rule, whatever the
// number of values given at once.
TEST(Ensemble, CapaciteDesInsertions) {
  std::vector<uint32_t> v;
  // 17 and 41 have no common factor, so the 40 values are distinct and out of order: 0, 17, 34, 10
  // and so on. Both sets must therefore end with exactly 40 elements.
  for (uint32_t i = 0; i < 40; ++i) v.push_back((i * 17) % 41);
  TypeEnsembleCardinal A, B;
  for (uint32_t x : v) A.Add(x);
  B.AddNotSorted(v);
  EXPECT_TRUE(A == B);
  EXPECT_EQ(A.Capacity(), 40);
  EXPECT_EQ(B.Capacity(), 40);
  B.Grow(45);
  // These values are all present already: nothing is inserted, and the room of 45 is neither
  // enlarged nor trimmed.
  B.AddNotSorted(std::vector<uint32_t>(v.begin(), v.end()));
  EXPECT_EQ(B.Capacity(), 45);
  TypeEnsembleCardinal C;
  for (uint32_t i = 0; i < 9; ++i) C.Add(i);
  // Nine elements leave room for twelve: the array grows by steps, not by one place per insertion.
  EXPECT_EQ(C.Capacity(), 12);
}

TEST(Ensemble, Dichotomie) {
  TypeEnsembleCardinal E = Ens({1, 3, 5});
  int32_t p = -1;
  // When the value is missing, p receives the position where it would be inserted: 4 belongs
  // before 5, at position 2.
  EXPECT_FALSE(E.Dichotomy(4, p, 0));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(E.Dichotomy(0, p, 0));
  EXPECT_EQ(p, 0);
  EXPECT_FALSE(E.Dichotomy(6, p, 0));
  EXPECT_EQ(p, 3);
  EXPECT_TRUE(E.Dichotomy(5, p, 0));
  EXPECT_EQ(p, 2);
  // The last argument is the position where the search starts. The value 1 sits at position 0,
  // before that start, so it is not found and p stays at the start. Starting at 3, the count,
  // leaves nothing to search and gives 3.
  EXPECT_FALSE(E.Dichotomy(1, p, 1));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(E.Dichotomy(1, p, 3));
  EXPECT_EQ(p, 3);
  EXPECT_TRUE(E.FindPos(3, p));
  EXPECT_EQ(p, 1);
  EXPECT_FALSE(TypeEnsembleCardinal().Contains(0));
  EXPECT_FALSE(TypeEnsembleCardinal().FindPos(7, p));
  EXPECT_EQ(p, 0);
}

TEST(Ensemble, OperationsEnsemblistes) {
  const TypeEnsembleCardinal A = Ens({1, 2}), B = Ens({2, 3});
  EXPECT_TRUE((A ^ B).IsEqual({1, 3}));
  EXPECT_TRUE((A * B).IsEqual({2}));
  EXPECT_TRUE((A - B).IsEqual({1}));
  EXPECT_TRUE((A + B).IsEqual({1, 2, 3}));
  // Capacities of the results: the largest size each can have.
  EXPECT_EQ((A + B).Capacity(), 4);
  // An intersection or a difference cannot outgrow its left operand, hence 2; a symmetric
  // difference may keep both operands whole, hence 2 + 2 = 4.
  EXPECT_EQ((A * B).Capacity(), 2);
  EXPECT_EQ((A - B).Capacity(), 2);
  EXPECT_EQ((A ^ B).Capacity(), 4);
  EXPECT_EQ((A - A).Count(), 0);
  EXPECT_TRUE((A + A) == A);
}

TEST(Ensemble, OrdreTotalEtInclusion) {
  // The counts are compared first and their difference is the result: 3 - 1 = 2, although 9 is
  // larger than 1, 2 and 3. With equal counts the first differing element decides, as 4 against 3
  // does below.
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 2, 3}), Ens({9})), 2);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({9}), Ens({1, 2, 3})), -2);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 4}), Ens({1, 3})), 1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 3}), Ens({1, 4})), -1);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({}), TypeEnsembleCardinal()), 0);
  EXPECT_EQ(TypeEnsembleCardinal::CompareTotal(Ens({1, 4}), Ens({1, 4})), 0);

  // V is empty: it is included in every set, itself too, and strictly included only in a set that
  // has elements.
  const TypeEnsembleCardinal V, A = Ens({1, 2});
  EXPECT_TRUE(V <= A);
  EXPECT_TRUE(V <= V);
  EXPECT_TRUE(V < A);
  EXPECT_FALSE(A < A);
  EXPECT_TRUE(A <= A);
  EXPECT_TRUE(A >= A);
  EXPECT_TRUE(Ens({1, 2, 5}) > A);
  // Inclusion is not a matter of size: {1, 3, 5} is longer than A but lacks 2.
  EXPECT_FALSE(Ens({1, 3, 5}) >= A);
  EXPECT_FALSE(A <= Ens({2}));
  EXPECT_TRUE(A == Ens({2, 1}));
  EXPECT_TRUE(A != Ens({1}));
}

TEST(Ensemble, OrdreDesNombres) {
  TypeEnsembleCardinal C;
  // The largest 32-bit cardinal must sort after 1. Compared as a signed number it would be -1 and
  // come first, which is the order the integer set below needs for its own -1.
  C.Add(4294967295u);
  C.Add(1);
  EXPECT_TRUE(C.IsEqual({1, 4294967295u}));
  TypeEnsembleInteger I;
  I.Add(1);
  I.Add(-1);
  EXPECT_TRUE(I.IsEqual({-1, 1}));
  EXPECT_TRUE((I + TypeEnsembleInteger()).IsEqual({-1, 1}));
}

TEST(Ensemble, ExtractionsEtFiltres) {
  TypeEnsembleCardinal E = Ens({1, 2, 3, 4, 5, 6});
  auto LPairs = [](const uint32_t& x) { return x % 2 == 0; };
  EXPECT_EQ(E.GetItems(LPairs), (std::vector<uint32_t>{2, 4, 6}));
  EXPECT_EQ(E.GetItems(), E.Items());
  // The end position is exclusive and a negative one counts from the end: positions 1 to 4 hold 2,
  // 3, 4, 5, of which 2 and 4 pass the filter. An end of 0, as in the next call, means up to the
  // last element.
  EXPECT_EQ(E.GetItems(1, -1, LPairs), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(E.GetItems(4, 0), (std::vector<uint32_t>{5, 6}));
  TypeEnsembleCardinal X = E.Extract(LPairs);
  EXPECT_TRUE(X.IsEqual({2, 4, 6}));
  EXPECT_EQ(X.Capacity(), 3);
  EXPECT_TRUE(TypeEnsembleCardinal().Items().empty());
}

TEST(Ensemble, CopieSurEcriture) {
  TypeEnsembleCardinal E = Ens({1, 2, 3});
  // With room for 8, the insertion of 0 needs no larger array, so only the copy on write keeps F
  // from seeing it.
  E.Grow(8);
  TypeEnsembleCardinal F = E;
  E.Add(0);
  E.Remove(3);
  EXPECT_TRUE(F.IsEqual({1, 2, 3}));
  F = E;
  E.Add(Ens({9}));
  EXPECT_TRUE(F.IsEqual({0, 1, 2}));
  std::vector<uint32_t> LVus;
  // The loop adds to the set it is reading. It must go on over the elements present at its start,
  // 0, 1, 2; the added 100, 101, 102 show only in the reverse pass afterwards.
  for (uint32_t x : F) {
    LVus.push_back(x);
    F.Add(x + 100);
  }
  EXPECT_EQ(LVus, (std::vector<uint32_t>{0, 1, 2}));
  LVus.clear();
  for (uint32_t x : F.Rev()) LVus.push_back(x);
  EXPECT_EQ(LVus, (std::vector<uint32_t>{102, 101, 100, 2, 1, 0}));
}

// The merges agree with the standard algorithms whatever the sizes (the
// runs of very different sizes go through the search by jumps).
TEST(Ensemble, FusionsCommeLesAlgorithmesStandard) {
  // The fixed seed makes a failing case come back on the next run with the same standard library.
  std::mt19937 g(7);
  const int32_t LTailles[] = {0, 1, 2, 5, 30, 200, 3000};
  for (int32_t na : LTailles) {
    for (int32_t nb : LTailles) {
      // Scattered numbers over three ranges, and runs of consecutive numbers.
      for (uint32_t LEtendue : {uint32_t(10), uint32_t(5000), uint32_t(1) << 31, uint32_t(0)}) {
        // Draws a sorted list without duplicates, of at most n values. An LEtendue of 0 selects
        // runs of 1 to 40 consecutive numbers starting between 0 and 20 * n. Duplicates go last,
        // so the list can be much shorter than n: a range of 10 yields at most 11 values, even for
        // 3000 draws.
        auto LTirer = [&](int32_t n) {
          std::vector<uint32_t> v;
          std::uniform_int_distribution<uint32_t> d(0, LEtendue ? LEtendue : 20 * uint32_t(n));
          std::uniform_int_distribution<uint32_t> LLongueur(1, LEtendue ? 1 : 40);
          while (int32_t(v.size()) < n)
            for (uint32_t x = d(g), k = LLongueur(g); k > 0; --k) v.push_back(x++);
          // The last run may overshoot n, so the excess is cut before sorting.
          v.resize(size_t(n));
          std::sort(v.begin(), v.end());
          v.erase(std::unique(v.begin(), v.end()), v.end());
          return v;
        };
        std::vector<uint32_t> a = LTirer(na), b = LTirer(nb), r;
        TypeEnsembleCardinal A, B;
        A.Assign(a);
        B.Assign(b);
        SCOPED_TRACE(testing::Message() << na << " " << nb << " " << LEtendue);

        std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
        EXPECT_EQ((A + B).Items(), r);
        r.clear();
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
        EXPECT_EQ((A * B).Items(), r);
        // r still holds the intersection here, so this check must come before the next clear.
        EXPECT_EQ(A.Intersects(B), !r.empty());
        r.clear();
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
        EXPECT_EQ((A - B).Items(), r);
        r.clear();
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(),
                                      std::back_inserter(r));
        EXPECT_EQ((A ^ B).Items(), r);
        EXPECT_EQ(A <= B, std::includes(b.begin(), b.end(), a.begin(), a.end()));
        for (uint32_t x : {uint32_t(0), uint32_t(3), LEtendue / 2, LEtendue}) {
          int32_t p;
          bool f = A.Dichotomy(x, p, 0);
          auto it = std::lower_bound(a.begin(), a.end(), x);
          // p must be the index of the first element not less than x, found or not, which is what
          // lower_bound gives.
          EXPECT_EQ(p, it - a.begin());
          EXPECT_EQ(f, it != a.end() && *it == x);
        }
      }
    }
  }
}

TEST(EnsembleString, OrdreOrdinal) {
  TypeEnsembleString E;
  EXPECT_TRUE(E.Add(u"b"));
  EXPECT_TRUE(E.Add(u"a"));
  EXPECT_FALSE(E.Add(u"b"));
  EXPECT_TRUE(E.IsEqual({u"a", u"b"}));
  EXPECT_FALSE(E.Contains(u"A"));
  E.Add(u"B");
  E.Add(u"");
  E.Add(u"ab");
  // Order follows the character codes: the empty text comes first, "B" (0x42) before "a" (0x61),
  // and a prefix before the longer text.
  EXPECT_TRUE(E.IsEqual({u"", u"B", u"a", u"ab", u"b"}));

  TypeEnsembleString X, Y;
  X.Assign({u"a", u"c"});
  Y.Assign({u"a", u"b"});
  EXPECT_EQ(TypeEnsembleString::CompareTotal(X, Y), 1);
  EXPECT_TRUE((X + Y).IsEqual({u"a", u"b", u"c"}));
  EXPECT_TRUE((X * Y).IsEqual({u"a"}));
  EXPECT_TRUE((X - Y).IsEqual({u"c"}));
  EXPECT_TRUE((X ^ Y).IsEqual({u"b", u"c"}));
  TypeEnsembleString Z = X;
  X.Remove(u"a");
  EXPECT_TRUE(Z.IsEqual({u"a", u"c"}));
  EXPECT_TRUE(X.IsEqual({u"c"}));

  std::vector<UString> LBeaucoup;
  // The 40 one-letter texts cover the 26 remainders of i, so 14 are duplicates and 26 elements
  // remain, from "a" to "z".
  for (int i = 40; i > 0; --i) LBeaucoup.push_back(UString(1, char16_t(u'a' + i % 26)));
  TypeEnsembleString W;
  W.AddNotSorted(LBeaucoup);
  EXPECT_EQ(W.Count(), 26);
  EXPECT_EQ(W[0], u"a");
  EXPECT_EQ(W[-1], u"z");
}

}  // namespace
}  // namespace tessaron
