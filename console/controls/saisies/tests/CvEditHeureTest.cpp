// The time edit: digits typed over a shown time (the 23-hour rule, refused
// minutes), the mask with a letter separator, reading a blank hour digit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvEditHeure.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

struct EditHeureEssai : ::testing::Test {
  QApplication& FApplication = essai::ApplicationQt();
  TCvEditHeure FEdit;
  // Fixed here so the expected texts do not depend on the default separator.
  EditHeureEssai() { FEdit.SetSeparateur(u':'); }
};

// One row: the time shown, the caret's place, the key typed and the time expected.
struct TCasFrappeHeure {
  const char16_t* Texte;
  int Caret;
  char Touche;
  const char16_t* Attendu;
};

TEST_F(EditHeureEssai, ChiffresTapes) {
  // An hour that overflows from its first digit is brought down to 23: 9 over 12 would make 92,
  // and the minutes stay. An overflow from the second hour digit, or from the minutes, is refused
  // and the text stays.
  const TCasFrappeHeure Cas[] = {
      {u"12:30", 0, '9', u"23:30"},  // 92 h: 23
      {u"15:00", 0, '2', u"23:00"},  // 25 h: 23
      {u"12:00", 0, '2', u"22:00"}, {u"12:00", 0, '0', u"02:00"},
      {u"10:00", 3, '7', u"10:00"},                                // 70 minutes
      {u"10:00", 3, '5', u"10:50"}, {u"20:00", 1, '7', u"20:00"},  // 27 h, not at the start
      {u"20:00", 1, '3', u"23:00"}, {u"10:00", 4, '9', u"10:09"},
      {u"10:00", 0, 'a', u"10:00"},  // the mask refuses letters
  };
  for (const auto& c : Cas) {
    SCOPED_TRACE(testing::Message() << c.Caret << " " << c.Touche);
    FEdit.setText(VersQString(c.Texte));
    FEdit.setCursorPosition(c.Caret);
    QTest::keyClick(&FEdit, c.Touche);
    // displayText is compared because text() leaves out the blanks of an input mask.
    EXPECT_EQ(DepuisQString(FEdit.displayText()), c.Attendu);
  }
}

TEST_F(EditHeureEssai, FrappeAuDelaDuSeparateur) {
  FEdit.setText(u"00:00"_qs);
  FEdit.setCursorPosition(0);
  // 1 and 9 fill the hour and the caret steps over the separator by itself. The refused 7 does not
  // move it, so 0 and 5 fill the minutes.
  QTest::keyClicks(&FEdit, u"19705"_qs);  // 7 would make 79 minutes
  EXPECT_EQ(FEdit.displayText(), u"19:05"_qs);
}

TEST_F(EditHeureEssai, SelectionRameneeAUnCaractere) {
  FEdit.setText(u"12:30"_qs);
  FEdit.setSelection(0, 5);
  // The first character was already 1, so an unchanged text shows that the rest of the selection
  // survived.
  QTest::keyClick(&FEdit, '1');
  EXPECT_EQ(FEdit.displayText(), u"12:30"_qs) << "only the first character replaced";
}

TEST_F(EditHeureEssai, SeparateurLettre) {
  // In a Qt input mask the letter h has a meaning of its own, so the separator must be taken
  // literally.
  FEdit.SetSeparateur(u'h');
  // A time is a fraction of a day: 485 minutes out of 1440 give 08h05. Below, the .75 of 2.75
  // gives 18 hours.
  FEdit.SetHeure((8 * 60 + 5) / 1440.0);
  EXPECT_EQ(FEdit.displayText(), u"08h05"_qs);
  FEdit.SetHeure(2.75);  // the date part is ignored
  EXPECT_EQ(FEdit.displayText(), u"18h00"_qs);
  FEdit.setCursorPosition(3);
  QTest::keyClick(&FEdit, '4');
  EXPECT_EQ(FEdit.displayText(), u"18h40"_qs);
}

TEST_F(EditHeureEssai, HeureLueAvecUnChiffreBlanc) {
  FEdit.setText(u" 8:05"_qs);
  EXPECT_EQ(FEdit.displayText(), u" 8:05"_qs);
  // Started at -1, which no valid time gives, so an output left unset would show.
  int32_t h = -1, m = -1;
  FEdit.LireHeureMinute(h, m);
  EXPECT_EQ(h, 8);
  EXPECT_EQ(m, 5);
  // GetHeure reads the time and also rewrites the display: the blank becomes a 0, and an emptied
  // edit becomes 00:00.
  EXPECT_DOUBLE_EQ(FEdit.GetHeure(), 485 / 1440.0);
  EXPECT_EQ(FEdit.displayText(), u"08:05"_qs);
  FEdit.clear();
  EXPECT_DOUBLE_EQ(FEdit.GetHeure(), 0);
  EXPECT_EQ(FEdit.displayText(), u"00:00"_qs);
}

TEST_F(EditHeureEssai, TexteHorsMasque) {
  // Without the mask the edit takes letters, which is how an unreadable text gets in. Both readers
  // then throw.
  FEdit.setInputMask(QString());
  FEdit.setText(u"ab:cd"_qs);
  int32_t h, m;
  EXPECT_THROW(FEdit.LireHeureMinute(h, m), EConvertError);
  EXPECT_THROW(FEdit.GetHeure(), EConvertError);
}

// Hours run from 0 to 23 and minutes from 0 to 59, ends included.
TEST(EditHeure, HeuresValides) {
  EXPECT_TRUE(TCvEditHeure::EstHeureValide(0, 0));
  EXPECT_TRUE(TCvEditHeure::EstHeureValide(23, 59));
  EXPECT_FALSE(TCvEditHeure::EstHeureValide(24, 0));
  EXPECT_FALSE(TCvEditHeure::EstHeureValide(0, 60));
  EXPECT_FALSE(TCvEditHeure::EstHeureValide(-1, 0));
}

}  // namespace
}  // namespace tessaron
