// Values to and from the texts of the console, the SOAP calls and the stored
// settings (Booleans "vrai"/"faux", padded numbers, dates "day/month/year",
// week sets as 52 "0"/"1", bit fields, alignments, font styles, colours
// "#RRGGBB"), and the cutting of a settings text field by field at a
// separator (DecodeTexte and its typed forms). Texts come from outside:
// a conversion that cannot read its text raises EConvertError naming it, or
// answers false, and never changes the value it was given.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypesGraphiques.h"
#include "valeurs/Domaine.h"

namespace tessaron {

using TypeChampsDeBits = std::vector<bool>;

enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

TS_RESOURCESTRING(RS_ConversionDateInvalide, u"'%s' n'est pas une date correcte");
TS_RESOURCESTRING(RS_ConversionCouleurInvalide, u"'%s' n'est pas une couleur correcte");

class TMethodesConversionChaine {
 public:
  // "vrai" or "faux".
  static UString StrBoolean(bool AValeur);
  static UString BooleanToString(bool AValeur) { return StrBoolean(AValeur); }
  // True for "1", "TRUE" and "VRAI" in any case.
  static bool StringToBoolean(UStringView AValeur);

  // The decimal text left-padded with "0" to ALongueur characters, never cut.
  static UString StrCardinal(uint32_t AValeur, int32_t ALongueur);
  static UString CardinalToString(uint32_t AValeur, int32_t ALongueur) {
    return StrCardinal(AValeur, ALongueur);
  }
  // The number, or 0 when the text is not a number of 0 .. 4294967295.
  static uint32_t StringToCardinal(UStringView AValeur);

  // "dd/mm/yyyy" whatever the locale; with AAvecHeure and a time of day other
  // than midnight, " hh:nn:ss" after it.
  static UString TDateTimeToString(TDateTime AValeur, bool AAvecHeure);
  // Reads "day/month/year" ("." or "/" between the parts) and, with
  // AAvecHeure, an optional " hours:minutes:seconds"; a missing part counts 0.
  // Raises EConvertError (RS_ConversionDateInvalide) for a part that is not a
  // number or a day, month, year or time that does not exist.
  static TDateTime StringToTDateTime(UStringView AValeur, bool AAvecHeure);

  // 52 characters, the n-th "1" when week n is in the set.
  static UString TypeDomaineToString(const TypeDomaine& AValeur);
  // Weeks n whose n-th character is "1"; a short text lacks the others.
  static TypeDomaine StringToTypeDomaine(UStringView AValeur);
  static UString TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);

  static TAlignment StringToTAlignment(UStringView AValeur);
  static UString TAlignmentToString(TAlignment AValeur);
  // Each style whose name occurs in the text.
  static TFontStyles StringToTFontStyles(UStringView AValeur);
  // The names of the styles present, in order, without separator.
  static UString TFontStylesToString(TFontStyles AValeur);
  // "#" then red, green and blue on two hexadecimal digits each.
  static UString TColorToString(TColor AValeur);
  // "#RRGGBB" (the "#" optional); EConvertError (RS_ConversionCouleurInvalide)
  // for anything but six hexadecimal digits.
  static TColor StringToTColor(UStringView AValeur);

  // The text up to the first whole ASeparateur; ATexteADecoder keeps what
  // follows it, or becomes empty when there is none. An empty separator
  // gives the whole text and leaves it in place.
  static UString DecodeTexte(UString& ATexteADecoder, UStringView ASeparateur);
  // One field cut by DecodeTexte and converted. False, with AValeur
  // unchanged, when the field is not of the type (the field is consumed all
  // the same): a 32-bit integer; a number of 0 .. 4294967295; "1"/"true" or
  // "0"/"false" in any case. DecodeString always succeeds.
  static bool DecodeInteger(UString& ATexteADecoder, UStringView ASeparateur, int32_t& AValeur);
  static bool DecodeCardinal(UString& ATexteADecoder, UStringView ASeparateur, uint32_t& AValeur);
  static bool DecodeString(UString& ATexteADecoder, UStringView ASeparateur, UString& AValeur);
  static bool DecodeBoolean(UString& ATexteADecoder, UStringView ASeparateur, bool& AValeur);
};

}  // namespace tessaron
