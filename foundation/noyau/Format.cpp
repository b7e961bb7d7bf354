// The system's format-string interpreter.
#include "foundation/noyau/Format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

// Turns a format string and a typed argument list into text in one left-to-right pass, where each
// directive is parsed, matched with an argument, rendered by its type letter, then padded. One
// argument cursor is shared by values, "*" widths and explicit indexes, so the parsing order
// decides which argument each part receives. Real numbers go through the helpers for fixed,
// scientific or general notation, which rework the C library's output with the separators of the
// settings. Malformed directives and mismatched arguments leave through a single function that
// throws. The shorter overloads supply the default settings or load the resource text first.
const TParametresFormat& ParametresFormatParDefaut() {
  static const TParametresFormat LParametres;
  return LParametres;
}

namespace {

// The message is built from the resource's Defaut text, without going through Charger. That text
// must itself be a valid format for one text argument, because an error while formatting it would
// come straight back here.
[[noreturn]] void ErreurFormat(UStringView AFormat) {
  throw EConvertError(Format(UString(RS_FormatInvalide.Defaut), {UString(AFormat)}));
}

UString Ascii(const char* s) {
  return U(s);
}

// ASpecial tells the caller whether the returned text is already the final result. When it is
// false the empty string means nothing, and the caller goes on to format the digits.
UString FixeOuSpecial(double v, bool& ASpecial) {
  ASpecial = true;
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v > 0 ? u"INF" : u"-INF";
  ASpecial = false;
  return UString();
}

// Expects bare digits without a sign. A separator goes in wherever the number of digits still to
// come is a multiple of three: "1234567" gets one after the 1 and one after the 4. A zero ASep
// leaves the digits ungrouped.
UString AvecMilliers(const std::string& AEntier, char16_t ASep) {
  UString r;
  int n = static_cast<int>(AEntier.size());
  for (int i = 0; i < n; ++i) {
    r += static_cast<char16_t>(AEntier[i]);
    int reste = n - 1 - i;
    if (reste > 0 && reste % 3 == 0 && ASep) r += ASep;
  }
  return r;
}

UString Fixe(double v, int APrecision, char16_t ASepDec, char16_t ASepMil, bool AMilliers) {
  bool LSpecial;
  UString s = FixeOuSpecial(v, LSpecial);
  if (LSpecial) return s;
  // The cap also bounds the buffer need: the largest double has 309 integer digits, which with
  // sign, point, 18 decimals and terminator stays under 400.
  if (APrecision > 18) APrecision = 18;
  char b[400];
  std::snprintf(b, sizeof b, "%.*f", APrecision, v);
  std::string t = b;
  bool neg = !t.empty() && t[0] == '-';
  if (neg) t.erase(0, 1);
  std::string ent = t, frac;
  if (auto p = t.find('.'); p != std::string::npos) {
    ent = t.substr(0, p);
    frac = t.substr(p + 1);
  }
  // Delphi never prints "-0": a value that rounds to zero loses its sign.
  bool zero = ent.find_first_not_of('0') == std::string::npos &&
              frac.find_first_not_of('0') == std::string::npos;
  // The sign was taken off before the split so that grouping sees digits only, and it returns only
  // if some digit is not zero: -0.004 with 2 decimals gives "0,00", while -0.006 gives "-0,01".
  UString r;
  if (neg && !zero) r += u'-';
  r += AMilliers ? AvecMilliers(ent, ASepMil) : Ascii(ent.c_str());
  if (!frac.empty()) {
    r += ASepDec;
    r += Ascii(frac.c_str());
  }
  return r;
}

UString Scientifique(double v, int APrecision, char16_t ASepDec) {
  bool LSpecial;
  UString s = FixeOuSpecial(v, LSpecial);
  if (LSpecial) return s;
  // APrecision counts significant digits, whereas the C precision counts those after the point,
  // hence the minus one below. With 3, the value 1234.5 prints as "1.23E+03" and ends as
  // "1,23E+003" with a comma separator.
  if (APrecision < 1) APrecision = 1;
  if (APrecision > 18) APrecision = 18;
  char b[64];
  std::snprintf(b, sizeof b, "%.*E", APrecision - 1, v);
  // b: [-]d.dddE[+-]dd ; Delphi writes at least 3 exponent digits.
  std::string t = b;
  auto pe = t.find('E');
  std::string mant = t.substr(0, pe);
  int exp = std::atoi(t.c_str() + pe + 1);
  UString r;
  for (char c : mant) r += (c == '.') ? ASepDec : static_cast<char16_t>(c);
  char e[16];
  std::snprintf(e, sizeof e, "E%c%03d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
  r += Ascii(e);
  return r;
}

}  // namespace

UString FloatToStrGeneral(long double v, int APrecision, char16_t ASep) {
  if (std::isnan(v)) return u"NAN";
  if (std::isinf(v)) return v > 0 ? u"INF" : u"-INF";
  if (v == 0) return u"0";  // negative zero included
  // A precision out of range falls back to 15 here; it is not clamped to the nearest bound as in
  // Scientifique.
  if (APrecision < 1 || APrecision > 18) APrecision = 15;
  char b[128];
  // Rounding happens here, before the notation is chosen, so the exponent read below already
  // includes any carry. 9.9996 with 4 digits becomes "1.000E+01", which gives exponent 1, the
  // single digit "1" and finally "10".
  std::snprintf(b, sizeof b, "%.*LE", APrecision - 1, v);
  std::string t = b;
  bool neg = t[0] == '-';
  if (neg) t.erase(0, 1);
  auto pe = t.find('E');
  int exp = std::atoi(t.c_str() + pe + 1);
  std::string digits;
  for (size_t i = 0; i < pe; ++i)
    if (t[i] != '.') digits += t[i];
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  UString r;
  if (neg) r += u'-';
  // Scientific when the integer digits exceed the precision, or below 1E-4
  // (a decimal exponent, in the 0.d form, under -3).
  if (exp >= APrecision || exp < -4) {
    r += static_cast<char16_t>(digits[0]);
    if (digits.size() > 1) {
      r += ASep;
      r += Ascii(digits.c_str() + 1);
    }
    char e[16];
    std::snprintf(e, sizeof e, "E%d", exp);
    r += Ascii(e);
    return r;
  }
  // Here the exponent is -1 to -4, and one zero fewer than its size goes after the separator:
  // 0.00123 has exponent -3, so two zeros precede "123".
  if (exp < 0) {
    r += u'0';
    r += ASep;
    r += UString(static_cast<size_t>(-exp - 1), u'0');
    r += Ascii(digits.c_str());
    return r;
  }
  // The first exp + 1 digits form the integer part: "12345" with exponent 2 splits into 123 and
  // 45. Trailing zeros were stripped earlier, so the integer part may be short and is refilled:
  // 1200 arrives as "12" with exponent 3 and gets two zeros back.
  std::string ent, frac;
  for (size_t i = 0; i < digits.size(); ++i) (static_cast<int>(i) <= exp ? ent : frac) += digits[i];
  while (static_cast<int>(ent.size()) <= exp) ent += '0';
  r += Ascii(ent.c_str());
  if (!frac.empty()) {
    r += ASep;
    r += Ascii(frac.c_str());
  }
  return r;
}

UString FloatToStrGeneral(double v, int APrecision, char16_t ASep) {
  return FloatToStrGeneral(static_cast<long double>(v), APrecision, ASep);
}

UString Format(UStringView AFormat, std::initializer_list<TArgFormat> AArgs,
               const TParametresFormat& P) {
  const TArgFormat* args = AArgs.begin();
  const size_t nargs = AArgs.size();
  size_t suivant = 0;
  UString r;
  const size_t n = AFormat.size();
  size_t i = 0;
  // Serves the "*" widths and precisions, which accept integer arguments only; a real or a text
  // there raises the format error.
  auto prendreEntier = [&](size_t index) -> int64_t {
    if (index >= nargs) ErreurFormat(AFormat);
    const auto* p = std::get_if<int64_t>(&args[index].Valeur());
    if (!p) ErreurFormat(AFormat);
    return *p;
  };
  while (i < n) {
    char16_t c = AFormat[i];
    if (c != u'%') {
      r += c;
      ++i;
      continue;
    }
    ++i;
    if (i >= n) ErreurFormat(AFormat);
    if (AFormat[i] == u'%') {
      r += u'%';
      ++i;
      continue;
    }
    // [index ":"] ["-"] [width] ["." prec] type
    auto lireNombre = [&](bool& present) -> int64_t {
      present = false;
      // The star consumes an argument before the value does: "%*d" with 5 and 42 takes 5 as the
      // width and prints 42. A negative number obtained this way means no padding as a width, and
      // counts as absent as a precision.
      if (i < n && AFormat[i] == u'*') {
        ++i;
        present = true;
        return prendreEntier(suivant++);
      }
      int64_t v = 0;
      while (i < n && AFormat[i] >= u'0' && AFormat[i] <= u'9') {
        present = true;
        v = v * 10 + (AFormat[i] - u'0');
        // Stops long digit runs before they can overflow v or ask for enormous padding.
        if (v > 100000) ErreurFormat(AFormat);
        ++i;
      }
      return v;
    };
    bool present;
    {
      // Looks ahead with j because digits may be an index or a width, and only a following ":"
      // decides. Without it i has not moved and the same digits are read again as the width. An
      // index also moves the cursor for later directives: after "%1:s", a plain "%s" takes
      // argument 2.
      size_t j = i;
      int64_t v = 0;
      while (j < n && AFormat[j] >= u'0' && AFormat[j] <= u'9' && v <= 100000)
        v = v * 10 + (AFormat[j++] - u'0');
      if (j > i && j < n && AFormat[j] == u':') {
        suivant = static_cast<size_t>(v);
        i = j + 1;
      }
    }
    bool gauche = false;
    if (i < n && AFormat[i] == u'-') {
      gauche = true;
      ++i;
    }
    int64_t largeur = lireNombre(present);
    if (!present) largeur = 0;
    // -1 stands for "no precision given", which lets each type apply its own default. A "."
    // without digits is an explicit 0.
    int64_t precision = -1;
    if (i < n && AFormat[i] == u'.') {
      ++i;
      precision = lireNombre(present);
      if (!present) precision = 0;
    }
    if (i >= n) ErreurFormat(AFormat);
    char16_t type = AFormat[i++];
    if (type >= u'A' && type <= u'Z') type = static_cast<char16_t>(type - u'A' + u'a');
    // The check comes after the index and the stars, since either may have moved the cursor past
    // the last argument.
    if (suivant >= nargs) ErreurFormat(AFormat);
    const auto& val = args[suivant++].Valeur();
    UString s;
    switch (type) {
      case u'd':
      case u'u': {
        const auto* p = std::get_if<int64_t>(&val);
        if (!p) ErreurFormat(AFormat);
        int64_t x = *p;
        // Only the low 32 bits are printed, so -1 gives 4294967295.
        if (type == u'u') x = static_cast<int64_t>(static_cast<uint32_t>(x));
        bool neg = x < 0;
        // Negating in unsigned arithmetic keeps the smallest int64_t valid, whose magnitude does
        // not fit the signed type.
        uint64_t ux = neg ? uint64_t(0) - static_cast<uint64_t>(x) : static_cast<uint64_t>(x);
        std::string d = std::to_string(ux);
        // Precision is a minimum digit count here. The zeros go in before the sign is written:
        // "%.4d" with -7 gives "-0007".
        if (precision > static_cast<int64_t>(d.size()))
          d.insert(0, size_t(precision) - d.size(), '0');
        if (neg) s += u'-';
        s += Ascii(d.c_str());
        break;
      }
      case u'x': {
        uint64_t x;
        if (const auto* p = std::get_if<int64_t>(&val)) {
          // 32-bit values print as 32-bit, as in the original.
          x = (*p >= INT32_MIN && *p <= UINT32_MAX) ? uint64_t(uint32_t(*p)) : uint64_t(*p);
        } else if (const auto* q = std::get_if<uintptr_t>(&val)) {
          x = *q;
        } else {
          ErreurFormat(AFormat);
        }
        char b[32];
        std::snprintf(b, sizeof b, "%llX", static_cast<unsigned long long>(x));
        std::string d = b;
        if (precision > static_cast<int64_t>(d.size()))
          d.insert(0, size_t(precision) - d.size(), '0');
        s = Ascii(d.c_str());
        break;
      }
      case u'p': {
        const auto* q = std::get_if<uintptr_t>(&val);
        if (!q) ErreurFormat(AFormat);
        char b[32];
        std::snprintf(b, sizeof b, "%08llX", static_cast<unsigned long long>(*q));
        s = Ascii(b);
        break;
      }
      case u's': {
        const auto* p = std::get_if<UString>(&val);
        if (!p) ErreurFormat(AFormat);
        s = *p;
        // For texts the precision is a maximum length, counted in char16_t units: "%.3s" cuts
        // "janvier" to "jan".
        if (precision >= 0 && static_cast<size_t>(precision) < s.size())
          s.resize(size_t(precision));
        break;
      }
      case u'e':
      case u'f':
      case u'g':
      case u'n':
      case u'm': {
        double x;
        if (const auto* p = std::get_if<double>(&val)) {
          x = *p;
        } else if (const auto* q = std::get_if<int64_t>(&val)) {
          // An integer for a real directive is an error in the original.
          (void)q;
          ErreurFormat(AFormat);
        } else {
          ErreurFormat(AFormat);
        }
        if (type == u'e') {
          s = Scientifique(x, precision < 0 ? 15 : int(precision), P.SeparateurDecimal);
        } else if (type == u'f') {
          s = Fixe(x, precision < 0 ? 2 : int(precision), P.SeparateurDecimal, 0, false);
        } else if (type == u'n') {
          s = Fixe(x, precision < 0 ? 2 : int(precision), P.SeparateurDecimal, P.SeparateurMilliers,
                   true);
        } else if (type == u'm') {
          // Same digits as "n", then an ordinary space and the symbol. With the default settings
          // 1234.5 gives "1 234,50 €", the thousands separator being a no-break space.
          s = Fixe(x, precision < 0 ? 2 : int(precision), P.SeparateurDecimal, P.SeparateurMilliers,
                   true);
          s += u' ';
          s += P.SymboleMonetaire;
        } else {
          s = FloatToStrGeneral(x, precision < 0 ? 15 : int(precision), P.SeparateurDecimal);
        }
        break;
      }
      default:
        ErreurFormat(AFormat);
    }
    // Width is a minimum, so longer results are never cut. "%5d" with 42 puts three spaces in
    // front, "%-5d" puts them behind.
    if (largeur > static_cast<int64_t>(s.size())) {
      UString pad(size_t(largeur) - s.size(), u' ');
      s = gauche ? s + pad : pad + s;
    }
    r += s;
  }
  return r;
}

UString Format(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) {
  return Format(AFormat, AArgs, ParametresFormatParDefaut());
}

UString Format(const TChaineRessource& AFormat, std::initializer_list<TArgFormat> AArgs) {
  return Format(Charger(AFormat), AArgs);
}

}  // namespace tessaron
