// Format: the system's message formatter. It understands the format strings of
// the resource texts ("%s", "%d", "%x", "%.8x", "%0:s", "%5.2f", "%n", "%*d" ...)
// and checks every argument against its directive at run time: a missing or
// mismatched argument raises EConvertError, never undefined behaviour.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TChaineRessource;

// Number settings of the formatter (the French defaults of the system).
struct TParametresFormat {
  char16_t SeparateurDecimal = u',';
  char16_t SeparateurMilliers = u'\u00A0';
  UString SymboleMonetaire = u"€";
};

const TParametresFormat& ParametresFormatParDefaut();

// One argument of Format: an integer, a real, a text, a character or a pointer.
class TArgFormat {
 public:
  TArgFormat(int v) : FValeur(int64_t(v)) {}
  TArgFormat(long v) : FValeur(int64_t(v)) {}
  TArgFormat(long long v) : FValeur(int64_t(v)) {}
  TArgFormat(unsigned v) : FValeur(int64_t(v)) {}
  TArgFormat(unsigned long v) : FValeur(static_cast<int64_t>(v)) {}
  TArgFormat(unsigned long long v) : FValeur(static_cast<int64_t>(v)) {}
  TArgFormat(double v) : FValeur(v) {}
  TArgFormat(char16_t c) : FValeur(UString(1, c)) {}
  TArgFormat(const char16_t* s) : FValeur(UString(s ? s : u"")) {}
  TArgFormat(UStringView s) : FValeur(UString(s)) {}
  TArgFormat(const UString& s) : FValeur(s) {}
  TArgFormat(const void* p) : FValeur(reinterpret_cast<uintptr_t>(p)) {}
  TArgFormat(bool) = delete;  // Booleans have no directive

  const std::variant<int64_t, double, UString, uintptr_t>& Valeur() const { return FValeur; }

 private:
  std::variant<int64_t, double, UString, uintptr_t> FValeur;
};

UString Format(UStringView AFormat, std::initializer_list<TArgFormat> AArgs);
UString Format(UStringView AFormat, std::initializer_list<TArgFormat> AArgs,
               const TParametresFormat& AParametres);
// Formats a resource string (translated when a translation is installed).
UString Format(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArgs);

// Real to text as the system's general format: at most APrecision significant
// digits, no trailing zeros, "." or the given separator; fixed notation while
// the value has at most APrecision integer digits and is at least 1E-4 in
// magnitude, else scientific with an unpadded exponent ("1E15", "1E-5").
// Zero of either sign is "0"; infinities "INF" and "-INF"; not-a-number "NAN".
UString FloatToStrGeneral(double AValeur, int APrecision = 15, char16_t ASeparateur = u'.');
// The same for the 80-bit extended real (values beyond the double range included).
UString FloatToStrGeneral(long double AValeur, int APrecision = 15, char16_t ASeparateur = u'.');

}  // namespace tessaron
