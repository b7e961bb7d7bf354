// Calendar operations of the school year: the week and weekday of a date
// from the first day of week 1, the date of a weekday in a week, the default
// first day of a school year, the months of the school year counted from its
// first date (relative month 1 is the first date's month, 13 the same month a
// year later) and the weeks each covers, and the texts of school years,
// months and days. Weeks are those of the week sets (Domaine.h).
//
// Dates are date-time values; operations work on whole days (the integer
// part, truncated) unless said otherwise. A date outside years 1..9999, or
// not a number, raises ERangeError. Month and day names and the short date
// format are the process's (foundation/noyau/FormatDate.h).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TMethodesCalendrier : public TClasseNonInstanciable {
 public:
  // Days of the month (leap years counted). ERangeError for a month outside 1..12.
  static int32_t NombreJours(int32_t AAnnee, int32_t AMois);
  // ISO 8601 week number.
  static int32_t NumeroSemaineCalendaire(TDateTime ADate);
  // d = whole days from the first day to the date: AJour = d mod 7 and
  // ASemaine = d div 7 + 1, or for a date before the first day that is not
  // a whole number of weeks away, ASemaine = d div 7 and AJour = d mod 7 + 7
  // (2 September 2013 from Monday 2 September 2013: week 1 day 0; the 1st:
  // week 0 day 6).
  static void DateEnSemaineEtJour(TDateTime ADate, TDateTime ADatePremierJourSemaine1,
                                  int32_t& ASemaine, int32_t& AJour);
  static int32_t NumeroSemaine(TDateTime ADate, TDateTime ADatePremierJourSemaine1);
  // The date of weekday AJourSemaine (1 = Sunday) in week ANumeroSemaine.
  static TDateTime Date(int32_t ANumeroSemaine, int32_t AJourSemaine,
                        TDateTime ADatePremierJourSemaine1);
  // The text read as a short date; -1 when it is not a date.
  static TDateTime ChaineEnDate(UStringView AChaine);
  // The nearest Monday: Thursday goes back to its Monday, Friday to Sunday forward.
  static TDateTime LundiLePlusProche(TDateTime ADate);
  // The nearest day that is weekday APremierJourSemaine (1 = Sunday), at most 3 days away.
  static TDateTime PremierJourSemaineLePlusProche(TDateTime ADate, int32_t APremierJourSemaine);
  // The nearest day that is the weekday before APremierJourSemaine.
  static TDateTime DernierJourSemaineLePlusProche(TDateTime ADate, int32_t APremierJourSemaine);
  // Weekday AJour (1 = Monday) of the Monday-to-Sunday week of ALaDate, at its time of day.
  static TDateTime DateDuJourDeLaMemeSemaineQueDate(int32_t AJour, TDateTime ALaDate);
  // The Monday nearest to 1 September of the school year of the date (which
  // starts in August): 1 September on a Tuesday gives 31 August, on a
  // Thursday 5 September.
  static TDateTime PremierJourAnneeScolaireParDefaut(TDateTime ADate);
  // "2013-2014" for a date of 2013: the calendar year of the date and the
  // next, whatever the month.
  static UString StrAnneeScolaire(TDateTime ADate);
  // The ISO week number of the week's first day with ACalendaire, else the
  // week number, in decimal.
  static UString NumeroSemaineEnChaine(int32_t ANumeroSemaine, TDateTime ADatePremierJourSemaine1,
                                       bool ACalendaire);
  // The date ANombreSemaines weeks later in the short date format.
  static UString PlusXSemainesEnChaine(TDateTime ADate, int32_t ANombreSemaines);
  // The first date's month + ARangMois - 1, less 12 when above 12.
  static uint8_t NumeroDuMoisDeRang(TDateTime APremiereDate, int32_t ARangMois);
  // The 1st of relative month ARangMois; with AChercherLundi the Monday on or before it.
  static TDateTime PremierJourDuMois(TDateTime APremiereDate, int32_t ARangMois,
                                     bool AChercherLundi);
  // The calendar month of a relative month.
  static uint8_t GetNumeroMoisAbsolu(int32_t AMoisRelatif, TDateTime APremiereDate);
  // Year and calendar month of a relative month, and its first and last
  // days: the first date's day for relative month 1, the day before it for
  // relative month 13, else the whole month.
  static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee,
                           int32_t& AMois, int32_t& APremierJour, int32_t& ADernierJour);
  static void AnalyserMois(int32_t AMoisRelatif, TDateTime APremiereDate, int32_t& AAnnee,
                           int32_t& AMois);
  // The weeks from the first date that relative month AMois covers: the
  // week of its 1st (at least 1) to the week of its last day (at most 52
  // with ACorrigerHorsAnnee).
  static void CalculerSemainesDuMoisNumero(int32_t AMois, TDateTime APremiereDate, int32_t& ADebut,
                                           int32_t& AFin, bool ACorrigerHorsAnnee);
  // The month that week ANumeroSemaine belongs to (the one holding four of
  // its days or more), as calendar month AMois and relative month
  // ANumeroMois, and the weeks of that month, partial weeks at its ends
  // going to the month that holds most of them; AFin at most 52.
  static void CalculerSemainesEtMoisPourLaSemaineNumero(int32_t ANumeroSemaine,
                                                        TDateTime APremiereDate, int32_t& ADebut,
                                                        int32_t& AFin, int32_t& AMois,
                                                        int32_t& ANumeroMois);
  // The short or long name of month 1..12, its first character in upper
  // case when asked. ERangeError for another month.
  static UString StrNumeroMoisEnFrancais(int32_t ANumeroDuMois, bool AvecMoisLong,
                                         bool APremiereLettreMajuscule);
  // In a text "day month ...", the two characters after the first space
  // read as the month number and replaced by the month's name. EConvertError
  // when they are not a number, ERangeError when it is not a month.
  static void ConvertirLeMoisEnFrancais(UString& AChaineDate, bool AvecMoisLong,
                                        bool APremiereLettreMajuscule);
  // The short or long name of weekday AJourDelphi (1 = Sunday). ERangeError
  // for another day.
  static UString JourDelphiToStr(int32_t AJourDelphi, bool NomLong);
};

}  // namespace tessaron
