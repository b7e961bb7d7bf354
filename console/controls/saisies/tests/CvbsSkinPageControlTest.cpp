/*
 * Checks a skinned page control from its colour rules up to its painted pixels. Two tests call the
 * functions that choose a tab's colours directly, with made-up values; the others go through a
 * fixture that gives a window a control with three tabs. There, tests read the geometry, draw one
 * tab into a bitmap or grab the widget, then compare pixels with the skin's colour set or with
 * fixed unskinned colours. Expected positions are mostly computed from the control's own
 * rectangles, so they do not depend on the width of a font. Tests that use the mouse, the focus or
 * a grab show the window first.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/saisies/CvbsSkinPageControl.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/tests/SkinEssai.h"

namespace tessaron {
namespace {

// The pixel of a bitmap whose canvas has been released, as 0x00BBGGRR.
TColor PixelOnglet(TBitmap& ABitmap, int32_t x, int32_t y) {
  ABitmap.Canvas().Liberer();
  return essai::CouleurPixel(ABitmap, x, y);
}

// clBtnFace as the canvas resolves it.
TColor FaceBoutonResolue() {
  // clBtnFace is a system colour number and not a real colour, so it cannot be compared with a
  // pixel. Painting one pixel and reading it back gives the value to expect.
  TBitmap b;
  essai::Preparer(b, 1, 1, clBtnFace);
  return PixelOnglet(b, 0, 0);
}

// A window holding a page control of three short tabs, shown.
class PageControlEssai : public ::testing::Test {
 protected:
  // The control belongs to the window, which deletes it. The window is not shown here; tests that
  // need it on screen show it and wait.
  void SetUp() override {
    essai::ApplicationQt();
    FFenetre.resize(400, 200);
    FPages = new TCvbsSkinPageControl(&FFenetre);
    FPages->setGeometry(0, 0, 400, 200);
    for (const char16_t* c : {u"Un", u"Deux", u"Trois"}) FPages->AjouterPage(c);
  }

  QWidget FFenetre;
  TCvbsSkinPageControl* FPages = nullptr;
};

TEST_F(PageControlEssai, CreationDefaultsAndRadiusForcedBackAfterLoading) {
  EXPECT_TRUE(FPages->CvMode());
  EXPECT_EQ(FPages->CvRayonCourbure(), 2);
  EXPECT_EQ(FPages->CouleurFond(), clBtnFace);
  const TCvCustomArrondi& a = FPages->Arrondi();
  EXPECT_EQ(a.RayonCourbure(), 2);
  EXPECT_TRUE(a.Bordure());
  EXPECT_EQ(a.LargeurBordure(), 2u);
  EXPECT_FALSE(a.ParentRayonCourbure());
  EXPECT_FALSE(a.ParentCoinsArrondis());
  // The top left corner is missing from the set, so it stays square.
  EXPECT_EQ(a.CoinsArrondis(), (TCoinsArrondis{akBasGauche, akHautDroit, akBasDroit}));
  EXPECT_EQ(FPages->TabIndex(), 0);

  FPages->SetCvRayonCourbure(9);  // as a stored form sets it
  // Loaded() undoes the 9 on the control and on its rounded border alike.
  FPages->Loaded();
  EXPECT_EQ(FPages->CvRayonCourbure(), 2);
  EXPECT_EQ(FPages->Arrondi().RayonCourbure(), 2);
}

// Setting the skin is enough: the colours, the font and the tab height follow at once, without the
// window being shown.
TEST_F(PageControlEssai, SkinColourSetGivesTheControlsColours) {
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  FPages->SetCvSkinData(LSkin.get());
  const TJeuxCouleurs& j = LSkin->SkinJeuxCouleurs();
  EXPECT_EQ(FPages->CouleurFond(), j.CouleurLight);
  EXPECT_EQ(FPages->CouleurBordure(), j.CouleurFoncee);
  EXPECT_EQ(FPages->CouleurOnglet(), j.CouleurMoyen1);
  EXPECT_EQ(FPages->CouleurTexteDesactiveActif(), j.CouleurMoyen1);
  EXPECT_EQ(FPages->CouleurTexteDesactiveAutres(), j.CouleurFoncee);
  EXPECT_EQ(FPages->Arrondi().CouleurBordure()->CouleurActive(), j.CouleurFoncee);
  EXPECT_EQ(FPages->Arrondi().CouleurBordure()->CouleurInactive(), j.CouleurFoncee);

  // The tab row follows the skin's tab font: 6 - its (negative) height.
  const TControleSkin* t = LSkin->Modele().Controle(u"tab");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(FPages->TabHeight(), 6 - t->Police.Hauteur);
  // Font heights are negative here. For a skin height of -11, the tab row would be 6 + 11 = 17
  // high and the control's font -13, two units larger than the skin's.
  EXPECT_EQ(FPages->Font().Height(), t->Police.Hauteur - 2);
  EXPECT_EQ(FPages->RectOnglet(0).Height(), FPages->TabHeight());
}

TEST_F(PageControlEssai, SkinnedPaintingFillsPagesAndTabsFromTheColourSet) {
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  FPages->SetCvSkinData(LSkin.get());
  FFenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
  FPages->Page(0)->hide();  // the control's own painting under the sheet
  const QImage LImage = FPages->grab().toImage();
  const auto Pixel = [&](int32_t x, int32_t y) { return DepuisQColor(LImage.pixelColor(x, y)); };
  const TJeuxCouleurs& j = LSkin->SkinJeuxCouleurs();
  // The expected areas come from the control, and the page colour is read in the middle, away from
  // the border.
  const TRect p = FPages->RectPages();
  EXPECT_EQ(Pixel((p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2), j.CouleurLight);
  const TRect t0 = FPages->RectOnglet(0), t1 = FPages->RectOnglet(1);
  EXPECT_EQ(Pixel(t0.Left + 1, t0.Top + 1), j.CouleurFoncee);  // selected, unfocused
  EXPECT_EQ(Pixel(t1.Left + 1, t1.Top + 1), j.CouleurMoyen1);
  // Right lies just past the rectangle, so Right - 1 is its last column. The gap between tabs
  // belongs to the tab's rectangle but takes the background colour.
  EXPECT_EQ(Pixel(t0.Right - 1, t0.Top + 1), j.CouleurLight);  // the gap
}

// The darkest channel of any pixel of ABitmap (text is antialiased: its
// darkest pixels are its colour).
int32_t CanalLePlusSombre(TBitmap& ABitmap) {
  ABitmap.Canvas().Liberer();
  // Starts at the lightest value, so each channel can only lower it.
  int32_t m = 255;
  for (int32_t y = 0; y < ABitmap.Height(); ++y) {
    for (int32_t x = 0; x < ABitmap.Width(); ++x) {
      const TColor c = essai::CouleurPixel(ABitmap, x, y);
      // The colour is stored as 0x00BBGGRR, so the shifts of 0, 8 and 16 give red, green and blue.
      m = std::min({m, int32_t(c & 0xFF), int32_t((c >> 8) & 0xFF), int32_t((c >> 16) & 0xFF)});
    }
  }
  return m;
}

// A disabled sheet must win over the hot state. The mouse stays on the tab throughout, and the hot
// tab is checked again after disabling, so only the sheet's state differs between the two
// drawings.
TEST_F(PageControlEssai, DisabledSheetsHotTabTextIsInTheDisabledColour) {
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  FPages->SetCvSkinData(LSkin.get());
  FFenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
  const TRect r = FPages->RectOnglet(1);
  QTest::mouseMove(FPages, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  ASSERT_EQ(FPages->OngletChaud(), 1);
  const TColor f = LSkin->SkinJeuxCouleurs().CouleurFoncee;
  // The darkest channel of the disabled colour is the threshold that separates the two texts.
  const int32_t LFoncee =
      std::min({int32_t(f & 0xFF), int32_t((f >> 8) & 0xFF), int32_t((f >> 16) & 0xFF)});
  // Enabled, the hot text is the skin's (black): darker than the dark tint.
  EXPECT_LT(CanalLePlusSombre(*FPages->DessinerOngletSeul(1)), LFoncee);
  FPages->Page(1)->setEnabled(false);
  ASSERT_EQ(FPages->OngletChaud(), 1);
  // At least, and not equal: smoothing mixes the text with a lighter background, so thin strokes
  // may never reach the pure colour, but nothing should be darker than it.
  EXPECT_GE(CanalLePlusSombre(*FPages->DessinerOngletSeul(1)), LFoncee);
}

// The sheet paints its own background, and a skin set while it is shown must change it. Without a
// skin the reference is the resolved clBtnFace.
TEST_F(PageControlEssai, SheetFillsItselfInTheControlsBackground) {
  FFenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
  TCvbsSkinTabSheet* f = FPages->Page(0);
  EXPECT_EQ(DepuisQColor(f->grab().toImage().pixelColor(3, 3)), FaceBoutonResolue());
  std::unique_ptr<TCvbsSkinData> LSkin = essai::NouveauSkinSouris();
  FPages->SetCvSkinData(LSkin.get());
  EXPECT_EQ(DepuisQColor(f->grab().toImage().pixelColor(3, 3)),
            LSkin->SkinJeuxCouleurs().CouleurLight);
}

// The state's three flags are hot, active and focused. Active wins over hot, and the focus counts
// only for the active tab: the last row has it set and still gets the plain colour.
TEST(PageControlOnglets, BlockColourByState) {
  // Arbitrary values, different from each other, so a result shows which argument was returned.
  constexpr TColor KOnglet = 0x111111, KBordure = 0x222222;
  struct Cas {
    TEtatOnglet Etat;
    TColor AvecSkin, SansSkin;
    bool Focus;
  };
  const Cas LCas[] = {
      {{true, false, true}, KOnglet, 0xD2BDB6, false},    // hot
      {{false, true, true}, KBordure, 0xB59385, true},    // active, focused
      {{true, true, true}, KBordure, 0xB59385, true},     // hot and active: active wins
      {{false, true, false}, KBordure, 0xD2BDB6, false},  // active, not focused
      {{false, false, true}, KOnglet, clBtnFace, false},  // other
  };
  for (const Cas& c : LCas) {
    // Starts as the opposite of what is expected, so a function that forgot to write it would
    // fail.
    bool LFocus = !c.Focus;
    EXPECT_EQ(CouleurBlocOnglet(c.Etat, true, KOnglet, KBordure, &LFocus), c.AvecSkin);
    EXPECT_EQ(LFocus, c.Focus);
    // The focus result is optional, so this call leaves it out.
    EXPECT_EQ(CouleurBlocOnglet(c.Etat, false, KOnglet, KBordure), c.SansSkin);
  }
}

TEST(PageControlOnglets, TextColourAndBoldByPrecedence) {
  TCouleursTexteOnglets k;
  // The numbers are only labels: a result of 4 means that the hot colour was chosen.
  k.Normal = 1, k.Actif = 2, k.Focalise = 3, k.Chaud = 4, k.DesactiveActif = 5,
  k.DesactiveAutres = 6;
  struct Cas {
    TEtatOnglet Etat;
    bool Controle, Feuille, SkinFont;
    TColor Couleur;
    bool Gras;
  };
  // Disabled comes first, whether from the control or the sheet, with one colour for the active
  // tab and one for the others. Then come hot, active with or without the focus, and normal. With
  // the skin font, hot and active tabs are bold unless disabled; without it, the text is bold in
  // every row, even disabled.
  const Cas LCas[] = {
      {{true, false, false}, true, true, true, 4, true},     // hot inactive
      {{true, false, false}, true, false, true, 6, false},   // hot, sheet disabled: disabled, no
                                                             // bold
      {{false, true, true}, false, true, true, 5, false},    // control disabled, active tab
      {{false, false, false}, true, false, true, 6, false},  // sheet disabled
      {{false, false, false}, true, true, true, 1, false},   // inactive
      {{false, true, false}, true, true, true, 2, true},     // active
      {{false, true, true}, true, true, true, 3, true},      // active, focused
      {{false, false, false}, true, true, false, 1, true},   // without the skin font: bold
      {{true, false, false}, true, false, false, 6, true},
  };
  for (const Cas& c : LCas) {
    const TTexteOnglet t = TexteOnglet(c.Etat, c.Controle, c.Feuille, c.SkinFont, k);
    EXPECT_EQ(t.Couleur, c.Couleur);
    EXPECT_EQ(t.Gras, c.Gras);
  }
}

TEST_F(PageControlEssai, UnskinnedSelectedTabShowsFocusColourAndDottedRectangle) {
  FFenetre.show();
  FFenetre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&FFenetre));
  // A second control takes the focus first, so that the tab can be drawn without it. The window
  // must be active, as hasFocus() is false otherwise.
  QWidget LAutreControle(&FFenetre);
  LAutreControle.setFocusPolicy(Qt::StrongFocus);
  LAutreControle.show();
  LAutreControle.setFocus();
  ASSERT_FALSE(FPages->hasFocus());

  std::unique_ptr<TBitmap> LNonFocalise = FPages->DessinerOngletSeul(0);
  EXPECT_EQ(PixelOnglet(*LNonFocalise, 1, 1), TColor(0xD2BDB6));

  // The same tab is drawn again with nothing changed but the focus, so the darker block and the
  // dotted rectangle can come only from it.
  FPages->setFocus();
  ASSERT_TRUE(FPages->hasFocus());
  std::unique_ptr<TBitmap> b = FPages->DessinerOngletSeul(0);
  const int32_t w = b->Width(), h = b->Height();
  EXPECT_EQ(PixelOnglet(*b, 1, 1), TColor(0xB59385));
  // The dotted black rectangle from (2, 2), starting phase off: every
  // second point from the one after the corner.
  EXPECT_EQ(PixelOnglet(*b, 2, 2), TColor(0xB59385));
  EXPECT_EQ(PixelOnglet(*b, 3, 2), clBlack);
  EXPECT_EQ(PixelOnglet(*b, 4, 2), TColor(0xB59385));
  EXPECT_EQ(PixelOnglet(*b, 5, 2), clBlack);
  // Right of the block, the gap in the background.
  EXPECT_EQ(PixelOnglet(*b, w - 1, h / 2), FaceBoutonResolue());

  std::unique_ptr<TBitmap> LAutre = FPages->DessinerOngletSeul(1);
  const int32_t wa = LAutre->Width();
  EXPECT_EQ(PixelOnglet(*LAutre, 1, 1), FaceBoutonResolue());
  EXPECT_EQ(PixelOnglet(*LAutre, wa - 3, 1), FaceBoutonResolue());
}

// For side tabs, the row's height becomes the tab's width. The tabs are stacked from the top
// without space between their rectangles, and the pages take the remaining width.
TEST_F(PageControlEssai, SideTabsAreStackedAndTurned) {
  struct Cas {
    TbsTabPosition Position;
    bool EcartEnHaut;  // where the gap between tabs ends up
  };
  // Drawn flat, the gap is at the right end of the tab. Turned to read upwards on the left side,
  // that end is at the top; turned the other way on the right side, it is at the bottom.
  for (const Cas c : {Cas{bstpLeft, true}, Cas{bstpRight, false}}) {
    FPages->SetTabPosition(c.Position);
    // A tab height of 0 means automatic, and the default item height then applies.
    const int32_t h = FPages->TabHeight() > 0 ? FPages->TabHeight() : FPages->DefaultItemHeight();
    const TRect r0 = FPages->RectOnglet(0), r1 = FPages->RectOnglet(1);
    EXPECT_EQ(r0.Width(), h);
    EXPECT_EQ(r1.Top, r0.Bottom);
    EXPECT_EQ(r0.Left, c.Position == bstpLeft ? 0 : FPages->width() - h);
    const TRect p = FPages->RectPages();
    EXPECT_EQ(p.Width(), FPages->width() - h);
    EXPECT_EQ(c.Position == bstpLeft ? p.Left : p.Right,
              c.Position == bstpLeft ? r0.Right : r0.Left);

    std::unique_ptr<TBitmap> b = FPages->DessinerOngletSeul(0);  // selected, unfocused
    ASSERT_EQ(b->Width(), r0.Width());
    ASSERT_EQ(b->Height(), r0.Height());
    // LHaut is the row where the gap is expected and LBas the opposite end, so for the right side
    // LHaut is the bottom row.
    const int32_t LHaut = c.EcartEnHaut ? 0 : b->Height() - 1;
    const int32_t LBas = c.EcartEnHaut ? b->Height() - 1 : 0;
    EXPECT_EQ(PixelOnglet(*b, 1, LHaut), FaceBoutonResolue());
    EXPECT_EQ(PixelOnglet(*b, 1, LBas), TColor(0xD2BDB6));
  }
}

TEST_F(PageControlEssai, ScrollerOnlyWhenTabsAreHidden) {
  FFenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
  EXPECT_EQ(FPages->OngletsCaches(), 0);
  EXPECT_EQ(FPages->PanneauDefilement(), nullptr);

  // One pixel short of the second tab's right edge, so the second tab is cut and the third is
  // wholly outside. A cut tab counts as hidden, hence the minimum of 2 expected below.
  FPages->resize(FPages->RectOnglet(1).Right - 1, 200);
  QWidget* p = FPages->PanneauDefilement();
  ASSERT_NE(p, nullptr);
  ASSERT_NE(FPages->Defileur(), nullptr);
  // QRect::right() is the last column inside, so 1 is added to compare it with a width.
  EXPECT_EQ(p->geometry().right() + 1, FPages->width());
  EXPECT_EQ(p->y(), 0);
  EXPECT_EQ(p->width(), FPages->Defileur()->width() + 2);
  EXPECT_EQ(FPages->Defileur()->width(), 2 * FPages->DefaultItemHeight());
  EXPECT_GE(FPages->Defileur()->maximum(), 2);
  EXPECT_EQ(FPages->Defileur()->maximum(), FPages->OngletsCaches());

  // The up-down scrolls the row: the first tab goes out of view.
  FPages->Defileur()->setValue(1);
  EXPECT_EQ(FPages->PremierOngletVisible(), 1);
  // A tab scrolled out of view has an empty rectangle, and the first visible one starts again at
  // 0.
  EXPECT_TRUE(FPages->RectOnglet(0).IsEmpty());
  EXPECT_EQ(FPages->RectOnglet(1).Left, 0);

  // The row is scrolled back first, so the bottom position is tested from the same start.
  FPages->SetPremierOngletVisible(0);
  FPages->SetTabPosition(bstpBottom);
  ASSERT_NE(FPages->PanneauDefilement(), nullptr);
  EXPECT_EQ(FPages->PanneauDefilement()->geometry().bottom() + 1, FPages->height());

  // With several rows no tab is out of view, so the panel goes. It is also gone once the control
  // is wide enough again for a single row.
  FPages->SetMultiLine(true);
  EXPECT_EQ(FPages->PanneauDefilement(), nullptr);
  FPages->SetMultiLine(false);
  FPages->resize(400, 200);
  EXPECT_EQ(FPages->PanneauDefilement(), nullptr);
}

// Tab numbers count only the visible tabs, while page numbers count every sheet. With the first
// tab hidden, tab 0 is page 1 and tab 1 is page 2; a number outside the range gives null.
TEST_F(PageControlEssai, VisibleSheetByTabNumberSkipsHiddenTabs) {
  FPages->Page(0)->SetTabVisible(false);
  EXPECT_EQ(FPages->NombreOnglets(), 2);
  EXPECT_EQ(FPages->FeuilleVisible(0), FPages->Page(1));
  EXPECT_EQ(FPages->FeuilleVisible(1), FPages->Page(2));
  EXPECT_EQ(FPages->FeuilleVisible(2), nullptr);
  EXPECT_EQ(FPages->FeuilleVisible(-1), nullptr);

  FPages->SetTabIndex(1);
  // isVisibleTo() is used because the window is not shown, and isVisible() would be false for
  // every sheet.
  EXPECT_FALSE(FPages->Page(1)->isVisibleTo(FPages));
  EXPECT_TRUE(FPages->Page(2)->isVisibleTo(FPages));
  FPages->SetTabIndex(5);  // no such tab: unchanged
  EXPECT_EQ(FPages->TabIndex(), 1);

  // A destroyed sheet leaves the pages; the selection stays in range.
  delete FPages->Page(2);
  // The hidden page still counts as a page, so two pages leave one tab. The selection was on tab
  // 1, which no longer exists, and falls back to 0, whose sheet is shown.
  EXPECT_EQ(FPages->PageCount(), 2);
  EXPECT_EQ(FPages->NombreOnglets(), 1);
  EXPECT_EQ(FPages->TabIndex(), 0);
  EXPECT_EQ(FPages->FeuilleVisible(0), FPages->Page(1));
  EXPECT_TRUE(FPages->Page(1)->isVisibleTo(FPages));
}

// The width kept is the larger of the one asked for and a minimum that grows with the radius.
// Halves round to the even number: radius 5 gives 1.5, so 2 and a minimum of 4; 15 gives 4.5, so 4
// and 6; 25 gives 7.5, so 8 and 10.
TEST_F(PageControlEssai, SheetBorderHasTheRoundedBordersMinimum) {
  struct Cas {
    int32_t Rayon, Demande, Attendu;
  };
  // border 2 + round-half-even(radius × 0.3)
  const Cas LCas[] = {{2, 0, 3}, {2, 5, 5}, {5, 0, 4}, {15, 0, 6}, {25, 0, 10}, {25, 11, 11}};
  TCvbsSkinTabSheet* f = FPages->Page(0);
  for (const Cas& c : LCas) {
    // The radius is set before the width, which is then raised to the minimum for that radius.
    FPages->Arrondi().SetRayonCourbure(c.Rayon);
    f->SetBorderWidth(c.Demande);
    EXPECT_EQ(f->BorderWidth(), c.Attendu) << c.Rayon << " " << c.Demande;
  }
  // A sheet outside a page control has no rounded border to clear, so 0 is kept; its width when
  // created is 5.
  TCvbsSkinTabSheet LSeule;
  LSeule.SetBorderWidth(0);
  EXPECT_EQ(LSeule.BorderWidth(), 0);
  EXPECT_EQ(TCvbsSkinTabSheet().BorderWidth(), 5);
}

// A real click in the middle of the third tab must select it, show its sheet, hide the previous
// one and place the new sheet at the top of the page area.
TEST_F(PageControlEssai, ClickSelectsTabAndShowsItsSheet) {
  FFenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&FFenetre));
  const TRect r = FPages->RectOnglet(2);
  QTest::mouseClick(FPages, Qt::LeftButton, {},
                    QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
  EXPECT_EQ(FPages->TabIndex(), 2);
  EXPECT_TRUE(FPages->Page(2)->isVisible());
  EXPECT_FALSE(FPages->Page(0)->isVisible());
  EXPECT_EQ(FPages->Page(2)->geometry().top(), FPages->RectPages().Top);
}

}  // namespace
}  // namespace tessaron
