// Long bit sets: sets of small numbers laid out as consecutive 32-bit words,
// longer than a 32-bit set, held inside records. A set is given by the address
// of its first word and its size in bits; it occupies (size + 31) div 32 words,
// bit n being bit n mod 32 of word n div 32. Operations work on whole words:
// bits above the size in the last word take part as they are. A size of 0 bits
// is a set of no words, on which nothing is read or written.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// A set of 0..31 in the layout of a 32-bit word.
using TBitSet32 = TEnsemble<uint8_t, 0, 31>;

class TMethodesBitSet : public TClasseNonInstanciable {
 public:
  // Every word set to 0.
  static void Clear(uint32_t* ASet, uint32_t ATaille);
  // Every word is 0.
  static bool IsEmpty(const uint32_t* ASet, uint32_t ATaille);
  // Clears the set, then sets the bits APremier to ADernier (none when
  // ADernier < APremier); bits beyond the set's last word are left out.
  static void Fill(uint16_t APremier, uint16_t ADernier, uint32_t ATaille, uint32_t* ASet);
  static void IncludeBit(uint16_t ABit, uint32_t* ASet);
  static void ExcludeBit(uint16_t ABit, uint32_t* ASet);
  static void IncludeOrExcludeBit(bool AInclure, uint16_t ABit, uint32_t* ASet);
  // AResultat := ASet1 or ASet2 (the result may be one of the operands).
  static void DoUnionWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                          const uint32_t* ASet2);
  // AResultat := ASet1 and not ASet2.
  static void SubstractWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                            const uint32_t* ASet2);
  // AResultat := ASet1 and ASet2.
  static void DoIntersectionWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                                 const uint32_t* ASet2);
  // AResultat := ASet1 xor ASet2.
  static void DoXORWith(const uint32_t* ASet1, uint32_t ATaille, uint32_t* AResultat,
                        const uint32_t* ASet2);
  // The two sets share at least one bit.
  static bool IntersectWith(const uint32_t* ASet1, uint32_t ATaille, const uint32_t* ASet2);
  static bool BitIsIncluded(uint16_t ABit, const uint32_t* ASet);
  static bool IsEqualTo(const uint32_t* ASet1, uint32_t ATaille, const uint32_t* ASet2);
  // No bit of ASet1 is outside ASet2.
  static bool IsSubsetOf(const uint32_t* ASet1, uint32_t ATaille, const uint32_t* ASet2);
  // The lowest (highest) set bit of the words; 0 when none.
  static uint32_t FirstBit(std::span<const uint32_t> ASet);
  static uint32_t LastBit(std::span<const uint32_t> ASet);
  // The number of set bits in the words of the set.
  static int32_t BitCount(const uint32_t* ASet, uint32_t ATaille);
  // Text of a 32-bit set: runs of bits as "first..last", single bits alone,
  // separated by "," inside "[" and "]" (bits 0, 1, 2 and 7 give "[0..2,7]").
  static UString TraceDebug(TBitSet32 ASet);
  static uint32_t BitSetEnCardinal(TBitSet32 ASet);
  static TBitSet32 CardinalEnBitSet(uint32_t AValeur);
};

}  // namespace tessaron
