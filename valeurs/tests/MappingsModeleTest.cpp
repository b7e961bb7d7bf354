// The school model's sorted mappings: replacement, reuse of freed slots,
// defaults of absent keys, unsigned key order, iteration both ways, value
// semantics of copies and iterators, the list instance's item operations and
// the week-set instance that refuses an index by value.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "valeurs/MappingsModele.h"

namespace tessaron {
namespace mappings_modele_test {

// Checks sorted mappings built with or without an index by value, which the argument of Init
// selects before any entry is set. An iterator is drained into a vector so that a whole order can
// be compared at once. The first flag of Keys and Values chooses value order over key order, and
// the second reverses it.
template <class It>
std::vector<uint32_t> Lire(It AIt) {
  std::vector<uint32_t> r;
  for (auto k : AIt) r.push_back(uint32_t(k));
  return r;
}

TEST(MappingCardinalCardinal, CleRemplaceeEtTrouReutilise) {
  for (bool LInverse : {false, true}) {
    SCOPED_TRACE(LInverse);
    MappingCardinalCardinal m;
    m.Init(LInverse);
    m.SetValue(4, 10);
    m.SetValue(4, 20);
    EXPECT_EQ(m.Count(), 1);
    EXPECT_EQ(m.GetValue(4), 20u);
    m.SetValue(8, 5);
    m.SetValue(6, 7);
    m.DelKey(8);
    // NbAssocs counts slots, not keys: the slot freed by key 8 must serve for key 2, so the number
    // stays the same.
    int32_t LSlots = m.NbAssocs;
    m.SetValue(2, 1);
    EXPECT_EQ(m.NbAssocs, LSlots);
    EXPECT_EQ(Lire(m.Keys(false, false)), (std::vector<uint32_t>{2, 4, 6}));
    if (LInverse) {
      uint32_t k = 0;
      // The second argument receives the key that holds the value. Value 5 left with key 8.
      EXPECT_TRUE(m.HasValue(7, k));
      EXPECT_EQ(k, 6u);
      EXPECT_FALSE(m.HasValue(5));
      EXPECT_EQ(Lire(m.Values(true, false)), (std::vector<uint32_t>{1, 7, 20}));
    }
  }
}

TEST(MappingCardinalCardinal, ClesAbsentesEtOrdre) {
  MappingCardinalCardinal m;
  m.Init(false);
  // An absent key reads as 0, like a stored 0; IndexOf tells them apart with -1.
  EXPECT_EQ(m.GetValue(3), 0u);
  EXPECT_EQ(m.IndexOf(3), -1);
  EXPECT_EQ(m.Count(), 0);
  EXPECT_TRUE(Lire(m.Keys(false, true)).empty());
  for (uint32_t k : {5u, 1u, 9u}) m.SetValue(k, k * 10);
  EXPECT_EQ(Lire(m.Keys(false, false)), (std::vector<uint32_t>{1, 5, 9}));
  EXPECT_EQ(Lire(m.Keys(false, true)), (std::vector<uint32_t>{9, 5, 1}));
  EXPECT_EQ(Lire(m.Values(false, true)), (std::vector<uint32_t>{90, 50, 10}));

  MappingCardinalCardinal u;
  u.Init(false);
  // Read as a signed number this key would be -1 and come before 1.
  u.SetValue(4294967295u, 1);
  u.SetValue(1, 2);
  EXPECT_EQ(u.KeyOfIndex(1, false), 4294967295u);
  EXPECT_EQ(u.IndexOf(4294967295u), 1);
}

TEST(MappingCardinalCardinal, CopieEtIterateurGardentLAncien) {
  MappingCardinalCardinal m;
  m.Init(true);
  m.SetValue(1, 1);
  m.SetValue(2, 2);
  MappingCardinalCardinal LCopie = m;
  // The iterator is taken before the changes and must still give keys 1 and 2, deleted key
  // included.
  auto LIt = m.Keys(false, false);
  m.SetValue(1, 100);
  m.SetValue(3, 3);
  m.DelKey(2);
  EXPECT_EQ(LCopie.GetValue(1), 1u);
  EXPECT_EQ(LCopie.Count(), 2);
  EXPECT_EQ(Lire(LIt), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Lire(m.Keys(false, false)), (std::vector<uint32_t>{1, 3}));
}

// Signed values order as signed numbers in the value index.
TEST(MappingCardinalInteger, OrdreDesValeursSigne) {
  MappingCardinalInteger m;
  m.Init(true);
  m.SetValue(1, 5);
  m.SetValue(2, -5);
  m.SetValue(3, 0);
  // Value order is -5, 0, 5, that is keys 2, 3, 1. Compared as unsigned, -5 would come last.
  EXPECT_EQ(m.KeyOfIndex(0, true), 2u);
  EXPECT_EQ(m.ValueOfIndex(2, true), 5);
  EXPECT_EQ(m.GetValue(7), 0);
}

TEST(MappingCardinalDomaine, SansIndexParValeur) {
  MappingCardinalDomaine m;
  // The refused call leaves the mapping usable: Init(false) follows on the same object.
  EXPECT_THROW(m.Init(true), EInvalidOperation);
  m.Init(false);
  TypeDomaine d;
  d.AjouterSemaine(3);
  m.SetValue(2, d);
  EXPECT_EQ(m.GetValue(2), d);
  EXPECT_TRUE(m.GetValue(9).EstVide());
  EXPECT_FALSE(m.HasKey(9));
  // Key 2 does hold d: without the index by value, false does not mean that the value is missing.
  EXPECT_FALSE(m.HasValue(d));
}

TEST(MappingCardinalListeCardinal, OperationsSurLesListes) {
  MappingCardinalListeCardinal m;
  m.Init(true);
  m.AddTo(7, 3);
  m.AddTo(7, 3);
  EXPECT_EQ(m.GetItems(7), (TCardinalDynArray{3, 3}));
  EXPECT_TRUE(m.Contains(7, 3));
  m.AddTo(5, 1);
  // One call removes both 3s. The key stays, with an empty list.
  m.RemoveOf(7, 3);
  EXPECT_TRUE(m.GetItems(7).empty());
  EXPECT_FALSE(m.Contains(7, 3));
  EXPECT_TRUE(m.HasKey(7));
  // Removing from an absent key must not create it.
  m.RemoveOf(8, 3);
  EXPECT_FALSE(m.HasKey(8));
  EXPECT_TRUE(m.GetItems(8).empty());
  EXPECT_TRUE(m.GetValue(8).Count() == 0);
  // Value order: the shorter list first.
  EXPECT_EQ(m.KeyOfIndex(0, true), 7u);
  // The empty list of key 7 comes before the one-item list of key 5, the reverse of key order.
  EXPECT_EQ(m.KeyOfIndex(1, true), 5u);
  uint32_t k = 0;
  TypeListeCardinal u;
  u.Append(1u);
  EXPECT_TRUE(m.HasValue(u, k));
  EXPECT_EQ(k, 5u);
  MappingCardinalListeCardinal LCopie = m;
  m.AddTo(5, 2);
  EXPECT_EQ(LCopie.GetItems(5), (TCardinalDynArray{1}));
  EXPECT_EQ(m.GetItems(5), (TCardinalDynArray{1, 2}));
}

}  // namespace mappings_modele_test
}  // namespace tessaron
