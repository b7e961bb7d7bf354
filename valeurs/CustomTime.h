// Time texts of the older kind, on integer minutes, hundredths of an hour and
// seconds: pictures of hours, minutes and seconds, texts of places of the
// grid, conversions between minutes and hundredths of an hour, the checking
// of a typed "hhHmm" time, and the time part of a date-time. They use the
// settings of the duration texts (FormateurDuree.h): the hour letter, the
// minutes text, the seconds letter and the separator of hundredths.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

class TCustomTime : public TClasseNonInstanciable {
 public:
  enum TypeFormatHeure : uint8_t { FH_HeuresMinutesSecondes, FH_HeuresMinutes, FH_CentiemesHeures };

  // "." when the hour letter is "h", "h" otherwise.
  static UString SeparateurHeureEtranger();

  // |ASecondes| as hours, minutes (and seconds, or hundredths of an hour),
  // each number written through its picture ("0" a digit, "#" a digit or a
  // blank, "*" digits while they last, "[...]" a group written only while
  // digits remain, any other character copied); empty pictures are "0" for
  // hours and "00" for the others; "-" in front of a negative value. The
  // hundredths use the minutes picture and the separator "," when none is given.
  static UString FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, UStringView ASeparateur,
                               UStringView AStrFormatH, UStringView AStrFormatM,
                               UStringView AStrFormatS);
  // |ASecondes| rounded to the minute (more than 30 seconds rounds up) as
  // hours, then the hundredths separator and the hundredths, or ACaracHeure
  // (the hour letter when empty) and the minutes, followed by "mn00s" with
  // AAvecMn; ARemplissage in front of hours below 10; "-" in front.
  static void TempsEnChaine(int64_t ASecondes, UStringView ARemplissage, bool AEnCentiemes,
                            bool AAvecMn, UString& AChaine, UStringView ACaracHeure,
                            bool AAvecSepMilliers);
  // A value in hundredths of an hour: hours, a separator (none without
  // AFormat; the hundredths separator with AEnCentiemes; else ACarSepar or
  // the hour letter), then hundredths or minutes on two digits.
  static UString HeureEnChaine(int32_t AHeureCentieme, bool AEnCentiemes, bool AFormat,
                               UStringView ACarSepar);
  // ANbPlaces thousandths of a place of APlacesHeure places an hour, as a
  // time (AEnHeure) or as hours and hundredths. EDivByZero when
  // APlacesHeure is not positive.
  static UString DureePlaceEnChaine(bool AEnHeure, int32_t APlacesHeure, int32_t ANbPlaces);
  // Minutes (or hundredths with ADureeEnCentieme) through HeureEnChaine.
  static UString DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme,
                                          bool AFormatCentieme);
  // "1h30" to 90; "-" anywhere makes it negative. EConvertError on a part
  // that is not an integer.
  static int32_t StringToMinute(UStringView AChaine);
  // "1,50" to 150, with the hundredths separator.
  static int32_t StringToCentihour(UStringView AChaine);
  static UString MinuteToString(int32_t AMinutes, bool AAvecSepMilliers);
  // With AMinimiser a zero fraction is left out and a trailing zero dropped.
  static UString CentihourToString(int32_t ACentihours, bool AMinimiser);
  static int32_t CentihourToMinute(int32_t ACentihours);
  static int32_t MinuteToCentihour(int32_t AMinutes);
  static double MinuteToHour(int32_t AMinutes);
  // Whole minutes between two date-times (seconds dropped).
  static int32_t DifferenceDateTime(TDateTime D1, TDateTime D2);
  // Milliseconds between two date-times.
  static int64_t DifferenceDateTimeMS(TDateTime D1, TDateTime D2);
  // Checks and completes a five-character time "hhHmm" (the hour letter, or
  // AAbreviationHeure, in third place); false when it is not one.
  static bool ValideTime(UString& AChaine);
  static bool ValideTime(UString& AChaine, UStringView AAbreviationHeure);
  // True, and the text emptied, when its four digit positions are blank.
  static bool EmptyTime(UString& AChaine);
  // The time of day; one whole day when AHeures is above 23.
  static TDateTime EncoderHeures(uint16_t AHeures, uint16_t AMinutes);
  static int32_t DateTimeEnMinutes(TDateTime ADateTime);
  static TDateTime MinutesEnDateTime(int32_t AMinutes);
};

class TUtilitaireDateTime : public TClasseNonInstanciable {
 public:
  // AHeure, or the current local date and time when AHeure is infinite.
  static TDateTime DateTimeExecution(TDateTime AHeure);
};

}  // namespace tessaron
