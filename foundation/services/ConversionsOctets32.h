// Conversions of plain values (integers, characters, enumerations, reals,
// sets, and records and fixed-size arrays of them) between this program's
// memory and their bytes in the original 32-bit little-endian form, for the
// raw parameter serialiser (SerialisateursValeurs.cpp); not for other callers.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace tessaron::outils_serialisateurs {

// Whether a value of the type is plain bytes in its original form.
bool EstSimple(const TInfoType* AType);

// Writes the Taille32 bytes of the value into AOctets (zeroed by the caller).
void VersOctets32(const void* AValeur, const TInfoType* AType, uint8_t* AOctets);

// Reads the value from its Taille32 bytes. An enumeration ordinal outside
// its type, or a set bit outside its elements' range, raises ERangeError (it
// could not be held).
void DepuisOctets32(const uint8_t* AOctets, const TInfoType* AType, void* AValeur);

// A small buffer of n bytes, zeroed.
class TTampon {
 public:
  explicit TTampon(int32_t ATaille);
  uint8_t* Donnees() { return FGrand.empty() ? FPetit : FGrand.data(); }

 private:
  uint8_t FPetit[32];
  std::vector<uint8_t> FGrand;
};

}  // namespace tessaron::outils_serialisateurs
