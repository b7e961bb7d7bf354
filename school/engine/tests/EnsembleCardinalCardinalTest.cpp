/*
 * Checks a sorted set of pairs of unsigned 32-bit numbers, where the order of the pairs also fixes
 * their index. Short tests pin down the order, the index and range conventions, the comparisons,
 * copying and the two directions of iteration. A long random run then applies the same operations
 * to the set and to a std::set and compares them after every step.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "school/engine/EnsembleCardinalCardinal.h"

namespace tessaron {
namespace {

using P = TypeCardinalCardinal;
using E = TypeEnsembleCardinalCardinal;

E De(std::initializer_list<P> AListe) {
  E e;
  e.Assign(AListe);
  return e;
}

// The first number decides and the second breaks ties, both unsigned: 0xFFFFFFFF sorts last as a
// first number, where a signed comparison would put it before 0.
TEST(EnsembleCardinalCardinal, OrdreLexicographiqueSurLaCle) {
  EXPECT_LT((P{1, 0xFFFFFFFF}), (P{2, 0}));
  EXPECT_LT((P{2, 1}), (P{2, 3}));
  EXPECT_EQ((P{7, 8}), (P{7, 8}));
  E e = De({{0xFFFFFFFF, 0}, {0, 0xFFFFFFFF}, {1, 1}});
  EXPECT_TRUE(e.IsEqual({{0, 0xFFFFFFFF}, {1, 1}, {0xFFFFFFFF, 0}}));
}

TEST(EnsembleCardinalCardinal, AddInsereEntreEtRefuseUnDoublon) {
  E e = De({{1, 5}, {2, 3}});
  EXPECT_TRUE(e.Add(P{2, 1}));
  EXPECT_TRUE(e.IsEqual({{1, 5}, {2, 1}, {2, 3}}));
  EXPECT_FALSE(e.Add(P{2, 3}));
  EXPECT_EQ(e.Count(), 3);
}

// Negative indexes count from the end, so -1 is the last pair. The second bound of a range is
// exclusive and counts back from Count when zero or negative: Delete(1, 0) on three pairs removes
// indexes 1 and 2.
TEST(EnsembleCardinalCardinal, DeleteDepuisLaFin) {
  E e = De({{1, 1}, {1, 2}, {3, 0}});
  EXPECT_EQ(e.Delete(-1), (P{3, 0}));
  EXPECT_TRUE(e.IsEqual({{1, 1}, {1, 2}}));
  e = De({{1, 1}, {1, 2}, {3, 0}});
  e.Delete(1, 0);
  EXPECT_TRUE(e.IsEqual({{1, 1}}));
  EXPECT_THROW(e[1], ERangeError);
  EXPECT_EQ(e[-1], (P{1, 1}));
}

// CompareTotal goes by the first pair that differs, and by the counts when one set begins with the
// whole of the other.
TEST(EnsembleCardinalCardinal, ComparaisonsEtCompareTotal) {
  E a = De({{1, 1}});
  E b = De({{1, 1}, {1, 2}});
  EXPECT_TRUE(a < b);
  EXPECT_FALSE(a < a);
  EXPECT_TRUE(a <= a);
  EXPECT_TRUE(b > a);
  EXPECT_EQ(E::CompareTotal(De({{1, 2}}), De({{1, 3}})), -1);
  EXPECT_EQ(E::CompareTotal(De({{1, 3}}), De({{1, 2}})), 1);
  EXPECT_EQ(E::CompareTotal(b, a), 1);  // difference of the counts
  EXPECT_EQ(E::CompareTotal(b, b), 0);
}

TEST(EnsembleCardinalCardinal, UneCopieNeChangePasAvecSaSource) {
  E e = De({{1, 1}, {2, 2}});
  const E copie = e;
  e.Add(P{1, 5});
  e.Remove(P{2, 2});
  EXPECT_TRUE(copie.IsEqual({{1, 1}, {2, 2}}));
  EXPECT_TRUE(e.IsEqual({{1, 1}, {1, 5}}));
}

// Extract returns a new set and leaves e whole, as the second call shows: Extract(1, -1) on four
// pairs takes indexes 1 and 2. Intersect changes e itself and takes its list in any order.
TEST(EnsembleCardinalCardinal, ExtractIntersectEtIterations) {
  E e = De({{1, 1}, {1, 2}, {2, 1}, {3, 3}});
  E pairs = e.Extract([](const P& p) { return p.Numero1 % 2 == 1; });
  EXPECT_TRUE(pairs.IsEqual({{1, 1}, {1, 2}, {3, 3}}));
  EXPECT_TRUE(e.Extract(1, -1).IsEqual({{1, 2}, {2, 1}}));
  e.Intersect({{3, 3}, {1, 2}, {9, 9}});
  EXPECT_TRUE(e.IsEqual({{1, 2}, {3, 3}}));
  std::vector<P> avant, arriere;
  for (const P& p : e) avant.push_back(p);
  // The enumerator starts before its first pair, so MoveNext comes before Current.
  for (auto it = e.Rev(); it.MoveNext();) arriere.push_back(it.Current());
  EXPECT_EQ(avant, (std::vector<P>{{1, 2}, {3, 3}}));
  EXPECT_EQ(arriere, (std::vector<P>{{3, 3}, {1, 2}}));
}

// Random operations against std::set of pairs.
TEST(EnsembleCardinalCardinal, CommeUnStdSet) {
  std::mt19937 g(143);
  std::uniform_int_distribution<uint32_t> n(0, 6);
  // Eight possible first numbers and seven second ones make 56 pairs, few enough for duplicates
  // and successful removals to be frequent.
  auto Tirer = [&] { return P{n(g) == 6 ? 0xFFFFFFFFu : n(g), n(g)}; };
  // std::set sorts pairs by first, then second number, the order the tested set must keep.
  auto Vers = [](const std::set<std::pair<uint32_t, uint32_t>>& s) {
    std::vector<P> v;
    for (auto [a, b] : s) v.push_back(P{a, b});
    return v;
  };
  E e;
  std::set<std::pair<uint32_t, uint32_t>> s;
  for (int i = 0; i < 4000; ++i) {
    const P p = Tirer();
    const auto k = std::make_pair(p.Numero1, p.Numero2);
    switch (g() % 4) {
      case 0:
      case 1:
        ASSERT_EQ(e.Add(p), s.insert(k).second);
        break;
      case 2:
        ASSERT_EQ(e.Remove(p), s.erase(k) == 1);
        break;
      default: {
        E autre;
        std::set<std::pair<uint32_t, uint32_t>> t;
        for (int j = 0; j < 5; ++j) {
          const P q = Tirer();
          autre.Add(q);
          t.insert({q.Numero1, q.Numero2});
        }
        std::set<std::pair<uint32_t, uint32_t>> u = s, x, d;
        u.insert(t.begin(), t.end());
        // Splits s in one pass: pairs also in t go to the intersection x, the others to the
        // difference d.
        for (auto k2 : s) (t.count(k2) ? x : d).insert(k2);
        ASSERT_TRUE((e + autre).IsEqual(Vers(u)));
        ASSERT_TRUE((e * autre).IsEqual(Vers(x)));
        ASSERT_TRUE((e - autre).IsEqual(Vers(d)));
        ASSERT_EQ(e.Intersects(autre), !x.empty());
        // The in-place intersection runs in one of eight such rounds only, as it leaves few pairs;
        // s must follow e or the check below would fail.
        if (g() % 8 == 0) {
          e.Intersect(autre);
          s = x;
        }
      }
    }
    ASSERT_TRUE(e.IsEqual(Vers(s)));
    ASSERT_EQ(e.Contains(p), s.count(k) == 1);
  }
}

}  // namespace
}  // namespace tessaron
