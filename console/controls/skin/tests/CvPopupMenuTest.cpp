// The owner-drawn pop-up menus: each item's drawing on a bitmap (bar,
// background, highlight, titles, disabled items, separators, marks, right
// to left), the measures, and real pop-ups on the offscreen platform: the
// console style measures and paints the window, the chosen item's command
// runs after the menu closed, the menu animation comes back, the skinned
// menu takes its skin's colours.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"

namespace tessaron {
namespace {

using essai::CouleurPixel;

// All three channels must lie below the threshold: 0x808080 is not dark at the default 0x60 but is
// at 0x90, and pure blue is dark at neither because one channel is 0xFF.
bool Sombre(TColor c, int32_t ASeuil = 0x60) {
  return (c & 0xFF) < ASeuil && ((c >> 8) & 0xFF) < ASeuil && ((c >> 16) & 0xFF) < ASeuil;
}

// All three channels must exceed 0xC0, so white passes while aqua, lime and red, each with a
// channel at 0, do not.
bool Clair(TColor c) {
  return (c & 0xFF) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && ((c >> 16) & 0xFF) > 0xC0;
}

// A menu of a title, two commands (the second disabled), a separator and a
// checked command; each item drawn alone on a 160 x 30 bitmap.
class CvPopupMenuDessin : public ::testing::Test {
 protected:
  // The bar, background and frame get clearly different colours, so a single pixel tells which
  // part was painted there. SelectedColor is left at its default, the red the tests look for.
  CvPopupMenuDessin() {
    essai::ApplicationQt();
    m.UseSystemFont = false;
    m.Color = clWhite;
    m.BarColor = clAqua;
    m.SelectedBorderColor = clLime;
    // Without a handler this item counts as a title; the empty lambdas below are what make the
    // others commands.
    m.Items().Ajouter(u"Titre &A");
    m.Items().Ajouter(u"Ouvrir", [](TMenuItem&) {});
    m.Items().Ajouter(u"Fermer", [](TMenuItem&) {}).Enabled = false;
    m.Items().Ajouter(u"-");
    m.Items().Ajouter(u"Coché", [](TMenuItem&) {}).Checked = true;
  }
  TMenuItem& Item(int32_t i) { return m.Items().Items(i); }
  // The item drawn on a fuchsia bitmap, as its window would (first items
  // included: their band is the window's background).
  void Dessiner(int32_t i, bool ASelectionne, int32_t AHauteur = 30) {
    // Fuchsia marks whatever the handler leaves unpainted, which is how the tests recognise areas
    // left to the window.
    essai::Preparer(b, 160, AHauteur, clFuchsia);
    // The handler is called directly, with no window open, so the tests choose the rectangle and
    // the selected state themselves.
    Item(i).OnDrawItem(Item(i), b.Canvas(), {0, 0, 160, AHauteur}, ASelectionne);
    b.Canvas().Liberer();
  }
  int Compter(TColor c, TRect r) {
    return Compter([c](TColor p) { return p == c; }, r);
  }
  // Counts over a half-open rectangle: {0, 21, 160, 28} covers rows 21 to 27, 160 * 7 pixels.
  int Compter(const std::function<bool(TColor)>& APixel, TRect r) {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += APixel(CouleurPixel(b, x, y));
    return n;
  }
  // The first and last columns of dark ink within rows [y0, y1).
  std::pair<int, int> Encre(int y0, int y1, int32_t ASeuil = 0x60) {
    // Stays {-1, -1} when no column holds ink, so a test that expects text has to rule out a
    // negative first column.
    std::pair<int, int> e{-1, -1};
    for (int x = 0; x < 160; ++x)
      for (int y = y0; y < y1; ++y)
        if (Sombre(CouleurPixel(b, x, y), ASeuil)) {
          // The first column is set once and the last is overwritten by each later dark column:
          // ink in columns 30 to 50 gives {30, 50}. The break leaves a column at its first dark
          // pixel.
          if (e.first < 0) e.first = x;
          e.second = x;
          break;
        }
    return e;
  }

  TCvPopupMenu m;
  TBitmap b;
};

TEST_F(CvPopupMenuDessin, ValeursACreation) {
  EXPECT_TRUE(m.OwnerDraw());
  // Owner drawing cannot be switched off: the setter is accepted, but the property stays true.
  m.SetOwnerDraw(false);
  EXPECT_TRUE(m.OwnerDraw());
  EXPECT_EQ(m.MenuItemHeight, 21);
  EXPECT_EQ(m.SeparatorHeight, 21);
  EXPECT_EQ(m.BarWidth, 20);
  // A fresh menu, since the fixture has already changed several colours of m.
  TCvPopupMenu n;
  EXPECT_EQ(n.Color, TColor(clGreen));
  EXPECT_EQ(n.SelectedBorderColor, TColor(clFuchsia));
  EXPECT_EQ(n.BorderColor, 0xFFFF);
  EXPECT_EQ(n.FontName, u"Arial");
  EXPECT_EQ(n.FontSize, 9);
  EXPECT_EQ(n.FontMenuTitre().Name, u"Arial");
  EXPECT_EQ(n.FontMenuTitre().Size(), 8);
  EXPECT_TRUE(n.FontMenuTitre().Style.Contient(fsBold));
  // Whatever set is given, the menu keeps only maNone, even when maNone comes together with
  // another value.
  n.SetMenuAnimation({maLeftToRight});
  EXPECT_EQ(n.MenuAnimation(), TMenuAnimation{maNone});
  n.SetMenuAnimation({maNone, maTopToBottom});
  EXPECT_EQ(n.MenuAnimation(), TMenuAnimation{maNone});
  // Items added later get the menu's handlers.
  EXPECT_TRUE(Item(1).OnDrawItem);
  // A child added to an item, not to the menu's root, must get the handlers too.
  TMenuItem& s = Item(1).Ajouter(u"Sous");
  EXPECT_TRUE(s.OnMeasureItem);
  EXPECT_FALSE(Item(1).EstTitre()) << "a handler";
  EXPECT_TRUE(Item(0).EstTitre());
  EXPECT_FALSE(Item(3).EstTitre()) << "a separator";
}

TEST_F(CvPopupMenuDessin, Mesures) {
  // A canvas without a device is enough here, because measuring only needs font metrics.
  TCanvas c(nullptr);
  int32_t w = 0, h = 0;
  Item(0).OnMeasureItem(Item(0), c, w, h);
  // The first item is 4 pixels taller than MenuItemHeight, to hold the band above it.
  EXPECT_EQ(h, 21 + 4) << "first item";
  Item(3).OnMeasureItem(Item(3), c, w, h);
  EXPECT_EQ(h, 21);
  // The height is read at each measure, so a change made after the item was added still counts.
  m.SeparatorHeight = 9;
  Item(3).OnMeasureItem(Item(3), c, w, h);
  EXPECT_EQ(h, 9);
  Item(1).ShortCut = u"Ctrl+O";
  Item(1).OnMeasureItem(Item(1), c, w, h);
  TCanvas t(nullptr);
  t.Font().Name = u"Arial";
  t.Font().SetSize(9);
  // The width is the caption, the shortcut, the 20 pixel bar and 20 more. The reference canvas
  // uses Arial 9, the menu's default font, so the sum does not depend on the machine's metrics.
  EXPECT_EQ(w, t.TextWidth(u"Ouvrir") + t.TextWidth(u"Ctrl+O") + 20 + 20);
  EXPECT_EQ(h, 21);
}

TEST_F(CvPopupMenuDessin, ElementOrdinaireEtSelectionne) {
  Dessiner(1, false);
  EXPECT_EQ(CouleurPixel(b, 5, 15), TColor(clAqua)) << "the bar";
  EXPECT_EQ(CouleurPixel(b, 150, 15), TColor(clWhite));
  EXPECT_EQ(Compter(clRed, {0, 0, 160, 30}), 0);
  auto e = Encre(0, 30);
  // The bar takes columns 0 to 19 and the text starts 4 further, at 24. This also fails when no
  // ink is found, since first would be -1.
  EXPECT_GE(e.first, 24) << "text from bar + 4";
  Dessiner(1, true);
  EXPECT_EQ(CouleurPixel(b, 5, 15), TColor(clRed)) << "highlight over the bar too";
  EXPECT_EQ(CouleurPixel(b, 0, 0), TColor(clLime)) << "its frame (SelectedBorderColor)";
  EXPECT_EQ(CouleurPixel(b, 159, 29), TColor(clLime));
  // The lime frame has a red channel of 0 and the highlight is red, so neither counts as light;
  // only the text can supply these pixels.
  EXPECT_GT(Compter(Clair, {24, 0, 150, 30}), 10) << "text in SelectedFontColor";
}

TEST_F(CvPopupMenuDessin, TitreCentreJamaisSurligne) {
  // Drawn as selected on purpose: a title must ignore that state.
  Dessiner(0, true);
  EXPECT_EQ(Compter(clRed, {0, 0, 160, 30}), 0);
  EXPECT_EQ(CouleurPixel(b, 5, 15), TColor(clAqua));
  EXPECT_EQ(CouleurPixel(b, 80, 1), TColor(clFuchsia)) << "the first item's band is the window's";
  // Rows 0 to 3 are the first item's band, so the ink is looked for from row 4.
  auto e = Encre(4, 30);
  ASSERT_GE(e.first, 0);
  // The title is centred over the whole 160 pixels, bar included. Centring it in the part right of
  // the bar would give (20 + 160) / 2 = 90, outside the tolerance.
  EXPECT_NEAR((e.first + e.second) / 2.0, 80, 3) << "centred";
}

TEST_F(CvPopupMenuDessin, DesactiveJamaisSurligneEnGris) {
  Dessiner(2, true);
  EXPECT_EQ(Compter(clRed, {0, 0, 160, 30}), 0);
  // Grey is told from black by two thresholds: nothing lies below 0x60, yet there is ink below
  // 0x90.
  EXPECT_EQ(Encre(0, 30).first, -1) << "no dark ink";
  EXPECT_GE(Encre(0, 30, 0x90).first, 24) << "grey ink";
}

TEST_F(CvPopupMenuDessin, SeparateurEtCoche) {
  m.SeparatorColor = clBlue;
  Dessiner(3, true);
  // The line runs at mid height from 20 + 4 = 24 to 160 - 2 = 158 exclusive, so 157 is its last
  // pixel.
  EXPECT_EQ(CouleurPixel(b, 24, 15), TColor(clBlue)) << "from bar + 4";
  EXPECT_EQ(CouleurPixel(b, 157, 15), TColor(clBlue));
  EXPECT_EQ(CouleurPixel(b, 158, 15), TColor(clWhite)) << "to right - 2";
  EXPECT_EQ(CouleurPixel(b, 23, 15), TColor(clWhite));
  EXPECT_EQ(Compter(clRed, {0, 0, 160, 30}), 0);
  // The shared mark at (left + 4, top + 3), its white transparent.
  Dessiner(4, false);
  // The mark's corner is (4, 3); 6 pixels in from it is black ink, while the corner itself lets
  // the bar through.
  EXPECT_EQ(CouleurPixel(b, 4 + 6, 3 + 6), TColor(clBlack));
  EXPECT_EQ(CouleurPixel(b, 4, 3), TColor(clAqua));
}

// A checked item with an image of the list: a black frame, CheckedColor
// under the image; a bitmap wider than the bar widens it.
TEST_F(CvPopupMenuDessin, ImagesEtMarques) {
  auto LImage = std::make_shared<TBitmap>(16, 16);
  essai::Preparer(*LImage, 16, 16, clYellow);
  m.Images.push_back(LImage);
  m.CheckedColor = clBlue;
  Item(4).ImageIndex = 0;
  Dessiner(4, false);
  // With x = 4 the frame covers columns 2 to 20 and rows 1 to 19, its right and bottom bounds
  // being exclusive. CheckedColor fills its inside, and the 16 x 16 image lies over columns 4 to
  // 19 and rows 3 to 18.
  EXPECT_EQ(CouleurPixel(b, 2, 1), TColor(clBlack)) << "frame from (x - 2, top + 1)";
  EXPECT_EQ(CouleurPixel(b, 20, 19), TColor(clBlack)) << "to (x + 17, top + 20)";
  EXPECT_EQ(CouleurPixel(b, 3, 2), TColor(clBlue));
  EXPECT_EQ(CouleurPixel(b, 4, 3), TColor(clYellow)) << "the image at (x, top + 3)";
  EXPECT_EQ(CouleurPixel(b, 19, 18), TColor(clYellow));

  auto LLarge = std::make_shared<TBitmap>(30, 10);
  essai::Preparer(*LLarge, 30, 10, clYellow);
  Item(1).Bitmap = LLarge;
  Dessiner(1, false);
  // A bitmap 10 high in an item 30 high starts at row (30 - 10) / 2 = 10, so row 9 still shows the
  // bar.
  EXPECT_EQ(CouleurPixel(b, 4, 10), TColor(clYellow)) << "vertically centred at x";
  EXPECT_EQ(CouleurPixel(b, 4, 9), TColor(clAqua));
  // Row 25 lies below the bitmap, which ends at row 19, so the bar's new edge can be seen: columns
  // 0 to 31 are bar and 32 is background.
  EXPECT_EQ(CouleurPixel(b, 31, 25), TColor(clAqua)) << "bar 30 + 2 wide";
  EXPECT_EQ(CouleurPixel(b, 32, 25), TColor(clWhite));
}

TEST_F(CvPopupMenuDessin, DroiteAGauche) {
  m.DroiteAGauche = true;
  Dessiner(1, false);
  // Mirrored, the bar takes columns 140 to 159, and the text has to end before it.
  EXPECT_EQ(CouleurPixel(b, 155, 15), TColor(clAqua)) << "the bar on the right";
  EXPECT_EQ(CouleurPixel(b, 5, 15), TColor(clWhite));
  auto e = Encre(0, 30);
  EXPECT_LE(e.second, 140) << "text up to right - bar";
  EXPECT_GT(e.first, 80) << "right-aligned";
}

TEST_F(CvPopupMenuDessin, DegradeEtDernierElement) {
  m.Degrade = true;
  m.Color = clWhite;
  m.EndGradientColor = clBlack;
  Dessiner(0, false);
  // Without a gradient this band stays unpainted; with one, the item paints it too, from white at
  // the left to nearly black at the right.
  EXPECT_EQ(CouleurPixel(b, 0, 1), TColor(clWhite)) << "the band shows the gradient";
  EXPECT_TRUE(Sombre(CouleurPixel(b, 159, 1)));
  // The last visible item, selected, leaves the window's bottom margin.
  Item(4).Checked = false;
  // 28 is an item of 21 plus the 7 pixel bottom margin. The highlight keeps to rows 0 to 20, with
  // its frame on row 20, and rows 21 to 27 stay untouched.
  Dessiner(4, true, 28);
  EXPECT_EQ(CouleurPixel(b, 80, 19), TColor(clRed));
  EXPECT_EQ(CouleurPixel(b, 80, 20), TColor(clLime));
  EXPECT_EQ(Compter(clFuchsia, {0, 21, 160, 28}), 160 * 7) << "the margin left to the window";
  Dessiner(4, false, 28);
  EXPECT_NE(CouleurPixel(b, 80, 25), TColor(clFuchsia)) << "drawn 7 pixels taller";
}

// ---------------------------------------------------------------------------
// Real pop-ups

// Runs AInspection on the open window once the menu shows, then closes it
// unless the inspection did.
void PendantPopup(TCvPopupMenu& AMenu, int32_t AX, int32_t AY,
                  std::function<void(QMenu&)> AInspection) {
  bool LVu = false;
  // Queued before Popup is called, because Popup returns only once the menu has closed; the call
  // is delivered by the event loop that runs meanwhile. Capturing locals by reference holds
  // because they outlive that loop.
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        LVu = true;
        QMenu* w = AMenu.FenetreMenu();
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(AMenu.EnPopup());
        AInspection(*w);
        // Popup would not return while the menu stays open. An inspection that chose an item has
        // already closed it.
        if (w->isVisible()) w->close();
      },
      Qt::QueuedConnection);
  AMenu.Popup(AX, AY);
  EXPECT_TRUE(LVu);
  EXPECT_FALSE(AMenu.EnPopup());
}

class CvPopupMenuFenetre : public ::testing::Test {
 protected:
  CvPopupMenuFenetre() {
    essai::ApplicationQt();
    m.UseSystemFont = false;
    m.Items().Ajouter(u"Un", [this](TMenuItem&) { FJournal.push_back("Un"); });
    // The entry records whether the menu still counted as open when the command ran, so a command
    // that runs too early shows up in the journal as "Deux pendant".
    m.Items().Ajouter(
        u"Deux", [this](TMenuItem&) { FJournal.push_back(m.EnPopup() ? "Deux pendant" : "Deux"); });
    m.OnInitBeforePopup = [this](TCvPopupMenu&) { FJournal.push_back("avant"); };
    m.OnPopupClosed = [this](TCvPopupMenu&) { FJournal.push_back("fermé"); };
  }
  TCvPopupMenu m;
  std::vector<std::string> FJournal;
};

TEST_F(CvPopupMenuFenetre, MesureEtCommandeApresFermeture) {
  // Qt reports the menu animation as enabled only while UI_General is enabled too, so both are
  // switched on. They are settings of the whole application and are put back at the end for the
  // tests that follow.
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  PendantPopup(m, 10, 10, [&](QMenu& w) {
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    const auto a = w.actions();
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(w.actionGeometry(a[0]).height(), 25) << "first item 4 taller";
    EXPECT_EQ(w.actionGeometry(a[1]).height(), 28) << "last item holds the bottom margin";
    EXPECT_EQ(w.actionGeometry(a[0]).top(), 0) << "a flat window";
    // The first Down selects "Un", the second "Deux", and Return triggers it and closes the menu.
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Return);
  });
  // The journal fixes the whole order: preparation before the menu opens, the closing event, and
  // only then the command.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"avant", "fermé", "Deux"}));
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST_F(CvPopupMenuFenetre, FondDegradeOuAucunElement) {
  m.Degrade = true;
  m.Color = clWhite;
  m.EndGradientColor = clBlue;
  m.SelectedColor = clRed;
  PendantPopup(m, 10, 10, [&](QMenu& w) {
    w.setActiveAction(w.actions()[1]);
    const QRect r = w.actionGeometry(w.actions()[1]);
    const QImage i = w.grab().toImage();
    // The last item is 28 high, so bottom() is top + 27: 8 above it is row 19, inside the
    // highlight, and 2 above it is row 25, in the margin.
    EXPECT_EQ(DepuisQColor(i.pixelColor(r.center().x(), r.bottom() - 8)), TColor(clRed));
    EXPECT_EQ(DepuisQColor(i.pixelColor(r.center().x(), r.bottom() - 2)), TColor(clBlue))
        << "the window's background under the selected last item";
  });
}

TEST_F(CvPopupMenuFenetre, PlaceCommeUnMenuDeBarre) {
  m.PositionnementLikeBarMenu = true;
  const QRect e = QGuiApplication::primaryScreen()->geometry();
  // Only 5 pixels are left to the right of this point, so the menu has to move left until its edge
  // meets the screen's; its top stays where it was asked.
  PendantPopup(m, e.right() - 5, 40, [&](QMenu& w) {
    EXPECT_EQ(w.geometry().right(), e.right()) << "moved left to the screen's edge";
    EXPECT_EQ(w.geometry().top(), 40);
  });
}

TEST_F(CvPopupMenuFenetre, SousMenuEtElementsCaches) {
  TMenuItem& s = m.Items().Ajouter(u"Plus");
  s.Ajouter(u"Trois", [this](TMenuItem&) { FJournal.push_back("Trois"); });
  // A hidden item keeps its index and its action in the window, so "Plus" is still at 2 and counts
  // as the last visible item.
  m.Items().Items(1).Visible = false;
  EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(m.Items()), 2);
  PendantPopup(m, 10, 10, [&](QMenu& w) {
    ASSERT_EQ(w.actions().size(), 3);
    EXPECT_FALSE(w.actions()[1]->isVisible());
    EXPECT_EQ(w.actionGeometry(w.actions()[2]).height(), 28);
    QMenu* LSous = w.actions()[2]->menu();
    ASSERT_NE(LSous, nullptr);
    // The submenu's only item is first and last at once, so both additions apply: 21 + 4 + 7 = 32.
    EXPECT_EQ(LSous->actionGeometry(LSous->actions()[0]).height(), 21 + 4 + 7) << "first and last";
    w.setActiveAction(w.actions()[2]);
    // Right opens the submenu of the active item, which then becomes the active pop-up and must
    // receive the Return itself.
    QTest::keyClick(&w, Qt::Key_Right);
    ASSERT_EQ(QApplication::activePopupWidget(), LSous);
    QTest::keyClick(LSous, Qt::Key_Return);
  });
  EXPECT_EQ(FJournal, (std::vector<std::string>{"avant", "fermé", "Trois"}));
}

TEST(CvSkinPopupMenu, CouleursDuSkinOuLesSiennes) {
  essai::ApplicationQt();
  TCvSkinPopupMenu m;
  m.Items().Ajouter(u"Un", [](TMenuItem&) {});
  QWidget LSansSkin;
  m.PopupComponent = &LSansSkin;
  // The inspection is empty because the colours are settled by the pop-up itself and are read
  // after it closed. With no skin on the component or above it, the menu keeps its own.
  PendantPopup(m, 10, 10, [](QMenu&) {});
  EXPECT_EQ(m.Color, TColor(clGreen));
  EXPECT_EQ(m.BarWidth, 20);
  EXPECT_EQ(m.SelectedColor, TColor(clRed));

  // Declared before LParent, so the skin data is destroyed after the control that points to it.
  TCvbsSkinData LSkin;
  TJeuxCouleurs j = JeuCouleursDeclare(1);
  LSkin.SetSkinJeuxCouleurs(j);
  essai::TControleEssai LParent;
  // A plain child with no skin of its own: the menu has to climb from it to the parent to find
  // one.
  auto* LEnfant = new QWidget(&LParent);
  LParent.SetCvSkinData(&LSkin);
  m.PopupComponent = LEnfant;
  PendantPopup(m, 10, 10, [](QMenu&) {});
  EXPECT_EQ(m.Color, j.CouleurClaire);
  EXPECT_EQ(m.BarColor, j.CouleurClaire);
  // The skin also narrows the bar, from 20 to 10.
  EXPECT_EQ(m.BarWidth, 10);
  EXPECT_EQ(m.SelectedColor, j.CouleurFoncee);
  EXPECT_EQ(m.SelectedBorderColor, j.CouleurMoyen1);
  EXPECT_EQ(m.SeparatorColor, j.CouleurFoncee);
}

}  // namespace
}  // namespace tessaron
