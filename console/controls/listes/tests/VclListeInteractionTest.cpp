// The list grid under the user's hand, on a shown list: presses, keys and
// typing, the wheel, the context-menu rule, the scroll bars on their
// 0-32,767 scale, sizing with its dotted line, the drag ghost with its
// timer and drop, and title hints. Events are sent to the viewport as the
// window system would; timers are ticked by the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <chrono>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFantome.h"
#include "console/controls/listes/VclListe.h"
#include "foundation/noyau/HorlogeMurale.h"

namespace tessaron {
namespace {

// Columns A, B, C of 60 pixels (A fixed), a title row and 20 data rows of
// 19 pixels, 250 x 130 without border: five data rows in view.
class VclListeSouris : public ::testing::Test {
 protected:
  struct TApplicationListeSouris {
    TApplicationListeSouris() { essai::ApplicationQt(); }
  } FApplication;
  TKiVStringList l;
  std::vector<uint32_t> FSupprimees;
  int FSuppressions = 0;

  void SetUp() override {
    l.SetBorderStyle(bsNone);
    l.SetScrollBars(ssNone);
    l.AjouterColonneProc(u"A", 60, {}, {}, {}, {}, {});
    l.AjouterColonneProc(u"B", 60, u"Le nom", {}, {}, {}, {});
    l.AjouterColonneProc(u"C", 60, {}, {}, {}, {}, {});
    l.SetFixedCols(1);
    l.DefinirNombreLignes(20, 0, 0);
    l.SurSuppression = [this](TKiVListeModele&) { ++FSuppressions; };
    l.resize(250, 130);
    l.show();
    QApplication::processEvents();
  }
  void TearDown() override { QApplication::processEvents(); }
  QWidget* v() { return l.viewport(); }
  // The middle of a cell, viewport coordinates.
  QPoint Centre(int32_t ACol, int32_t ARow) {
    const TRect r = l.RectangleCellule(ACol, ARow);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Souris(QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton = Qt::LeftButton,
              Qt::KeyboardModifiers AModificateurs = {}) {
    Qt::MouseButtons LBoutons =
        AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(ABouton);
    if (AType == QEvent::MouseMove) LBoutons = FBoutons;
    if (AType == QEvent::MouseButtonPress) FBoutons = ABouton;
    if (AType == QEvent::MouseButtonRelease) FBoutons = Qt::NoButton;
    QMouseEvent e(AType, QPointF(APoint), QPointF(v()->mapToGlobal(APoint)),
                  AType == QEvent::MouseMove ? Qt::NoButton : ABouton, LBoutons, AModificateurs);
    QApplication::sendEvent(v(), &e);
  }
  void Clic(QPoint APoint, Qt::KeyboardModifiers AModificateurs = {},
            Qt::MouseButton ABouton = Qt::LeftButton) {
    Souris(QEvent::MouseButtonPress, APoint, ABouton, AModificateurs);
    Souris(QEvent::MouseButtonRelease, APoint, ABouton, AModificateurs);
  }
  std::vector<uint32_t> Selection() {
    std::vector<uint32_t> r;
    for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i)
      r.push_back(uint32_t(l.GetLigneSelectionnee(i)));
    return r;
  }

 private:
  Qt::MouseButtons FBoutons;
};

TEST_F(VclListeSouris, ClicsEtPlages) {
  int LClics = 0;
  l.OnClick = [&](TKiVListeModele&) { ++LClics; };
  Clic(Centre(1, 3), Qt::ShiftModifier);
  EXPECT_TRUE(Selection().empty()) << "Shift-click on an empty selection";
  Clic(Centre(1, 3));
  Clic(Centre(1, 5), Qt::ControlModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3, 5}));
  Clic(Centre(2, 4), Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{4, 5}));
  EXPECT_EQ(LClics, 4);
  // The right button never selects.
  Clic(Centre(1, 1), {}, Qt::RightButton);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{4, 5}));
  // A double press without AvecModification: an ordinary press, then OnDblClick.
  int LDoubles = 0;
  l.OnDblClick = [&](TKiVListeModele&) { ++LDoubles; };
  Souris(QEvent::MouseButtonPress, Centre(1, 2));
  Souris(QEvent::MouseButtonRelease, Centre(1, 2));
  Souris(QEvent::MouseButtonDblClick, Centre(1, 2));
  Souris(QEvent::MouseButtonRelease, Centre(1, 2));
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2}));
  EXPECT_EQ(LDoubles, 1);
}

TEST_F(VclListeSouris, ClavierEtRecherche) {
  l.setFocus();
  QTest::keyClick(&l, Qt::Key_Down);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1})) << "the current row, not moved";
  EXPECT_EQ(l.Courant().Y, 1);
  QTest::keyClick(&l, Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(l.TopLeft().Y, 2);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1}));
  // Typing on the test's clock.
  struct THorlogeListeClavier : IHorlogeMurale {
    TInstantMural t{std::chrono::hours(400000)};
    TInstantMural Maintenant() override { return t; }
  } h;
  TSubstitutionHorlogeMurale LSubstitution(h);
  std::vector<std::u16string> LTextes;
  l.SurParseur = [&](TKiVListeModele&, const UString& s) {
    LTextes.push_back(s);
    return 9;
  };
  QTest::keyClick(&l, Qt::Key_A);
  h.t += std::chrono::milliseconds(500);
  QTest::keyClick(&l, Qt::Key_B);
  h.t += std::chrono::milliseconds(1500);
  QTest::keyClick(&l, Qt::Key_B);
  EXPECT_EQ(LTextes, (std::vector<std::u16string>{u"a", u"ab", u"b"}));
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{9}));
  EXPECT_EQ(l.Courant().Y, 9);
  // Delete asks for the first selected row.
  l.SetKiVOptions({AvecSuppression});
  QTest::keyClick(&l, Qt::Key_Delete);
  EXPECT_EQ(FSuppressions, 1);
}

TEST_F(VclListeSouris, Molette) {
  auto Cran = [&](int ADelta) {
    QWheelEvent e(QPointF(20, 40), QPointF(v()->mapToGlobal(QPoint(20, 40))), {}, QPoint(0, ADelta),
                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v(), &e);
    return e.isAccepted();
  };
  EXPECT_TRUE(Cran(-240));
  EXPECT_EQ(l.TopLeft().Y, 3);
  EXPECT_TRUE(Cran(120));
  EXPECT_EQ(l.TopLeft().Y, 2);
  l.SetEditionEnCours(true);
  Cran(-120);
  EXPECT_EQ(l.TopLeft().Y, 2) << "no wheel while an input is open";
  l.SetEditionEnCours(false);
}

TEST_F(VclListeSouris, MenuContextuel) {
  QMenu LMenu;
  LMenu.addAction(QStringLiteral("Supprimer"));
  l.PopupMenu = &LMenu;
  auto Demander = [&](QPoint p, QContextMenuEvent::Reason ARaison = QContextMenuEvent::Mouse) {
    QContextMenuEvent e(ARaison, p, v()->mapToGlobal(p));
    QApplication::sendEvent(v(), &e);
    const bool LOuvert = LMenu.isVisible();
    LMenu.hide();
    return LOuvert;
  };
  Clic(Centre(1, 2));
  EXPECT_FALSE(Demander(Centre(1, 3))) << "an unselected row opens nothing";
  EXPECT_FALSE(Demander(Centre(1, 0))) << "nor a title";
  EXPECT_FALSE(Demander(Centre(1, 2), QContextMenuEvent::Keyboard));
  EXPECT_TRUE(Demander(Centre(1, 2)));
  bool LTraite = true;
  l.OnContextPopup = [&](TKiVListeModele&, int32_t, int32_t) { return LTraite; };
  EXPECT_FALSE(Demander(Centre(1, 2))) << "handled by OnContextPopup";
}

TEST_F(VclListeSouris, BarresDeDefilement) {
  l.SetScrollBars(ssBoth);
  QApplication::processEvents();
  QScrollBar* b = l.verticalScrollBar();
  EXPECT_EQ(b->maximum(), 32767);
  const int32_t LMax = l.MaxTopLeft().Y;
  b->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(l.TopLeft().Y, 2);
  EXPECT_EQ(b->value(), 32767 / (LMax - 1));
  b->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(l.TopLeft().Y, LMax);
  EXPECT_EQ(b->value(), 32767);
  l.SetEditionEnCours(true);
  b->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(l.TopLeft().Y, LMax) << "no scroll while a cell's input is open";
  l.SetEditionEnCours(false);
  // A taller list brings a top row beyond the new maximum back to it.
  l.resize(250, 300);
  QApplication::processEvents();
  EXPECT_EQ(l.TopLeft().Y, l.MaxTopLeft().Y);
  EXPECT_LT(l.TopLeft().Y, LMax);
  EXPECT_EQ(b->value(), 32767);
  // One column wider than the client scrolls by pixels.
  l.SetColVisibleParNum(1, false);
  l.SetColVisibleParNum(3, false);
  l.SetLargeurColParNum(2, 600);
  QApplication::processEvents();
  ASSERT_EQ(l.ColCount(), 1);
  QScrollBar* h = l.horizontalScrollBar();
  EXPECT_EQ(h->maximum(), 600 - l.viewport()->width());
  h->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(l.DecalageHorizontal(), l.viewport()->width());
  h->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(l.DecalageHorizontal(), 0);
  EXPECT_EQ(h->value(), 0);
}

TEST_F(VclListeSouris, TailleDeColonneALaSouris) {
  TListOptions o = l.Options();
  o.Inclure(goColSizing);
  l.SetOptions(o);
  // B spans 61..120: its edge at 121.
  Souris(QEvent::MouseMove, QPoint(121, 5));
  EXPECT_EQ(v()->cursor().shape(), Qt::SplitHCursor);
  Souris(QEvent::MouseButtonPress, QPoint(121, 5));
  Souris(QEvent::MouseMove, QPoint(151, 5));
  ASSERT_TRUE(l.TraitGrille()->isVisible());
  EXPECT_EQ(l.TraitGrille()->geometry(), QRect(151, 0, 1, v()->height()));
  Souris(QEvent::MouseButtonRelease, QPoint(151, 5));
  EXPECT_FALSE(l.TraitGrille()->isVisible());
  EXPECT_EQ(l.GetLargeurColParNom(u"B"), 90);
}

// A deletion drag: the ghost shows after the timer or a move beyond 5
// pixels; dropped outside the list it deletes once, inside nothing.
TEST_F(VclListeSouris, FantomeDeSuppression) {
  l.SetKiVOptions({AvecSuppression});
  const QPoint p = Centre(1, 2);
  Souris(QEvent::MouseButtonPress, p);
  ASSERT_NE(l.TimerFantome(), nullptr);
  EXPECT_EQ(l.TimerFantome()->interval(), 400);
  Souris(QEvent::MouseMove, p + QPoint(5, -5));
  EXPECT_FALSE(l.FantomeMontre()) << "5 pixels";
  Souris(QEvent::MouseMove, p + QPoint(6, 0));
  ASSERT_TRUE(l.FantomeMontre()) << "6 pixels";
  EXPECT_EQ(l.Fantome()->Caption(), UString(12, u' ')) << "no text: twelve blanks";
  EXPECT_EQ(l.Fantome()->Color(), TColor(0x00800000)) << "navy inside";
  Souris(QEvent::MouseMove, QPoint(-30, 10));
  EXPECT_EQ(l.Fantome()->Color(), TColor(clRed)) << "red outside";
  // Released inside the list's bounds (the viewport is the whole list here).
  Souris(QEvent::MouseButtonRelease, QPoint(l.width() - 1, 10));
  EXPECT_FALSE(l.FantomeMontre());
  EXPECT_EQ(l.Fantome(), nullptr);
  EXPECT_EQ(FSuppressions, 0);
  // One pixel outside, after the timer's tick.
  Souris(QEvent::MouseButtonPress, p);
  l.TickFantome();
  ASSERT_TRUE(l.FantomeMontre());
  Souris(QEvent::MouseButtonRelease, QPoint(l.width(), 10));
  EXPECT_EQ(FSuppressions, 1);
  EXPECT_EQ(l.ModeInteraction(), 0);
  // A refused request shows nothing and deletes nothing.
  l.SurRequeteSuppression = [](TKiVListeModele&, TListCoord) { return false; };
  Souris(QEvent::MouseButtonPress, p);
  Souris(QEvent::MouseMove, p + QPoint(20, 0));
  EXPECT_FALSE(l.FantomeMontre());
  Souris(QEvent::MouseButtonRelease, QPoint(-10, -10));
  EXPECT_EQ(FSuppressions, 1);
}

TEST_F(VclListeSouris, FantomeDeDeplacement) {
  l.SetKiVOptions({AvecDeplacement});
  std::vector<QPoint> LDepots;
  l.SurDeplacement = [&](TKiVListeModele&, TMouseButton, TShiftState, int32_t x, int32_t y) {
    LDepots.push_back({x, y});
  };
  // Ctrl+Alt arms at 10 ms; the ghost is green with white text.
  const QPoint p = Centre(1, 2);
  Souris(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_NE(l.TimerFantome(), nullptr);
  EXPECT_EQ(l.TimerFantome()->interval(), 10);
  l.TickFantome();
  ASSERT_TRUE(l.FantomeMontre());
  Souris(QEvent::MouseMove, QPoint(30, 60));
  EXPECT_EQ(l.Fantome()->Color(), TColor(clGreen));
  EXPECT_EQ(l.Fantome()->Font().Color, TColor(clWhite));
  Souris(QEvent::MouseButtonRelease, QPoint(30, 60));
  EXPECT_EQ(LDepots, (std::vector<QPoint>{{30, 60}}));
  // The rows' texts follow the mouse, yellow over the list, red outside.
  l.ShowKivLigne = true;
  l.SurAccederInfoFantome = [](TKiVListeModele&, int32_t, int32_t r) {
    return r == 3 ? UString() : u"Ligne " + UString(1, char16_t(u'0' + r));
  };
  Souris(QEvent::MouseButtonPress, p);
  Souris(QEvent::MouseMove, p + QPoint(0, 8));
  ASSERT_TRUE(l.FantomeMontre());
  EXPECT_EQ(l.Fantome()->Caption(), u"Ligne 2");
  Souris(QEvent::MouseMove, Centre(1, 4));
  EXPECT_EQ(l.Fantome()->Caption(), u"Ligne 4");
  EXPECT_EQ(l.Fantome()->Color(), TColor(clYellow));
  Souris(QEvent::MouseMove, Centre(1, 3));
  EXPECT_EQ(l.Fantome()->Caption(), UString(12, u' '));
  Souris(QEvent::MouseMove, QPoint(400, 10));
  EXPECT_EQ(l.Fantome()->Color(), TColor(clRed));
  EXPECT_EQ(l.Fantome()->Font().Color, TColor(clWhite));
  Souris(QEvent::MouseButtonRelease, QPoint(400, 10));
  EXPECT_EQ(LDepots.size(), 2u);
}

TEST_F(VclListeSouris, HintsDeTitre) {
  l.ShowKiVHint = true;
  // A has no hint: nothing; B's shows while the right button is held.
  Souris(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);
  EXPECT_FALSE(l.HintTitreMontre());
  Souris(QEvent::MouseButtonRelease, Centre(0, 0), Qt::RightButton);
  Souris(QEvent::MouseButtonPress, Centre(1, 0), Qt::RightButton);
  ASSERT_TRUE(l.HintTitreMontre());
  EXPECT_EQ(l.Fantome()->Caption(), u"Le nom");
  EXPECT_EQ(l.Fantome()->Color(), TColor(0x00E1FFFF));
  EXPECT_FALSE(l.ShowHint()) << "ordinary hints off meanwhile";
  // A left press while it shows does nothing.
  Souris(QEvent::MouseButtonPress, Centre(1, 3));
  EXPECT_EQ(l.NombreLignesSelectionnees(), 0);
  Souris(QEvent::MouseButtonRelease, Centre(1, 0), Qt::RightButton);
  EXPECT_FALSE(l.HintTitreMontre());
  EXPECT_EQ(l.Fantome(), nullptr);
  EXPECT_TRUE(l.ShowHint());
  // Moving off the titles hides it; out of the client area destroys it.
  Souris(QEvent::MouseButtonPress, Centre(1, 0), Qt::RightButton);
  Souris(QEvent::MouseMove, Centre(1, 2));
  ASSERT_NE(l.Fantome(), nullptr);
  EXPECT_FALSE(l.Fantome()->isVisible());
  EXPECT_TRUE(l.Fantome()->Caption().empty());
  Souris(QEvent::MouseMove, Centre(1, 0));
  EXPECT_TRUE(l.Fantome()->isVisible()) << "back over the title";
  Souris(QEvent::MouseMove, QPoint(-5, 5));
  EXPECT_EQ(l.Fantome(), nullptr);
  EXPECT_FALSE(l.HintTitreMontre());
  // OnKiVHint gives one for any title cell.
  l.OnKiVHint = [](TKiVListeModele&, int32_t c, int32_t) {
    return c == 0 ? UString(u"Fixe") : UString();
  };
  Souris(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);
  ASSERT_TRUE(l.HintTitreMontre());
  EXPECT_EQ(l.Fantome()->Caption(), u"Fixe");
  // Leaving the list destroys it.
  QEvent LSortie(QEvent::Leave);
  QApplication::sendEvent(&l, &LSortie);
  EXPECT_FALSE(l.HintTitreMontre());
}

}  // namespace
}  // namespace tessaron
