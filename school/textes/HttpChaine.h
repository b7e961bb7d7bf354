// The texts of values exchanged with the web pages: numbers, Booleans, dates,
// week sets, number sets, colours and marks. The formats are those of a
// French system (decimal ",", dates "dd/mm/yyyy", time "hh:nn:ss"), never
// the process locale's: every text reads and writes the same under any
// locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"
#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresExamens.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The set of small integers held in 11 bytes (0 to 87) of the web texts;
// its texts carry the elements 1 to 80.
using TypeEnsembleHttp = TEnsemble<uint8_t, 0, 87>;

// A set read from a text holds at most this many numbers; a text that asks
// for more ("[0..4294967295]") reads as a bad one.
inline constexpr size_t KNombreMaxElementsEnsembleLu = 1000000;

class THttpChaine : public TClasseNonInstanciable {
 public:
  using TypeArrondi = TParametresBrevet::TypeArrondi;

  // --- Numbers and Booleans.
  static UString BooleanToString(bool AValeur);
  // True for "1" and "true" in any case.
  static bool StringToBoolean(UStringView AValeur);
  // Decimal digits left-padded with "0" to ATaille (a longer text is kept
  // whole); a negative integer has its "-" first, within the width.
  static UString CardinalToString(uint32_t AValeur, uint32_t ATaille = 0);
  static UString IntegerToString(int32_t AValeur, uint32_t ATaille = 0);
  // The decimal value; 0 for a text that is not a number, a negative one, or
  // one outside 32 bits (never wrapped).
  static uint32_t StringToCardinal(UStringView AValeur);
  static int32_t StringToInteger(UStringView AValeur);
  // The general form of at most 15 significant digits with ",": fixed while
  // the magnitude is at least 1E-5 and at most 15 digits stand before the
  // separator, else mantissa, "E" and the exponent ("1E-6", "1,5E15");
  // "NAN", "INF", "-INF".
  static UString DoubleToString(double AValeur);
  // Reads a number written with "," (and an optional exponent); 0 when it
  // does not read ("1.5" reads 0).
  static double StringToDouble(UStringView AValeur);
  // Two decimals, "," and no "0" before it below 1: "12,50", ",50".
  static UString TypeDoubleNoteToString(double AValeur);
  // Every "." and "," made the system's decimal separator ",".
  static UString FormaterNombre(UStringView AChaine);
  static UString TypeArrondiToString(TypeArrondi AValeur);
  // PasDArrondi for a text that is not the ordinal of a rounding kind.
  static TypeArrondi StringToTypeArrondi(UStringView AValeur);
  // The bytes of the set from that of its lowest possible element to that of
  // its highest, at most four, as an unsigned little-endian number in
  // decimal; empty for a type that is not a set.
  template <class E, int AMin, int AMax>
  static UString SetOfToString(const TEnsemble<E, AMin, AMax>& AValeur) {
    constexpr size_t n =
        TEnsemble<E, AMin, AMax>::NombreOctets < 4 ? TEnsemble<E, AMin, AMax>::NombreOctets : 4;
    uint32_t v = 0;
    for (size_t i = 0; i < n; ++i) v |= uint32_t(AValeur.Octets()[i]) << (8 * i);
    return CardinalToString(v);
  }
  template <class T>
  static UString SetOfToString(const T&) {
    return {};
  }

  // --- Dates: "dd/mm/yyyy", and " hh:nn:ss" with AAvecHeure when the time
  // (milliseconds aside) is not midnight; the year on four digits. ERangeError for a date outside
  // years 1..9999.
  static UString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
  // Day, month, year separated by "/" or "."; with AAvecHeure the time after
  // the first blank ("h:m:s", a missing or bad field 0, a bad time ignored).
  // 0 for an empty text or a bad date.
  static TDateTime StringToTDateTime(UStringView ADate, bool AAvecHeure);

  // --- Week sets: 52 characters, the n-th "1" when week n is in.
  static UString TypeDomaineToString(const TypeDomaine& AValeur);
  // Characters past the end count as "0".
  static TypeDomaine StringToTypeDomaine(UStringView AValeur);
  // "[1..3,5]"; a text that does not read gives the empty set.
  static UString TypeDomaineToStringCourte(const TypeDomaine& AValeur);
  static TypeDomaine StringCourteToTypeDomaine(UStringView AValeur);

  // --- Number sets: "[1..3,5]", "[]" for the empty set.
  static UString EnsembleCardinalToString(const TypeEnsembleCardinal& AValeur);
  static UString EnsembleIntegerToString(const TypeEnsembleInteger& AValeur);
  // A text "[...]" of items "n" or "a..b" (a run ending below its start adds
  // nothing); false and the set empty for an item that is not a
  // non-negative number or a set beyond KNombreMaxElementsEnsembleLu. Any
  // other text is positional: a "1" at position k from 0 adds k; true.
  static bool StringToEnsembleCardinal(UStringView AChaine, TypeEnsembleCardinal& AEnsemble);
  static bool StringToEnsembleInteger(UStringView AChaine, TypeEnsembleInteger& AEnsemble);
  // The 11-byte set: the bracketed form of its elements. Read as a number
  // set keeping the elements up to 80; when that fails, a "1" at position n
  // from 1 of the first 80 characters adds n.
  static UString TypeEnsembleToString(const TypeEnsembleHttp& AValeur);
  static TypeEnsembleHttp StringToTypeEnsemble(UStringView AValeur);

  // --- Colours: "#RRGGBB" of 0x00BBGGRR; a negative (system) colour gives
  // "#F0F0F0". The reader drops the first "#" and raises EConvertError for a
  // text that is not six hexadecimal digits.
  static UString TColorToString(TColor ACouleur);
  static TColor StringToTColor(UStringView ACouleur);

  // --- Lists: the value is ATexteADecoder up to the first ASeparateur, which
  // keeps the rest (or becomes empty). The integer forms answer false, the
  // value unchanged, for a bad number (DecoderCardinal also for a negative
  // one); the text is cut all the same.
  static bool DecoderString(UString& ATexteADecoder, UStringView ASeparateur, UString& AValeur);
  static bool DecoderInteger(UString& ATexteADecoder, UStringView ASeparateur, int32_t& AValeur);
  static bool DecoderCardinal(UString& ATexteADecoder, UStringView ASeparateur, uint32_t& AValeur);

  // Without the characters 0 to 31 (tab, LF and CR kept) and 127.
  static UString SupprimerCaracteresInterditsXml(UStringView AValue);
};

}  // namespace tessaron
