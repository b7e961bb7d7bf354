// The ordered set of 64-bit keys: the red-black invariants and the contents
// after random inserts, and the copy-on-write between the holders of a tree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "school/queries/core/RedBlackTree.h"

namespace tessaron {

namespace red_black_tree_test {

const TRedBlackTree& Arbre(const TypeRedBlackTree& A) {
  return dynamic_cast<const TRedBlackTree&>(*A.FTree.get());
}

// Checks the subtree of N within the open bounds and returns its black
// height; appends its keys in order to AVus.
int HauteurNoire(const TRedBlackNode* N, const int64_t* AMin, const int64_t* AMax,
                 std::vector<int64_t>& AVus) {
  if (!N) return 1;
  if (AMin) {
    EXPECT_GT(N->FVal, *AMin) << "search order";
  }
  if (AMax) {
    EXPECT_LT(N->FVal, *AMax) << "search order";
  }
  if (N->FTag == cRed) {
    EXPECT_TRUE(!N->FLeft || N->FLeft->FTag == cBlack) << "red " << N->FVal << " with a red child";
    EXPECT_TRUE(!N->FRight || N->FRight->FTag == cBlack)
        << "red " << N->FVal << " with a red child";
  }
  int g = HauteurNoire(N->FLeft, AMin, &N->FVal, AVus);
  AVus.push_back(N->FVal);
  int d = HauteurNoire(N->FRight, &N->FVal, AMax, AVus);
  EXPECT_EQ(g, d) << "black heights under " << N->FVal;
  return g + (N->FTag == cBlack ? 1 : 0);
}

// The four invariants hold and the keys are exactly AAttendu.
void VerifierArbre(const TypeRedBlackTree& A, const std::set<int64_t>& AAttendu) {
  const TRedBlackNode* r = Arbre(A).Racine();
  if (r) {
    EXPECT_EQ(r->FTag, cBlack) << "black root";
  }
  std::vector<int64_t> LVus;
  HauteurNoire(r, nullptr, nullptr, LVus);
  EXPECT_EQ(LVus, std::vector<int64_t>(AAttendu.begin(), AAttendu.end()));
}

// Keys drawn from a small range, spread over negative values and over
// values that differ only in their high 32 bits, so that repeats happen.
int64_t CleAleatoire(std::mt19937_64& AGen) {
  int64_t LBas = static_cast<int64_t>(AGen() % 64);
  int64_t LHaut = static_cast<int64_t>(AGen() % 16) - 8;
  return LHaut * (int64_t{1} << 32) + LBas;
}

TEST(RedBlackTreeTest, RandomInsertsKeepInvariantsAndMatchStdSet) {
  for (uint64_t LGraine : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(LGraine);
    std::mt19937_64 LGen(LGraine);
    TypeRedBlackTree a;
    std::set<int64_t> LAttendu;
    for (int i = 0; i < 600; ++i) {
      int64_t k = CleAleatoire(LGen);
      a.Add(k);
      LAttendu.insert(k);
      if (i % 50 == 0) VerifierArbre(a, LAttendu);
    }
    VerifierArbre(a, LAttendu);
    for (int i = 0; i < 600; ++i) {
      int64_t k = CleAleatoire(LGen);
      EXPECT_EQ(a.Contains(k), LAttendu.contains(k)) << k;
    }
  }
}

TEST(RedBlackTreeTest, AscendingAndDescendingRunsStayBalanced) {
  for (int64_t LPas : {int64_t{1}, int64_t{-1}}) {
    TypeRedBlackTree a;
    std::set<int64_t> LAttendu;
    for (int64_t i = 0; i < 1000; ++i) {
      a.Add(i * LPas);
      LAttendu.insert(i * LPas);
    }
    VerifierArbre(a, LAttendu);
  }
}

TEST(RedBlackTreeTest, KeysOrderAsSignedAndHighBitsCount) {
  const int64_t LHaut = int64_t{1} << 32;
  TypeRedBlackTree a;
  for (int64_t k : {int64_t{5}, LHaut + 5, -LHaut + 5, int64_t{-1}, INT64_MIN, INT64_MAX}) a.Add(k);
  VerifierArbre(a, {INT64_MIN, -LHaut + 5, -1, 5, LHaut + 5, INT64_MAX});
  EXPECT_FALSE(a.Contains(2 * LHaut + 5));
  EXPECT_FALSE(a.Contains(0));
}

TEST(RedBlackTreeTest, AddingPresentKeyLeavesTreeAsItWas) {
  TypeRedBlackTree a;
  for (int64_t k = 0; k < 20; ++k) a.Add(k);
  std::vector<std::pair<int64_t, TypeRedBlackTag>> LAvant;
  auto Relever = [](const TRedBlackNode* n, auto& ASoi, auto& AListe) -> void {
    if (!n) return;
    ASoi(n->FLeft, ASoi, AListe);
    AListe.emplace_back(n->FVal, n->FTag);
    ASoi(n->FRight, ASoi, AListe);
  };
  Relever(Arbre(a).Racine(), Relever, LAvant);
  const TRedBlackNode* LRacine = Arbre(a).Racine();

  TypeRedBlackTree LCopie = a;
  for (int64_t k : {0, 7, 19}) {
    a.Add(k);
    LCopie.Add(k);
  }
  std::vector<std::pair<int64_t, TypeRedBlackTag>> LApres;
  Relever(Arbre(a).Racine(), Relever, LApres);
  EXPECT_EQ(LApres, LAvant);
  EXPECT_EQ(Arbre(a).Racine(), LRacine);
  // Neither holder of the shared tree paid for a copy.
  EXPECT_EQ(a.FTree, LCopie.FTree);
}

TEST(RedBlackTreeTest, CopiesAreIsolated) {
  TypeRedBlackTree a;
  for (int64_t k : {10, 20, 30}) a.Add(k);
  TypeRedBlackTree b = a;
  EXPECT_EQ(a.FTree, b.FTree);

  b.Add(25);
  EXPECT_FALSE(a.FTree == b.FTree);
  VerifierArbre(a, {10, 20, 30});
  VerifierArbre(b, {10, 20, 25, 30});

  // Once unshared, changes happen in place.
  IRedBlackTree* LAvant = b.FTree.get();
  b.Add(5);
  EXPECT_EQ(b.FTree.get(), LAvant);
  a.Add(40);
  VerifierArbre(a, {10, 20, 30, 40});
  VerifierArbre(b, {5, 10, 20, 25, 30});
}

void NoeudsRB(const TRedBlackNode* n, std::set<const TRedBlackNode*>& ANoeuds) {
  if (!n) return;
  ANoeuds.insert(n);
  NoeudsRB(n->FLeft, ANoeuds);
  NoeudsRB(n->FRight, ANoeuds);
}

// The first change after a copy rebuilds the path to the new key only; the
// rest is shared and the copy keeps its keys and colours.
TEST(RedBlackTreeTest, ChangeOfSharedTreeCopiesOnlyThePath) {
  TypeRedBlackTree a;
  std::set<int64_t> LCles;
  for (int64_t k = 0; k < 4000; k += 2) {
    a.Add(k);
    LCles.insert(k);
  }
  std::set<const TRedBlackNode*> LAvant;
  NoeudsRB(Arbre(a).Racine(), LAvant);
  TypeRedBlackTree LCopie = a;

  for (int64_t k : {1001, -5, 5000}) {
    a.Add(k);
    std::set<const TRedBlackNode*> LApres;
    NoeudsRB(Arbre(a).Racine(), LApres);
    size_t LNouveaux = 0;
    for (const TRedBlackNode* n : LApres) LNouveaux += !LAvant.contains(n);
    // Twice the logarithm of 2000 keys bounds the height, hence the path.
    EXPECT_LE(LNouveaux, 3 * 24u) << k;
    LAvant.insert(LApres.begin(), LApres.end());
    LCles.insert(k);
  }
  VerifierArbre(a, LCles);
  std::set<int64_t> LAnciennes;
  for (int64_t k = 0; k < 4000; k += 2) LAnciennes.insert(k);
  VerifierArbre(LCopie, LAnciennes);
}

TEST(RedBlackTreeTest, ClearOfSharedAndUnsharedTrees) {
  TypeRedBlackTree a;
  for (int64_t k : {1, 2, 3}) a.Add(k);
  TypeRedBlackTree b = a;

  b.Clear();
  EXPECT_FALSE(a.FTree == b.FTree);
  VerifierArbre(a, {1, 2, 3});
  VerifierArbre(b, {});

  IRedBlackTree* LAvant = a.FTree.get();
  a.Clear();
  EXPECT_EQ(a.FTree.get(), LAvant);
  VerifierArbre(a, {});
  a.Add(7);
  VerifierArbre(a, {7});
}

TEST(RedBlackTreeTest, RecordWithoutTree) {
  TypeRedBlackTree a;
  EXPECT_FALSE(a.Contains(0));
  EXPECT_FALSE(a.FTree);
  a.Clear();
  ASSERT_TRUE(a.FTree);
  EXPECT_FALSE(a.Contains(0));

  TypeRedBlackTree b;
  b.Add(-3);
  VerifierArbre(b, {-3});
}

}  // namespace red_black_tree_test

}  // namespace tessaron
