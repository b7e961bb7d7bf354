// The skinned memo: its external bar after the lines, the wheel a line at a
// time, the edit menu's enabling and the memo's own menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {
namespace {

// Gives the numbers from 0 to ANombre - 1, one to a line and with no final break, so the text has
// exactly ANombre lines and each shows its own index.
QString LignesNumerotees(int ANombre) {
  QStringList l;
  for (int i = 0; i < ANombre; ++i) l << QString::number(i);
  return l.join(u'\n');
}

// A memo in room for ten lines, its bar beside it, shown.
struct MemoPeau : ::testing::Test {
  // Without wrapping, a displayed line is a line of the text, so scroll positions can be compared
  // with line numbers.
  MemoPeau() {
    FMemo.setLineWrapMode(QPlainTextEdit::NoWrap);
    FMemo.setGeometry(0, 0, 150, 10 * FMemo.fontMetrics().height());
    FMemo.SetVScrollBar(&FBarre);
    FForme.resize(200, 400);
    FForme.show();
  }
  QApplication& FApplication = essai::ApplicationQt();
  // The form is declared first because it is the parent of the two others. They are destroyed
  // before it and leave its list of children, so it does not delete them itself.
  QWidget FForme;
  TCvSkinMemo FMemo{&FForme};
  TCvbsSkinScrollBar FBarre{Qt::Vertical, &FForme};
};

// Returns the captions of the enabled items in menu order; separators are skipped.
std::vector<UString> LegendesActivesMemo(TCvSkinPopupMenu& AMenu) {
  std::vector<UString> v;
  for (int32_t i = 0; i < AMenu.Items().Count(); ++i) {
    const TMenuItem& e = AMenu.Items().Items(i);
    if (!e.EstSeparateur() && e.Enabled) v.push_back(e.Caption);
  }
  return v;
}

// Three lines fit, so the bar is hidden with a maximum of 0. With thirty it appears, its maximum
// being the line count and its page step 11 for a memo ten line heights tall.
TEST_F(MemoPeau, LaBarreSuitLesLignes) {
  FMemo.setPlainText(LignesNumerotees(3));
  EXPECT_TRUE(FBarre.isHidden());
  EXPECT_EQ(FBarre.maximum(), 0);

  FMemo.setPlainText(LignesNumerotees(30));
  EXPECT_FALSE(FBarre.isHidden());
  EXPECT_EQ(FBarre.maximum(), 30);
  EXPECT_EQ(FBarre.pageStep(), 11);
  EXPECT_EQ(FBarre.value(), 0);

  // The bar scrolls the memo, the memo's scrolling moves the bar.
  FBarre.setValue(5);
  EXPECT_EQ(PremiereLigneVisibleMemo(FMemo), 5);
  // This is Qt's own inner bar, which counts in lines here, so the value 2 puts the third line at
  // the top.
  FMemo.verticalScrollBar()->setValue(2);
  EXPECT_EQ(FBarre.value(), 2);

  FMemo.hide();
  EXPECT_TRUE(FBarre.isHidden()) << "hidden with the memo";
}

TEST_F(MemoPeau, LaMoletteDefileUneLigneParMessage) {
  FMemo.setPlainText(LignesNumerotees(30));
  // Sends a vertical turn straight to the viewport. One notch is 120, and a negative delta scrolls
  // down, so -360 stands for three notches in one message and must still move a single line.
  const auto Tourner = [this](int ADelta) {
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, ADelta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(FMemo.viewport(), &e);
  };
  Tourner(-120);
  EXPECT_EQ(PremiereLigneVisibleMemo(FMemo), 1);
  Tourner(-360);
  EXPECT_EQ(PremiereLigneVisibleMemo(FMemo), 2) << "one line whatever the delta";
  EXPECT_EQ(FBarre.value(), 2);
  Tourner(120);
  EXPECT_EQ(PremiereLigneVisibleMemo(FMemo), 1);
}

TEST_F(MemoPeau, LeMenuActiveSelonLEtat) {
  // Pasting is offered only when the clipboard holds something, so a text is put there before the
  // rows run.
  QApplication::clipboard()->setText(u"x"_qs);
  struct Cas {
    const char* Nom;
    QString Texte;
    bool LectureSeule;
    int Debut, Fin;
    std::vector<UString> Actifs;
  };
  // Read only removes whatever would change the text. "Sélectionner tout" goes when all is already
  // selected, as with 0 to 4 in "a\nbc", or when there is nothing to select.
  const std::vector<Cas> LCas = {
      {"sélection",
       u"abc"_qs,
       false,
       1,
       2,
       {u"Couper", u"Copier", u"Coller", u"Supprimer", u"S\u00e9lectionner tout"}},
      {"lecture seule", u"abc"_qs, true, 1, 2, {u"Copier", u"S\u00e9lectionner tout"}},
      {"tout sélectionné",
       u"a\nbc"_qs,
       false,
       0,
       4,
       {u"Couper", u"Copier", u"Coller", u"Supprimer"}},
      {"vide", QString(), false, 0, 0, {u"Coller"}},
      {"vide en lecture seule", QString(), true, 0, 0, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    FMemo.setPlainText(c.Texte);
    FMemo.setReadOnly(c.LectureSeule);
    QTextCursor t = FMemo.textCursor();
    t.setPosition(c.Debut);
    t.setPosition(c.Fin, QTextCursor::KeepAnchor);
    FMemo.setTextCursor(t);
    // Built after the text, the read-only flag and the selection are set, because the items are
    // enabled for the state at that moment.
    EXPECT_EQ(LegendesActivesMemo(FMemo.ConstruireMenu()), c.Actifs);
  }
}

TEST_F(MemoPeau, LeMenuEstRebatiEtComplete) {
  FMemo.setPlainText(u"abc"_qs);
  FMemo.selectAll();
  // The handler adds its item at the end, so the eight items of the memo are followed by a ninth,
  // at index 8.
  FMemo.OnMenuContextuel = [](TCvSkinPopupMenu& m) { m.Items().Ajouter(UString(u"Autre")); };
  TCvSkinPopupMenu& m = FMemo.ConstruireMenu();
  ASSERT_EQ(m.Items().Count(), 9);
  EXPECT_EQ(m.Items().Items(8).Caption, u"Autre");
  // "Supprimer" removes the selection; the next build starts afresh.
  m.Items().Items(5).OnClick(m.Items().Items(5));
  EXPECT_TRUE(FMemo.toPlainText().isEmpty());
  // Still nine and not more: the earlier items are dropped before the menu is filled again and the
  // handler called.
  EXPECT_EQ(FMemo.ConstruireMenu().Items().Count(), 9);
}

// A menu that records its showing instead of running it.
class MenuMemoEnregistre : public TCvPopupMenu {
 public:
  using TCvPopupMenu::TCvPopupMenu;
  void Popup(int32_t, int32_t) override { ++Montre; }
  int Montre = 0;
};

// The event goes to the viewport, where a real right click would arrive. The assigned menu is
// shown once, and the skinned one is never created.
TEST_F(MemoPeau, UnMenuPropreRemplaceLeMenuPeau) {
  MenuMemoEnregistre LPropre;
  FMemo.PopupMenu = &LPropre;
  QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), FMemo.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(FMemo.viewport(), &e);
  EXPECT_EQ(LPropre.Montre, 1);
  EXPECT_EQ(FMemo.Menu(), nullptr) << "no skinned menu built";
}

}  // namespace
}  // namespace tessaron
