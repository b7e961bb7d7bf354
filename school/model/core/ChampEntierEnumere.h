// The Integer fields of the shared message tables ("_"-named): an
// enumeration stored as its ordinal, a set as its bits. Only enumerations
// and TEnsemble sets convert (a compile-time constraint); an ordinal or a
// bit outside the type raises ERangeError "Valeur hors limites", both ways.
#pragma once

#include <cstdint>
#include <type_traits>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/MethodesSetOf.h"

namespace tessaron {

template <class E>
concept EnumereStocke = std::is_enum_v<E> &&(NombreValeursEnum<E>() > 0);

// The ordinal of a value of E.
template <EnumereStocke E>
int32_t EntierDeEnumere(E AValeur) {
  const auto v = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(AValeur));
  if (v < 0 || v >= static_cast<int64_t>(NombreValeursEnum<E>())) ErreurValeurHorsLimites();
  return static_cast<int32_t>(v);
}

// The value of E of that ordinal.
template <EnumereStocke E>
E EnumereDeEntier(int64_t AValeur) {
  if (AValeur < 0 || AValeur >= static_cast<int64_t>(NombreValeursEnum<E>()))
    ErreurValeurHorsLimites();
  return static_cast<E>(AValeur);
}

// The bits of a set of E (bit n = ordinal n).
template <EnumereStocke E, int AMin, int AMax>
requires(AMin >= 0 && AMax < 32) uint32_t
    EntierDeEnsemble(const TEnsemble<E, AMin, AMax>& AEnsemble) {
  uint32_t r = 0;
  for (int k = AMin; k <= AMax; ++k)
    if (AEnsemble.Contient(static_cast<E>(k))) r |= uint32_t(1) << k;
  return r;
}

// The set of those bits; a bit outside the set's range raises.
template <class TEns>
requires EnumereStocke<typename TEns::TypeElement> &&(TEns::Min >= 0 && TEns::Max < 32) TEns
    EnsembleDeEntier(uint32_t AValeur) {
  TEns r;
  for (int k = 0; k < 32; ++k) {
    if (!((AValeur >> k) & 1)) continue;
    if (k < TEns::Min || k > TEns::Max) ErreurValeurHorsLimites();
    r.Inclure(static_cast<typename TEns::TypeElement>(k));
  }
  return r;
}

}  // namespace tessaron
