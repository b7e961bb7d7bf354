// Dates and times, and the extended real of the stored forms: the numeric
// types of the original that are not plain C++ arithmetic types.
#pragma once

namespace tessaron {

// Dates and times: days since 30 December 1899, time as the fraction.
struct TDateTime {
  double Valeur = 0;
  constexpr TDateTime() = default;
  constexpr TDateTime(double AValeur) : Valeur(AValeur) {}
  constexpr operator double() const { return Valeur; }
};

// 80-bit extended real of the original: held as long double.
using Extended = long double;

}  // namespace tessaron
