// The holidays table: the holiday containing a date, the unique first and
// last days, the holidays meeting a period and their merged intervals.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/model/timetable/tests/BaseGrilleEtablissementsEssai.h"

namespace tessaron {

namespace table_sco_jour_ferie_test {

using namespace base_grille_etablissements_essai;

// Builds dates in one fixed year for tests that create holidays through Ferie and query them by
// date, by bound or by period. A holiday covers its first and last days, and a lookup that finds
// nothing answers 0. Rows are identified by the numbers Ferie returns, which follow creation and
// not the calendar.
TDateTime Jour(int32_t AMois, int32_t AJour) {
  return EncoderDate(2026, AMois, AJour);
}

class JourFerieTest : public ::testing::Test {
 protected:
  uint32_t Ferie(TDateTime ADebut, TDateTime AFin, UStringView ALibelle) {
    TypeJourFerie r;
    JoursFeries->InitialiserArticle(&r);
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.Libelle = UString(ALibelle);
    return JoursFeries->CreerArticle(r);
  }

  TBaseGrilleEtablissementsEssaiPossedee Base;
  TXiJourFerie* JoursFeries = Base->JoursFeries;
};

TEST_F(JourFerieTest, LeJourFerieContenantUneDate) {
  const uint32_t LToussaint = Ferie(Jour(11, 1), Jour(11, 1), u"Toussaint");
  const uint32_t LPont = Ferie(Jour(5, 14), Jour(5, 17), u"Ascension");
  struct TCas {
    TDateTime Date;
    uint32_t Attendu;
  };
  // Both bounds belong to the holiday, and a time of day does not matter: 15 May at 18:00 is still
  // inside 14 to 17 May.
  const TCas LCas[] = {
      {Jour(5, 13), 0},     {Jour(5, 14), LPont}, {Jour(5, 15) + 0.75, LPont},
      {Jour(5, 17), LPont}, {Jour(5, 18), 0},     {Jour(11, 1), LToussaint},
      {Jour(10, 31), 0},    {Jour(11, 2), 0},     {Jour(12, 25), 0},
  };
  for (const TCas& c : LCas) {
    EXPECT_EQ(JoursFeries->JourFerieContenant(c.Date), c.Attendu)
        << VersUtf8(FormaterDate(u"dd/mm", c.Date));
    EXPECT_EQ(JoursFeries->EstFerie(c.Date), c.Attendu != 0);
  }
  EXPECT_EQ(JoursFeries->ChercherParDateDebut(Jour(5, 14)), LPont);
  EXPECT_EQ(JoursFeries->ChercherParDateFin(Jour(5, 17)), LPont);
  // 14 May starts a holiday but ends none, so the search by last day does not find it.
  EXPECT_EQ(JoursFeries->ChercherParDateFin(Jour(5, 14)), 0u);
}

TEST_F(JourFerieTest, DeuxJoursFeriesNePartagentNiDebutNiFin) {
  Ferie(Jour(5, 14), Jour(5, 17), u"Ascension");
  // The first attempt shares only the first day and the second only the last day, so each key
  // refuses a row by itself. Neither leaves a row behind.
  EXPECT_THROW(Ferie(Jour(5, 14), Jour(5, 14), u"Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(Ferie(Jour(5, 16), Jour(5, 17), u"Autre"), EExceptionCreationImpossible);
  EXPECT_EQ(JoursFeries->NbArticles(), 1);
}

TEST_F(JourFerieTest, LesJoursFeriesDUnePeriodeEtLeursIntervalles) {
  const uint32_t a = Ferie(Jour(12, 20), Jour(12, 31), u"Noël");
  const uint32_t b = Ferie(Jour(5, 1), Jour(5, 1), u"Travail");
  const uint32_t c = Ferie(Jour(5, 2), Jour(5, 3), u"Pont");
  const uint32_t d = Ferie(Jour(5, 8), Jour(5, 8), u"Victoire");
  std::vector<uint32_t> l;
  // Bounds included; by increasing number, whatever the dates.
  JoursFeries->ListerJoursFeriesChevauchant(l, Jour(5, 1), Jour(5, 8));
  EXPECT_EQ(l, (std::vector<uint32_t>{b, c, d}));
  // The bounds are touched from both sides: c ends on 3 May and a starts on 20 December, so both
  // count, while b is already over.
  JoursFeries->ListerJoursFeriesChevauchant(l, Jour(5, 3), Jour(12, 20));
  EXPECT_EQ(l, (std::vector<uint32_t>{a, c, d}));
  JoursFeries->ListerJoursFeriesChevauchant(l, Jour(6, 1), Jour(6, 30));
  EXPECT_TRUE(l.empty());
  // Touching days merge, a missing number is left out.
  TIntervalDatetimeDynArray i;
  // The numbers are given out of date order, yet the intervals come back sorted.
  JoursFeries->IntervallesDesJoursFeries({d, c, 999, b}, i);
  ASSERT_EQ(i.size(), 2u);
  EXPECT_EQ(i[0], CreerIntervalDateTime(Jour(5, 1), Jour(5, 3)));
  EXPECT_EQ(i[1], CreerIntervalDateTime(Jour(5, 8), Jour(5, 8)));
  // The output still holds two intervals, so this also shows that it is cleared.
  JoursFeries->IntervallesDesJoursFeries({}, i);
  EXPECT_TRUE(i.empty());
}

}  // namespace table_sco_jour_ferie_test

}  // namespace tessaron
