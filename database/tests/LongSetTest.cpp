// Long bit sets: word operations, first and last bits, fills, counts, the
// trace text, and sets of 0 bits that must touch no memory.
#include <gtest/gtest.h>

#include "database/LongSet.h"

namespace tessaron {
namespace {

using M = TMethodesBitSet;

TEST(LongSet, PremierEtDernierBit) {
  uint32_t v[3] = {0, 0, 0};
  EXPECT_EQ(M::FirstBit(v), 0u);
  EXPECT_EQ(M::LastBit(v), 0u);
  v[0] = 1;
  EXPECT_EQ(M::FirstBit(v), 0u);
  EXPECT_EQ(M::LastBit(v), 0u);
  M::IncludeBit(70, v);
  M::IncludeBit(33, v);
  EXPECT_EQ(M::LastBit(v), 70u);
  M::ExcludeBit(0, v);
  EXPECT_EQ(M::FirstBit(v), 33u);
  EXPECT_TRUE(M::BitIsIncluded(70, v));
  M::IncludeOrExcludeBit(false, 70, v);
  EXPECT_FALSE(M::BitIsIncluded(70, v));
  EXPECT_EQ(M::FirstBit({}), 0u);
}

TEST(LongSet, RemplissageEtComptage) {
  uint32_t v[4] = {0, 0, 0, 0xDEADBEEF};
  M::Fill(5, 5, 96, v);
  EXPECT_EQ(M::BitCount(v, 96), 1);
  EXPECT_TRUE(M::BitIsIncluded(5, v));
  M::Fill(6, 5, 96, v);
  EXPECT_TRUE(M::IsEmpty(v, 96));
  M::Fill(3, 70, 96, v);
  EXPECT_EQ(M::BitCount(v, 96), 68);
  EXPECT_EQ(M::FirstBit(std::span<const uint32_t>(v, 3)), 3u);
  EXPECT_EQ(M::LastBit(std::span<const uint32_t>(v, 3)), 70u);
  // Bits beyond the set's last word are left out.
  M::Fill(0, 200, 33, v);
  EXPECT_EQ(v[0], 0xFFFFFFFFu);
  EXPECT_EQ(v[1], 0xFFFFFFFFu);
  EXPECT_EQ(v[3], 0xDEADBEEFu);
  // 33 bits are two words, and every bit of both is counted.
  EXPECT_EQ(M::BitCount(v, 33), 64);
  M::Clear(v, 33);
  EXPECT_EQ(v[1], 0u);
  EXPECT_EQ(v[3], 0xDEADBEEFu);
}

TEST(LongSet, OperationsMotParMot) {
  uint32_t a[2] = {0b1100, 1}, b[2] = {0b1010, 0}, r[2];
  M::DoUnionWith(a, 64, r, b);
  EXPECT_EQ(r[0], 0b1110u);
  EXPECT_EQ(r[1], 1u);
  M::DoIntersectionWith(a, 64, r, b);
  EXPECT_EQ(r[0], 0b1000u);
  EXPECT_EQ(r[1], 0u);
  M::SubstractWith(a, 64, r, b);
  EXPECT_EQ(r[0], 0b0100u);
  M::DoXORWith(a, 64, r, b);
  EXPECT_EQ(r[0], 0b0110u);
  EXPECT_TRUE(M::IntersectWith(a, 64, b));
  EXPECT_FALSE(M::IsSubsetOf(a, 64, b));
  EXPECT_FALSE(M::IsEqualTo(a, 64, b));
  // The result may be an operand.
  M::DoUnionWith(a, 64, a, b);
  EXPECT_EQ(a[0], 0b1110u);
  EXPECT_TRUE(M::IsSubsetOf(b, 64, a));
  uint32_t c[2] = {a[0], a[1]};
  EXPECT_TRUE(M::IsEqualTo(a, 64, c));
}

// A set of 0 bits has no words: nothing is read or written.
TEST(LongSet, TailleNulle) {
  uint32_t LApres = 0xDEADBEEF;
  M::Fill(0, 5, 0, &LApres);
  M::Clear(&LApres, 0);
  EXPECT_EQ(LApres, 0xDEADBEEFu);
  EXPECT_TRUE(M::IsEmpty(nullptr, 0));
  EXPECT_EQ(M::BitCount(nullptr, 0), 0);
  EXPECT_TRUE(M::IsEqualTo(nullptr, 0, nullptr));
  EXPECT_TRUE(M::IsSubsetOf(nullptr, 0, nullptr));
  EXPECT_FALSE(M::IntersectWith(nullptr, 0, nullptr));
  M::DoUnionWith(nullptr, 0, nullptr, nullptr);
  M::DoXORWith(nullptr, 0, nullptr, nullptr);
}

TEST(LongSet, TraceEtConversions) {
  struct TCas {
    uint32_t Bits;
    const char16_t* Texte;
  };
  const TCas LCas[] = {{0, u"[]"},
                       {0x87, u"[0..2,7]"},
                       {0x80000000u, u"[31]"},
                       {0xFFFFFFFFu, u"[0..31]"},
                       {0x1A, u"[1,3..4]"},
                       {0xC0000001u, u"[0,30..31]"}};
  for (const auto& c : LCas)
    EXPECT_EQ(M::TraceDebug(M::CardinalEnBitSet(c.Bits)), c.Texte) << c.Bits;
  TBitSet32 s{0, 1, 2, 7};
  EXPECT_EQ(M::BitSetEnCardinal(s), 0x87u);
  EXPECT_TRUE(M::CardinalEnBitSet(0x80000000u).Contient(31));
  EXPECT_FALSE(M::CardinalEnBitSet(0x80000000u).Contient(30));
}

}  // namespace
}  // namespace tessaron
