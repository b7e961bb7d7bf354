// Text formatters and the cache of a formatter open on a file.
#include "foundation/serialisation/FormateurTexte.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

namespace {

// Both date directions use this to pass between fractional days and whole milliseconds.
constexpr int64_t KMsParJour = 86400000;

// Days from 0001-01-01 of a date of the proleptic Gregorian calendar.
int64_t JoursDepuisAn1(int64_t a, int64_t m, int64_t j) {
  // Years are counted from 1 March, so January and February belong to the previous year and the
  // leap day falls last, where it shifts no other month.
  if (m <= 2) --a;
  // An era is 400 years, exactly 146097 days. The truncating divisions need a year that is not
  // negative after the March shift, which year 1 and later satisfy.
  int64_t LEre = a / 400;
  int64_t LAnEre = a - LEre * 400;
  // With March as month 0, (153 * month + 2) / 5 gives the days before each month: 0, 31, 61, 92
  // and so on.
  int64_t LJourAn = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  int64_t LJourEre = LAnEre * 365 + LAnEre / 4 - LAnEre / 100 + LJourAn;
  // The 306 moves the origin from 1 March of year 0 to 1 January of year 1. For 2000-03-01 the era
  // is 5 and both day terms are 0, giving 5 * 146097 - 306 = 730179.
  return LEre * 146097 + LJourEre - 306;
}

// Inverse of JoursDepuisAn1, using the same eras and March-based years. The count plus 306 must
// not be negative, since the division by the era truncates toward zero.
void DateDepuisAn1(int64_t ANombre, int& a, int& m, int& j) {
  int64_t z = ANombre + 306;
  int64_t LEre = z / 146097;
  int64_t LJourEre = z - LEre * 146097;
  // The corrections take out the leap days before dividing by 365. Day 1460 of an era, a 29
  // February, becomes 1459 and gives year 3; a plain division would give year 4.
  int64_t LAnEre = (LJourEre - LJourEre / 1460 + LJourEre / 36524 - LJourEre / 146096) / 365;
  int64_t LJourAn = LJourEre - (365 * LAnEre + LAnEre / 4 - LAnEre / 100);
  // Inverts the month formula. Continuing with day 365 of the year, (5 * 365 + 2) / 153 is 11, so
  // the month is February and the day is 365 - 337 + 1 = 29.
  int64_t mp = (5 * LJourAn + 2) / 153;
  j = static_cast<int>(LJourAn - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February go back to the following civil year, undoing the shift made in
  // JoursDepuisAn1.
  a = static_cast<int>(LEre * 400 + LAnEre + (m <= 2 ? 1 : 0));
}

// Equals 693593. Adding it turns a TDateTime day number into a count from year 1, and subtracting
// it does the reverse.
const int64_t KJour0 = JoursDepuisAn1(1899, 12, 30);  // day 0 of TDateTime

// Windows-1252 characters 0x80 to 0x9F (0 where the code page has none).
constexpr char16_t KCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                  0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Replaces the content of ASortie, so a caller can pass the same buffer again and reuse its
// capacity. No byte order mark is added here.
void EncoderTexte(const UString& ATexte, TypeEncodage AEncodage, std::string& ASortie) {
  switch (AEncodage) {
    case ENC_UTF8:
      ASortie = VersUtf8(ATexte);
      return;
    case ENC_UTF16LE:
      ASortie.resize(ATexte.size() * 2);
      for (size_t i = 0; i < ATexte.size(); ++i) {
        // Low byte first, whatever the byte order of the machine. Surrogate pairs pass through as
        // two units.
        ASortie[2 * i] = static_cast<char>(ATexte[i] & 0xFF);
        ASortie[2 * i + 1] = static_cast<char>(ATexte[i] >> 8);
      }
      return;
    case ENC_ANSI:
      ASortie.resize(ATexte.size());
      for (size_t i = 0; i < ATexte.size(); ++i) {
        char16_t c = ATexte[i];
        char b = '?';
        // Windows-1252 agrees with Unicode in these two ranges, so the code is the byte.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
          b = static_cast<char>(c);
        } else {
          // A character absent from the table stays '?'. The 0 entries cannot match, because
          // character 0 was taken by the branch above. The euro sign is at index 0 and gives byte
          // 0x80.
          for (int k = 0; k < 32; ++k)
            if (KCp1252[k] == c) b = static_cast<char>(0x80 + k);
        }
        ASortie[i] = b;
      }
      return;
  }
}

UString Nombre(int64_t v) {
  return U(std::to_string(v));
}
UString NombreNonSigne(uint64_t v) {
  return U(std::to_string(v));
}

// The token without its leading and trailing blanks, as UTF-8 for parsing.
std::string Rogne(const UString& AJeton) {
  // Only the space character is trimmed; a tab stays and makes the parse fail. A token made of
  // spaces gives an empty string, which the callers reject.
  size_t d = 0, f = AJeton.size();
  while (d < f && AJeton[d] == u' ') ++d;
  while (f > d && AJeton[f - 1] == u' ') --f;
  return VersUtf8(AJeton.substr(d, f - d));
}

// The whole trimmed token must be a number: "1.5x" stops before the end and raises EConvertError.
// from_chars ignores the locale, so the decimal separator read is the point.
template <class T>
T ReelDepuisJeton(const UString& AJeton) {
  std::string t = Rogne(AJeton);
  T v{};
  auto [p, e] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (t.empty() || e != std::errc() || p != t.data() + t.size())
    throw EConvertError(Format(RS_PasValeurReelle, {AJeton}));
  return v;
}

}  // namespace

// A TDateTime holds days in its integer part and the time of day in the size of its fraction, even
// when negative: -1.25 is 1899-12-29 at 06:00, not 18:00 two days before day 0.
UString DateHeureVersTexte(TDateTime AValeur) {
  double v = AValeur.Valeur;
  // Years 1 to 9999, as the system's dates.
  if (!std::isfinite(v) || v < -693594.0 || v >= 2958466.0)
    throw EConvertError(Format(RS_PasDateHeure, {FloatToStrGeneral(v)}));
  // Rounding to the millisecond absorbs the binary error of the fraction; without it a time could
  // show one second too early.
  auto LMs = static_cast<int64_t>(std::llround(v * static_cast<double>(KMsParJour)));
  // Division truncates toward zero, which is what the format needs: -1.25 is -108000000 ms, so day
  // -1, and the remainder of the absolute value is 21600000 ms, or 06:00.
  int64_t LJours = LMs / KMsParJour;
  int64_t LHeure = (LMs < 0 ? -LMs : LMs) % KMsParJour;
  int a, m, j;
  DateDepuisAn1(KJour0 + LJours, a, m, j);
  // Milliseconds are dropped, not rounded, so 12:00:00.900 is written as 12:00:00.
  int64_t s = LHeure / 1000;
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", a, m, j, static_cast<int>(s / 3600),
                static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
  return U(b);
}

// ---------------------------------------------------------------------------

TCustomFormateurTexte::TCustomFormateurTexte(TypeEncodage AEncodage, UString AEntete,
                                             bool APossedeFlux, TStream* AFlux)
    : TCustomFormateur(AEncodage, APossedeFlux, AFlux), FEntete(std::move(AEntete)) {}

// Every write method of this class ends here through a virtual call, so a descendant changes the
// layout of all values by overriding this one method.
int32_t TCustomFormateurTexte::EcrireJeton(const UString& AJeton) {
  TStream* LFlux = GetFlux();
  // Header and token go out in a single write, and the count returned then includes the header.
  if (!FEntete.empty() && LFlux->GetPosition() == 0)
    EncoderTexte(FEntete + AJeton, FEncodage, FTampon);
  else
    EncoderTexte(AJeton, FEncodage, FTampon);
  auto LCompte = static_cast<int64_t>(FTampon.size());
  if (LFlux->Write(FTampon.data(), LCompte) != LCompte) {
    if (FStrict) throw EWriteError(Charger(RS_ErreurEcritureFlux));
    return -1;
  }
  return static_cast<int32_t>(LCompte);
}

// The Lire methods parse what this gives, so a descendant that overrides it gets them all. They
// take -1 as "no token" and return it with the caller's variable untouched; an empty token is
// parsed like any other, and raises except for strings.
int32_t TCustomFormateurTexte::LireJeton(UString& AJeton) {
  AJeton.clear();
  return 0;
}

int32_t TCustomFormateurTexte::EcrireBooleen(bool v) {
  return EcrireJeton(v ? u"true" : u"false");
}

int32_t TCustomFormateurTexte::LireBooleen(bool& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  // The comparison is exact: case matters and blanks are not trimmed.
  if (t == u"true")
    v = true;
  else if (t == u"false")
    v = false;
  else
    throw EConvertError(Format(RS_PasValeurBooleenne, {t}));
  return n;
}

int32_t TCustomFormateurTexte::EcrireCaractere(char16_t v) {
  return EcrireJeton(UString(1, v));
}

int32_t TCustomFormateurTexte::LireCaractere(char16_t& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  // Counts UTF-16 units and does not trim, so a single space is a valid character.
  if (t.size() != 1) throw EConvertError(Format(RS_NombreCaracteresInattendu, {t}));
  v = t[0];
  return n;
}

// Common parser of the integer types. AMin and AMax are the limits of the target type, and AValeur
// is assigned only once every check has passed.
int32_t TCustomFormateurTexte::LireEntier(int64_t& AValeur, int64_t AMin, int64_t AMax) {
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  std::string s = Rogne(t);
  const char* d = s.data();
  // from_chars accepts a minus sign but no plus sign, so the plus is skipped first.
  if (!s.empty() && s[0] == '+') ++d;
  int64_t v = 0;
  auto [p, e] = std::from_chars(d, s.data() + s.size(), v);
  // Too large for 64 bits is reported as an overflow, before the test that would call the token no
  // integer.
  if (e == std::errc::result_out_of_range)
    throw EConvertError(Charger(RS_ConversionDebordementEntier));
  if (s.empty() || e != std::errc() || p != s.data() + s.size())
    throw EConvertError(Format(RS_PasValeurEntiere, {t}));
  if (v < AMin || v > AMax) throw EConvertError(Charger(RS_ConversionDebordementEntier));
  AValeur = v;
  return n;
}

// Values pass through int64_t, so a type added to the list must have its limits within that range;
// uint64_t would not fit. Reading "200" as int8_t raises the overflow error because the limit is
// 127.
#define TS_ENTIER_TEXTE(Nom, Type, Texte)                                           \
  int32_t TCustomFormateurTexte::Ecrire##Nom(Type v) {                              \
    return EcrireJeton(Texte(v));                                                   \
  }                                                                                 \
  int32_t TCustomFormateurTexte::Lire##Nom(Type& v) {                               \
    int64_t x = 0;                                                                  \
    int32_t n = LireEntier(x, std::numeric_limits<Type>::min(),                     \
                           static_cast<int64_t>(std::numeric_limits<Type>::max())); \
    if (n != -1) v = static_cast<Type>(x);                                          \
    return n;                                                                       \
  }
TS_ENTIER_TEXTE(ShortInt, int8_t, Nombre)
TS_ENTIER_TEXTE(SmallInt, int16_t, Nombre)
TS_ENTIER_TEXTE(LongInt, int32_t, Nombre)
TS_ENTIER_TEXTE(Int64, int64_t, Nombre)
TS_ENTIER_TEXTE(Byte, uint8_t, NombreNonSigne)
TS_ENTIER_TEXTE(Word, uint16_t, NombreNonSigne)
TS_ENTIER_TEXTE(LongWord, uint32_t, NombreNonSigne)
#undef TS_ENTIER_TEXTE

// Single and Double are widened to Extended first, as the system does.
int32_t TCustomFormateurTexte::EcrireSingle(float v) {
  return EcrireJeton(FloatToStrGeneral(static_cast<long double>(v)));
}
int32_t TCustomFormateurTexte::EcrireDouble(double v) {
  return EcrireJeton(FloatToStrGeneral(static_cast<long double>(v)));
}
int32_t TCustomFormateurTexte::EcrireExtended(Extended v) {
  return EcrireJeton(FloatToStrGeneral(v));
}

int32_t TCustomFormateurTexte::LireSingle(float& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n != -1) v = static_cast<float>(ReelDepuisJeton<double>(t));
  return n;
}
int32_t TCustomFormateurTexte::LireDouble(double& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n != -1) v = ReelDepuisJeton<double>(t);
  return n;
}
int32_t TCustomFormateurTexte::LireExtended(Extended& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n != -1) v = ReelDepuisJeton<long double>(t);
  return n;
}

int32_t TCustomFormateurTexte::EcrireDateHeure(TDateTime v) {
  return EcrireJeton(DateHeureVersTexte(v));
}

// Reads the layout of DateHeureVersTexte but also "20240229130509", since separators are optional.
// Text after the sixth group is ignored, fractions of a second included.
int32_t TCustomFormateurTexte::LireDateHeure(TDateTime& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  // Six groups of digits (year, month, day, hour, minute, second), whatever
  // separates them.
  static const int KLongueurs[6] = {4, 2, 2, 2, 2, 2};
  int LGroupes[6] = {};
  size_t i = 0;
  for (int g = 0; g < 6; ++g) {
    while (i < t.size() && (t[i] < u'0' || t[i] > u'9')) ++i;
    // Checked before the digits are read, so the loop below cannot index past the end of the
    // token.
    if (i + static_cast<size_t>(KLongueurs[g]) > t.size())
      throw EConvertError(Charger(RS_MauvaisFormat));
    for (int k = 0; k < KLongueurs[g]; ++k, ++i) {
      // Groups have a fixed width: in "2024-2-29" the month group meets the dash as its second
      // character and raises.
      if (t[i] < u'0' || t[i] > u'9') throw EConvertError(Charger(RS_MauvaisFormat));
      LGroupes[g] = LGroupes[g] * 10 + (t[i] - u'0');
    }
  }
  // February has 29 here; the leap year test below refuses the 29th in other years.
  static const int KJoursMois[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int a = LGroupes[0], m = LGroupes[1], j = LGroupes[2];
  bool LBissextile = (a % 4 == 0 && a % 100 != 0) || a % 400 == 0;
  // The month is tested before it indexes KJoursMois, and the order of the conditions must keep it
  // so.
  if (a < 1 || m < 1 || m > 12 || j < 1 || j > KJoursMois[m - 1] ||
      (m == 2 && j == 29 && !LBissextile) || LGroupes[3] > 23 || LGroupes[4] > 59 ||
      LGroupes[5] > 59)
    throw EConvertError(Charger(RS_MauvaisFormat));
  // Whole days from day 0, negative before 1899-12-30. For 1899-12-29T06:00:00 this is -1 and the
  // fraction 0.25, giving -1.25, which DateHeureVersTexte turns back into the same text.
  double LJours = static_cast<double>(JoursDepuisAn1(a, m, j) - KJour0);
  double LFraction = (LGroupes[3] * 3600 + LGroupes[4] * 60 + LGroupes[5]) / 86400.0;
  // Before day 0 the time is counted forward from the day, as the system does.
  v = TDateTime(LJours < 0 ? LJours - LFraction : LJours + LFraction);
  return n;
}

int32_t TCustomFormateurTexte::EcrireString(const UString& v) {
  return EcrireJeton(v);
}

int32_t TCustomFormateurTexte::LireString(UString& v) {
  return LireJeton(v);
}

int32_t TCustomFormateurTexte::EcrireGuid(const TGUID& v) {
  return EcrireJeton(v.VersTexte());
}

int32_t TCustomFormateurTexte::LireGuid(TGUID& v) {
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  if (!TGUID::EssayerDepuisTexte(t, v)) throw EConvertError(Format(RS_PasValeurGuid, {t}));
  return n;
}

int32_t TCustomFormateurTexte::EcrireValeur(const void* AAdresse, const TInfoType* AType) {
  switch (AType->Genre) {
    case tkEnumeration: {
      // The name table is indexed by the ordinal itself, not by its distance from Min, hence the
      // separate check against its size.
      int64_t v = AType->LireOrdinal(AAdresse);
      if (v < AType->Min || v > AType->Max ||
          v >= static_cast<int64_t>(AType->NomsEnumeration.size()))
        throw ERangeError(Charger(RS_ErreurEcritureFlux));
      return EcrireJeton(AType->NomsEnumeration[static_cast<size_t>(v)]);
    }
    case tkSet: {
      // The names of the elements present, as the system's set texts show them.
      const auto* LOctets = static_cast<const uint8_t*>(AAdresse);
      // The stored set starts at the byte holding Min, so bits are counted from a multiple of 8.
      // With Min = 10, LPremier is 8 and element 10 is bit 2 of byte 0.
      const int64_t LPremier = AType->Min / 8 * 8;
      UString LTexte = u"[";
      for (int64_t e = AType->Min; e <= AType->Max; ++e) {
        int64_t k = e - LPremier;
        if (!((LOctets[k / 8] >> (k % 8)) & 1)) continue;
        // A length above 1 means an element already follows the bracket. An empty set gives "[]".
        if (LTexte.size() > 1) LTexte += u',';
        const TInfoType* LBase = AType->TypeBase;
        // Elements without a name, as in a set of numbers, are written as their ordinal.
        if (LBase && e < static_cast<int64_t>(LBase->NomsEnumeration.size()))
          LTexte += LBase->NomsEnumeration[static_cast<size_t>(e)];
        else
          LTexte += Nombre(e);
      }
      return EcrireJeton(LTexte + u"]");
    }
    default:
      return TCustomFormateur::EcrireValeur(AAdresse, AType);
  }
}

int32_t TCustomFormateurTexte::LireValeur(void* AAdresse, const TInfoType* AType) {
  if (AType->Genre != tkEnumeration) return TCustomFormateur::LireValeur(AAdresse, AType);
  UString t;
  int32_t n = LireJeton(t);
  if (n == -1) return -1;
  int k = AType->IndiceEnumeration(t);
  // An unknown name raises before anything is stored at AAdresse.
  if (k < 0) throw ERangeError(Charger(RS_ErreurLectureFlux));
  AType->EcrireOrdinal(AAdresse, k);
  return n;
}

// ---------------------------------------------------------------------------

TFormateurTexte::TFormateurTexte(TypeEncodage AEncodage, UString AIndentation, UString AEntete,
                                 bool APossedeFlux, TStream* AFlux)
    : TCustomFormateurTexte(AEncodage, std::move(AEntete), APossedeFlux, AFlux),
      FUnite(std::move(AIndentation)) {}

int32_t TFormateurTexte::EcrireJeton(const UString& AJeton) {
  // Calls the base version explicitly, since that one does the encoding and writing. The count
  // returned covers the indentation and the line end.
  return TCustomFormateurTexte::EcrireJeton(FIndentation + AJeton + u"\r\n");
}

// The name is written at the current depth before the indentation grows, so it stands one unit to
// the left of its content. After a -1 the indentation still grows, which keeps it matched with
// FinElementEcriture.
int32_t TFormateurTexte::DebutElementEcriture(const UString& ANom) {
  int32_t n = EcrireJeton(ANom);
  FIndentation += FUnite;
  return n;
}

int32_t TFormateurTexte::DebutElementLecture(const UString&) {
  FIndentation += FUnite;
  return 0;
}

// Removes one unit and stops at empty, so an end without its beginning cannot make the unsigned
// size wrap around.
void TFormateurTexte::Desindenter() {
  FIndentation.resize(FIndentation.size() > FUnite.size() ? FIndentation.size() - FUnite.size()
                                                          : 0);
}

int32_t TFormateurTexte::FinElementEcriture() {
  Desindenter();
  return 0;
}

int32_t TFormateurTexte::FinElementLecture() {
  Desindenter();
  return 0;
}

// ---------------------------------------------------------------------------

TCacheFormateurFichierTexte::TCacheFormateurFichierTexte(UString AEntete)
    : FEntete(std::move(AEntete)) {}

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() = default;

// The pointer returned is valid only until a call with another name, which releases the formatter
// and, with it, the stream it owns.
IFormatter* TCacheFormateurFichierTexte::GetFormateur(const UString& AFileName) {
  if (FFormateur && AFileName == FNomFichier) return FFormateur.get();
  if (FFormateur) {
    // The old file is let go and its name cleared before the new one is opened. If the opening
    // fails, the cache is left empty and the next call tries again.
    FFormateur.reset();
    FNomFichier.clear();
  }
  std::string LNom = VersUtf8(AFileName);
  struct stat LEtat;
  // The temporary stream creates the file and closes it at the end of the statement; the stream
  // that is kept is opened next, in write mode.
  if (SystemeFichiers().EtatChemin(LNom, &LEtat) != 0) TFileStream(LNom, fmCreate);
  // Until the formatter takes ownership, this is a bare pointer, so the failure paths below delete
  // it before raising.
  auto* LFlux = new TFileStream(LNom, fmOpenWrite);
  // Writes are denied to the other users of the file while it is open here.
  if (SystemeFichiers().VerrouFichier(LFlux->Descripteur(), LOCK_EX | LOCK_NB) != 0) {
    delete LFlux;
    throw EStreamError(Format(RS_OuvertureFichierImpossible, {AFileName}));
  }
  try {
    // Besides appending, this decides the header: the position stays 0 only in an empty file, and
    // EcrireJeton adds the header only at position 0.
    LFlux->Seek(0, soEnd);
  } catch (...) {
    delete LFlux;
    throw;
  }
  FFormateur = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", FEntete, true, LFlux);
  // Recorded after the formatter exists, so the name always goes with an open file.
  FNomFichier = AFileName;
  return FFormateur.get();
}

}  // namespace tessaron
