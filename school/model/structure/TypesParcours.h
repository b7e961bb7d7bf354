// Entries of (article number, week set, count) that the relation tables
// hand to their callers.
#pragma once

#include <cstdint>
#include <vector>

#include "valeurs/Domaine.h"

namespace tessaron {

struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  // A count kept with the entry; its users give it its meaning.
  int32_t NbOccurrences = 0;
  friend bool operator==(const TypeNumeroEtDomaine&, const TypeNumeroEtDomaine&) = default;
};
TS_DECRIRE_RECORD(TypeNumeroEtDomaine, (Numero, Domaine, NbOccurrences))

using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

}  // namespace tessaron
