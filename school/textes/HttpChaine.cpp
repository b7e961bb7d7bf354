// The texts of values exchanged with the web pages.
#include "school/textes/HttpChaine.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Accepts the ten ASCII digits and nothing else, so a character that passes can be turned into its
// value by subtracting u'0'.
bool EstChiffreHC(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A decimal integer: leading blanks, an optional sign, digits only; false
// for anything else or a magnitude beyond 32 bits.
bool LireEntierHC(UStringView ATexte, int64_t& AValeur) {
  size_t i = 0;
  while (i < ATexte.size() && ATexte[i] == u' ') ++i;
  bool LNegatif = false;
  // At most one sign is taken. In "+-5" the second sign reaches the digit loop and the text is
  // refused.
  if (i < ATexte.size() && (ATexte[i] == u'-' || ATexte[i] == u'+')) LNegatif = ATexte[i++] == u'-';
  // Reached by an empty text, blanks alone or a sign alone: none of them is read as 0.
  if (i == ATexte.size()) return false;
  int64_t v = 0;
  for (; i < ATexte.size(); ++i) {
    if (!EstChiffreHC(ATexte[i])) return false;
    v = v * 10 + (ATexte[i] - u'0');
    // Checked after each digit, so v never grows past ten times the limit plus nine and cannot
    // overflow 64 bits, however long the text. 4294967295 passes and 4294967296 is refused.
    if (v > int64_t(std::numeric_limits<uint32_t>::max())) return false;
  }
  // The result lies between -4294967295 and 4294967295; callers narrow it to their own type.
  // AValeur is written only on success.
  AValeur = LNegatif ? -v : v;
  return true;
}

// The 64-bit value is compared before the cast: -2147483648 passes, 2147483648 does not. AValeur
// is left as it was on failure.
bool LireInteger32HC(UStringView ATexte, int32_t& AValeur) {
  int64_t v = 0;
  if (!LireEntierHC(ATexte, v) || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max())
    return false;
  AValeur = int32_t(v);
  return true;
}

// Only the sign needs a check, since LireEntierHC already stops at the largest uint32_t. "-0" is
// read as 0.
bool LireCardinalHC(UStringView ATexte, uint32_t& AValeur) {
  int64_t v = 0;
  if (!LireEntierHC(ATexte, v) || v < 0) return false;
  AValeur = uint32_t(v);
  return true;
}

// A double as the digits of its 15-digit rounding: 0,Chiffres x 10^Exposant
// (no trailing zero; no digit for 0).
struct TDecimalHC {
  // 12.5 gives the digits "125" with exponent 2, and 0.05 gives "5" with exponent -1.
  bool Negatif = false;
  std::string Chiffres;
  int Exposant = 0;
};

// The value must be finite, since the parsing below expects an exponent mark that "inf" and "nan"
// do not have. Both callers send those to SpecialHC first.
TDecimalHC DecimalHC(double AValeur) {
  TDecimalHC r;
  // A negative zero is treated as plain zero, so it is not written with a sign.
  r.Negatif = std::signbit(AValeur) && AValeur != 0;
  char LTampon[64];
  // One digit before the point and 14 after make 15 significant digits, which hides the binary
  // residue: 0.1 + 0.2 comes out as "3", not as 0.30000000000000004. The buffer is far larger than
  // this format needs.
  const auto LFin = std::to_chars(LTampon, LTampon + sizeof LTampon, std::fabs(AValeur),
                                  std::chars_format::scientific, 14)
                        .ptr;
  const std::string_view s(LTampon, size_t(LFin - LTampon));
  const size_t e = s.find('e');
  // Skips index 1, the decimal point, to join the leading digit with those that follow it.
  r.Chiffres = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
  int LExposant = 0;
  const std::string_view LTexteExposant = s.substr(e + 1);
  // The exponent is written as "e+02", and std::from_chars does not accept a leading plus, so the
  // plus is stepped over.
  std::from_chars(LTexteExposant.data() + (LTexteExposant[0] == '+' ? 1 : 0),
                  LTexteExposant.data() + LTexteExposant.size(), LExposant);
  // One more than the scientific exponent, because the point moves from after the first digit to
  // before it: 1.25 x 10^1 becomes 0.125 x 10^2.
  r.Exposant = LExposant + 1;
  while (!r.Chiffres.empty() && r.Chiffres.back() == '0') r.Chiffres.pop_back();
  if (r.Chiffres.empty()) r.Negatif = false;
  return r;
}

// NaN is tested first, because its comparison with 0 is false and it would otherwise be written as
// INF. StringToDouble does not read these words back: it gives 0 for them.
UString SpecialHC(double AValeur) {
  if (std::isnan(AValeur)) return u"NAN";
  return AValeur < 0 ? u"-INF" : u"INF";
}

// "[" items "]": runs of two or more as first..last.
template <class T>
UString EnsembleVersTexteHC(const std::vector<T>& AValeurs) {
  // 1, 2, 3, 5, 8, 9 gives "[1..3,5,8..9]". Only neighbours in the vector are grouped and nothing
  // is sorted, so 3, 1, 2 gives "[3,1..2]".
  UString r = u"[";
  for (size_t i = 0; i < AValeurs.size();) {
    const T LPremier = AValeurs[i];
    T LDernier = LPremier;
    // Compared in 64 bits because adding 1 to the largest value of T would wrap round or overflow.
    for (++i; i < AValeurs.size() && int64_t(AValeurs[i]) == int64_t(LDernier) + 1; ++i)
      LDernier = AValeurs[i];
    // r already holds the opening bracket, so a size above 1 means that an item precedes this one.
    if (r.size() > 1) r += u',';
    r += U(std::to_string(LPremier));
    if (LDernier != LPremier) r += u".." + U(std::to_string(LDernier));
  }
  return r + u"]";
}

template <class T>
bool LireNombreEnsembleHC(UStringView ATexte, T& AValeur) {
  // Trailing blanks are removed here and leading ones by LireEntierHC, so " 3 " is read as 3.
  // Negative numbers are refused even when T is signed.
  int64_t v = 0;
  while (!ATexte.empty() && ATexte.back() == u' ') ATexte.remove_suffix(1);
  if (!LireEntierHC(ATexte, v) || v < 0 || v > int64_t(std::numeric_limits<T>::max())) return false;
  AValeur = T(v);
  return true;
}

// The numbers of a set text, in the order read; false for a bad item or too
// many numbers.
template <class T>
bool LireEnsembleHC(UStringView AChaine, std::vector<T>& AValeurs) {
  // Two forms are read. Without brackets the text is a mask in which the character at index k
  // stands for the number k, counted from 0: "0101" gives 1 and 3. With brackets it is a list of
  // numbers and ranges. On failure AValeurs keeps what was read before the bad item, so callers
  // must not use it then.
  AValeurs.clear();
  // The length test comes first, since front and back need a non-empty text, and a lone "[" must
  // not count as both brackets.
  if (AChaine.size() < 2 || AChaine.front() != u'[' || AChaine.back() != u']') {
    for (size_t k = 0; k < AChaine.size() && k <= size_t(std::numeric_limits<T>::max()); ++k)
      if (AChaine[k] == u'1') AValeurs.push_back(T(k));
    return true;
  }
  const UStringView LListe = AChaine.substr(1, AChaine.size() - 2);
  // "[]" is a valid empty set; without this exit its empty item would be refused as a number.
  if (LListe.empty()) return true;
  size_t p = 0;
  // p may equal the size, which gives one last empty item after a trailing comma, so "[1,]" is
  // refused. After the last item p is one past the size and the loop ends.
  while (p <= LListe.size()) {
    size_t LVirgule = LListe.find(u',', p);
    if (LVirgule == UStringView::npos) LVirgule = LListe.size();
    const UStringView LItem = LListe.substr(p, LVirgule - p);
    p = LVirgule + 1;
    const size_t LPoints = LItem.find(u"..");
    T a{}, b{};
    if (LPoints == UStringView::npos) {
      if (!LireNombreEnsembleHC(LItem, a)) return false;
      b = a;
    } else if (!LireNombreEnsembleHC(LItem.substr(0, LPoints), a) ||
               !LireNombreEnsembleHC(LItem.substr(LPoints + 2), b)) {
      return false;
    }
    // A reversed range such as "5..3" adds nothing and is not an error.
    if (b < a) continue;
    // The count is checked before anything is added, so a short text cannot make the vector huge.
    // It is computed in 64 bits because 0..4294967295 holds 4294967296 numbers, which would become
    // 0 in 32 bits.
    if (uint64_t(b) - uint64_t(a) + 1 > KNombreMaxElementsEnsembleLu - AValeurs.size())
      return false;
    // The counter is wider than T so that the loop ends even when b is the largest value of T.
    for (int64_t v = a; v <= int64_t(b); ++v) AValeurs.push_back(T(v));
  }
  return true;
}

template <class T>
bool TexteVersEnsembleHC(UStringView AChaine, TypeEnsemble<T>& AEnsemble) {
  std::vector<T> LValeurs;
  const bool r = LireEnsembleHC(AChaine, LValeurs);
  // A partly read list is dropped: on failure the caller's set becomes empty, neither half filled
  // nor left with its former content.
  if (!r) LValeurs.clear();
  AEnsemble.Assign(std::span<const T>(LValeurs));
  return r;
}

template <class T>
std::vector<T> ValeursHC(const TypeEnsemble<T>& AEnsemble) {
  // Copies the set in its index order, which decides what EnsembleVersTexteHC can group into
  // ranges.
  std::vector<T> r;
  r.reserve(size_t(AEnsemble.Count()));
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) r.push_back(AEnsemble[i]);
  return r;
}

int ChiffreHexaHC(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

}  // namespace

UString THttpChaine::BooleanToString(bool AValeur) {
  return AValeur ? u"true" : u"false";
}

// True for "1" or for "true" in any mix of cases. Any other text, even with a blank around it, is
// false without an error.
bool THttpChaine::StringToBoolean(UStringView AValeur) {
  if (AValeur == u"1") return true;
  if (AValeur.size() != 4) return false;
  const UStringView LTrue = u"true";
  for (size_t i = 0; i < 4; ++i) {
    char16_t c = AValeur[i];
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
    if (c != LTrue[i]) return false;
  }
  return true;
}

// ATaille is a minimum width: 7 on 2 gives "07", while 123 on 2 stays "123".
UString THttpChaine::CardinalToString(uint32_t AValeur, uint32_t ATaille) {
  UString r = U(std::to_string(AValeur));
  if (r.size() < ATaille) r.insert(0, ATaille - r.size(), u'0');
  return r;
}

// The sign counts in the width: -5 on 3 gives "-05".
UString THttpChaine::IntegerToString(int32_t AValeur, uint32_t ATaille) {
  if (AValeur >= 0) return CardinalToString(static_cast<uint32_t>(AValeur), ATaille);
  // The sign first, then the digits padded to the remaining width.
  const uint32_t LAbsolue = static_cast<uint32_t>(-(static_cast<int64_t>(AValeur)));
  // The absolute value was taken in 64 bits, as the opposite of -2147483648 does not fit in an
  // int32_t. The test on ATaille keeps the unsigned subtraction from wrapping at width 0.
  return u"-" + CardinalToString(LAbsolue, ATaille > 1 ? ATaille - 1 : 0);
}

// Unreadable text gives 0, just like "0". A caller that must tell them apart can use
// DecoderCardinal, which reports the failure.
uint32_t THttpChaine::StringToCardinal(UStringView AValeur) {
  uint32_t r = 0;
  return LireCardinalHC(AValeur, r) ? r : 0;
}

int32_t THttpChaine::StringToInteger(UStringView AValeur) {
  int32_t r = 0;
  return LireInteger32HC(AValeur, r) ? r : 0;
}

UString THttpChaine::DoubleToString(double AValeur) {
  if (!std::isfinite(AValeur)) return SpecialHC(AValeur);
  const TDecimalHC d = DecimalHC(AValeur);
  if (d.Chiffres.empty()) return u"0";
  const UString LChiffres = U(d.Chiffres);
  UString r = d.Negatif ? u"-" : u"";
  // Plain notation within these bounds, scientific outside: 1234.5 gives "1234,5", 0.00001234
  // gives "0,00001234", 10^15 gives "1E15" and 0.00000015 gives "1,5E-7".
  if (d.Exposant >= -4 && d.Exposant <= 15) {
    if (d.Exposant <= 0) return r + u"0," + UString(size_t(-d.Exposant), u'0') + LChiffres;
    const size_t n = size_t(d.Exposant);
    // Restores the zeros removed by DecimalHC: 1200 is held as "12" with exponent 4, so two zeros
    // are added.
    if (LChiffres.size() <= n) return r + LChiffres + UString(n - LChiffres.size(), u'0');
    return r + LChiffres.substr(0, n) + u"," + LChiffres.substr(n);
  }
  r += LChiffres[0];
  if (LChiffres.size() > 1) r += u"," + LChiffres.substr(1);
  // Takes back the 1 added in DecimalHC, since here the first digit stands before the comma.
  const int e = d.Exposant - 1;
  return r + u"E" + (e < 0 ? u"-" : u"") + U(std::to_string(std::abs(e)));
}

double THttpChaine::StringToDouble(UStringView AValeur) {
  while (!AValeur.empty() && AValeur.front() == u' ') AValeur.remove_prefix(1);
  while (!AValeur.empty() && AValeur.back() == u' ') AValeur.remove_suffix(1);
  // The number is rebuilt in the form std::from_chars reads: a point in place of the comma and no
  // plus sign. A text that already has a point, such as "1.5", is not accepted and gives 0.
  std::string s;
  size_t i = 0;
  if (i < AValeur.size() && (AValeur[i] == u'-' || AValeur[i] == u'+')) {
    if (AValeur[i] == u'-') s += '-';
    ++i;
  }
  size_t LChiffres = 0;
  for (; i < AValeur.size() && EstChiffreHC(AValeur[i]); ++i, ++LChiffres) s += char(AValeur[i]);
  if (i < AValeur.size() && AValeur[i] == u',') {
    s += '.';
    for (++i; i < AValeur.size() && EstChiffreHC(AValeur[i]); ++i, ++LChiffres)
      s += char(AValeur[i]);
  }
  // Digits are counted on both sides of the comma, so ",5" and "5," are numbers while "," or a
  // lone sign is not.
  if (LChiffres == 0) return 0;
  if (i < AValeur.size() && (AValeur[i] == u'E' || AValeur[i] == u'e')) {
    s += 'e';
    ++i;
    if (i < AValeur.size() && (AValeur[i] == u'-' || AValeur[i] == u'+')) {
      if (AValeur[i] == u'-') s += '-';
      ++i;
    }
    size_t LChiffresExposant = 0;
    for (; i < AValeur.size() && EstChiffreHC(AValeur[i]); ++i, ++LChiffresExposant)
      s += char(AValeur[i]);
    if (LChiffresExposant == 0) return 0;
  }
  if (i != AValeur.size()) return 0;
  double r = 0;
  const auto LResultat = std::from_chars(s.data(), s.data() + s.size(), r);
  // Also catches a magnitude that a double cannot hold, such as "1E999", which gives 0 and not
  // infinity.
  if (LResultat.ec != std::errc() || LResultat.ptr != s.data() + s.size()) return 0;
  return r;
}

UString THttpChaine::TypeDoubleNoteToString(double AValeur) {
  if (!std::isfinite(AValeur)) return SpecialHC(AValeur);
  const TDecimalHC d = DecimalHC(AValeur);
  // The digits of the value in hundredths, rounded half up.
  std::string LCentiemes;
  // The number of leading digits that make up the hundredths. 12.345 is "12345" with exponent 2,
  // so 4 digits are kept and the next one, 5, turns 1234 into 1235: "12,35". Working on decimal
  // digits avoids the binary error of multiplying by 100, and the sign is set aside, so -12.345
  // gives "-12,35".
  const int LGardes = d.Exposant + 2;
  if (d.Chiffres.empty() || LGardes < 0) {
    LCentiemes = "0";
  } else if (LGardes == 0) {
    // The first digit is the thousandths: 0.005 rounds up to one hundredth, 0.004 to none.
    LCentiemes = d.Chiffres[0] >= '5' ? "1" : "0";
  } else if (size_t(LGardes) >= d.Chiffres.size()) {
    LCentiemes = d.Chiffres + std::string(size_t(LGardes) - d.Chiffres.size(), '0');
  } else {
    LCentiemes = d.Chiffres.substr(0, size_t(LGardes));
    if (d.Chiffres[size_t(LGardes)] >= '5') {
      // Carries through the nines: 9.995 keeps "999", which becomes "000", then takes a leading 1
      // and ends as "10,00".
      size_t k = LCentiemes.size();
      while (k > 0 && LCentiemes[k - 1] == '9') LCentiemes[--k] = '0';
      if (k == 0)
        LCentiemes.insert(0, 1, '1');
      else
        ++LCentiemes[k - 1];
    }
  }
  while (LCentiemes.size() > 1 && LCentiemes[0] == '0') LCentiemes.erase(0, 1);
  // Noted before the padding turns "0" into "00", so that a small negative value rounded to zero
  // is written without a sign.
  const bool LNul = LCentiemes == "0";
  if (LCentiemes.size() < 2) LCentiemes.insert(0, 2 - LCentiemes.size(), '0');
  // Whatever precedes the last two digits is the integer part. It is empty below 1, so 0.5 is
  // written ",50" and zero ",00".
  const size_t n = LCentiemes.size() - 2;
  return (d.Negatif && !LNul ? u"-" : u"") + U(LCentiemes.substr(0, n)) + u"," +
         U(LCentiemes.substr(n));
}

// Replaces each point with the comma that StringToDouble expects; whether the text is a number is
// not checked.
UString THttpChaine::FormaterNombre(UStringView AChaine) {
  UString r(AChaine);
  for (char16_t& c : r)
    if (c == u'.') c = u',';
  return r;
}

UString THttpChaine::TypeArrondiToString(TypeArrondi AValeur) {
  return IntegerToString(int32_t(AValeur));
}

THttpChaine::TypeArrondi THttpChaine::StringToTypeArrondi(UStringView AValeur) {
  const int32_t v = StringToInteger(AValeur);
  // The range is checked before the cast, so a number from a page cannot become a value outside
  // the enumeration.
  if (v < TParametresBrevet::PasDArrondi || v > TParametresBrevet::DixiemePointLePlusProche)
    return TParametresBrevet::PasDArrondi;
  return TypeArrondi(v);
}

UString THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  UString r = CardinalToString(uint32_t(j), 2) + u"/" + CardinalToString(uint32_t(m), 2) + u"/" +
              CardinalToString(uint32_t(a), 4);
  if (!AAvecHeure) return r;
  int32_t h = 0, n = 0, s = 0;
  DecoderHeure(ADate, h, n, s);
  // Midnight is written as the date alone, even when the time is asked for. StringToTDateTime
  // reads such a text back with a zero time.
  if (h == 0 && n == 0 && s == 0) return r;
  return r + u" " + CardinalToString(uint32_t(h), 2) + u":" + CardinalToString(uint32_t(n), 2) +
         u":" + CardinalToString(uint32_t(s), 2);
}

TDateTime THttpChaine::StringToTDateTime(UStringView ADate, bool AAvecHeure) {
  if (ADate.empty()) return 0;
  const size_t LBlanc = ADate.find(u' ');
  // With no blank, LBlanc is npos and substr takes the whole text as the date.
  UString LDate(ADate.substr(0, LBlanc));
  for (char16_t& c : LDate)
    if (c == u'.') c = u'/';
  double r = 0;
  // The French short date whatever the process's settings.
  if (!LireDateCourte(LDate, r, TParametresDate())) return 0;
  if (!AAvecHeure || LBlanc == UStringView::npos) return r;
  UStringView LHeure = ADate.substr(LBlanc + 1);
  // Keeps only the word after the first blank; whatever follows a second one is ignored.
  LHeure = LHeure.substr(0, LHeure.find(u' '));
  int32_t LChamps[3] = {0, 0, 0};
  // Missing fields stay at 0, so "8:30" is read as 8, 30 and 0. Unreadable fields also become 0,
  // through StringToInteger.
  for (int32_t& c : LChamps) {
    const size_t p = LHeure.find(u':');
    c = StringToInteger(LHeure.substr(0, p));
    LHeure = p == UStringView::npos ? UStringView() : LHeure.substr(p + 1);
  }
  // A time out of range costs only the time: the date is still returned.
  if (LChamps[0] < 0 || LChamps[0] > 23 || LChamps[1] < 0 || LChamps[1] > 59 || LChamps[2] < 0 ||
      LChamps[2] > 59)
    return r;
  const double LFraction = (LChamps[0] * 3600.0 + LChamps[1] * 60.0 + LChamps[2]) / 86400.0;
  // In a negative TDateTime the fraction still counts forward in the day while moving away from
  // zero: day -2 at 6 o'clock is -2.25, not -1.75.
  return r < 0 ? r - LFraction : r + LFraction;
}

// Fixed-length mask with week n at index n - 1, the layout StringToTypeDomaine reads.
UString THttpChaine::TypeDomaineToString(const TypeDomaine& AValeur) {
  UString r(size_t(KDerniereSemaineDomaine), u'0');
  for (int32_t n = KPremiereSemaineDomaine; n <= KDerniereSemaineDomaine; ++n)
    if (AValeur.Contient(n)) r[size_t(n - 1)] = u'1';
  return r;
}

TypeDomaine THttpChaine::StringToTypeDomaine(UStringView AValeur) {
  TypeDomaine r;
  // A shorter text leaves the remaining weeks out, and characters past the last week are ignored.
  for (int32_t n = KPremiereSemaineDomaine;
       n <= KDerniereSemaineDomaine && size_t(n) <= AValeur.size(); ++n)
    if (AValeur[size_t(n - 1)] == u'1') r.AjouterSemaine(n);
  return r;
}

UString THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& AValeur) {
  return AValeur.ToString();
}

TypeDomaine THttpChaine::StringCourteToTypeDomaine(UStringView AValeur) {
  TypeDomaine r;
  // Emptied on failure, so that nothing FromString may have added before refusing the text is
  // returned.
  if (!r.FromString(AValeur)) r.Vider();
  return r;
}

UString THttpChaine::EnsembleCardinalToString(const TypeEnsembleCardinal& AValeur) {
  return EnsembleVersTexteHC(ValeursHC(AValeur));
}

UString THttpChaine::EnsembleIntegerToString(const TypeEnsembleInteger& AValeur) {
  return EnsembleVersTexteHC(ValeursHC(AValeur));
}

bool THttpChaine::StringToEnsembleCardinal(UStringView AChaine, TypeEnsembleCardinal& AEnsemble) {
  return TexteVersEnsembleHC(AChaine, AEnsemble);
}

bool THttpChaine::StringToEnsembleInteger(UStringView AChaine, TypeEnsembleInteger& AEnsemble) {
  return TexteVersEnsembleHC(AChaine, AEnsemble);
}

UString THttpChaine::TypeEnsembleToString(const TypeEnsembleHttp& AValeur) {
  std::vector<uint32_t> LValeurs;
  // The counter is wider than the uint8_t passed to the set, so it can go past Max and end the
  // loop even if Max is 255.
  for (uint32_t v = TypeEnsembleHttp::Min; v <= TypeEnsembleHttp::Max; ++v)
    if (AValeur.Contient(uint8_t(v))) LValeurs.push_back(v);
  return EnsembleVersTexteHC(LValeurs);
}

TypeEnsembleHttp THttpChaine::StringToTypeEnsemble(UStringView AValeur) {
  constexpr size_t KMaximum = 80;
  TypeEnsembleHttp r;
  std::vector<uint32_t> LValeurs;
  if (LireEnsembleHC(AValeur, LValeurs)) {
    // Numbers above the maximum are dropped without an error. The test must precede the cast,
    // which would turn 257 into 1.
    for (uint32_t v : LValeurs)
      if (v <= KMaximum) r.Inclure(uint8_t(v));
    return r;
  }
  for (size_t n = 1; n <= KMaximum && n <= AValeur.size(); ++n)
    if (AValeur[n - 1] == u'1') r.Inclure(uint8_t(n));
  return r;
}

UString THttpChaine::TColorToString(TColor ACouleur) {
  // A negative colour is written as "#F0F0F0" instead of having its bytes split.
  const uint32_t c = ACouleur < 0 ? 0xF0F0F0u : uint32_t(ACouleur);
  static constexpr char16_t KHexa[] = u"0123456789ABCDEF";
  UString r = u"#";
  // TColor keeps red in its lowest byte, so reading from the low byte up gives the red, green,
  // blue order of the web: 0x0000FF is written "#FF0000". The highest byte is not written.
  for (int LDecalage : {0, 8, 16}) {
    const uint32_t o = (c >> LDecalage) & 0xFF;
    r += KHexa[o >> 4];
    r += KHexa[o & 0xF];
  }
  return r;
}

TColor THttpChaine::StringToTColor(UStringView ACouleur) {
  UString s(ACouleur);
  // The "#" is optional; once it is removed, exactly six hexadecimal digits of either case must
  // remain.
  if (const size_t p = s.find(u'#'); p != UString::npos) s.erase(p, 1);
  uint32_t LOctets[3] = {0, 0, 0};
  bool LCorrect = s.size() == 6;
  for (size_t i = 0; LCorrect && i < 6; ++i) {
    const int h = ChiffreHexaHC(s[i]);
    LCorrect = h >= 0;
    LOctets[i / 2] = LOctets[i / 2] * 16 + uint32_t(h < 0 ? 0 : h);
  }
  // Unlike the number readers above, which fall back to 0, a bad colour throws. The message shows
  // the text without its "#".
  if (!LCorrect) throw EConvertError(Format(RS_PasValeurEntiere, {s}));
  // The first pair goes into the lowest byte: "#FF8000" gives 0x0080FF.
  return TColor(LOctets[0] | (LOctets[1] << 8) | (LOctets[2] << 16));
}

// Takes the next field off the front of ATexteADecoder, so successive calls walk through the text:
// with ";", "12;ab" gives "12" and leaves "ab". The last field, or the whole text when the
// separator is empty, leaves an empty text. The result is true even then, so it cannot be used to
// detect the end.
bool THttpChaine::DecoderString(UString& ATexteADecoder, UStringView ASeparateur,
                                UString& AValeur) {
  const size_t p = ASeparateur.empty() ? UString::npos : ATexteADecoder.find(ASeparateur);
  if (p == UString::npos) {
    AValeur = std::move(ATexteADecoder);
    // A moved-from string has no guaranteed content, so it is emptied explicitly for the caller's
    // next call.
    ATexteADecoder.clear();
  } else {
    AValeur = ATexteADecoder.substr(0, p);
    ATexteADecoder.erase(0, p + ASeparateur.size());
  }
  return true;
}

// The field is removed even when it is not a number, so the caller can go on to the next one. In
// that case the result is false and AValeur keeps its former value.
bool THttpChaine::DecoderInteger(UString& ATexteADecoder, UStringView ASeparateur,
                                 int32_t& AValeur) {
  UString LValeur;
  DecoderString(ATexteADecoder, ASeparateur, LValeur);
  return LireInteger32HC(LValeur, AValeur);
}

bool THttpChaine::DecoderCardinal(UString& ATexteADecoder, UStringView ASeparateur,
                                  uint32_t& AValeur) {
  UString LValeur;
  DecoderString(ATexteADecoder, ASeparateur, LValeur);
  return LireCardinalHC(LValeur, AValeur);
}

UString THttpChaine::SupprimerCaracteresInterditsXml(UStringView AValue) {
  UString r;
  r.reserve(AValue.size());
  // Drops control characters except tab, line feed and carriage return, and also drops 127. Markup
  // characters such as "<" and "&" pass unchanged: this filters and does not escape.
  for (char16_t c : AValue)
    if ((c >= 32 || c == u'\t' || c == u'\n' || c == u'\r') && c != 127) r += c;
  return r;
}

}  // namespace tessaron
