// Integer stores (stack and queue order, pages of ten values, emptying and
// reuse) and the signed form of the lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "foundation/noyau/Listes.h"
#include "foundation/noyau/Stockage.h"

namespace tessaron {
namespace {

std::vector<int32_t> ToutExtraireStockage(TStockage& AStockage, int32_t AEnPlus = 1) {
  std::vector<int32_t> r;
  const int32_t n = AStockage.Len() + AEnPlus;
  for (int32_t i = 0; i < n; ++i) r.push_back(AStockage.Extraire());
  return r;
}

TEST(Stockage, OrdreDePileEtDeFile) {
  struct TCas {
    bool FILO;
    std::vector<int32_t> Attendu;
  };
  for (const TCas& c : {TCas{true, {3, 2, 1, 0}}, TCas{false, {1, 2, 3, 0}}}) {
    TStockage s(c.FILO);
    EXPECT_FALSE(s.Encore());
    for (int32_t v : {1, 2, 3}) s.Add(v);
    EXPECT_TRUE(s.Encore());
    EXPECT_EQ(s.Len(), 3);
    // One more extraction than values: the empty store gives 0.
    EXPECT_EQ(ToutExtraireStockage(s), c.Attendu) << c.FILO;
    EXPECT_FALSE(s.Encore());
    EXPECT_EQ(s.NbPages(), 0);
  }
  TPile p;
  EXPECT_TRUE(p.StockageFILO());
  p.Add(-7);
  p.Add(0);
  EXPECT_EQ(ToutExtraireStockage(p, 0), (std::vector<int32_t>{0, -7}));
}

TEST(Stockage, PagesDeDixValeurs) {
  for (bool LFILO : {true, false}) {
    TStockage s(LFILO);
    for (int32_t v = 1; v <= 10; ++v) s.Add(v);
    EXPECT_EQ(s.NbPages(), 1);
    s.Add(11);
    EXPECT_EQ(s.NbPages(), 2);
    EXPECT_EQ(s.Extraire(), LFILO ? 11 : 1);
    EXPECT_EQ(s.Len(), 10);
    EXPECT_EQ(s.NbPages(), 1);
    // The values kept across the shrink are intact, in order.
    std::vector<int32_t> LAttendu;
    for (int32_t v = 1; v <= 10; ++v) LAttendu.push_back(LFILO ? 11 - v : v + 1);
    EXPECT_EQ(ToutExtraireStockage(s, 0), LAttendu) << LFILO;
  }
}

TEST(Stockage, ViderPuisReutiliser) {
  TStockage s(false);
  for (int32_t v = 0; v < 25; ++v) s.Add(v);
  EXPECT_EQ(s.NbPages(), 3);
  s.Vider();
  EXPECT_EQ(s.Len(), 0);
  EXPECT_EQ(s.NbPages(), 0);
  EXPECT_EQ(s.Extraire(), 0);
  s.Add(42);
  EXPECT_EQ(s.NbPages(), 1);
  EXPECT_EQ(ToutExtraireStockage(s), (std::vector<int32_t>{42, 0}));
}

TEST(Stockage, AjoutDUnAutreStockage) {
  TStockage f(false);
  TPile p;
  for (int32_t v : {4, 5, 6}) p.Add(v);
  f.Add(1);
  f.Add(&p);
  f.Add(nullptr);
  // Stored order, the source kept.
  EXPECT_EQ(p.Len(), 3);
  EXPECT_EQ(f.Len(), 4);
  // Into itself: its values twice, across a page boundary.
  for (int32_t i = 0; i < 3; ++i) f.Add(&f);
  EXPECT_EQ(f.Len(), 32);
  EXPECT_EQ(f.NbPages(), 4);
  const std::vector<int32_t> LQuatre = {1, 4, 5, 6};
  for (int32_t i = 0; i < 8; ++i)
    for (int32_t v : LQuatre) ASSERT_EQ(f.Extraire(), v) << i;
  EXPECT_EQ(ToutExtraireStockage(p, 0), (std::vector<int32_t>{6, 5, 4}));
}

TEST(ListeInteger, CroissanceRechercheEtOrdreSigne) {
  TypeListeInteger l;
  for (int32_t v : {5, -3, 0, -100, 7}) l.Append(v);
  EXPECT_EQ(l.Capacity(), 8);
  EXPECT_EQ(l.IndexOf(99), -6);
  EXPECT_EQ(l.LastIndexOf(99), -6);
  for (int32_t v : {1, 2, 3, 4}) l.Append(v);
  EXPECT_EQ(l.Capacity(), 12);
  // Without a comparison, negative values sort first.
  l.SortInPlace();
  EXPECT_EQ(l.Items(), (std::vector<int32_t>{-100, -3, 0, 1, 2, 3, 4, 5, 7}));
  // A comparison with its own context (the distance to a pivot).
  const int32_t LPivot = l.GetVal(5);  // 3
  const auto LIndex = l.GetSort([LPivot](const int32_t& a, const int32_t& b) {
    const int32_t da = std::abs(a - LPivot), db = std::abs(b - LPivot);
    return da < db ? -1 : (da > db ? 1 : 0);
  });
  l.ApplyIndex(LIndex);
  EXPECT_EQ(l.GetVal(0), 3);
  EXPECT_EQ(l.GetVal(8), -100);
}

}  // namespace
}  // namespace tessaron
