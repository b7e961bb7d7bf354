// Calendar operations of the school year: weeks and days from the first day
// of week 1, the default first day of a school year, relative months and the
// weeks they cover, names of months and days, and dates out of range.
#include <gtest/gtest.h>

#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "valeurs/Calendrier.h"

namespace tessaron {
namespace calendrier_test {

using C = TMethodesCalendrier;

TDateTime Le(int32_t j, int32_t m, int32_t a) {
  return TDateTime(EncoderDate(a, m, j));
}

// The process's date settings, French, for one test.
class ParametresDateFrancais {
 public:
  ParametresDateFrancais() : FAvant(ParametresDate()) {
    ParametresDate() = ParametresDatePourLocale("fr_FR");
  }
  ~ParametresDateFrancais() { ParametresDate() = FAvant; }

 private:
  TParametresDate FAvant;
};

TEST(Calendrier, SemaineEtJourDepuisLePremierJour) {
  const TDateTime P = Le(2, 9, 2013);  // a Monday
  struct Cas {
    TDateTime Date;
    int32_t Semaine, Jour;
  };
  const Cas LCas[] = {
      {Le(2, 9, 2013), 1, 0},
      {Le(8, 9, 2013), 1, 6},
      {Le(9, 9, 2013), 2, 0},
      {Le(1, 9, 2013), 0, 6},
      {Le(26, 8, 2013), 0, 0},
      {Le(25, 8, 2013), -1, 6},
      {TDateTime(EncoderDate(2013, 9, 8) + 0.99), 1, 6},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Date.Valeur);
    int32_t s = -9, j = -9;
    C::DateEnSemaineEtJour(c.Date, P, s, j);
    EXPECT_EQ(s, c.Semaine);
    EXPECT_EQ(j, c.Jour);
    EXPECT_EQ(C::NumeroSemaine(c.Date, P), c.Semaine);
  }
  // Weekday 1 = Sunday: the Sunday of week 1 is the 8th.
  EXPECT_EQ(C::Date(1, 1, P), Le(8, 9, 2013));
  EXPECT_EQ(C::Date(1, 2, P), Le(2, 9, 2013));
  EXPECT_EQ(C::Date(3, 7, P), Le(21, 9, 2013));
}

TEST(Calendrier, JoursLesPlusProches) {
  // 4 September 2014 is a Thursday.
  EXPECT_EQ(C::LundiLePlusProche(Le(4, 9, 2014)), Le(1, 9, 2014));
  EXPECT_EQ(C::LundiLePlusProche(Le(5, 9, 2014)), Le(8, 9, 2014));
  EXPECT_EQ(C::LundiLePlusProche(TDateTime(EncoderDate(2014, 9, 1) + 0.5)), Le(1, 9, 2014));
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(Le(4, 9, 2014), 2), Le(1, 9, 2014));
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(Le(4, 9, 2014), 7), Le(6, 9, 2014));  // Saturday
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(Le(4, 9, 2014), 2), Le(7, 9, 2014));  // the Sunday
  // Wednesday of the week of Sunday 7 September 2014, at its time of day.
  EXPECT_EQ(
      C::DateDuJourDeLaMemeSemaineQueDate(3, TDateTime(EncoderDate(2014, 9, 7) + 0.25)).Valeur,
      EncoderDate(2014, 9, 3) + 0.25);
}

TEST(Calendrier, PremierJourAnneeScolaire) {
  for (double d = EncoderDate(2014, 8, 1); d <= EncoderDate(2015, 7, 31); d += 1)
    ASSERT_EQ(C::PremierJourAnneeScolaireParDefaut(TDateTime(d)), Le(1, 9, 2014)) << d;
  struct Cas {
    TDateTime Date, Premier;
  };
  const Cas LCas[] = {
      {Le(10, 10, 2016), Le(5, 9, 2016)},  // 1 September a Thursday
      {Le(1, 8, 2017), Le(4, 9, 2017)},    // a Friday
      {Le(1, 8, 2015), Le(31, 8, 2015)},   // a Tuesday
      {Le(1, 8, 2010), Le(30, 8, 2010)},   // a Wednesday
      {Le(1, 8, 2019), Le(2, 9, 2019)},    // a Sunday
  };
  for (const auto& c : LCas) EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(c.Date), c.Premier);
}

TEST(Calendrier, Textes) {
  ParametresDateFrancais LFrancais;
  // The calendar year of the date, not the school year.
  EXPECT_EQ(C::StrAnneeScolaire(Le(15, 3, 2014)), u"2014-2015");
  EXPECT_EQ(C::StrAnneeScolaire(Le(15, 10, 2013)), u"2013-2014");
  EXPECT_EQ(C::NumeroSemaineCalendaire(Le(2, 9, 2013)), 36);
  EXPECT_EQ(C::NumeroSemaineCalendaire(Le(1, 1, 2016)), 53);
  EXPECT_EQ(C::NumeroSemaineCalendaire(Le(31, 12, 2018)), 1);
  EXPECT_EQ(C::NumeroSemaineEnChaine(5, Le(2, 9, 2013), false), u"5");
  EXPECT_EQ(C::NumeroSemaineEnChaine(5, Le(2, 9, 2013), true), u"40");
  EXPECT_EQ(C::PlusXSemainesEnChaine(Le(2, 9, 2013), 2), u"16/09/2013");
  EXPECT_EQ(C::ChaineEnDate(u"16/09/2013"), Le(16, 9, 2013));
  EXPECT_EQ(C::ChaineEnDate(u"31/09/2013").Valeur, -1);
  EXPECT_EQ(C::ChaineEnDate(u"pas une date").Valeur, -1);

  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, true, false), u"février");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, true), u"Févr.");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, true, true), u"Août");
  EXPECT_THROW(C::StrNumeroMoisEnFrancais(13, true, false), ERangeError);
  EXPECT_EQ(C::JourDelphiToStr(1, true), u"dimanche");
  EXPECT_EQ(C::JourDelphiToStr(2, false), u"lun.");
  EXPECT_THROW(C::JourDelphiToStr(0, false), ERangeError);

  UString s = u"05 09 2013";
  C::ConvertirLeMoisEnFrancais(s, true, false);
  EXPECT_EQ(s, u"05 septembre 2013");
  for (const char16_t* LMauvais : {u"05 x9 2013", u"05", u"05 9"}) {
    s = LMauvais;
    EXPECT_THROW(C::ConvertirLeMoisEnFrancais(s, true, false), EConvertError) << VersUtf8(LMauvais);
    EXPECT_EQ(s, LMauvais);
  }
  s = u"05 13 2013";
  EXPECT_THROW(C::ConvertirLeMoisEnFrancais(s, true, false), ERangeError);
}

TEST(Calendrier, MoisRelatifs) {
  const TDateTime P = Le(2, 9, 2013);
  struct Cas {
    int32_t Rang;
    int32_t Annee, Mois, Premier, Dernier;
  };
  const Cas LCas[] = {
      {1, 2013, 9, 2, 30}, {2, 2013, 10, 1, 31}, {5, 2014, 1, 1, 31},
      {6, 2014, 2, 1, 28}, {13, 2014, 9, 1, 1},  {0, 2013, 8, 1, 31},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Rang);
    int32_t a, m, p, d;
    C::AnalyserMois(c.Rang, P, a, m, p, d);
    EXPECT_EQ(a, c.Annee);
    EXPECT_EQ(m, c.Mois);
    EXPECT_EQ(p, c.Premier);
    EXPECT_EQ(d, c.Dernier);
    EXPECT_EQ(C::GetNumeroMoisAbsolu(c.Rang, P), c.Mois);
    EXPECT_EQ(C::PremierJourDuMois(P, c.Rang, false), Le(1, c.Mois, c.Annee));
  }
  EXPECT_EQ(C::NumeroDuMoisDeRang(P, 5), 1);
  EXPECT_EQ(C::NumeroDuMoisDeRang(P, 4), 12);
  // 1 October 2013 was a Tuesday: its Monday is 30 September.
  EXPECT_EQ(C::PremierJourDuMois(P, 2, true), Le(30, 9, 2013));
  EXPECT_EQ(C::NombreJours(2016, 2), 29);
  EXPECT_THROW(C::NombreJours(2016, 0), ERangeError);
}

TEST(Calendrier, SemainesDesMois) {
  const TDateTime P = Le(2, 9, 2013);
  int32_t d, f;
  C::CalculerSemainesDuMoisNumero(1, P, d, f, true);
  EXPECT_EQ(d, 1);  // 1 September is before the first day
  EXPECT_EQ(f, 5);
  C::CalculerSemainesDuMoisNumero(2, P, d, f, true);
  EXPECT_EQ(d, 5);
  EXPECT_EQ(f, 9);
  // September a year later ends beyond week 52.
  C::CalculerSemainesDuMoisNumero(13, P, d, f, false);
  EXPECT_EQ(f, 57);
  for (int32_t LMois = 1; LMois <= 13; ++LMois) {
    C::CalculerSemainesDuMoisNumero(LMois, P, d, f, true);
    EXPECT_LE(f, 52) << LMois;
    EXPECT_GE(d, 1) << LMois;
  }

  struct Cas {
    int32_t Semaine;
    int32_t Debut, Fin, Mois, NumeroMois;
  };
  const Cas LCas[] = {
      // Week 5 (30 Sept - 6 Oct) has six days of October, which starts on a
      // Tuesday and ends on a Thursday.
      {5, 5, 9, 10, 2},
      // Week 1 is in September, whose 30th is a Monday: that last partial
      // week belongs to October.
      {1, 1, 4, 9, 1},
      // Week 52 (25-31 August 2014) is in August a year later, which starts
      // on a Friday: its first partial week belongs to July.
      {52, 49, 52, 8, 12},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Semaine);
    int32_t LMois, LNumeroMois;
    C::CalculerSemainesEtMoisPourLaSemaineNumero(c.Semaine, P, d, f, LMois, LNumeroMois);
    EXPECT_EQ(d, c.Debut);
    EXPECT_EQ(f, c.Fin);
    EXPECT_EQ(LMois, c.Mois);
    EXPECT_EQ(LNumeroMois, c.NumeroMois);
  }
}

TEST(Calendrier, DatesHorsLimites) {
  const TDateTime LMauvaises[] = {TDateTime(std::numeric_limits<double>::quiet_NaN()),
                                  TDateTime(1e300), TDateTime(-1e300),
                                  TDateTime(std::numeric_limits<double>::infinity())};
  for (TDateTime x : LMauvaises) {
    int32_t s, j;
    EXPECT_THROW(C::DateEnSemaineEtJour(x, Le(2, 9, 2013), s, j), ERangeError);
    EXPECT_THROW(C::DateEnSemaineEtJour(Le(2, 9, 2013), x, s, j), ERangeError);
    EXPECT_THROW(C::LundiLePlusProche(x), ERangeError);
    EXPECT_THROW(C::PremierJourAnneeScolaireParDefaut(x), ERangeError);
    EXPECT_THROW(C::StrAnneeScolaire(x), ERangeError);
    EXPECT_THROW(C::NumeroSemaineCalendaire(x), ERangeError);
  }
  // Results that would leave years 1..9999.
  EXPECT_THROW(C::Date(INT32_MAX, 1, Le(2, 9, 2013)), ERangeError);
  EXPECT_THROW(C::PlusXSemainesEnChaine(Le(1, 1, 9999), 60), ERangeError);
  EXPECT_THROW(C::PremierJourDuMois(Le(1, 1, 9999), 13, false), ERangeError);
  EXPECT_THROW(C::PremierJourAnneeScolaireParDefaut(Le(1, 3, 1)), ERangeError);
  int32_t d, f, m, n;
  EXPECT_THROW(C::CalculerSemainesEtMoisPourLaSemaineNumero(INT32_MIN, Le(2, 9, 2013), d, f, m, n),
               ERangeError);
}

}  // namespace calendrier_test
}  // namespace tessaron
