// Transactional collections: each change undone by its level's rollback, full
// backups of a clear handed between levels, the sorted set's operations, and
// Commit or Rollback with no level open refused without change.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "database/CollectionTransactionnelle.h"
#include "database/Ressources.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
// Names of this file apart from those of the tests built with it.
namespace test_collection_transactionnelle {
namespace {

using TListe = TListe_TransactionnelleCardinal;
using TEnsemble = TEnsemble_TransactionnelCardinal;

TEST(CollectionTransactionnelle, ChaqueOperationAnnulee) {
  TListe l;
  l.Append(1);
  l.Append(2);
  l.Append(3);
  l.InitTrans();
  l.Insert(0, 9);   // 9 1 2 3
  l.MovePos(0, 3);  // 1 2 3 9
  l.SetVal(1, 20);  // 1 20 3 9
  l.Delete(2);      // 1 20 9
  l.Append(4);      // 1 20 9 4
  EXPECT_EQ(l.RemoveAll(9), 1);
  EXPECT_TRUE(l.IsEqual({1, 20, 4}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));
  EXPECT_EQ(l.NbTrans(), 0);
}

TEST(CollectionTransactionnelle, CapaciteParPaliers) {
  TListe l;
  EXPECT_EQ(l.Capacity(), 0);
  l.Append(1);
  EXPECT_EQ(l.Capacity(), 20);
  for (uint32_t k = 0; k < 20; ++k) l.Append(k);
  EXPECT_EQ(l.Capacity(), 31);
  l.Clear();
  EXPECT_EQ(l.Capacity(), 0);
}

TEST(CollectionTransactionnelle, VidageEntreNiveaux) {
  TListe l;
  l.Assign(std::vector<uint32_t>{1, 2, 3});
  // Outer level: a change, then an inner level clears and commits: the
  // outer level takes the backup over; its rollback restores everything.
  l.InitTrans();
  l.Append(4);
  l.InitTrans();
  l.Delete(0);
  l.Clear();
  l.Append(7);
  EXPECT_EQ(l.NbBackups(), 1);
  l.Commit();
  l.Append(8);  // not journaled: the level holds a full backup
  EXPECT_TRUE(l.IsEqual({7, 8}));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));
  EXPECT_EQ(l.NbBackups(), 0);

  // Both levels clear: the inner backup is freed at its commit.
  l.InitTrans();
  l.Clear();
  l.Append(5);
  l.InitTrans();
  l.Clear();
  l.Append(6);
  EXPECT_EQ(l.NbBackups(), 2);
  l.Commit();
  EXPECT_EQ(l.NbBackups(), 1);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3}));

  // A clear then rollback of the inner level only.
  l.InitTrans();
  l.Append(4);
  l.InitTrans();
  l.Clear();
  l.Rollback();
  EXPECT_TRUE(l.IsEqual({1, 2, 3, 4}));
  l.Commit();
  EXPECT_TRUE(l.IsEqual({1, 2, 3, 4}));
}

TEST(CollectionTransactionnelle, EnsembleTrie) {
  TEnsemble e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(2));
  EXPECT_FALSE(e.Add(5));
  EXPECT_TRUE(e.IsEqual({2, 5}));
  EXPECT_EQ(e.Find(5), 1);
  EXPECT_EQ(e.Find(3), -2);
  EXPECT_TRUE(e.Remove(2));
  EXPECT_FALSE(e.Remove(2));
  e.AssignSorted({1, 3, 3, 8});
  EXPECT_TRUE(e.IsEqual({1, 3, 8}));
  try {
    e.AssignSorted({4, 6, 5, 9});
    FAIL();
  } catch (const ERangeError& x) {
    EXPECT_EQ(x.Message(), Charger(RS_ListeNonTriee));
  }
  EXPECT_TRUE(e.IsEqual({4, 6}));  // the values accepted so far
}

// Values added together: appended at once when they rise from above the
// last, otherwise placed and de-duplicated as by Add; a level takes either
// back.
TEST(CollectionTransactionnelle, EnsembleAjoutsGroupes) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Avant, Ajouts, Apres;
  };
  const TCas LCas[] = {
      {"above the last", {2, 5}, {6, 9, 12}, {2, 5, 6, 9, 12}},
      {"into an empty set", {}, {3, 4}, {3, 4}},
      {"nothing", {2}, {}, {2}},
      {"the last again", {2, 5}, {5, 7}, {2, 5, 7}},
      {"below the last", {2, 5}, {3, 8}, {2, 3, 5, 8}},
      {"not rising", {2}, {9, 7, 9}, {2, 7, 9}},
  };
  for (const TCas& c : LCas) {
    TEnsemble e;
    e.AssignSorted(c.Avant);
    e.InitTrans();
    e.AddRange(c.Ajouts);
    EXPECT_TRUE(e.IsEqual(c.Apres)) << c.Nom;
    e.Rollback();
    EXPECT_TRUE(e.IsEqual(c.Avant)) << c.Nom;
    e.AddRange(c.Ajouts);
    EXPECT_TRUE(e.IsEqual(c.Apres)) << c.Nom << ", no level";
  }
}

TEST(CollectionTransactionnelle, SansNiveauRienNeChange) {
  TListe l;
  l.Append(1);
  EXPECT_THROW(l.Commit(), EInvalidOperation);
  EXPECT_THROW(l.Rollback(), EInvalidOperation);
  EXPECT_TRUE(l.IsEqual({1}));
  l.InitTrans();
  l.Append(2);
  l.Commit();
  EXPECT_THROW(l.Rollback(), EInvalidOperation);
  EXPECT_TRUE(l.IsEqual({1, 2}));
}

// Random changes at random depths against copies of the list at each level,
// with flat storage and with small blocks (splits, empty blocks, searches
// across blocks).
template <class TL>
void AleatoireContreModele() {
  std::mt19937 g(7);
  TL l;
  std::vector<uint32_t> m;
  std::vector<std::vector<uint32_t>> LNiveaux;
  for (int pas = 0; pas < 5000; ++pas) {
    int op = static_cast<int>(g() % 100);
    int32_t n = static_cast<int32_t>(m.size());
    if (op < 25) {
      int32_t p = static_cast<int32_t>(g() % uint32_t(n + 1));
      uint32_t v = g() % 1000;
      l.Insert(p, v);
      m.insert(m.begin() + p, v);
    } else if (op < 40 && n) {
      int32_t p = static_cast<int32_t>(g() % uint32_t(n));
      l.Delete(p);
      m.erase(m.begin() + p);
    } else if (op < 50 && n) {
      int32_t a = static_cast<int32_t>(g() % uint32_t(n)),
              b = static_cast<int32_t>(g() % uint32_t(n));
      l.MovePos(a, b);
      uint32_t v = m[size_t(a)];
      m.erase(m.begin() + a);
      m.insert(m.begin() + b, v);
    } else if (op < 60 && n) {
      int32_t p = static_cast<int32_t>(g() % uint32_t(n));
      l.SetVal(p, 5000 + uint32_t(pas));
      m[size_t(p)] = 5000 + uint32_t(pas);
    } else if (op < 63) {
      l.Clear();
      m.clear();
    } else if (op < 68) {
      // A run at the end: in one piece outside levels, value by value inside.
      std::vector<uint32_t> LSuite(g() % 10);
      for (auto& v : LSuite) v = g() % 1000;
      l.AppendRange(LSuite);
      m.insert(m.end(), LSuite.begin(), LSuite.end());
    } else if (op < 80) {
      l.InitTrans();
      LNiveaux.push_back(m);
    } else if (op < 89 && !LNiveaux.empty()) {
      l.Commit();
      LNiveaux.pop_back();
    } else if (!LNiveaux.empty()) {
      l.Rollback();
      m = LNiveaux.back();
      LNiveaux.pop_back();
    }
    ASSERT_TRUE(l.IsEqual(std::span<const uint32_t>(m))) << "step " << pas;
    // The first value at or above a bound, on the sorted copy.
    std::vector<uint32_t> LTries = m;
    std::sort(LTries.begin(), LTries.end());
    TEnsemble_Transactionnel<uint32_t, typename TL::TypeStockage> e;
    e.AssignSorted(std::span<const uint32_t>(LTries));
    const uint32_t LBorne = g() % 6000;
    ASSERT_EQ(e.Find(LBorne) < 0 ? -e.Find(LBorne) - 1 : e.Find(LBorne),
              std::lower_bound(LTries.begin(), std::unique(LTries.begin(), LTries.end()), LBorne) -
                  LTries.begin());
  }
}

TEST(CollectionTransactionnelle, AleatoirePlat) {
  AleatoireContreModele<TListe>();
}
TEST(CollectionTransactionnelle, AleatoireBlocs) {
  AleatoireContreModele<TListe_Transactionnelle<uint32_t, TStockageBlocs<uint32_t, 4>>>();
}

}  // namespace
}  // namespace test_collection_transactionnelle
}  // namespace tessaron
