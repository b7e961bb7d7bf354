// What the units of the stored forms of the absences, logins, civilities,
// contact details, copies of the users base and their neighbours share: the
// reference of a stored field to a table and the usual since-versions.
#pragma once

#include <array>

#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

inline TReferenceStockee RefAbs(const char16_t* AIdent, const char16_t* ANumero,
                                const TClasse& ACible, bool AObligatoire) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

inline TReferenceStockee RefCiv(const char16_t* AIdent, const char16_t* ANumero,
                                const TClasse& ACible, bool AObligatoire) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

const TypeVersion KV20{20, 0, 0, 0};
const std::array<TypeVersion, 4> KDepuis20 = {KV20, KV20, KV20, KV20};

}  // namespace tessaron
