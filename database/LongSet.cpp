/*
 * Does set arithmetic on bits packed in caller-owned arrays of 32-bit words. Operations that take
 * a size turn it into a word count through one helper and then treat whole words, while the
 * single-bit ones go straight to the word that holds the bit. No state is kept between calls. The
 * last functions convert between a word and a 32-bit set, and print such a set for traces.
 */
#include "database/LongSet.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace tessaron {

namespace {

// Rounds up: 0 bits take 0 words, 32 take 1 and 33 take 2. The sum is made in 64 bits because a
// size near the 32-bit limit would wrap round and give 0 words.
uint32_t NombreMots(uint32_t ATaille) {
  return uint32_t((uint64_t(ATaille) + 31) / 32);
}

}  // namespace

void TMethodesBitSet::Clear(uint32_t* ASet, uint32_t ATaille) {
  uint32_t n = NombreMots(ATaille);
  if (n) std::memset(ASet, 0, size_t(n) * sizeof(uint32_t));
}

bool TMethodesBitSet::IsEmpty(const uint32_t* ASet, uint32_t ATaille) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i)
    if (ASet[i]) return false;
  return true;
}

void TMethodesBitSet::Fill(uint16_t APremier, uint16_t ADernier, uint32_t ATaille, uint32_t* ASet) {
  Clear(ASet, ATaille);
  uint32_t n = NombreMots(ATaille);
  if (ADernier < APremier || n == 0) return;
  // The limit is the end of the last word, not ATaille: with a size of 40, a range ending at 100
  // is cut to 63, so bits 40 to 63 can be set too.
  uint32_t LDernier = std::min<uint32_t>(ADernier, n * 32 - 1);
  if (APremier > LDernier) return;
  uint32_t m1 = APremier / 32, m2 = LDernier / 32;
  // One mask keeps the bits from the first upwards, the other those up to the last. For 5 to 40
  // they are 0xFFFFFFE0 in word 0 and 0x1FF in word 1.
  uint32_t LMasqueDebut = ~uint32_t(0) << (APremier % 32);
  uint32_t LMasqueFin = ~uint32_t(0) >> (31 - LDernier % 32);
  if (m1 == m2) {
    // Both ends fall in one word, so the masks are crossed: 3 to 6 gives 0xFFFFFFF8 & 0x7F = 0x78.
    ASet[m1] = LMasqueDebut & LMasqueFin;
    return;
  }
  ASet[m1] = LMasqueDebut;
  for (uint32_t i = m1 + 1; i < m2; ++i) ASet[i] = ~uint32_t(0);
  ASet[m2] = LMasqueFin;
}

// No size is passed, so the caller must make sure that word ABit / 32 exists. Bit 37 is mask 0x20
// of word 1.
void TMethodesBitSet::IncludeBit(uint16_t ABit, uint32_t* ASet) {
  ASet[ABit / 32] |= uint32_t(1) << (ABit % 32);
}

void TMethodesBitSet::ExcludeBit(uint16_t ABit, uint32_t* ASet) {
  ASet[ABit / 32] &= ~(uint32_t(1) << (ABit % 32));
}

void TMethodesBitSet::IncludeOrExcludeBit(bool AInclure, uint16_t ABit, uint32_t* ASet) {
  if (AInclure)
    IncludeBit(ABit, ASet);
  else
    ExcludeBit(ABit, ASet);
}

void TMethodesBitSet::DoUnionWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                                  const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AResultat[i] = ASet1[i] | ASet2[i];
}

void TMethodesBitSet::SubstractWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                                    const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AResultat[i] = ASet1[i] & ~ASet2[i];
}

void TMethodesBitSet::DoIntersectionWith(const uint32_t* ASet1, uint32_t ATaille,
                                         uint32_t* AResultat, const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AResultat[i] = ASet1[i] & ASet2[i];
}

void TMethodesBitSet::DoXORWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                                const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) AResultat[i] = ASet1[i] ^ ASet2[i];
}

bool TMethodesBitSet::IntersectWith(const uint32_t* ASet1, uint32_t ATaille,
                                    const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i)
    if (ASet1[i] & ASet2[i]) return true;
  return false;
}

bool TMethodesBitSet::BitIsIncluded(uint16_t ABit, const uint32_t* ASet) {
  return (ASet[ABit / 32] >> (ABit % 32)) & 1;
}

bool TMethodesBitSet::IsEqualTo(const uint32_t* ASet1, uint32_t ATaille, const uint32_t* ASet2) {
  uint32_t n = NombreMots(ATaille);
  // Bits above the size count as well: two 40-bit sets that differ only in bit 45 are unequal.
  return n == 0 || std::memcmp(ASet1, ASet2, size_t(n) * sizeof(uint32_t)) == 0;
}

bool TMethodesBitSet::IsSubsetOf(const uint32_t* ASet1, uint32_t ATaille, const uint32_t* ASet2) {
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i)
    if (ASet1[i] & ~ASet2[i]) return false;
  return true;
}

uint32_t TMethodesBitSet::FirstBit(std::span<const uint32_t> ASet) {
  // A result of 0 means either bit 0 or no bit; IsEmpty tells them apart.
  for (size_t i = 0; i < ASet.size(); ++i)
    if (ASet[i]) return uint32_t(i * 32 + size_t(std::countr_zero(ASet[i])));
  return 0;
}

uint32_t TMethodesBitSet::LastBit(std::span<const uint32_t> ASet) {
  // The index is tested before it is decremented, so the unsigned count stops at 0. Word 1 holding
  // 0x100 has 23 leading zeros, giving 32 + 31 - 23 = 40.
  for (size_t i = ASet.size(); i-- > 0;)
    if (ASet[i]) return uint32_t(i * 32 + 31 - size_t(std::countl_zero(ASet[i])));
  return 0;
}

int32_t TMethodesBitSet::BitCount(const uint32_t* ASet, uint32_t ATaille) {
  int32_t r = 0;
  for (uint32_t i = 0, n = NombreMots(ATaille); i < n; ++i) r += std::popcount(ASet[i]);
  return r;
}

UString TMethodesBitSet::TraceDebug(TBitSet32 ASet) {
  uint32_t m = BitSetEnCardinal(ASet);
  UString r = u"[";
  bool LPremier = true;
  for (uint32_t b = 0; b < 32;) {
    if (!((m >> b) & 1)) {
      ++b;
      continue;
    }
    // Extends e to the end of the run; the test on 32 comes first because shifting by the full
    // width of the word is undefined.
    uint32_t e = b;
    while (e + 1 < 32 && ((m >> (e + 1)) & 1)) ++e;
    if (!LPremier) r += u',';
    LPremier = false;
    r += U(std::to_string(b));
    if (e > b) r += u".." + U(std::to_string(e));
    b = e + 1;
  }
  return r + u"]";
}

uint32_t TMethodesBitSet::BitSetEnCardinal(TBitSet32 ASet) {
  const uint8_t* o = ASet.Octets();
  // Built by shifts, so byte 0 holds bits 0 to 7 on any machine; CardinalEnBitSet is the exact
  // inverse.
  return uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
}

TBitSet32 TMethodesBitSet::CardinalEnBitSet(uint32_t AValeur) {
  TBitSet32 r;
  uint8_t* o = r.Octets();
  for (int i = 0; i < 4; ++i) o[i] = uint8_t(AValeur >> (8 * i));
  return r;
}

}  // namespace tessaron
