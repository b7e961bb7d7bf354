// Time texts on integer minutes, hundredths and seconds: pictures, places of
// the grid, minutes and hundredths both ways, typed times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Mathematique.h"
#include "valeurs/CustomTime.h"
#include "valeurs/FormateurDuree.h"

namespace tessaron {
namespace {

// Conversions round to the nearest unit: 1 minute is 1.67 hundredths and gives 2, 59 minutes are
// 98.33 and give 98. Negative values mirror positive ones.
TEST(CustomTime, MinutesEtCentiemes) {
  struct Cas {
    int32_t Minutes, Centiemes;
  };
  for (auto c :
       {Cas{1, 2}, Cas{2, 3}, Cas{59, 98}, Cas{60, 100}, Cas{90, 150}, Cas{-1, -2}, Cas{0, 0}})
    EXPECT_EQ(TCustomTime::MinuteToCentihour(c.Minutes), c.Centiemes) << c.Minutes;
  // The way back rounds too, so these minutes survive the round trip: 98 hundredths are 58.8
  // minutes and give 59.
  for (auto c : {Cas{59, 98}, Cas{1, 2}, Cas{2, 3}, Cas{90, 150}, Cas{-59, -98}, Cas{60, 100}})
    EXPECT_EQ(TCustomTime::CentihourToMinute(c.Centiemes), c.Minutes) << c.Centiemes;
  EXPECT_DOUBLE_EQ(TCustomTime::MinuteToHour(90), 1.5);
}

TEST(CustomTime, TextesDeMinutesEtDeCentiemes) {
  EXPECT_EQ(TCustomTime::MinuteToString(90, false), u"1h30");
  // The hours part is zero and cannot carry a sign, so the minus has to be written separately.
  EXPECT_EQ(TCustomTime::MinuteToString(-5, false), u"-0h05");
  EXPECT_EQ(TCustomTime::MinuteToString(1234 * 60 + 1, true), u"1 234h01");
  // With true, trailing zeros are dropped, and the comma too when nothing follows it: 150 gives
  // 1,5 and 100 gives 1, but 105 keeps its inner zero.
  EXPECT_EQ(TCustomTime::CentihourToString(150, true), u"1,5");
  EXPECT_EQ(TCustomTime::CentihourToString(100, true), u"1");
  EXPECT_EQ(TCustomTime::CentihourToString(105, true), u"1,05");
  EXPECT_EQ(TCustomTime::CentihourToString(150, false), u"1,50");
  EXPECT_EQ(TCustomTime::StringToMinute(u"1h30"), 90);
  EXPECT_EQ(TCustomTime::StringToMinute(u"1.30"), 90);  // the foreign separator
  // Without a separator the whole number counts as minutes; likewise a bare 2 read as hundredths
  // is 2 hundredths, not 2 hours.
  EXPECT_EQ(TCustomTime::StringToMinute(u"45"), 45);
  EXPECT_EQ(TCustomTime::StringToMinute(u"h45"), 45);
  EXPECT_EQ(TCustomTime::StringToMinute(u"-1h30"), -90);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(TCustomTime::StringToCentihour(u"2"), 2);
  EXPECT_THROW(TCustomTime::StringToMinute(u"1hxx"), EConvertError);
  // The part before the separator may be missing, as in h45, but the part after it may not.
  EXPECT_THROW(TCustomTime::StringToMinute(u"1h"), EConvertError);
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), u".");
}

TEST(CustomTime, FormaterHeureParImages) {
  using T = TCustomTime;
  // The input is in seconds: 3723 is 3600 + 2 * 60 + 3. The next call leaves the 3 seconds out and
  // pads the hours to two digits.
  EXPECT_EQ(T::FormaterHeure(3723, T::FH_HeuresMinutesSecondes, u":", u"", u"", u""), u"1:02:03");
  EXPECT_EQ(T::FormaterHeure(-3723, T::FH_HeuresMinutes, u"h", u"00", u"", u""), u"-01h02");
  EXPECT_EQ(T::FormaterHeure(5400, T::FH_CentiemesHeures, u"", u"", u"", u""), u"1,50");
  // In a picture # leaves a blank where there is no digit, while 0 writes a zero.
  EXPECT_EQ(T::FormaterHeure(5400, T::FH_HeuresMinutes, u":", u"##", u"00", u""), u" 1:30");
  // Digits beyond the picture are written in front.
  EXPECT_EQ(T::FormaterHeure(123 * 3600, T::FH_HeuresMinutes, u":", u"0", u"", u""), u"123:00");
  // "*" writes digits while they last, then stops.
  EXPECT_EQ(T::FormaterHeure(7 * 3600, T::FH_HeuresMinutes, u":", u"x***", u"", u""), u"x7:00");
  // A bracketed group goes when the digits are used up.
  EXPECT_EQ(T::FormaterHeure(7 * 3600, T::FH_HeuresMinutes, u":", u"[ ]0", u"", u""), u"7:00");
  // The value is positive: the minus is literal text of the bracketed group, written because the
  // digit 1 is still left for that group after 7 has taken the last place.
  EXPECT_EQ(T::FormaterHeure(17 * 3600, T::FH_HeuresMinutes, u":", u"[-0]0", u"", u""), u"-17:00");
}

TEST(CustomTime, TempsEtPlaces) {
  UString s;
  TCustomTime::TempsEnChaine(5431, u"0", false, false, s, u"", false);
  EXPECT_EQ(s, u"01h31");  // 90 minutes and 31 seconds round up
  TCustomTime::TempsEnChaine(5430, u"", false, true, s, u":", false);
  EXPECT_EQ(s, u"1:30mn00s");
  TCustomTime::TempsEnChaine(-5400, u"", true, false, s, u"", false);
  EXPECT_EQ(s, u"-1,50");
  TCustomTime::TempsEnChaine(1234 * 3600, u"", false, false, s, u"", true);
  EXPECT_EQ(s, u"1 234h00");

  // The number is in hundredths of an hour: 150 is written 1,50 or converted to 90 minutes, 1h30.
  // With the third argument false the separator is left out, giving 130.
  EXPECT_EQ(TCustomTime::HeureEnChaine(150, true, true, u""), u"1,50");
  EXPECT_EQ(TCustomTime::HeureEnChaine(150, false, true, u""), u"1h30");
  EXPECT_EQ(TCustomTime::HeureEnChaine(150, false, true, u":"), u"1:30");
  EXPECT_EQ(TCustomTime::HeureEnChaine(-150, false, false, u""), u"-130");
  // The two calls read their number in different units: 90 is minutes here, 150 is hundredths in
  // the next one.
  EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(90, false, false), u"1h30");
  EXPECT_EQ(TCustomTime::DureeEnChaineSelonFormat(150, true, true), u"1,50");

  // Places of half an hour, in thousandths of a place.
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(true, 2, 3000), u"01h30");
  // The second argument is the number of places in an hour: 3000 thousandths are 3 places, and 3 /
  // 2 is 1.5 hours.
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(false, 2, 3000), u"1,50");
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(false, 2, 1999), u"1,00");  // 99.9 hundredths carry
  EXPECT_EQ(TCustomTime::DureePlaceEnChaine(false, 2, -1000), u"-0,50");
  // The number of places per hour is a divisor, so zero is reported by an exception.
  EXPECT_THROW(TCustomTime::DureePlaceEnChaine(true, 0, 1000), EDivByZero);
}

TEST(CustomTime, HeuresSaisies) {
  struct Cas {
    const char16_t* Avant;
    bool Valide;
    const char16_t* Apres;
  };
  const Cas LCas[] = {
      {u"08h30", true, u"08h30"}, {u"8 h30", true, u" 8h30"}, {u"12H  ", true, u"12H00"},
      {u"  h  ", false, u""},     {u"24h00", false, u""},     {u"08:30", false, u""},
      {u"08h60", false, u""},     {u"3xh00", false, u""},     {u"1h", false, u""},
  };
  for (const auto& c : LCas) {
    // ValideTime rewrites its argument, so it needs a modifiable copy. Accepted texts come back
    // aligned: the blank of "8 h30" moves to the front, and the blank minutes of "12H  " become
    // 00.
    UString s = c.Avant;
    EXPECT_EQ(TCustomTime::ValideTime(s), c.Valide) << VersUtf8(c.Avant);
    if (c.Valide) {
      EXPECT_EQ(s, c.Apres);
    }
  }
  UString s = u"08:30";
  EXPECT_TRUE(TCustomTime::ValideTime(s, u":"));
  s = u"  h  ";
  // Blanks around a lone separator count as an empty entry, and the text is cleared; a single
  // digit, as below, is enough to make it non-empty.
  EXPECT_TRUE(TCustomTime::EmptyTime(s));
  EXPECT_EQ(s, u"");
  s = u" 8h  ";
  EXPECT_FALSE(TCustomTime::EmptyTime(s));
}

TEST(CustomTime, DatesEtHeures) {
  // A TDateTime counts days, so 12h30 is 750 of the 1440 minutes of a day. Unlike ValideTime,
  // EncoderHeures accepts 24 hours and gives one full day.
  EXPECT_EQ(TCustomTime::EncoderHeures(12, 30).Valeur, 750.0 / 1440);
  EXPECT_EQ(TCustomTime::EncoderHeures(24, 0).Valeur, 1.0);
  EXPECT_EQ(TCustomTime::MinutesEnDateTime(90).Valeur, 90.0 / 1440);
  // Only the time of day counts: the 45000 whole days are dropped and 615 minutes, 10h15, remain.
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TDateTime(45000.0 + 615.0 / 1440)), 615);
  EXPECT_EQ(
      TCustomTime::DifferenceDateTime(TDateTime(2.0 + 90.0 / 1440 + 20.0 / 86400), TDateTime(0)),
      2 * 1440 + 90);
  // One day is 86400000 ms and 1.5 seconds add 1500. The later date comes second here but first in
  // the call above, and both results are positive.
  EXPECT_EQ(TCustomTime::DifferenceDateTimeMS(TDateTime(0), TDateTime(1.0 + 1.5 / 86400)),
            86401500);
  EXPECT_EQ(TUtilitaireDateTime::DateTimeExecution(TDateTime(5.0)).Valeur, 5.0);
  // An infinite date stands for the present moment, while the finite one above comes back
  // unchanged. The clock's value cannot be known exactly, so only wide bounds are checked.
  const double LMaintenant =
      TUtilitaireDateTime::DateTimeExecution(TDateTime(std::numeric_limits<double>::infinity()))
          .Valeur;
  EXPECT_GT(LMaintenant, 45000.0);  // after 2023
  EXPECT_LT(LMaintenant, 100000.0);
}

}  // namespace
}  // namespace tessaron
