// The mappings of the base's history vocabulary.
#include "school/model/settings/Type_InformationBase.h"

namespace tessaron {

namespace {
// Converts the history vocabulary to and from the application's own version, country and kind
// numbers. The country and kind mappings mask their argument to seven bits, pass the low ranks
// straight through and give a fixed fallback for the rest, so every input gets a value.
constexpr uint32_t KSeptBitsInfoBase = 0x7F;
}

void VersionDeTypeVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AResultat) {
  const auto Numero = [&](size_t i) -> uint32_t {
    return i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0;
  };
  AResultat.NoVersion = Numero(0);
  AResultat.NoSousVersion = Numero(1);
  AResultat.NoRelease = Numero(2);
  AResultat.NoSousRelease = Numero(3);
}

void TypeVersionDeVersion(const TypeInfoBaseVersion& AVersion, TypeVersion& AResultat) {
  AResultat.Numeros = {static_cast<uint8_t>(AVersion.NoVersion & 0xFF),
                       static_cast<uint8_t>(AVersion.NoSousVersion & 0xFF),
                       static_cast<uint8_t>(AVersion.NoRelease & 0xFF),
                       static_cast<uint8_t>(AVersion.NoSousRelease & 0xFF)};
}

TypeInfoBasePaysDistribution PaysDistributionInfoBase(TypePaysDistribution APays) {
  const uint32_t v = static_cast<uint32_t>(APays) & KSeptBitsInfoBase;
  return v >= 1 && v <= 7 ? static_cast<TypeInfoBasePaysDistribution>(v) : IBP_FRANCE;
}

TypeInfoBaseTypeApplication TypeApplicationInfoBase(uint8_t ATypeApplication) {
  const uint32_t v = ATypeApplication & KSeptBitsInfoBase;
  if (v <= 7) return static_cast<TypeInfoBaseTypeApplication>(v);
  // An argument of 140 is masked to 12 and gives IBTA_Tulvanex, while 8 gives IBTA_NonDefini
  // although 8 is the rank of IBTA_Tulvanex.
  return v == KTypeApplicationTulvanex ? IBTA_Tulvanex : IBTA_NonDefini;
}

uint8_t TypeApplicationDeInfoBase(TypeInfoBaseTypeApplication AType) {
  const uint32_t v = static_cast<uint32_t>(AType) & KSeptBitsInfoBase;
  if (v <= 7) return static_cast<uint8_t>(v);
  // Rank 8 becomes 12 and rank 9 becomes 13, so TypeApplicationInfoBase turns both back into the
  // same rank.
  return v == IBTA_Tulvanex ? KTypeApplicationTulvanex : KTypeApplicationNonDefini;
}

}  // namespace tessaron
