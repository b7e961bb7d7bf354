// Sorted sets of pairs of record numbers, such as (course, place) or
// (father, son): the sorted set of Ensembles.h over pairs ordered by their
// first number, then their second, compared as one 64-bit key. Copies share
// their array until one of them changes.
#pragma once

#include <compare>
#include <cstdint>

#include "foundation/noyau/Ensembles.h"

namespace tessaron {

struct TypeCardinalCardinal {
  uint32_t Numero1 = 0;
  uint32_t Numero2 = 0;

  // Numero1 in the high half: the key's order is the pairs' order.
  constexpr uint64_t Cle() const { return (uint64_t(Numero1) << 32) | Numero2; }

  friend constexpr bool operator==(const TypeCardinalCardinal& A, const TypeCardinalCardinal& B) {
    return A.Cle() == B.Cle();
  }
  friend constexpr std::strong_ordering operator<=>(const TypeCardinalCardinal& A,
                                                    const TypeCardinalCardinal& B) {
    return A.Cle() <=> B.Cle();
  }
};

template <>
struct TOrdreDefaut<TypeCardinalCardinal> {
  static bool Inferieur(const TypeCardinalCardinal& a, const TypeCardinalCardinal& b) {
    return a.Cle() < b.Cle();
  }
  static int32_t Comparer(const TypeCardinalCardinal& a, const TypeCardinalCardinal& b) {
    return a.Cle() < b.Cle() ? -1 : (b.Cle() < a.Cle() ? 1 : 0);
  }
};

using TypeEnsembleCardinalCardinal = TypeEnsemble<TypeCardinalCardinal>;

}  // namespace tessaron
