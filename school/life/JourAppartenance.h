// The day of a pupil's membership: the whole day a TDateTime stands for, as a
// 32-bit day number. Two values stand apart: SansDebut, the start without
// beginning (the stored date 0 and anything before the first day), and
// SansFin, the open end (the stored 2^63 and anything past the last day a
// 32-bit number holds). Conversions to and from the stored double are exact
// at both ends and never pass 2^63 through a 64-bit integer; the day after
// SansFin and the day before SansDebut are computed on Rang(), a 64-bit rank
// of the day, so that no sum overflows.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

class TJour {
 public:
  constexpr TJour() = default;
  // The start without beginning.
  static constexpr TJour SansDebut() { return TJour(0); }
  // The open end.
  static constexpr TJour SansFin() { return TJour(std::numeric_limits<int32_t>::max()); }
  // Day ANumero, clamped to [SansDebut, SansFin].
  static constexpr TJour DuRang(int64_t ARang) {
    if (ARang <= 0) return SansDebut();
    if (ARang >= SansFin().FNumero) return SansFin();
    return TJour(int32_t(ARang));
  }
  // The integer part of ADate (Int); raises EConvertError for NaN.
  static TJour DepuisDate(TDateTime ADate);

  // 0 for SansDebut, 2^63 for SansFin, the day's number otherwise.
  TDateTime VersDate() const;
  constexpr int64_t Rang() const { return FNumero; }
  constexpr bool EstSansDebut() const { return FNumero == 0; }
  constexpr bool EstSansFin() const { return *this == SansFin(); }
  // The next and previous days, saturated at the two ends.
  constexpr TJour Lendemain() const { return DuRang(Rang() + 1); }
  constexpr TJour Veille() const { return EstSansFin() ? *this : DuRang(Rang() - 1); }

  friend constexpr auto operator<=>(TJour, TJour) = default;

 private:
  constexpr explicit TJour(int32_t ANumero) : FNumero(ANumero) {}
  int32_t FNumero = 0;
};

}  // namespace tessaron
