// The integer edit: which typed keys pass under which bounds, what beeps,
// the text-change rule for pastes and deletions, the undefined text, and the
// rewrite on focus loss.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvEditEntier.h"

namespace tessaron {
namespace {

// Counts the beeps instead of sounding them.
class TEditEntierBips : public TCvEditEntier {
 public:
  // Public so that a test can read it and set it back to 0 between cases.
  int FBips = 0;

 protected:
  void Bip() override { ++FBips; }
};

struct EditEntierEssai : ::testing::Test {
  // Declared before the edit because members are built in that order, and a widget needs the
  // application to exist first.
  QApplication& FApplication = essai::ApplicationQt();
  TEditEntierBips FEdit;
  // Sends the focus event straight to the edit, so no window has to be shown or activated.
  // sendEvent is synchronous: the rewrite is done when it returns.
  void PerdreFocus() {
    QFocusEvent e(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&FEdit, &e);
  }
};

// One row: the bounds, the starting text and caret, the keys typed, then the text and the number
// of beeps expected.
struct TCasToucheEntier {
  bool Negatif;
  int32_t Min, Max;
  const char16_t* Texte;  // start text, caret at its end unless Caret >= 0
  // -1 leaves the caret where setText puts it, at the end.
  int Caret;
  const char* Frappe;
  const char16_t* Attendu;
  int Bips;
};

// With bounds set, a key is refused when the text would grow longer than the bound of its sign.
// For -50 to 100, "-500" stops at "-50" with one beep, because the second 0 would make four
// characters against three.
TEST_F(EditEntierEssai, TouchesSelonLesBornes) {
  const TCasToucheEntier Cas[] = {
      {true, -50, 100, u"", -1, "-5", u"-5", 0},
      {true, -50, 100, u"", -1, "100", u"100", 0},
      {true, -50, 100, u"", -1, "1000", u"100", 1},     // longer than 100
      {true, -50, 100, u"", -1, "-500", u"-50", 1},     // longer than -50
      {true, 10, 20, u"", -1, "-1", u"1", 1},           // no minus with a minimum >= 0
      {true, 5, 5, u"", -1, "-123456", u"-123456", 0},  // equal bounds: none
      {false, 0, 0, u"", -1, "-7", u"7", 1},
      {true, 0, 0, u"-5", -1, "-", u"-5", 1},  // a second minus
      {true, 0, 0, u"5", -1, "-", u"5", 1},    // a minus after a digit
      {true, 0, 0, u"5", 0, "-", u"-5", 0},    // before the first digit
      {true, 0, 0, u"-5", 0, "1", u"-5", 1},   // a digit before the minus
      {true, 0, 0, u"", -1, "1a2 .3", u"123", 3},
      {true, -1000, 1000, u"99", -1, "9", u"999", 0},
      {true, -9, 1000, u"-", -1, "99", u"-9", 1},  // negative: the minimum's length
  };
  // One edit serves all the rows, so each row must set the bounds, text, caret and counter again.
  for (const auto& c : Cas) {
    SCOPED_TRACE(c.Frappe);
    FEdit.SetBornes(c.Negatif, c.Min, c.Max);
    FEdit.SetAutoriserVide(true);  // the empty start text stays empty
    FEdit.setText(VersQString(c.Texte));
    // Put back before typing, so the keys meet the rule that refuses an empty text.
    FEdit.SetAutoriserVide(false);
    if (c.Caret >= 0) FEdit.setCursorPosition(c.Caret);
    // Cleared after the text is set, so only the typed keys are counted.
    FEdit.FBips = 0;
    // Keys go in one at a time and a refused one does not stop the rest: in "1a2 .3" the letter,
    // the space and the point each beep, and 123 remains.
    QTest::keyClicks(&FEdit, QString::fromLatin1(c.Frappe));
    EXPECT_EQ(DepuisQString(FEdit.text()), c.Attendu);
    EXPECT_EQ(FEdit.FBips, c.Bips);
  }
}

TEST_F(EditEntierEssai, SelectionRemplaceeEtMoinsDansLaSelection) {
  FEdit.SetBornes(true, 0, 0);
  FEdit.setText(u"-12"_qs);
  FEdit.selectAll();
  QTest::keyClick(&FEdit, '-');  // the selection's minus goes away with it
  // A lone minus is accepted as the start of a number, without a beep, although it has no value
  // yet.
  EXPECT_EQ(FEdit.text(), u"-"_qs);
  EXPECT_EQ(FEdit.FBips, 0);
  QTest::keyClicks(&FEdit, u"42"_qs);
  EXPECT_EQ(FEdit.Valeur(), -42);
}

TEST_F(EditEntierEssai, CaracteresDeControleRefuses) {
  const QClipboard::Mode LMode = QClipboard::Clipboard;
  // The 9 is a witness: a copy or cut that got through would replace it with 12, and a paste would
  // bring it into the edit.
  QApplication::clipboard()->setText(u"9"_qs, LMode);
  FEdit.SetValeur(12);
  // With the whole text selected, a copy, cut or paste would have a visible effect.
  FEdit.selectAll();
  // Both paste shortcuts are in the list, and Ctrl+A is refused like the others.
  const std::pair<int, Qt::KeyboardModifiers> LTouches[] = {
      {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier},
      {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
      {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
      {Qt::Key_Tab, Qt::NoModifier},    {Qt::Key_A, Qt::ControlModifier}};
  for (const auto& [t, m] : LTouches) QTest::keyClick(&FEdit, Qt::Key(t), m);
  EXPECT_EQ(FEdit.FBips, int(std::size(LTouches)));
  EXPECT_EQ(FEdit.text(), u"12"_qs);
  EXPECT_EQ(QApplication::clipboard()->text(LMode), u"9"_qs) << "nothing copied or cut";
  // Moving the caret also drops the selection, so Backspace removes only the 2.
  FEdit.setCursorPosition(2);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  EXPECT_EQ(FEdit.text(), u"1"_qs);
  EXPECT_EQ(FEdit.Valeur(), 1);
  // Backspace is the control key that still works: the count has not moved since the eight
  // refusals.
  EXPECT_EQ(FEdit.FBips, int(std::size(LTouches)));
}

TEST_F(EditEntierEssai, CollerParMenuGardeLaValeur) {
  FEdit.SetValeur(12);
  FEdit.selectAll();
  QApplication::clipboard()->setText(u"12a"_qs);
  // paste() does not go through the key handler, so a bad text is caught only once it has changed,
  // and the previous value is then written back.
  FEdit.paste();
  EXPECT_EQ(FEdit.text(), u"12"_qs);
  EXPECT_EQ(FEdit.Valeur(), 12);
  QApplication::clipboard()->setText(u"-34"_qs);
  FEdit.selectAll();
  FEdit.paste();
  EXPECT_EQ(FEdit.Valeur(), -34);
  // Longer than the bounds allow: put back.
  FEdit.SetBornes(true, 0, 100);
  FEdit.selectAll();
  QApplication::clipboard()->setText(u"5000"_qs);
  FEdit.paste();
  // The text put back is -34 although the bounds are now 0 to 100: setting bounds leaves the
  // present text alone, and the return to the last value does not clamp it.
  EXPECT_EQ(FEdit.text(), u"-34"_qs);
}

TEST_F(EditEntierEssai, TexteVide) {
  // Counts every change notice, including those raised when the edit puts its own value back.
  int LChangements = 0;
  FEdit.OnChange = [&](QObject* s) {
    EXPECT_EQ(s, &FEdit);
    ++LChangements;
  };
  FEdit.SetValeur(57);
  FEdit.selectAll();
  // Deleting everything leaves an empty text, which is refused here, so 57 is written again.
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  EXPECT_EQ(FEdit.text(), u"57"_qs) << "the last value comes back";
  EXPECT_EQ(FEdit.Valeur(), 57);
  FEdit.setCursorPosition(2);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  // The first Backspace made 5 a valid value and the second emptied the text. What returns is
  // therefore 5, not the 57 set at the start.
  EXPECT_EQ(FEdit.text(), u"5"_qs) << "the value of the last valid text";
  EXPECT_GE(LChangements, 5) << "internal changes included";

  FEdit.SetAutoriserVide(true);
  FEdit.selectAll();
  QTest::keyClick(&FEdit, Qt::Key_Delete);
  EXPECT_EQ(FEdit.text(), u""_qs);
  EXPECT_EQ(FEdit.Valeur(), 0);
  // An empty text reads as 0, so EstVide is what tells it from a typed 0.
  EXPECT_TRUE(FEdit.EstVide());
  PerdreFocus();
  // Even when emptiness is allowed, it lasts only while the edit has the focus: losing it writes
  // the value, 0.
  EXPECT_EQ(FEdit.text(), u"0"_qs);
}

TEST_F(EditEntierEssai, PerteDuFocusRecrit) {
  // Equal bounds mean no limit, so the three characters of "007" may be typed.
  FEdit.SetBornes(true, 0, 0);
  FEdit.SetValeur(3);
  FEdit.selectAll();
  QTest::keyClicks(&FEdit, u"007"_qs);
  // Leading zeros stay during typing. Only the loss of focus rewrites the text from the value.
  EXPECT_EQ(FEdit.text(), u"007"_qs);
  PerdreFocus();
  EXPECT_EQ(FEdit.text(), u"7"_qs);
  FEdit.selectAll();
  QTest::keyClick(&FEdit, '-');
  EXPECT_EQ(FEdit.text(), u"-"_qs);
  // A lone minus does not replace the last valid value, so 7 is still there to be written back on
  // focus loss.
  EXPECT_EQ(FEdit.Valeur(), 7);
  PerdreFocus();
  EXPECT_EQ(FEdit.text(), u"7"_qs);
}

TEST_F(EditEntierEssai, TexteIndefini) {
  FEdit.SetValeur(8);
  FEdit.SetIndefini();
  EXPECT_EQ(FEdit.text(), u"XXX"_qs);
  // The undefined state reads as 0, so callers need EstIndefini to tell it from a real 0.
  EXPECT_EQ(FEdit.Valeur(), 0);
  EXPECT_TRUE(FEdit.EstIndefini());
  PerdreFocus();
  EXPECT_EQ(FEdit.text(), u"XXX"_qs) << "the undefined text stays";
  FEdit.SetIndefini(u"aucun");
  FEdit.setText(u"AUCUN"_qs);  // fails the text test: the value comes back
  // "AUCUN" differs from the undefined text only by its case and is still refused. The value under
  // the undefined text was 0, so 0 is written.
  EXPECT_EQ(FEdit.text(), u"0"_qs);
  FEdit.SetIndefini(u"xxx");
  EXPECT_TRUE(FEdit.EstIndefini());
  EXPECT_EQ(FEdit.TexteIndefini(), u"xxx");
}

TEST_F(EditEntierEssai, BornesEtAlignement) {
  EXPECT_TRUE(FEdit.alignment() & Qt::AlignRight);
  FEdit.SetBornes(true, -50, 100);
  EXPECT_TRUE(FEdit.AccepterNegatif());
  // Both bounds belong to the range: -50 and 100 are inside, -51 and 101 outside.
  for (auto [v, dedans] : {std::pair{-50, true}, {100, true}, {-51, false}, {101, false}}) {
    // SetValeur does not clamp. It takes a value outside the bounds, and EstDansBornes reports it.
    FEdit.SetValeur(v);
    EXPECT_EQ(FEdit.EstDansBornes(), dedans) << v;
  }
  FEdit.SetBornes(true, 7, 7);
  FEdit.SetValeur(-1000);
  // With equal bounds there is no range to leave, so even -1000 counts as inside.
  EXPECT_TRUE(FEdit.EstDansBornes());
  EXPECT_TRUE(FEdit.AccepterNegatif()) << "equal bounds keep the minus";
}

TEST_F(EditEntierEssai, ToucheSpecialesReclamees) {
  const std::pair<int, bool> LTouches[] = {
      {Qt::Key_Tab, true},    {Qt::Key_Return, true}, {Qt::Key_Enter, true},
      {Qt::Key_Escape, true}, {Qt::Key_Left, true},   {Qt::Key_Right, true},
      {Qt::Key_Up, true},     {Qt::Key_Down, true},   {Qt::Key_F5, false}};
  for (const auto& [t, reclamee] : LTouches) {
    // Qt sends this event before it tries shortcuts. A widget that accepts it gets the key as an
    // ordinary key press, so the key does not trigger a shortcut.
    QKeyEvent e(QEvent::ShortcutOverride, t, Qt::NoModifier);
    // A new event starts out accepted. Without this line F5 would look claimed even though the
    // edit does nothing with it.
    e.ignore();
    QApplication::sendEvent(&FEdit, &e);
    EXPECT_EQ(e.isAccepted(), reclamee) << t;
  }
}

}  // namespace
}  // namespace tessaron
