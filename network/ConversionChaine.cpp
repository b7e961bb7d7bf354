// Value and text conversions.
#include "network/ConversionChaine.h"

#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {

namespace {

// StringToTAlignment casts the position in this table to TAlignment and TAlignmentToString indexes
// it with the value, so the names must stay in the order of the enum.
constexpr const char16_t* CvNomsAlignement[] = {u"taLeftJustify", u"taRightJustify", u"taCenter"};
// Positions are cast to TFontStyle in both directions. No name here contains another, which lets
// StringToTFontStyles find each one by a plain search in a text that has them run together.
constexpr const char16_t* CvNomsStyles[] = {u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"};

// A decimal number with an optional sign and nothing around it, within
// [AMin, AMax]; false otherwise (overflow included).
bool CvLireNombre(UStringView ATexte, int64_t AMin, int64_t AMax, int64_t& AValeur) {
  size_t i = 0;
  bool LNegatif = false;
  // Only one sign is taken. An empty text or a lone sign then has no digit left and is refused by
  // the next test.
  if (i < ATexte.size() && (ATexte[i] == u'+' || ATexte[i] == u'-')) LNegatif = ATexte[i++] == u'-';
  if (i == ATexte.size()) return false;
  int64_t v = 0;
  for (; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
    // The extra 1 lets through the magnitude of the lowest 32-bit integer: "-2147483648" reaches
    // 2147483648 with AMax 2147483647 and is judged only after the sign is applied. Testing at
    // every digit keeps v under about 43 billion for the largest AMax used here, however long the
    // text.
    if (v > AMax + 1) return false;  // stays far from the 64-bit limit
  }
  if (LNegatif) v = -v;
  if (v < AMin || v > AMax) return false;
  // Written only on success, so a caller's value survives a refused text. With AMin 0, "-0" reads
  // as 0 and "-1" is refused.
  AValeur = v;
  return true;
}

// Folds the letters a to z only; accented letters must match exactly.
bool CvEgalSansCasse(UStringView A, UStringView B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char16_t a = A[i], b = B[i];
    if (a >= u'a' && a <= u'z') a = static_cast<char16_t>(a - 32);
    if (b >= u'a' && b <= u'z') b = static_cast<char16_t>(b - 32);
    if (a != b) return false;
  }
  return true;
}

// Two digits are a minimum, not a cut: 7 gives "07" and a year such as 2024 keeps its four digits.
UString CvDeuxChiffres(int64_t AValeur) {
  return Format(u"%.2d", {AValeur});
}

[[noreturn]] void CvDateInvalide(UStringView ATexte) {
  throw EConvertError(Format(RS_ConversionDateInvalide, {ATexte}));
}

// The parts of ATexte cut at any of ASeparateurs; exactly as many as found.
std::vector<UStringView> CvParties(UStringView ATexte, UStringView ASeparateurs) {
  std::vector<UStringView> r;
  size_t d = 0;
  // The loop runs one step past the last character so that the final part is pushed too. "1//2"
  // gives "1", "" and "2", and an empty text gives one empty part. The parts are views into
  // ATexte, which must outlive them.
  for (size_t i = 0; i <= ATexte.size(); ++i) {
    if (i == ATexte.size() || ASeparateurs.find(ATexte[i]) != UStringView::npos) {
      r.push_back(ATexte.substr(d, i - d));
      d = i + 1;
    }
  }
  return r;
}

// Up to three numbers cut at ASeparateurs, the missing ones 0.
void CvTroisNombres(UStringView APartie, UStringView ASeparateurs, UStringView ATexte,
                    int64_t (&ANombres)[3]) {
  const auto LParties = CvParties(APartie, ASeparateurs);
  // Checked before the loop, which would otherwise write beyond the three numbers. Parts absent at
  // the end leave ANombres as the caller set it, hence the zeros there; an empty part, as in
  // "1//2024", is not a number and raises.
  if (LParties.size() > 3) CvDateInvalide(ATexte);
  for (size_t k = 0; k < LParties.size(); ++k)
    if (!CvLireNombre(LParties[k], 0, 9999, ANombres[k])) CvDateInvalide(ATexte);
}

int CvHexa(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

UString TMethodesConversionChaine::StrBoolean(bool AValeur) {
  return AValeur ? u"vrai" : u"faux";
}

bool TMethodesConversionChaine::StringToBoolean(UStringView AValeur) {
  return AValeur == u"1" || CvEgalSansCasse(AValeur, u"TRUE") || CvEgalSansCasse(AValeur, u"VRAI");
}

UString TMethodesConversionChaine::StrCardinal(uint32_t AValeur, int32_t ALongueur) {
  UString r = U(std::to_string(AValeur));
  // The sign is tested before the cast, since a negative length would become a huge size. 42 with
  // length 5 gives "00042".
  if (ALongueur > 0 && r.size() < static_cast<size_t>(ALongueur))
    r.insert(0, static_cast<size_t>(ALongueur) - r.size(), u'0');
  return r;
}

uint32_t TMethodesConversionChaine::StringToCardinal(UStringView AValeur) {
  int64_t v = 0;
  // An unreadable text and "0" give the same result; DecodeCardinal is the form that tells them
  // apart.
  if (!CvLireNombre(AValeur, 0, std::numeric_limits<uint32_t>::max(), v)) return 0;
  return static_cast<uint32_t>(v);
}

UString TMethodesConversionChaine::TDateTimeToString(TDateTime AValeur, bool AAvecHeure) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(AValeur, a, m, j);
  UString r = CvDeuxChiffres(j) + u"/" + CvDeuxChiffres(m) + u"/" + CvDeuxChiffres(a);
  if (!AAvecHeure) return r;
  int32_t h = 0, n = 0, s = 0;
  DecoderHeure(AValeur, h, n, s);
  // None of the three is negative, so a zero sum means midnight. Leaving the time out loses
  // nothing, as StringToTDateTime reads a missing time as 0.
  if (h + n + s == 0) return r;
  return r + u" " + CvDeuxChiffres(h) + u":" + CvDeuxChiffres(n) + u":" + CvDeuxChiffres(s);
}

TDateTime TMethodesConversionChaine::StringToTDateTime(UStringView AValeur, bool AAvecHeure) {
  const size_t LEspace = AValeur.find(u' ');
  const UStringView LDate = AValeur.substr(0, LEspace);
  const UStringView LHeure =
      LEspace == UStringView::npos ? UStringView() : AValeur.substr(LEspace + 1);
  // The separator of the current date settings is accepted besides the two fixed ones, so what
  // TDateTimeToString writes with "/" reads back under any setting. The final 0 ends the string
  // for the view made from it.
  const char16_t LSeparateurs[] = {u'.', u'/', ParametresDate().SeparateurDate, 0};
  int64_t LJma[3] = {0, 0, 0};
  CvTroisNombres(LDate, LSeparateurs, AValeur, LJma);
  double LJour = 0;
  if (!TryEncoderDate(static_cast<int32_t>(LJma[2]), static_cast<int32_t>(LJma[1]),
                      static_cast<int32_t>(LJma[0]), LJour))
    CvDateInvalide(AValeur);
  // Without AAvecHeure the text after the space is not examined, so a malformed time raises
  // nothing.
  if (!AAvecHeure || LHeure.empty()) return LJour;
  int64_t LHms[3] = {0, 0, 0};
  CvTroisNombres(LHeure, u":", AValeur, LHms);
  if (LHms[0] > 23 || LHms[1] > 59 || LHms[2] > 59) CvDateInvalide(AValeur);
  // 18:00:00 is 64800 seconds, or 0.75 of a day: day 2 becomes 2.75 and day -1 becomes -1.75.
  const double LFraction = static_cast<double>(LHms[0] * 3600 + LHms[1] * 60 + LHms[2]) / 86400.0;
  // Before 30 December 1899 the time of day counts away from zero.
  return LJour < 0 ? LJour - LFraction : LJour + LFraction;
}

UString TMethodesConversionChaine::TypeDomaineToString(const TypeDomaine& AValeur) {
  UString r(KDerniereSemaineDomaine, u'0');
  for (int32_t n = KPremiereSemaineDomaine; n <= KDerniereSemaineDomaine; ++n)
    if (AValeur.Contient(n)) r[static_cast<size_t>(n - 1)] = u'1';
  return r;
}

TypeDomaine TMethodesConversionChaine::StringToTypeDomaine(UStringView AValeur) {
  TypeDomaine r;
  // The size test comes first so that a short text is not read past its end. Characters other than
  // "1" count as absent, and those after the last week are ignored.
  for (int32_t n = KPremiereSemaineDomaine; n <= KDerniereSemaineDomaine; ++n)
    if (static_cast<size_t>(n) <= AValeur.size() && AValeur[static_cast<size_t>(n - 1)] == u'1')
      r.AjouterSemaine(n);
  return r;
}

UString TMethodesConversionChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  UString r;
  r.reserve(AValeur.size());
  for (bool b : AValeur) r += b ? u'1' : u'0';
  return r;
}

TAlignment TMethodesConversionChaine::StringToTAlignment(UStringView AValeur) {
  // The comparison is exact, case included; an unknown name falls back to left alignment instead
  // of raising.
  for (uint8_t k = 0; k < 3; ++k)
    if (AValeur == CvNomsAlignement[k]) return static_cast<TAlignment>(k);
  return taLeftJustify;
}

UString TMethodesConversionChaine::TAlignmentToString(TAlignment AValeur) {
  // The bound protects the table from a value cast from outside the enum.
  return AValeur <= taCenter ? CvNomsAlignement[AValeur] : CvNomsAlignement[taLeftJustify];
}

TFontStyles TMethodesConversionChaine::StringToTFontStyles(UStringView AValeur) {
  TFontStyles r;
  for (uint8_t k = 0; k < 4; ++k)
    if (AValeur.find(CvNomsStyles[k]) != UStringView::npos) r.Inclure(static_cast<TFontStyle>(k));
  return r;
}

UString TMethodesConversionChaine::TFontStylesToString(TFontStyles AValeur) {
  UString r;
  for (uint8_t k = 0; k < 4; ++k)
    if (AValeur.Contient(static_cast<TFontStyle>(k))) r += CvNomsStyles[k];
  return r;
}

UString TMethodesConversionChaine::TColorToString(TColor AValeur) {
  const uint32_t v = static_cast<uint32_t>(AValeur);
  // Red is the low byte, so 0x123456 gives "#563412"; the bits above the third byte are dropped.
  return Format(u"#%.2x%.2x%.2x",
                {int64_t(v & 0xFF), int64_t(v >> 8 & 0xFF), int64_t(v >> 16 & 0xFF)});
}

TColor TMethodesConversionChaine::StringToTColor(UStringView AValeur) {
  UString LTexte(AValeur);
  const size_t LDiese = LTexte.find(u'#');
  if (LDiese != UString::npos) LTexte.erase(LDiese, 1);
  // Tested once the "#" is gone, so the loop below can read positions 0 to 5 freely.
  if (LTexte.size() != 6) throw EConvertError(Format(RS_ConversionCouleurInvalide, {AValeur}));
  uint32_t LOctets[3] = {};
  for (size_t k = 0; k < 3; ++k) {
    const int h = CvHexa(LTexte[2 * k]), l = CvHexa(LTexte[2 * k + 1]);
    if (h < 0 || l < 0) throw EConvertError(Format(RS_ConversionCouleurInvalide, {AValeur}));
    LOctets[k] = static_cast<uint32_t>(h * 16 + l);
  }
  // Red, green, blue in the text; blue, green, red from the high byte down.
  return static_cast<TColor>(LOctets[2] << 16 | LOctets[1] << 8 | LOctets[0]);
}

UString TMethodesConversionChaine::DecodeTexte(UString& ATexteADecoder, UStringView ASeparateur) {
  // Nothing is consumed here, so a caller looping until the text is empty must not pass an empty
  // separator.
  if (ASeparateur.empty()) return ATexteADecoder;
  const size_t p = ATexteADecoder.find(ASeparateur);
  // Last field: the swap hands over the whole text and leaves the source empty. "a" and "a;" cut
  // at ";" therefore both give "a" with nothing remaining.
  if (p == UString::npos) {
    UString r;
    r.swap(ATexteADecoder);
    return r;
  }
  UString r = ATexteADecoder.substr(0, p);
  ATexteADecoder.erase(0, p + ASeparateur.size());
  return r;
}

bool TMethodesConversionChaine::DecodeInteger(UString& ATexteADecoder, UStringView ASeparateur,
                                              int32_t& AValeur) {
  int64_t v = 0;
  // The cut field is a temporary that lives until the call ends, long enough for the view
  // CvLireNombre takes of it.
  if (!CvLireNombre(DecodeTexte(ATexteADecoder, ASeparateur), std::numeric_limits<int32_t>::min(),
                    std::numeric_limits<int32_t>::max(), v))
    return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

bool TMethodesConversionChaine::DecodeCardinal(UString& ATexteADecoder, UStringView ASeparateur,
                                               uint32_t& AValeur) {
  int64_t v = 0;
  if (!CvLireNombre(DecodeTexte(ATexteADecoder, ASeparateur), 0,
                    std::numeric_limits<uint32_t>::max(), v))
    return false;
  AValeur = static_cast<uint32_t>(v);
  return true;
}

bool TMethodesConversionChaine::DecodeString(UString& ATexteADecoder, UStringView ASeparateur,
                                             UString& AValeur) {
  AValeur = DecodeTexte(ATexteADecoder, ASeparateur);
  return true;
}

bool TMethodesConversionChaine::DecodeBoolean(UString& ATexteADecoder, UStringView ASeparateur,
                                              bool& AValeur) {
  // Unlike StringToBoolean, this does not accept "vrai", and a text that is neither true nor false
  // is reported rather than read as false.
  const UString f = DecodeTexte(ATexteADecoder, ASeparateur);
  if (f == u"1" || CvEgalSansCasse(f, u"true")) {
    AValeur = true;
    return true;
  }
  if (f == u"0" || CvEgalSansCasse(f, u"false")) {
    AValeur = false;
    return true;
  }
  return false;
}

}  // namespace tessaron
