// Calendar dates: day counts and civil dates both ways, the limits, the
// pattern letters with the locale's names, and the short date reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {
namespace format_date_test {

// Checks the passage between civil dates and day numbers held in a double, then the texts written
// from them and read back. Day 0 is 30 December 1899; the whole part gives the day and the
// fraction the time of day. EncoderDate provides the expected values of the later tests, so a
// failure in the first test should be looked at before the others. Names, separators and the short
// date pattern come from a TParametresDate made for a locale, which some tests then alter.
TEST(FormatDate, JoursEtDatesCiviles) {
  struct Cas {
    int32_t Annee, Mois, Jour;
    double Valeur;
    int32_t JourSemaine;  // 1 = Sunday
  };
  // Both ends of the range are here, 1 January of year 1 and 31 December 9999, with dates around
  // the leap days of 1600 and 2000. Day 0 is a Saturday, hence 7.
  const Cas LCas[] = {
      {1899, 12, 30, 0, 7},       {1899, 12, 31, 1, 1},     {1970, 1, 1, 25569, 5},
      {2000, 2, 29, 36585, 3},    {2013, 9, 2, 41519, 2},   {1, 1, 1, -693593, 2},
      {9999, 12, 31, 2958465, 6}, {1600, 3, 1, -109511, 4},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Valeur);
    EXPECT_EQ(EncoderDate(c.Annee, c.Mois, c.Jour), c.Valeur);
    int32_t y, m, d;
    // The whole day is the integer part: the time of day changes nothing on
    // and after day 0.
    DecoderDate(c.Valeur >= 0 ? c.Valeur + 0.75 : c.Valeur, y, m, d);
    EXPECT_EQ(y, c.Annee);
    EXPECT_EQ(m, c.Mois);
    EXPECT_EQ(d, c.Jour);
    EXPECT_EQ(JourDeLaSemaine(c.Valeur), c.JourSemaine);
  }
  // 2000 is divisible by 400 and is a leap year; 1900 is divisible by 100 only and is not. A month
  // that does not exist gives 0 rather than an exception.
  EXPECT_EQ(JoursDuMois(2000, 2), 29);
  EXPECT_EQ(JoursDuMois(1900, 2), 28);
  EXPECT_EQ(JoursDuMois(2024, 13), 0);
}

TEST(FormatDate, DatesHorsLimites) {
  // A marker value: after the five refusals r must still be 7, since a failed attempt leaves the
  // result alone.
  double r = 7;
  for (auto [y, m, d] :
       {std::tuple{2023, 2, 29}, {0, 1, 1}, {10000, 1, 1}, {2020, 0, 1}, {2020, 4, 31}})
    EXPECT_FALSE(TryEncoderDate(y, m, d, r)) << y << "-" << m << "-" << d;
  EXPECT_EQ(r, 7);
  EXPECT_THROW(EncoderDate(2023, 2, 29), ERangeError);
  // The last two values lie one day outside each end of the range. NaN needs its own case because
  // each ordered comparison with it is false, so a check that only rejects "too small" or "too
  // large" would let it through.
  for (double v : {std::numeric_limits<double>::quiet_NaN(),
                   std::numeric_limits<double>::infinity(), 1e300, -693594.0, 2958466.0}) {
    EXPECT_FALSE(DateDansLimites(v)) << v;
    EXPECT_THROW(JourEntier(v), ERangeError) << v;
    EXPECT_THROW(FormaterDate(u"dd/mm/yyyy", v), ERangeError) << v;
  }
}

TEST(FormatDate, LettresDuFormat) {
  const TParametresDate p = ParametresDatePourLocale("fr_FR");
  const double LDate = EncoderDate(2014, 3, 5);  // a Wednesday
  struct Cas {
    const char16_t* Format;
    const char16_t* Texte;
  };
  // The number of repeated letters picks the form: d, dd, ddd and dddd give 5, 05, mer. and
  // mercredi. Case does not matter, five m act as four, ddddd stands for the short date, and
  // quoted text is copied without its quotes.
  const Cas LCas[] = {
      {u"dd/mm/yyyy", u"05/03/2014"},
      {u"d/m/yy", u"5/3/14"},
      {u"ddd dd mmm yyyy", u"mer. 05 mars 2014"},
      {u"dddd d mmmm", u"mercredi 5 mars"},
      {u"dd mmmmm yyyy", u"05 mars 2014"},
      {u"DD-MM-YYYY", u"05-03-2014"},
      {u"'le' d \"de\" mmmm", u"le 5 de mars"},
      {u"ddddd", u"05/03/2014"},
      {u"yyyymmdd", u"20140305"},
      {u"[d]", u"[5]"},
      {u"'", u""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(FormaterDate(c.Format, LDate, p), c.Texte) << VersUtf8(c.Format);
  // The short month names have no common length or ending: "févr." is cut and takes a point, while
  // "mars" above stays whole.
  EXPECT_EQ(FormaterDate(u"mmm", EncoderDate(2014, 2, 1), p), u"févr.");
  EXPECT_EQ(FormaterDate(u"mmmm", EncoderDate(2014, 8, 1), p), u"août");
  EXPECT_EQ(FormaterDate(u"yy", EncoderDate(2005, 1, 1), p), u"05");

  const TParametresDate LAnglais = ParametresDatePourLocale("en_GB");
  EXPECT_EQ(FormaterDate(u"dddd d mmmm", LDate, LAnglais), u"Wednesday 5 March");
}

TEST(FormatDate, HeuresEtSeparateurs) {
  TParametresDate p = ParametresDatePourLocale("fr_FR");
  // Wednesday 5 March 2014, 14:07:09.
  const double LDate = EncoderDate(2014, 3, 5) + (14 * 3600 + 7 * 60 + 9) / 86400.0;
  struct Cas {
    const char16_t* Format;
    const char16_t* Texte;
  };
  // The letter m means minutes just after an hour and the month elsewhere: "hh:mm" gives 14:07,
  // "mm hh" gives 03 14, and in "hh dd mm" the day in between makes it the month again. The letter
  // n is minutes in every case here.
  const Cas LCas[] = {
      {u"hh:nn", u"14:07"},
      {u"h:n:s", u"14:7:9"},
      {u"hh:mm:ss", u"14:07:09"},
      {u"HH:MM", u"14:07"},
      {u"hhmm", u"1407"},
      {u"hh'h'mm", u"14h07"},
      {u"dd/mm/yyyy hh:mm", u"05/03/2014 14:07"},
      {u"yyyymmddhhnn", u"201403051407"},
      {u"mm hh", u"03 14"},
      {u"hh dd mm", u"14 05 03"},
      {u"ddd d mmm 'à' hh:nn", u"mer. 5 mars à 14:07"},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(FormaterDate(c.Format, LDate, p), c.Texte) << VersUtf8(c.Format);

  // The time of day: a morning hour on one digit, a value a hair before
  // midnight stays on its day, and before day 0 the fraction counts by size.
  EXPECT_EQ(FormaterDate(u"h:nn", EncoderDate(2014, 3, 5) + 8.5 / 24, p), u"8:30");
  // The value is about nine microseconds short of midnight. Rounding to the nearest second would
  // show 00:00:00, so the time is cut down instead.
  EXPECT_EQ(FormaterDate(u"dd/mm hh:nn:ss", EncoderDate(2014, 3, 5) + 0.9999999999, p),
            u"05/03 23:59:59");
  // The whole part, -1, gives 29 December, and the size of the fraction, 0.25, gives 06:00 counted
  // forward from that day's midnight.
  EXPECT_EQ(FormaterDate(u"dd/mm/yyyy hh:nn", -1.25, p), u"29/12/1899 06:00");
  EXPECT_EQ(FormaterDate(u"hh:nn", EncoderDate(2014, 3, 5), p), u"00:00");

  // "/" and ":" are the settings' separators.
  p.SeparateurDate = u'-';
  p.SeparateurHeure = u'.';
  EXPECT_EQ(FormaterDate(u"dd/mm hh:nn", LDate, p), u"05-03 14.07");
  // Inside quotes, "/" and ":" are plain text and are not replaced.
  EXPECT_EQ(FormaterDate(u"'dd/mm hh:nn'", LDate, p), u"dd/mm hh:nn");
}

TEST(FormatDate, LectureDateCourte) {
  TParametresDate p = ParametresDatePourLocale("fr_FR");
  struct Cas {
    const char16_t* Texte;
    // The marker is itself a valid day number, 29 December 1899, so no case can expect that date.
    double Date;  // -1: refused
  };
  // Two-digit years receive a century, 2014 for 14 and 1960 for 60. Spaces around the numbers are
  // accepted, but the separator must be the one in the settings: dashes are refused while it is
  // "/".
  const Cas LCas[] = {
      {u"05/03/2014", EncoderDate(2014, 3, 5)},
      {u" 5 / 3 / 2014 ", EncoderDate(2014, 3, 5)},
      {u"5/3/14", EncoderDate(2014, 3, 5)},
      {u"5/3/60", EncoderDate(1960, 3, 5)},
      {u"29/02/2023", -1},
      {u"32/01/2014", -1},
      {u"5/3/2014/1", -1},
      {u"5", -1},
      {u"", -1},
      {u"a/3/2014", -1},
      {u"5//2014", -1},
      {u"5/3/99999999999", -1},
      {u"5-3-2014", -1},
  };
  for (const auto& c : LCas) {
    double r = -1;
    EXPECT_EQ(LireDateCourte(c.Texte, r, p), c.Date != -1) << VersUtf8(c.Texte);
    if (c.Date != -1) {
      EXPECT_EQ(r, c.Date) << VersUtf8(c.Texte);
    }
  }
  double r = 0;
  ASSERT_TRUE(LireDateCourte(u"1/2", r, p));  // the current year
  int32_t y, m, d;
  DecoderDate(r, y, m, d);
  // The year depends on the clock, so only the day and month are checked; "1/2" is read day first.
  EXPECT_EQ(m, 2);
  EXPECT_EQ(d, 1);

  // The order of the fields follows this pattern, not the locale: 2014 is now read first, as the
  // year.
  p.FormatDateCourt = u"yyyy-mm-dd";
  p.SeparateurDate = u'-';
  ASSERT_TRUE(LireDateCourte(u"2014-03-05", r, p));
  EXPECT_EQ(r, EncoderDate(2014, 3, 5));
}

}  // namespace format_date_test
}  // namespace tessaron
