// Checks and number forms of enumerations and of their sets. TMethodesSetOf
// checks an enumerated value against its declared range, and converts a set
// of up to eight members (TEnsemble from ordinal 0) to and from the Cardinal
// of its bits, masked with the bits of the enumeration's ordinals.
#pragma once

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <type_traits>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// Raises EConvertError: the checked value is not an enumeration.
[[noreturn]] void ErreurValeurNonEnumeree();
// Raises ERangeError "Valeur hors limites".
[[noreturn]] void ErreurValeurHorsLimites();

// The set of every value of a described enumeration (ordinals from 0).
template <class T>
using TypeEnsembleDe = TEnsemble<T, 0, static_cast<int>(NombreValeursEnum<T>()) - 1>;

template <class T>
struct TMethodesSetOf {
  // The ordinal of AValeur; ERangeError when it lies outside T's values,
  // EConvertError when T is no enumeration.
  static uint32_t CheckValue(T AValeur) {
    if constexpr (!std::is_enum_v<T>) {
      (void)AValeur;
      ErreurValeurNonEnumeree();
    } else {
      auto v = static_cast<std::underlying_type_t<T>>(AValeur);
      if (int64_t(v) < Min() || int64_t(v) > Max()) ErreurValeurHorsLimites();
      return uint32_t(v);
    }
  }

  // The bits of T's ordinals, lowest to highest; every bit when T is no
  // enumeration.
  static constexpr uint32_t Masque() {
    if constexpr (!std::is_enum_v<T>) {
      return UINT32_MAX;
    } else {
      static_assert(Max() < 32, "a set stored as a Cardinal has at most 32 members");
      uint32_t m = 0;
      for (int64_t k = Min(); k <= Max(); ++k) m |= uint32_t(1) << k;
      return m;
    }
  }
  // True when AValeur sets no bit outside the mask.
  static constexpr bool CheckValue(uint32_t AValeur) { return (AValeur & ~Masque()) == 0; }

  // The set's first byte, masked.
  template <int AMin, int AMax>
  static uint32_t EnsembleEnCardinal(const TEnsemble<T, AMin, AMax>& AEnsemble) {
    static_assert(AMin == 0 && AMax < 8,
                  "only a set of at most 8 members is stored in its first byte");
    return AEnsemble.Octets()[0] & Masque();
  }
  // The set of the value's low byte, masked.
  static auto CardinalEnEnsemble(uint32_t AValeur) {
    static_assert(NombreValeursEnum<T>() <= 8,
                  "only a set of at most 8 members is stored in its first byte");
    TypeEnsembleDe<T> r;
    r.Octets()[0] = static_cast<uint8_t>(AValeur & 0xFF & Masque());
    return r;
  }

 private:
  static constexpr int64_t Min() {
    int64_t r = INT64_MAX;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto d) { r = std::min<int64_t>(r, int64_t(d.value)); });
    return r;
  }
  static constexpr int64_t Max() {
    int64_t r = INT64_MIN;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto d) { r = std::max<int64_t>(r, int64_t(d.value)); });
    return r;
  }
};

}  // namespace tessaron
