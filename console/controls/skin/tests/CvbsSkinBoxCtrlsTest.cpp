// The skinned input controls: the combo box's list width and silent
// operations, the edit's caret on focus loss and its context menu, the
// numeric edit's separator and bound correction.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/modeles/ControlesSkinRegles.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"

namespace tessaron {
namespace {

// Counts a combo box's OnChange and OnClick.
struct ComboCompte : ::testing::Test {
  ComboCompte() {
    // Both handlers stay attached for the whole test, so a silent operation has to suspend them
    // and put them back itself. OnChange also checks that the sender is the combo.
    FCombo.OnChange = [this](QObject* s) {
      ++FChange;
      EXPECT_EQ(s, &FCombo);
    };
    FCombo.OnClick = [this](QObject*) { ++FClic; };
  }
  // Declared before FCombo because members are built in declaration order and a Qt widget needs
  // the QApplication to exist first.
  QApplication& FApplication = essai::ApplicationQt();
  TCvbsSkinComboBox FCombo;
  int FChange = 0;
  int FClic = 0;
};

// A text of 'W's that measures at least APixels in the combo's list font.
QString TexteDeLargeur(const TCvbsSkinComboBox& ACombo, int APixels) {
  // Measured in the list's font, not the combo's, because the expected widths below come from the
  // list. The result can overshoot APixels by up to one 'W'.
  const QFontMetrics m(ACombo.ListeDeroulante()->font());
  QString t;
  while (m.horizontalAdvance(t) < APixels) t += u'W';
  return t;
}

TEST_F(ComboCompte, LaListeDeroulanteSuitLePlusLongElement) {
  FCombo.resize(100, 17);
  // At least 400 + 20 would be wanted, but the combo is 100 wide, so the cap of 3 x 100 applies.
  FCombo.addItem(TexteDeLargeur(FCombo, 400));
  FCombo.addItem(u"court"_qs);
  FCombo.showPopup();
  EXPECT_EQ(FCombo.ListBoxWidth(), 300) << "three times the combo at most";
  EXPECT_EQ(FCombo.ListeDeroulante()->width(), 300);
  FCombo.hidePopup();

  // Wider than its longest item + 20: its own width.
  FCombo.clear();
  FCombo.addItem(TexteDeLargeur(FCombo, 60));
  FCombo.showPopup();
  // 0 means that no special width is set, and the list then falls back to the combo's 100. The
  // text needs only about 60 + 20.
  EXPECT_EQ(FCombo.ListBoxWidth(), 0);
  EXPECT_EQ(FCombo.ListeDeroulante()->width(), 100);
  FCombo.hidePopup();

  // More items than rows shown: the bar's width is added.
  FCombo.clear();
  // About 150 + 20 plus the bar stays under the cap of 300, so the sum can be checked exactly.
  // Twelve items against eight rows bring the bar in.
  const QString LMoyen = TexteDeLargeur(FCombo, 150);
  for (int i = 0; i < 12; ++i) FCombo.addItem(LMoyen);
  FCombo.SetDropDownCount(8);
  FCombo.CalculerLargeurListe();
  // The real width is measured again because the text may be a little wider than the 150 asked
  // for.
  const int LTexte = QFontMetrics(FCombo.ListeDeroulante()->font()).horizontalAdvance(LMoyen);
  EXPECT_EQ(FCombo.ListBoxWidth(),
            LTexte + 20 + FCombo.ListeDeroulante()->Barre()->sizeHint().width());

  // Without AutoListSize the width stays as set.
  FCombo.SetAutoListSize(false);
  // 42 is neither 0 nor a width the calculation could give for these items, so an overwrite would
  // show.
  FCombo.SetListBoxWidth(42);
  FCombo.CalculerLargeurListe();
  EXPECT_EQ(FCombo.ListBoxWidth(), 42);
}

TEST_F(ComboCompte, LesOperationsSilencieusesNAppellentRienEtRemettentLesEvenements) {
  FCombo.AjouterSansEvenement(u"un");
  FCombo.AjouterSansEvenement(u"deux");
  EXPECT_EQ(FCombo.ItemIndex(), -1) << "adding selects nothing";
  FCombo.SetPositionSansEvenement(1);
  EXPECT_EQ(FCombo.ItemIndex(), 1);
  FCombo.ViderSansEvenement();
  EXPECT_EQ(FCombo.count(), 0);
  // The counters only go up, so a zero sum proves that both are zero.
  EXPECT_EQ(FChange + FClic, 0);
  // Still attached afterwards.
  FCombo.addItem(u"trois"_qs);
  FCombo.addItem(u"quatre"_qs);
  FCombo.SetItemIndex(1);
  // Only a minimum is asked for, since addItem may select an item and fire the handlers before
  // SetItemIndex does.
  EXPECT_GE(FChange, 1);
  EXPECT_GE(FClic, 1);
}

TEST_F(ComboCompte, SelectionnerNeChangeRienPourUnTexteAbsent) {
  for (const char16_t* t : {u"a", u"b", u"c"}) FCombo.AjouterSansEvenement(t);
  // The silent setter gives a known selection while both counters stay at 0, so the later counts
  // belong to Selectionner alone.
  FCombo.SetPositionSansEvenement(0);
  EXPECT_EQ(FCombo.PositionDe(u"c"), 2);
  EXPECT_EQ(FCombo.Selectionner(u"z"), -1);
  EXPECT_EQ(FCombo.ItemIndex(), 0);
  EXPECT_EQ(FChange, 0);
  EXPECT_EQ(FCombo.Selectionner(u"c"), 2);
  EXPECT_EQ(FCombo.ItemIndex(), 2);
  // Finding "c" moves the selection from 0 to 2 and fires each handler exactly once.
  EXPECT_EQ(FChange, 1);
  EXPECT_EQ(FClic, 1);
  FCombo.Vider();
  EXPECT_EQ(FCombo.count(), 0);
  EXPECT_EQ(FCombo.ItemIndex(), -1);
}

// Sends the event straight to the widget, so its focus-loss handling runs before the call returns,
// with no window shown or active.
void PerdreFocus(QWidget& AWidget) {
  QFocusEvent LEvenement(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&AWidget, &LEvenement);
}

TEST(EditSkin, LaPerteDuFocusRameneLeCurseurAuDebut) {
  essai::ApplicationQt();
  TCvbsSkinEdit LEdit;
  EXPECT_EQ(LEdit.height(), 17);
  LEdit.setText(u"un texte bien plus long que l'edit"_qs);
  // Puts the caret at the end without selecting, so a position of 0 afterwards can only come from
  // the focus loss.
  LEdit.end(false);
  PerdreFocus(LEdit);
  EXPECT_EQ(LEdit.cursorPosition(), 0);
  EXPECT_EQ(LEdit.text(), u"un texte bien plus long que l'edit"_qs);
}

// The captions of the menu's enabled items, separators left out.
std::vector<UString> LegendesActives(TCvSkinPopupMenu& AMenu) {
  std::vector<UString> r;
  for (int i = 0; i < AMenu.Items().Count(); ++i) {
    const TMenuItem& LItem = AMenu.Items().Items(i);
    if (LItem.Enabled && !LItem.EstSeparateur()) r.push_back(LItem.Caption);
  }
  return r;
}

TEST(EditSkin, LeMenuDUnEditEnLectureSeuleNOffreQueCopierEtToutSelectionner) {
  essai::ApplicationQt();
  // With text on the clipboard, "Coller" depends only on whether the edit can be modified.
  QApplication::clipboard()->setText(u"collable"_qs);
  TCvbsSkinEdit LEdit;
  LEdit.setText(u"abcdef"_qs);
  LEdit.setReadOnly(true);
  // Selects "bc": enough to enable "Copier", while "Sélectionner tout" still has something to add.
  LEdit.setSelection(1, 2);
  TCvSkinPopupMenu& LMenu = LEdit.ConstruireMenu();
  ASSERT_EQ(LMenu.Items().Count(), 8);
  EXPECT_EQ(LMenu.Items().Items(0).Caption, u"Annuler");
  EXPECT_EQ(LegendesActives(LMenu), (std::vector<UString>{u"Copier", u"S\u00e9lectionner tout"}));

  // Modifiable: its actions act on the edit; a new menu replaces the old.
  LEdit.setReadOnly(false);
  // LMenu is read only before this call, since the edit now holds another menu.
  TCvSkinPopupMenu& LNouveau = LEdit.ConstruireMenu();
  EXPECT_EQ(LEdit.Menu(), &LNouveau);
  EXPECT_EQ(LegendesActives(LNouveau),
            (std::vector<UString>{u"Couper", u"Copier", u"Coller", u"Supprimer",
                                  u"S\u00e9lectionner tout"}));
  // The handler is called directly, with its own item as argument. Removing "bc" from "abcdef"
  // leaves "adef".
  LNouveau.Items().Items(meSupprimer).OnClick(LNouveau.Items().Items(meSupprimer));
  EXPECT_EQ(LEdit.text(), u"adef"_qs);
  LNouveau.Items().Items(meSelectionnerTout).OnClick(LNouveau.Items().Items(meSelectionnerTout));
  EXPECT_EQ(LEdit.selectedText(), u"adef"_qs);
  // The deletion can now be undone, so "Annuler" appears. The whole text is selected, so
  // "Sélectionner tout" drops out.
  EXPECT_EQ(LegendesActives(LEdit.ConstruireMenu()),
            (std::vector<UString>{u"Annuler", u"Couper", u"Copier", u"Coller", u"Supprimer"}));
}

TEST(EditSkin, LeMotDePasseEstMasque) {
  essai::ApplicationQt();
  TCvbsSkinPasswordEdit LEdit;
  EXPECT_EQ(LEdit.echoMode(), QLineEdit::Password);
}

struct NumeriqueFrancais : ::testing::Test {
  NumeriqueFrancais() {
    // The locale decides the separator, a comma in French, whatever the machine running the test
    // uses.
    FEdit.setLocale(QLocale(QLocale::French, QLocale::France));
    FEdit.OnAutoCorrectionMinMax = [this](QObject* s) {
      EXPECT_EQ(s, &FEdit);
      FValeurVue = FEdit.text();
      ++FCorrections;
    };
  }
  // Types key by key, so each character passes the edit's key filter, which setText would bypass.
  void Saisir(const char* ATexte) {
    FEdit.clear();
    QTest::keyClicks(&FEdit, QString::fromUtf8(ATexte));
  }
  QApplication& FApplication = essai::ApplicationQt();
  TCvbsSkinNumericEdit FEdit;
  int FCorrections = 0;
  QString FValeurVue;
};

TEST_F(NumeriqueFrancais, LePointTapeDevientLaVirgule) {
  FEdit.SetValueType(vtFloat);
  Saisir("1.5");
  EXPECT_EQ(FEdit.text(), u"1,5"_qs);
  EXPECT_DOUBLE_EQ(FEdit.Value(), 1.5);
  Saisir("1.5.2x");  // one separator, no letter
  EXPECT_EQ(FEdit.text(), u"1,52"_qs);
  FEdit.SetValueType(vtInteger);
  // An integer has no separator, so the point is refused and the digits on either side join up.
  Saisir("1.5");
  EXPECT_EQ(FEdit.text(), u"15"_qs);
}

TEST_F(NumeriqueFrancais, HorsDesBornesLEvenementPrecedeLaCorrection) {
  FEdit.SetMinValue(0);
  FEdit.SetMaxValue(10);
  struct Cas {
    const char* Saisi;
    int Corrections;
    const char16_t* Final;
  };
  // The order matters: the empty entry comes after "7" and gets that last valid value back,
  // without an event. 15 is brought down to 10, and -3 up to 0.
  const Cas LCas[] = {{"15", 1, u"10"}, {"-3", 1, u"0"}, {"7", 0, u"7"}, {"", 0, u"7"}};
  for (const Cas& c : LCas) {
    FCorrections = 0;
    Saisir(c.Saisi);
    PerdreFocus(FEdit);
    EXPECT_EQ(FCorrections, c.Corrections) << c.Saisi;
    // FValeurVue is written only by the handler, so without a correction it still holds an earlier
    // case's text.
    if (c.Corrections) {
      EXPECT_EQ(FValeurVue, QString::fromUtf8(c.Saisi)) << "before the correction";
    }
    EXPECT_EQ(FEdit.text(), QString::fromUtf16(c.Final)) << c.Saisi;
  }
  // Without bounds nothing is corrected, and the event stays quiet within.
  FEdit.SetMaxValue(0);
  // Both bounds are now 0, which counts as no bounds at all, so 12345 survives the focus loss. The
  // null handler must not be needed either.
  FEdit.OnAutoCorrectionMinMax = nullptr;
  Saisir("12345");
  PerdreFocus(FEdit);
  EXPECT_EQ(FEdit.text(), u"12345"_qs);
  EXPECT_DOUBLE_EQ(FEdit.Value(), 12345);
}

}  // namespace
}  // namespace tessaron
