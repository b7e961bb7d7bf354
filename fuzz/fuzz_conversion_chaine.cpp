// Fuzz target: the settings texts that the console, SOAP calls and stored
// settings hand to the text conversions. The input's first byte chooses a
// separator length; the rest is cut field by field and each field read as
// every type. Cutting must end and lose nothing (fields and separators give
// the text back); a conversion either reads its text or raises
// EConvertError; what is read writes back and reads again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "network/ConversionChaine.h"

using namespace tessaron;

namespace {

using TMcc = TMethodesConversionChaine;

void LireDate(const UString& AChamp, bool AAvecHeure) {
  TDateTime d;
  try {
    d = TMcc::StringToTDateTime(AChamp, AAvecHeure);
  } catch (const EConvertError&) {
    return;
  }
  const UString t = TMcc::TDateTimeToString(d, AAvecHeure);
  if (TMcc::TDateTimeToString(TMcc::StringToTDateTime(t, AAvecHeure), AAvecHeure) != t)
    std::abort();
}

void LireChamp(const UString& AChamp) {
  LireDate(AChamp, false);
  LireDate(AChamp, true);
  try {
    const TColor c = TMcc::StringToTColor(AChamp);
    if (TMcc::StringToTColor(TMcc::TColorToString(c)) != c) std::abort();
  } catch (const EConvertError&) {
  }
  const TypeDomaine d = TMcc::StringToTypeDomaine(AChamp);
  if (TMcc::StringToTypeDomaine(TMcc::TypeDomaineToString(d)) != d) std::abort();
  const TFontStyles s = TMcc::StringToTFontStyles(AChamp);
  if (TMcc::StringToTFontStyles(TMcc::TFontStylesToString(s)) != s) std::abort();
  (void)TMcc::StringToTAlignment(AChamp);
  (void)TMcc::StringToBoolean(AChamp);
  const uint32_t n = TMcc::StringToCardinal(AChamp);
  if (n != 0 && TMcc::StringToCardinal(TMcc::CardinalToString(n, 12)) != n) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const size_t LLongueurSeparateur = AOctets[0] % 4;
  const UString LTout =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets + 1), ATaille - 1));
  const UString LSeparateur = LTout.substr(0, LLongueurSeparateur);
  const UString LTexte = LTout.substr(LSeparateur.size());

  // Cutting gives the text back and ends.
  UString r = LTexte, LRecompose;
  if (LSeparateur.empty()) {
    if (TMcc::DecodeTexte(r, LSeparateur) != LTexte || r != LTexte) std::abort();
  }
  while (!LSeparateur.empty() && !r.empty()) {
    const size_t LAvant = r.size();
    const UString f = TMcc::DecodeTexte(r, LSeparateur);
    LRecompose += f;
    if (f.size() + LSeparateur.size() + r.size() == LAvant)
      LRecompose += LSeparateur;
    else if (f.size() != LAvant || !r.empty())
      std::abort();
    LireChamp(f);
  }
  if (!LSeparateur.empty() && LRecompose != LTexte) std::abort();

  // The typed readers keep the value when the field is not of their type.
  UString t = LTexte;
  int32_t i = 7;
  uint32_t c = 7;
  bool b = true;
  UString s;
  while (!t.empty() && !LSeparateur.empty()) {
    const int32_t LAvantI = i;
    if (!TMcc::DecodeInteger(t, LSeparateur, i) && i != LAvantI) std::abort();
    const uint32_t LAvantC = c;
    if (!TMcc::DecodeCardinal(t, LSeparateur, c) && c != LAvantC) std::abort();
    const bool LAvantB = b;
    if (!TMcc::DecodeBoolean(t, LSeparateur, b) && b != LAvantB) std::abort();
    (void)TMcc::DecodeString(t, LSeparateur, s);
  }
  return 0;
}
