// Calendar dates of date-time values (days since 30 December 1899, the time
// of day as the fraction): their day, month and year, weekdays, time of day,
// and texts by the pattern letters of the system's date formats (d, dd, ddd,
// dddd, m, mm, mmm, mmmm, yy, yyyy; h, hh, n, nn, s, ss), with the process's
// short date format, separators and the locale's month and day names (ICU;
// French unless the program chooses another).
//
// Every date is checked to lie within years 1 to 9999 before it is turned
// into whole days: a date that is not a number or lies outside raises
// ERangeError, never an undefined conversion.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"

namespace tessaron {

// 1 January 1 and 31 December 9999 as date-time values.
inline constexpr int32_t KPremierJourDate = -693593;
inline constexpr int32_t KDernierJourDate = 2958465;

// The date lies within 1/1/1 .. 31/12/9999 (its time of day included).
bool DateDansLimites(double ADate);
// The whole day of a date (the integer part, truncated). ERangeError
// outside the limits.
int32_t JourEntier(double ADate);
// The day, month and year of a date. ERangeError outside the limits.
void DecoderDate(double ADate, int32_t& AAnnee, int32_t& AMois, int32_t& AJour);
// False when the day, month and year are not a date of years 1..9999.
bool TryEncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour, double& ADate);
// ERangeError when they are not a date.
double EncoderDate(int32_t AAnnee, int32_t AMois, int32_t AJour);
bool EstAnneeBissextile(int32_t AAnnee);
// Days of the month (1..12) of that year; 0 for another month.
int32_t JoursDuMois(int32_t AAnnee, int32_t AMois);
// 1 = Sunday ... 7 = Saturday. ERangeError outside the limits.
int32_t JourDeLaSemaine(double ADate);
// The time of day of a date (the fraction's size, also before day 0), to the
// nearest millisecond but never 24:00. ERangeError outside the limits.
void DecoderHeure(double ADate, int32_t& AHeure, int32_t& AMinute, int32_t& ASeconde);

// The date settings of the process: short date format, date and time
// separators, month and day names (index 0 = January, Sunday).
struct TParametresDate {
  UString FormatDateCourt = u"dd/mm/yyyy";
  char16_t SeparateurDate = u'/';
  char16_t SeparateurHeure = u':';
  std::array<UString, 12> NomsMoisCourts;
  std::array<UString, 12> NomsMoisLongs;
  std::array<UString, 7> NomsJoursCourts;
  std::array<UString, 7> NomsJoursLongs;
};

// The settings of a locale ("fr_FR", "en_GB"...): names from ICU, the short
// date format "dd/mm/yyyy". The French names when ICU does not know it.
TParametresDate ParametresDatePourLocale(const char* ALocale);
// The process's settings, French at start. Set them at program start, before
// other threads use dates; tests put theirs back when done.
TParametresDate& ParametresDate();

// The date written by AFormat: d, dd (day, two digits), ddd, dddd (short,
// long day name), m, mm, mmm, mmmm (month, short and long names; more m's
// are the long name), yy, yyyy (year on two or four digits); ddddd is the
// short date format; h, hh, n, nn, s, ss (hour 0..23, minute, second, the
// doubled forms on two digits), m and mm right after an hour letter being
// minutes; "/" and ":" are the date and time separators. Letters are read
// in either case; text between quotes is copied without them, any other
// character as it is. ERangeError outside the limits.
UString FormaterDate(UStringView AFormat, double ADate, const TParametresDate& AParametres);
UString FormaterDate(UStringView AFormat, double ADate);
// The date in the short date format.
UString DateCourteEnChaine(double ADate);

// Reads a date written in the order of the short date format: day, month
// and year as numbers separated by the date separator, blanks around them
// allowed; a missing year is the current year's, a year of two digits or
// less is taken in 1950..2049. False when the text is not such a date.
bool LireDateCourte(UStringView ATexte, double& ADate, const TParametresDate& AParametres);
bool LireDateCourte(UStringView ATexte, double& ADate);

}  // namespace tessaron
