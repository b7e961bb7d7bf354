// The month calendar, its pop-up and the date edit on the offscreen
// platform, with a fixed wall clock and the French locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
#include <QSpinBox>
#include <QTest>
#include <chrono>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvbsCalendar.h"
#include "console/controls/saisies/CvbsSkinBoxCtrlsEx.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {
namespace {

// Day numbers are consecutive, so tests can add days directly, as in "+ 41" for the last cell of
// the grid.
int32_t JourCalQt(int32_t A, int32_t M, int32_t J) {
  return JourDepuisCivil(A, M, J);
}

// 20 July 2013 at noon, local time.
class HorlogeCalendrierFixe : public IHorlogeMurale {
 public:
  TInstantMural Maintenant() override {
    // tm_year counts from 1900 and tm_mon from 0, so 113 and 6 mean July 2013. With tm_isdst at
    // -1, mktime works out summer time by itself, and the hour stays noon in any local zone.
    std::tm T{};
    T.tm_year = 113;
    T.tm_mon = 6;
    T.tm_mday = 20;
    T.tm_hour = 12;
    T.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&T));
  }
};

// FLocaleAvant copies the default locale before the constructor body changes it, and the
// destructor puts it back so other tests are not affected. The clock is declared before the
// substitution that refers to it, so it is destroyed after it.
struct CalendrierEssai : ::testing::Test {
  QApplication& FApplication = essai::ApplicationQt();
  QLocale FLocaleAvant;
  HorlogeCalendrierFixe FHorloge;
  TSubstitutionHorlogeMurale FSubstitution{FHorloge};
  CalendrierEssai() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
  ~CalendrierEssai() override { QLocale::setDefault(FLocaleAvant); }
};

// Clicks the middle of a day's cell, which must be in the grid shown. The assertion leaves only
// this helper, so the calling test goes on after a failure.
void CliquerJour(TCvbsSkinMonthCalendar& ACalendrier, int32_t AJour) {
  const std::optional<QPoint> Centre = ACalendrier.CentreCellule(AJour);
  ASSERT_TRUE(Centre.has_value());
  QTest::mouseClick(&ACalendrier, Qt::LeftButton, Qt::NoModifier, *Centre);
}

// The grid holds 42 cells, six weeks of seven days. For July 2013 it runs from 1 July to 1 July +
// 41, which is 11 August.
TEST_F(CalendrierEssai, CreationSurAujourdhui) {
  TCvbsSkinMonthCalendar Cal;
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2013, 7, 20));
  EXPECT_EQ(Cal.size(), QSize(200, 150));
  EXPECT_EQ(Cal.FirstDayOfWeek(), Mon);
  EXPECT_EQ(Cal.ListeMois().count(), 12);
  EXPECT_EQ(Cal.ListeMois().currentIndex(), 6);
  EXPECT_EQ(Cal.ListeMois().itemText(6), QStringLiteral("juillet"));
  EXPECT_EQ(Cal.SpinAnnee().value(), 2013);
  // July 2013 starts on a Monday: in the first cell.
  EXPECT_EQ(Cal.PremiereCellule(), JourCalQt(2013, 7, 1));
  EXPECT_EQ(Cal.DateSousPointeur(*Cal.CentreCellule(JourCalQt(2013, 7, 1))), JourCalQt(2013, 7, 1));
  EXPECT_EQ(Cal.DateSousPointeur(*Cal.CentreCellule(JourCalQt(2013, 7, 1) + 41)),
            JourCalQt(2013, 7, 1) + 41);
  EXPECT_FALSE(Cal.DateSousPointeur(QPoint(100, 10)).has_value());  // the header
}

// 14 July 2013 is a Sunday, forbidden by its weekday, and 10 July is forbidden by its date. Both
// clicks leave the date alone and raise no event.
TEST_F(CalendrierEssai, ClicSurJourInterditSansEffet) {
  TCvbsSkinMonthCalendar Cal;
  Cal.InterdireJour(Sun);
  Cal.InterdireDate(TDateTime(JourCalQt(2013, 7, 10)));
  int Clics = 0;
  Cal.OnNumberClick = [&](TCvbsSkinMonthCalendar&) { ++Clics; };
  Cal.show();
  for (int32_t Interdit : {JourCalQt(2013, 7, 14), JourCalQt(2013, 7, 10)}) {
    CliquerJour(Cal, Interdit);
    EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2013, 7, 20));
  }
  EXPECT_EQ(Clics, 0);
  CliquerJour(Cal, JourCalQt(2013, 7, 11));
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2013, 7, 11));
  EXPECT_EQ(Clics, 1);
  // A day of the next month shown in the grid moves the month list too.
  CliquerJour(Cal, JourCalQt(2013, 8, 2));
  EXPECT_EQ(Cal.ListeMois().currentIndex(), 7);
}

// Bounds move the current date as well as limiting later ones. A minimum of 3 February 2014 pulls
// the date forward from July 2013 and shortens the month list for that year, so index 0 is now
// February.
TEST_F(CalendrierEssai, DateMinEtMaxDeplacentLaDate) {
  TCvbsSkinMonthCalendar Cal;
  Cal.SetDateMin(TDateTime(JourCalQt(2014, 2, 3)));
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2014, 2, 3));
  EXPECT_EQ(Cal.SpinAnnee().minimum(), 2014);
  EXPECT_EQ(Cal.ListeMois().count(), 11);  // February to December
  EXPECT_EQ(Cal.ListeMois().currentIndex(), 0);
  // 31 January 2014 plus 400 days is 7 March 2015: 365 days lead to 31 January 2015, and 35 more
  // cross the 28 days of February. The date asked for in 2016 is brought back to it.
  Cal.SetDateMax(TDateTime(JourCalQt(2014, 1, 31) + 400));
  Cal.SetDate(TDateTime(JourCalQt(2016, 1, 1)));
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2015, 3, 7));
  EXPECT_EQ(Cal.SpinAnnee().maximum(), 2015);
}

// In this mode each entry names its year, so the list alone can reach every month between the
// bounds and the year box is hidden.
TEST_F(CalendrierEssai, ModeMinMaxListeLesMoisEtCacheLeSpin) {
  TCvbsSkinMonthCalendar Cal;
  Cal.show();
  // The minimum also moves the date to 15 October 2013, which is where the day 15 kept at the end
  // comes from.
  Cal.SetDateMin(TDateTime(JourCalQt(2013, 10, 15)));
  Cal.SetDateMax(TDateTime(JourCalQt(2014, 3, 10)));
  Cal.SetModeAffichageMois(MAM_TousEntreMinEtMax);
  QStringList Textes;
  for (int I = 0; I < Cal.ListeMois().count(); ++I) Textes << Cal.ListeMois().itemText(I);
  EXPECT_EQ(Textes, (QStringList{"octobre 2013", "novembre 2013", "décembre 2013", "janvier 2014",
                                 "février 2014", "mars 2014"}));
  EXPECT_TRUE(Cal.SpinAnnee().isHidden());
  EXPECT_EQ(Cal.ListeMois().width(), 150);
  // Picking a month in another year moves the date there, day kept.
  Cal.ListeMois().setCurrentIndex(4);
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2014, 2, 15));
}

// Changing the year keeps the day and month when they exist. 2017 has no 29 February, so the date
// falls back to the 28th.
TEST_F(CalendrierEssai, SpinAnnee) {
  TCvbsSkinMonthCalendar Cal;
  Cal.SetDate(TDateTime(JourCalQt(2016, 2, 29)));
  Cal.SpinAnnee().setValue(1700);  // ignored
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2016, 2, 29));
  Cal.SpinAnnee().setValue(2017);
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2017, 2, 28));
}

// Keeps the range it was given and marks the fourth day of the grid with the default style, so a
// test can check both what is asked and what is stored.
class PersonnalisationEssai : public IPersonnalisationCalendrier {
 public:
  TDateTime Premiere, Derniere;
  void RemplirDatesMarquees(TDatesMarquees& ADates, const TypeStyleDateMarquees& AStyleDefaut,
                            TDateTime APremiere, TDateTime ADerniere) override {
    Premiere = APremiere;
    Derniere = ADerniere;
    ADates[JourEntier(APremiere) + 3] = AStyleDefaut;
  }
};

// October 2013 starts on a Tuesday, so with weeks starting on Monday the range given is 30
// September to 10 November, the whole grid and not just the month.
TEST_F(CalendrierEssai, DatesMarqueesRempliesSurLaGrille) {
  TCvbsSkinMonthCalendar Cal;
  EXPECT_TRUE(Cal.DatesMarquees().empty());
  auto Perso = std::make_shared<PersonnalisationEssai>();
  Cal.SetPersonnalisation(Perso);
  Cal.SetDate(TDateTime(JourCalQt(2013, 10, 15)));
  EXPECT_EQ(JourEntier(Perso->Premiere), JourCalQt(2013, 9, 30));
  EXPECT_EQ(JourEntier(Perso->Derniere), JourCalQt(2013, 9, 30) + 41);
  // A single entry, for 3 October: no mark from an earlier grid is left.
  ASSERT_EQ(Cal.DatesMarquees().size(), 1u);
  EXPECT_EQ(Cal.DatesMarquees().begin()->second.LargeurBordure, 1);
  Cal.show();
  EXPECT_FALSE(Cal.grab().isNull());
}

// The cell runs from (34, 43), that is 50 - 16 and 50 - 7. At a width of 20 it ends at x = 53,
// which is why the point at x = 60 is then outside the loop.
TEST(CalendrierBoucle, BorneeParLaCellule) {
  const QRegion Selection = BoucleCalendrier(50, 50, 40, 20, true);
  const QRegion Aujourdhui = BoucleCalendrier(50, 50, 40, 20, false);
  EXPECT_TRUE(Selection.contains(QPoint(52, 44)));
  // The loops differ in their top-left strokes.
  EXPECT_TRUE(Selection.contains(QPoint(44, 45)));
  EXPECT_FALSE(Aujourdhui.contains(QPoint(44, 45)));
  EXPECT_TRUE(Aujourdhui.contains(QPoint(40, 44)));
  EXPECT_FALSE(Selection.contains(QPoint(40, 44)));
  // Bounded to (a - 16, b - 7) and the cell size.
  EXPECT_FALSE(BoucleCalendrier(50, 50, 20, 20, true).contains(QPoint(60, 47)));
  // QRect::bottom() is the last row inside the rectangle, hence the - 1: 20 rows from 43 end at
  // 62.
  EXPECT_LE(Selection.boundingRect().bottom(), 50 - 7 + 20 - 1);
}

// A partly typed date is accepted as long as it can still become an allowed one, blanks standing
// for digits not yet typed. A 3 may begin the 30th, but no day begins with 4 and no month is 13.
// Forbidden days and the minimum apply to complete dates.
TEST_F(CalendrierEssai, EditDateTexteTape) {
  TCvbsSkinDateEdit Edit;
  Edit.SetMinDate(TDateTime(JourCalQt(2013, 1, 1)));
  Edit.InterdireJour(Sun);
  Edit.InterdireDate(TDateTime(JourCalQt(2013, 5, 1)));
  struct {
    const char* Texte;
    bool Accepte;
  } const Cas[] = {
      {"3 /  /    ", true},  {"4 /  /    ", false}, {"  /13/    ", false},
      {"15/10/2013", true},  {"13/10/2013", false},  // a Sunday
      {"01/05/2013", false},                         // listed
      {"15/10/2012", false},                         // before the minimum
      {"15/1 /2   ", true},
  };
  for (const auto& C : Cas) {
    EXPECT_EQ(Edit.TexteAcceptable(QString::fromUtf8(C.Texte)), C.Accepte) << C.Texte;
  }
  Edit.show();
  Edit.setFocus();
  Edit.setCursorPosition(0);
  // The refused 4 leaves the caret where it was, so the eight digits typed next fill the date from
  // its start and step over the slashes.
  QTest::keyClicks(&Edit, QStringLiteral("4"));
  EXPECT_FALSE(Edit.text().startsWith(QLatin1Char('4')));
  QTest::keyClicks(&Edit, QStringLiteral("15102013"));
  EXPECT_EQ(Edit.text(), QStringLiteral("15/10/2013"));
  EXPECT_EQ(JourEntier(Edit.Date()), JourCalQt(2013, 10, 15));
}

// The days forbidden on the edit also hold in its calendar. A click on Saturday 19 October leaves
// the pop-up open and the date unchanged, while an allowed day closes it and is written in the
// edit.
TEST_F(CalendrierEssai, EditDateDerouleLeCalendrier) {
  TCvbsSkinDateEdit Edit;
  Edit.InterdireJour(Sat);
  Edit.SetDate(TDateTime(JourCalQt(2013, 10, 15)));
  Edit.show();
  Edit.DeroulerCalendrier();
  TCvbsSkinPopupMonthCalendar& Cal = Edit.Calendrier();
  ASSERT_TRUE(Cal.isVisible());
  EXPECT_TRUE(Cal.windowFlags().testFlag(Qt::Popup));
  EXPECT_EQ(JourEntier(Cal.Date()), JourCalQt(2013, 10, 15));
  CliquerJour(Cal, JourCalQt(2013, 10, 19));  // a Saturday: nothing
  EXPECT_TRUE(Cal.isVisible());
  CliquerJour(Cal, JourCalQt(2013, 10, 22));
  EXPECT_FALSE(Cal.isVisible());
  EXPECT_EQ(Edit.text(), QStringLiteral("22/10/2013"));
}

}  // namespace
}  // namespace tessaron
