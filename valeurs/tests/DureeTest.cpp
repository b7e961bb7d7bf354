// Durations: the tolerance of comparisons, whole units with their rounding,
// the minutes-to-hundredths grid and its inverse, and the per-resource table
// of durations by subject.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/noyau/Exceptions.h"
#include "valeurs/Duree.h"
#include "valeurs/tests/DureesEssai.h"

namespace tessaron {
namespace {

using essai::Minutes;
using essai::Secondes;

// Checks TypeDuree, a number of days held in a double, and the table that sums durations by
// resource and subject. Expected values are often built with Minutes and Secondes, so an EXPECT_EQ
// between two durations goes through the tolerant comparison and not through exact bits; where the
// stored number itself matters, a test reads FValeur. The tests keep no state between them and can
// run in any order.
const double KInfini = std::numeric_limits<double>::infinity();
const double KNan = std::numeric_limits<double>::quiet_NaN();

TEST(Duree, ComparaisonsSousTolerance) {
  EXPECT_EQ(TypeDuree(1.0), TypeDuree(1.0 + 1E-13));
  EXPECT_EQ(TypeDuree(0.0), TypeDuree(1E-13));
  EXPECT_NE(TypeDuree(0.0), TypeDuree(2E-12));
  // Relative above 1 day: 1E-12 of the smaller magnitude.
  EXPECT_EQ(TypeDuree(1E6), TypeDuree(1E6 + 5E-7));
  // At 1E6 days the tolerance is 1E6 * 1E-12 = 1E-6 day: the 5E-7 above falls within it, this 2E-6
  // does not.
  EXPECT_LT(TypeDuree(1E6), TypeDuree(1E6 + 2E-6));
  EXPECT_EQ(TypeDuree(1.0).ComparerAvec(2.0), -1);
  EXPECT_EQ(TypeDuree(2.0).ComparerAvec(TypeDuree(1.0)), 1);
  EXPECT_TRUE(0.5 < TypeDuree(1.0));
  // The right side is larger by 1E-13, but within the tolerance the two count as equal, so >=
  // holds.
  EXPECT_TRUE(TypeDuree(1.0) >= 1.0 + 1E-13);
  EXPECT_TRUE(Minutes(30) <= Minutes(30));
  // An infinity is itself, whatever the tolerance makes of its difference.
  EXPECT_EQ(TypeDuree(KInfini).ComparerAvec(KInfini), 0);
  EXPECT_EQ(TypeDuree(-KInfini).ComparerAvec(TypeDuree(KInfini)), -1);
  EXPECT_TRUE(TypeDuree(KInfini).EstInfinie());
  EXPECT_TRUE(TypeDuree(KNan).EstNAN());
  EXPECT_FALSE(TypeDuree(KNan).EstInfinie());
}

TEST(Duree, ComparerDureesSurLesMemesBits) {
  // NaN compares equal to itself here, unlike with the built-in double operators. A comparison
  // that put an element before itself would break the strict weak ordering std::sort requires.
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(KNan), TypeDuree(KNan)), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(1.0), TypeDuree(1.0 + 1E-13)), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(TypeDuree(1.0), TypeDuree(2.0)), -1);
  std::vector<TypeDuree> v = {Minutes(90), Minutes(-5), Minutes(0), Minutes(45)};
  std::sort(v.begin(), v.end(),
            [](TypeDuree a, TypeDuree b) { return TComparerDuree::ComparerDurees(a, b) < 0; });
  EXPECT_EQ(v, (std::vector<TypeDuree>{Minutes(-5), Minutes(0), Minutes(45), Minutes(90)}));
}

TEST(Duree, Arithmetique) {
  TypeDuree d = Minutes(30);
  d.Inc(Minutes(15));
  EXPECT_EQ(d, Minutes(45));
  d.Dec(Minutes(5));
  EXPECT_EQ(d, Minutes(40));
  EXPECT_EQ(-d, Minutes(-40));
  EXPECT_EQ(d + d, Minutes(80));
  EXPECT_EQ(d - Minutes(50), Minutes(-10));
  EXPECT_EQ(d * 1.5, Minutes(60));
  EXPECT_EQ(2.0 * d, Minutes(80));
  EXPECT_DOUBLE_EQ(Minutes(90) / Minutes(30), 3.0);
  EXPECT_EQ(Minutes(90) / 3.0, Minutes(30));
  EXPECT_DOUBLE_EQ((1.0 / TypeDuree(4.0)).FValeur, 0.25);
  EXPECT_EQ(static_cast<double>(TypeDuree(2.5)), 2.5);
  // Dates and durations both count in days: 720 minutes are 0.5, so 100.25 becomes 100.75.
  EXPECT_EQ((TDateTime(100.25) + Minutes(720)).Valeur, 100.75);
  EXPECT_EQ(DureeNulle, 0.0);
}

TEST(Duree, DivisionEntiere) {
  EXPECT_EQ(TypeDuree::Div(Minutes(100), Minutes(30)), 3);
  // The quotient is floored, not truncated: -100 / 30 is -3.33 and gives -4.
  EXPECT_EQ(TypeDuree::Div(Minutes(-100), Minutes(30)), -4);
  // 0.3 / 0.1 falls just below 3: the tolerance raises it.
  EXPECT_EQ(TypeDuree::Div(TypeDuree(0.3), TypeDuree(0.1)), 3);
  // A zero divisor gives the largest 32-bit integer instead of an exception, even for 0 / 0.
  EXPECT_EQ(TypeDuree::Div(Minutes(10), DureeNulle), 2147483647);
  EXPECT_EQ(TypeDuree::Div(DureeNulle, DureeNulle), 2147483647);
  EXPECT_EQ(TypeDuree::Div(TypeDuree(1E12), TypeDuree(1E-3)), 2147483647);
  // The bounds are symmetric: the low one is -2147483647, one above the smallest 32-bit integer,
  // so a result can be negated without overflow.
  EXPECT_EQ(TypeDuree::Div(TypeDuree(-1E12), TypeDuree(1E-3)), -2147483647);
}

TEST(Duree, UnitesArrondiesALaMoitieSuperieure) {
  struct Cas {
    TypeDuree Duree;
    int32_t Unites;
    int32_t Attendu;
  };
  // Unites is the number of units in a day: 1440 counts minutes, 2400 counts hundredths of an
  // hour. 61 minutes are 61 * 2400 / 1440 = 101.67, hence 102. A billion days exceeds 32 bits and
  // saturates.
  const Cas LCas[] = {
      {Secondes(90), 1440, 2},    // 1.5 rounds up
      {Secondes(-90), 1440, -1},  // -1.5 rounds up too
      {Secondes(30), 1440, 1},
      {Secondes(29), 1440, 0},
      {Secondes(150), 1440, 3},
      {Minutes(61), 2400, 102},
      {TypeDuree(1E9), 1440, 2147483647},
      {TypeDuree(-1E9), 1440, -2147483647},
  };
  for (const auto& c : LCas) EXPECT_EQ(TypeDuree::EnUnitesArrondies(c.Duree, c.Unites), c.Attendu);
  EXPECT_DOUBLE_EQ(TypeDuree::EnUnites(Minutes(90), 24), 1.5);
  EXPECT_EQ(TypeDuree::DepuisUnites(2400, 150), Minutes(90));
  EXPECT_EQ(TypeDuree::DepuisUnitesEntieres(1440, -45), Minutes(-45));
  // NaN has no integer to round to, so it throws, whereas the oversized durations above saturate.
  EXPECT_THROW(TypeDuree::EnUnitesArrondies(TypeDuree(KNan), 1440), EInvalidOp);
}

TEST(Duree, MinutesEnCentiemesEtRetour) {
  struct Cas {
    double MinutesAvant;
    double SecondesApres;
  };
  // A hundredth of an hour lasts 36 seconds. 1 minute is 1.67 hundredths, rounded to 2, thus 72
  // seconds; 2 minutes are 3.33, rounded to 3, thus 108. Quarter minutes land on multiples of 9
  // seconds, a quarter of a hundredth: 2.75 gives 171 = 19 * 9.
  const Cas LCas[] = {
      {45, 45 * 60}, {1, 72},    {2, 108},  {3, 180},   {-1, -72},
      {0, 0},        {61, 3672}, {0.25, 9}, {0.75, 27}, {2.75, 171},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.MinutesAvant);
    TypeDuree LCentiemes = TypeDuree::MinutesEnCentiemes(Minutes(c.MinutesAvant));
    EXPECT_EQ(LCentiemes, Secondes(c.SecondesApres));
    // The way back must undo the rounding: 108 seconds are 1.8 minutes by plain conversion, but
    // have to return as 2.
    EXPECT_EQ(TypeDuree::CentiemesEnMinutes(LCentiemes), Minutes(c.MinutesAvant));
  }
  EXPECT_EQ(TypeDuree::EnCentiemesDHeure(Minutes(1)), 2);
  EXPECT_EQ(TypeDuree::EnCentiemesDHeure(Minutes(2)), 3);
  EXPECT_EQ(TypeDuree::EnCentiemesDHeure(Minutes(61)), 102);
  EXPECT_EQ(TypeDuree::EnCentiemesDHeure(Minutes(90)), 150);
  // Two places of 55 minutes start 1.83 hours later; beyond the grid's
  // magnitude the duration is kept.
  EXPECT_EQ(Minutes(110).VersHeuresEtCentiemes(), TypeDuree(183 / 2400.0));
  // 372828 days are 2147489280 quarter minutes, past the signed 32-bit range.
  EXPECT_EQ(TypeDuree(372828.0).VersHeuresEtCentiemes().FValeur, 372828.0);
  // The map is increasing over a whole block.
  for (int q = 0; q < 24; ++q)
    EXPECT_LT(TypeDuree::MinutesEnCentiemes(TypeDuree(q / 5760.0)),
              TypeDuree::MinutesEnCentiemes(TypeDuree((q + 1) / 5760.0)));
  // Outside the grid, unchanged.
  EXPECT_TRUE(TypeDuree::MinutesEnCentiemes(TypeDuree(KNan)).EstNAN());
  EXPECT_EQ(TypeDuree::MinutesEnCentiemes(TypeDuree(400000.0)).FValeur, 400000.0);
  // In steps of 9 seconds, 9600 a day, -300000 days would need 2880000000 of them, also past 32
  // bits.
  EXPECT_EQ(TypeDuree::CentiemesEnMinutes(TypeDuree(-300000.0)).FValeur, -300000.0);
}

TEST(ListeMatiereDureeParRessource, CumulsEtMaximum) {
  TListeMatiereDureeParRessource l;
  l.AjouterUneMatiereAUneRessource(1, 10, Minutes(60));
  l.AjouterUneMatiereAUneRessource(1, 11, Minutes(90));
  // A second call for the same pair adds to the first: 60 + 45 = 105, which lifts subject 10 above
  // the 90 of subject 11.
  l.AjouterUneMatiereAUneRessource(1, 10, Minutes(45));
  l.AjouterUneMatiereAUneRessource(2, 10, DureeNulle);
  l.AjouterUneMatiereAUneRessource(2, 12, Minutes(-30));
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(1, 10), Minutes(105));
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(1, 99), DureeNulle);
  EXPECT_EQ(l.DureePourLaRessourceEtLaMatiere(7, 10), DureeNulle);
  EXPECT_EQ(l.DureePourLaRessource(1), Minutes(195));
  EXPECT_EQ(l.DureePourLaRessource(7), DureeNulle);
  EXPECT_EQ(l.MatiereMaxDureeDeRessource(1), 10u);
  // Resource 2 holds only a zero and a negative duration. Neither exceeds zero, so the answer is
  // 0, the same as for the unknown resource 7.
  EXPECT_EQ(l.MatiereMaxDureeDeRessource(2), 0u);
  EXPECT_EQ(l.MatiereMaxDureeDeRessource(7), 0u);
  auto r = l.NumerosRessource();
  // Sorting first keeps the test independent of the order in which the table gives its numbers.
  // Resource 2 is listed although its total is negative.
  std::sort(r.begin(), r.end());
  EXPECT_EQ(r, (std::vector<uint32_t>{1, 2}));
  auto m = l.NumerosMatieresDeRessource(1);
  std::sort(m.begin(), m.end());
  EXPECT_EQ(m, (std::vector<uint32_t>{10, 11}));
  EXPECT_TRUE(l.NumerosMatieresDeRessource(7).empty());
  l.Vider();
  EXPECT_TRUE(l.NumerosRessource().empty());
}

}  // namespace
}  // namespace tessaron
