// The calendar's date rules: serial days, forbidden dates, the listed
// months, the grid's first cell and the typed-date check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/controls/modeles/CalendrierRegles.h"

namespace tessaron {
namespace {

int32_t JourCal(int32_t A, int32_t M, int32_t J) {
  return JourDepuisCivil(A, M, J);
}

TEST(CalendrierRegles, JoursSerieEtSemaine) {
  EXPECT_EQ(JourCal(1899, 12, 30), 0);
  EXPECT_EQ(JourCal(2000, 1, 1), 36526);
  EXPECT_EQ(CivilDepuisJour(JourCal(2016, 2, 29)), (TJourCivil{2016, 2, 29}));
  EXPECT_EQ(JourDeSemaine(JourCal(2013, 10, 15)), Tue);
  EXPECT_EQ(JourDeSemaine(JourCal(1899, 12, 29)), Fri);  // negative serials
  EXPECT_EQ(JourEntier(TDateTime(41562.75)), 41562);
}

TEST(CalendrierRegles, DeplacerMoisGardeLeJourOuLeDernier) {
  EXPECT_EQ(DeplacerMois(JourCal(2013, 1, 31), 0, 1), JourCal(2013, 2, 28));
  EXPECT_EQ(DeplacerMois(JourCal(2016, 2, 29), 1, 0), JourCal(2017, 2, 28));
  EXPECT_EQ(DeplacerMois(JourCal(2013, 3, 15), -1, -3), JourCal(2011, 12, 15));
}

TEST(CalendrierRegles, PremiereCelluleEtSemaineDeDebut) {
  // July 2013 starts on a Monday: first cell with Monday weeks, a whole week
  // earlier never.
  EXPECT_EQ(PremiereCellule(JourCal(2013, 7, 20), Mon), JourCal(2013, 7, 1));
  EXPECT_EQ(PremiereCellule(JourCal(2013, 7, 20), Sun), JourCal(2013, 6, 30));
  EXPECT_EQ(PremiereCellule(JourCal(2013, 10, 15), Mon), JourCal(2013, 9, 30));
}

TEST(CalendrierRegles, DatesInterdites) {
  TReglesCalendrier R;
  R.DateMin = JourCal(2013, 1, 10);
  R.DateMax = JourCal(2013, 12, 20);
  R.InterdireJour(Sun);
  R.InterdireJour(9);  // ignored
  R.InterdireDate(TDateTime(JourCal(2013, 5, 1) + 0.6));
  R.InterdirePeriode(TDateTime(JourCal(2013, 8, 14) + 0.5), TDateTime(JourCal(2013, 8, 16) + 0.2));
  struct {
    int32_t Jour;
    bool Interdite;
  } const Cas[] = {
      {JourCal(2013, 1, 9), true},  {JourCal(2013, 1, 10), false}, {JourCal(2013, 12, 21), true},
      {JourCal(2013, 1, 13), true},  // a Sunday
      {JourCal(2013, 5, 1), true},  {JourCal(2013, 5, 2), false},  {JourCal(2013, 8, 14), true},
      {JourCal(2013, 8, 16), true}, {JourCal(2013, 8, 17), false},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(R.EstDateInterdite(TDateTime(C.Jour)), C.Interdite) << C.Jour;
  }
  EXPECT_EQ(R.JoursInterdits, 1);
  EXPECT_EQ(R.Borner(JourCal(2012, 6, 1)), R.DateMin);
  EXPECT_EQ(R.Borner(JourCal(2014, 6, 1)), R.DateMax);
}

TEST(CalendrierRegles, MoisListesSelonLeMode) {
  TReglesCalendrier R;
  R.DateMin = JourCal(2013, 10, 15);
  R.DateMax = JourCal(2014, 3, 10);
  const std::vector<int32_t> MinMax = R.MoisListes(JourCal(2013, 11, 2), MAM_TousEntreMinEtMax);
  ASSERT_EQ(MinMax.size(), 6u);
  EXPECT_EQ(MinMax.front(), JourCal(2013, 10, 1));
  EXPECT_EQ(MinMax.back(), JourCal(2014, 3, 1));
  // Calendar year: bounded by the bound that falls in the shown year.
  EXPECT_EQ(R.MoisListes(JourCal(2013, 11, 2), MAM_AnneeCivile).size(), 3u);
  EXPECT_EQ(R.MoisListes(JourCal(2014, 1, 2), MAM_AnneeCivile).size(), 3u);
  R.DateMax = 0;  // min-max mode needs both bounds
  EXPECT_EQ(R.MoisListes(JourCal(2014, 1, 2), MAM_TousEntreMinEtMax).size(), 12u);

  const std::vector<int32_t> Mois{JourCal(2013, 10, 1), JourCal(2013, 11, 1), JourCal(2013, 12, 1)};
  EXPECT_EQ(IndiceMoisSelectionne(Mois, JourCal(2013, 11, 30)), 1);
  EXPECT_EQ(IndiceMoisSelectionne(Mois, JourCal(2014, 2, 1)), 2);
  EXPECT_EQ(IndiceMoisSelectionne(Mois, JourCal(2013, 2, 1)), 0);
  EXPECT_EQ(IndiceMoisSelectionne({}, JourCal(2013, 2, 1)), -1);
}

TEST(CalendrierRegles, TexteDateFrancais) {
  const int32_t Interdit = JourCal(2013, 5, 1);
  const auto EstInterdite = [&](int32_t J) { return J == Interdit; };
  struct {
    const char* Texte;
    bool Accepte;
  } const Cas[] = {
      {"3 /  /    ", true},   // a day may start with 3
      {"4 /  /    ", false},  // not with 4
      {"  /1 /    ", true},  {"  /2 /    ", false},  {"  /13/    ", false},  // no thirteenth month
      {"  /  /0   ", false}, {"12/05/20  ", true},   {"15/10/2013", true},
      {"31/02/2013", false},  // no such date
      {"01/05/2013", false},  // forbidden
      {"00/05/2013", false}, {"15/10/2013/", false}, {"ab/10/2013", false},
      {"15-10-2013", false},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(TexteDateAcceptable(C.Texte, "31/12/9999", "/", EstInterdite), C.Accepte) << C.Texte;
  }
  // Month first, two-digit year.
  EXPECT_TRUE(TexteDateAcceptable("12/31/99", "12/31/99", "/", nullptr));
  EXPECT_FALSE(TexteDateAcceptable("12/31/100", "12/31/99", "/", nullptr));
  // A month in letters: the reference is not all digits, so neither may the text be.
  EXPECT_FALSE(TexteDateAcceptable("15.10.2013", "31. Dez. 9999", ".", nullptr));
}

}  // namespace
}  // namespace tessaron
