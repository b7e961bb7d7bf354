// Conversions of plain values to and from their original 32-bit bytes.
#include "foundation/services/ConversionsOctets32.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron::outils_serialisateurs {

static_assert(std::endian::native == std::endian::little,
              "values are converted to their original little-endian bytes by copy");

bool EstSimple(const TInfoType* AType) {
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkFloat:
    case tkInt64:
    case tkSet:
      return true;
    case tkRecord:
      return std::all_of(AType->Champs.begin(), AType->Champs.end(),
                         [](const TInfoChampType& c) { return EstSimple(c.Type); });
    case tkArray:
      return AType->TypeElement && EstSimple(AType->TypeElement);
    default:
      return false;
  }
}

void VersOctets32(const void* AValeur, const TInfoType* AType, uint8_t* AOctets) {
  const auto* p = static_cast<const char*>(AValeur);
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64: {
      auto v = static_cast<uint64_t>(AType->LireOrdinal(AValeur));
      for (uint32_t k = 0; k < AType->Taille32 && k < 8; ++k)
        AOctets[k] = static_cast<uint8_t>(v >> (8 * k));
      return;
    }
    case tkFloat:
      // Single, double, comp, currency: as they stand; extended: the 10 bytes
      // of the x87 format, which this platform's long double begins with.
      static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended reals expected");
      std::memcpy(AOctets, p, std::min<size_t>(AType->Taille32, AType->TailleCpp));
      return;
    case tkSet:
      std::memcpy(AOctets, p, static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1));
      return;
    case tkRecord:
      for (const auto& c : AType->Champs)
        VersOctets32(p + c.OffsetCpp, c.Type, AOctets + c.Offset32);
      return;
    case tkArray:
      for (size_t k = 0; k < AType->NombreElements; ++k)
        VersOctets32(p + k * AType->TypeElement->TailleCpp, AType->TypeElement,
                     AOctets + k * AType->TypeElement->Taille32);
      return;
    default:
      return;
  }
}

void DepuisOctets32(const uint8_t* AOctets, const TInfoType* AType, void* AValeur) {
  auto* p = static_cast<char*>(AValeur);
  switch (AType->Genre) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkInt64: {
      uint64_t v = 0;
      const uint32_t n = std::min<uint32_t>(AType->Taille32, 8);
      for (uint32_t k = 0; k < n; ++k) v |= uint64_t(AOctets[k]) << (8 * k);
      auto LOrdinal = static_cast<int64_t>(v);
      if (n < 8 &&
          (AType->Ordinal == otSByte || AType->Ordinal == otSWord || AType->Ordinal == otSLong) &&
          (v >> (8 * n - 1)) & 1)
        LOrdinal = static_cast<int64_t>(v | (~uint64_t(0) << (8 * n)));
      if (AType == InfoType<bool>()) {
        *static_cast<bool*>(AValeur) = v != 0;
        return;
      }
      if (AType->Genre == tkEnumeration && (LOrdinal < AType->Min || LOrdinal > AType->Max))
        throw ERangeError(Charger(RS_ErreurLectureFlux));
      AType->EcrireOrdinal(AValeur, LOrdinal);
      return;
    }
    case tkFloat:
      std::memcpy(p, AOctets, std::min<size_t>(AType->Taille32, AType->TailleCpp));
      return;
    case tkSet: {
      const auto n = static_cast<size_t>(AType->Max / 8 - AType->Min / 8 + 1);
      // A bit under the lowest element (first byte) or over the highest
      // (last byte) is no value of the type.
      const auto LSous = static_cast<uint8_t>((1u << (AType->Min % 8)) - 1);
      const auto LSur = static_cast<uint8_t>(~((2u << (AType->Max % 8)) - 1));
      if ((AOctets[0] & LSous) != 0 || (AOctets[n - 1] & LSur) != 0)
        throw ERangeError(Charger(RS_ErreurLectureFlux));
      std::memcpy(p, AOctets, n);
      return;
    }
    case tkRecord:
      for (const auto& c : AType->Champs)
        DepuisOctets32(AOctets + c.Offset32, c.Type, p + c.OffsetCpp);
      return;
    case tkArray:
      for (size_t k = 0; k < AType->NombreElements; ++k)
        DepuisOctets32(AOctets + k * AType->TypeElement->Taille32, AType->TypeElement,
                       p + k * AType->TypeElement->TailleCpp);
      return;
    default:
      return;
  }
}

TTampon::TTampon(int32_t ATaille) {
  if (ATaille > static_cast<int32_t>(sizeof FPetit)) FGrand.resize(static_cast<size_t>(ATaille));
  std::memset(Donnees(), 0, static_cast<size_t>(ATaille));
}

}  // namespace tessaron::outils_serialisateurs
