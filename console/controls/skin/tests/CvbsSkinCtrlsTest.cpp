// The push button: its width, its keys in a form, its clicks by mouse, its
// alignment group, its faces with and without a skin, and the shared layout
// and focus routines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"

namespace tessaron {
namespace {

// Measures with the font of a default button, so the expected widths follow the fonts of the
// machine. The temporary button is a widget, so callers must have called ApplicationQt first. The
// size of the bitmap plays no part.
int32_t LargeurTexte(UStringView ATexte) {
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = TCvbsSkinButton().Font();
  return LMesure.Canvas().TextWidth(ATexte);
}

TEST(Bouton, LaLargeurSuitLaLegendeAvecLaMargeDeSaLongueur) {
  essai::ApplicationQt();
  struct Cas {
    size_t Longueur;
    int32_t Marge;
  };
  // 25 and 26 characters lie on either side of the step: up to 25 the margin is 30, from 26 it is
  // 60. Each case takes a new button, so no width carries over.
  for (const Cas& LCas : {Cas{25, 30}, Cas{26, 60}, Cas{40, 60}}) {
    TCvbsSkinButton LBouton;
    const UString LLegende(LCas.Longueur, u'W');
    LBouton.SetCaption(LLegende);
    EXPECT_EQ(LBouton.width(), LCas.Marge + LargeurTexte(LLegende)) << LCas.Longueur;
  }
  TCvbsSkinButton LCourt;
  LCourt.SetCaption(u"OK");
  // "OK" plus its margin needs less than 75, so the button keeps its usual width.
  EXPECT_EQ(LCourt.width(), 75);
  EXPECT_EQ(LCourt.height(), 26);
  // Without CharteGraphique the width stays.
  TCvbsSkinButton LLibre;
  LLibre.SetCharteGraphique(false);
  LLibre.SetCaption(UString(40, u'W'));
  EXPECT_EQ(LLibre.width(), 75);
}

TEST(Bouton, UnGroupeDAlignementGardeSonBordDroitQuandUneLegendeGrandit) {
  essai::ApplicationQt();
  QWidget LParent;
  auto* LA = new TCvbsSkinButton(&LParent);
  auto* LB = new TCvbsSkinButton(&LParent);
  // Two buttons 75 wide, side by side: the first covers 10 to 85 and the second 85 to 160. The
  // right edge of the group is therefore 160.
  LA->move(10, 0);
  LB->move(85, 0);
  LA->SetGroupeAlignementIndex(1);
  LB->SetGroupeAlignementIndex(1);
  LB->SetCaption(UString(6, u'W'));  // grows less than a button's width
  // LB grows to the left, its right edge staying at 160, and pushes LA so that the two still
  // touch.
  EXPECT_EQ(LB->x() + LB->width(), 160);
  EXPECT_EQ(LA->x() + LA->width(), LB->x());
  // Left-justified: the left edge stays and the next follows.
  LA->SetGroupeAlignement(taLeftJustify);
  // The alignment was set on LA only; it reaches every button of the group, here LB.
  EXPECT_EQ(LB->GroupeAlignement(), taLeftJustify);
  const int32_t LGauche = LA->x();
  LA->SetCaption(UString(6, u'W'));
  EXPECT_EQ(LA->x(), LGauche);
  EXPECT_EQ(LB->x(), LA->x() + LA->width());
}

// A form with an edit, an OK button (default, mrOk), a Cancel button
// (cancel, mrCancel) and a plain one; clicks counted by name.
class Dialogue : public ::testing::Test {
 protected:
  // The edit ends up with the focus, so each test starts with no button focused. Focus needs an
  // active window, hence the wait. EXPECT_TRUE is used because gtest's ASSERT macros cannot be
  // used in a constructor.
  Dialogue() {
    FForme.reset(CreerComposant<TCvForme>());
    FEdit = new QLineEdit(FForme.get());
    FOk = Bouton(u"&OK", mrOk);
    FOk->SetDefault(true);
    FAnnuler = Bouton(u"Annuler", mrCancel);
    FAnnuler->SetCancel(true);
    FAutre = Bouton(u"&Autre", mrNone);
    FForme->show();
    FForme->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FForme.get()));
    FEdit->setFocus();
  }
  TCvbsSkinButton* Bouton(UStringView ACaption, TModalResult AResultat) {
    auto* LBouton = new TCvbsSkinButton(FForme.get());
    LBouton->SetCaption(ACaption);
    LBouton->SetModalResult(AResultat);
    // The lambda keeps a copy of the view, not of the characters, so ACaption must outlive the
    // button. The callers pass literals. The round trip through QString gives a string that can be
    // appended.
    LBouton->OnClick = [this, ACaption](QObject*) {
      FClics += DepuisQString(VersQString(ACaption)) + u";";
    };
    return LBouton;
  }
  // Declared before FForme so that the application exists before the form is created.
  QApplication& FApplication = essai::ApplicationQt();
  std::unique_ptr<TCvForme> FForme;
  QLineEdit* FEdit;
  TCvbsSkinButton* FOk;
  TCvbsSkinButton* FAnnuler;
  TCvbsSkinButton* FAutre;
  UString FClics;
};

TEST_F(Dialogue, EntreeCliqueLeDefautSeulementSiAucunAutreBoutonNALeFocus) {
  QTest::keyClick(FEdit, Qt::Key_Return);
  EXPECT_EQ(FClics, u"&OK;");
  EXPECT_EQ(FForme->ModalResult(), mrOk);
  FAutre->setFocus();
  ASSERT_TRUE(FAutre->hasFocus());
  // While another button has the focus, FOk remains the default by its property but no longer
  // answers Return.
  EXPECT_FALSE(FOk->ActiveDefault());
  QTest::keyClick(FAutre, Qt::Key_Return);
  EXPECT_EQ(FClics, u"&OK;&Autre;");
  // FAutre's own mrNone has replaced the mrOk left by the first click.
  EXPECT_EQ(FForme->ModalResult(), mrNone);
}

TEST_F(Dialogue, EchapCliqueAnnulerEtLesAcceleratersCliquentLeurBouton) {
  QTest::keyClick(FEdit, Qt::Key_Escape);
  EXPECT_EQ(FClics, u"Annuler;");
  EXPECT_EQ(FForme->ModalResult(), mrCancel);
  QTest::keyClick(FEdit, Qt::Key_Escape, Qt::ShiftModifier);  // not with a shift key
  EXPECT_EQ(FClics, u"Annuler;");
  // Alt+A reaches "&Autre" through its '&'. "Annuler" begins with the same letter but has no '&',
  // so it is not clicked.
  QTest::keyClick(FEdit, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(FClics, u"Annuler;&Autre;");
  EXPECT_TRUE(FAutre->hasFocus());
}

TEST_F(Dialogue, SansCanFocusedLeBoutonNeDonnePasSonModalResult) {
  // Without CanFocused the click still calls OnClick, but the form's ModalResult is left as it
  // was.
  FOk->SetCanFocused(false);
  FOk->DoClick();
  EXPECT_EQ(FClics, u"&OK;");
  EXPECT_EQ(FForme->ModalResult(), mrNone);
  FAnnuler->DoClick();
  EXPECT_EQ(FForme->ModalResult(), mrCancel);
}

TEST_F(Dialogue, EspaceEnfonceEtRelacheClique) {
  FAutre->setFocus();
  QTest::keyPress(FAutre, Qt::Key_Space);
  // Pressing Space only lowers the button; the click comes on release, which also raises it.
  EXPECT_TRUE(FAutre->Down());
  EXPECT_TRUE(FClics.empty());
  QTest::keyRelease(FAutre, Qt::Key_Space);
  EXPECT_FALSE(FAutre->Down());
  EXPECT_EQ(FClics, u"&Autre;");
}

TEST_F(Dialogue, ShowModalSeTermineSurUnModalResult) {
  // The fixture has already shown the form without modality, so it is hidden before ShowModal
  // shows it.
  FForme->hide();
  // ShowModal blocks, so the click is queued first and runs once its event loop turns.
  QTimer::singleShot(0, FOk, [this] { FOk->DoClick(); });
  EXPECT_EQ(FForme->ShowModal(), mrOk);
  // Closing the form without a button gives mrCancel; the mrOk of the first run does not linger.
  QTimer::singleShot(0, FForme.get(), [this] { FForme->close(); });
  EXPECT_EQ(FForme->ShowModal(), mrCancel);
}

TEST_F(Dialogue, KeyPreviewVoitLesTouchesAvantLeControle) {
  int LVues = 0;
  FForme->OnKeyDown = [&](QObject*, uint16_t& AKey, bool) {
    ++LVues;
    // AKey is a reference: setting it to 0 consumes the key, so the default button never gets it.
    if (AKey == VK_RETURN) AKey = 0;
  };
  FForme->SetKeyPreview(true);
  QTest::keyClick(FEdit, Qt::Key_Return);
  EXPECT_EQ(LVues, 1);
  EXPECT_TRUE(FClics.empty());
  // The handler remains attached, but without KeyPreview the form no longer calls it, and Return
  // reaches the default button again.
  FForme->SetKeyPreview(false);
  QTest::keyClick(FEdit, Qt::Key_Return);
  EXPECT_EQ(LVues, 1);
  EXPECT_EQ(FClics, u"&OK;");
}

class Souris : public ::testing::Test {
 protected:
  Souris() {
    FParent.resize(300, 100);
    FBouton = Nouveau();
    FParent.show();
  }
  TCvbsSkinButton* Nouveau() {
    auto* LBouton = new TCvbsSkinButton(&FParent);
    // Weights of 1 and 100 let a single total tell which button was clicked: 2 means two clicks on
    // FBouton and none on another.
    LBouton->OnClick = [this](QObject* ASender) { FClics += ASender == FBouton ? 1 : 100; };
    return LBouton;
  }
  QApplication& FApplication = essai::ApplicationQt();
  QWidget FParent;
  TCvbsSkinButton* FBouton;
  int FClics = 0;
};

TEST_F(Souris, UnBoutonSimpleCliqueAuRelachementDedansSeulement) {
  QTest::mousePress(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(FBouton->Down());
  EXPECT_EQ(FClics, 0);
  QTest::mouseRelease(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 1);
  EXPECT_FALSE(FBouton->Down());
  QTest::mousePress(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  // x = 200 is outside the button, which is 75 wide. The release raises it but does not click.
  QTest::mouseRelease(FBouton, Qt::LeftButton, {}, QPoint(200, 5));
  EXPECT_EQ(FClics, 1);
  EXPECT_FALSE(FBouton->Down());
}

TEST_F(Souris, UnBoutonGroupeCliqueALaPressionEtRemonteLesAutres) {
  // Joining a group also takes away CanFocused.
  FBouton->SetGroupIndex(1);
  EXPECT_FALSE(FBouton->CanFocused());
  auto* LAutre = Nouveau();
  LAutre->SetGroupIndex(1);
  LAutre->SetDown(true);
  QTest::mousePress(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 1);
  EXPECT_TRUE(FBouton->Down());
  EXPECT_FALSE(LAutre->Down());
  QTest::mouseRelease(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  // The click was counted on the press, so the release adds none, and the button stays down as the
  // group's choice.
  EXPECT_EQ(FClics, 1);
  EXPECT_TRUE(FBouton->Down());
  // Down already: up again on release only with AllowAllUp.
  FBouton->SetAllowAllUp(true);
  QTest::mouseClick(FBouton, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(FClics, 2);
  EXPECT_FALSE(FBouton->Down());
}

TColor Pixel(const QImage& AImage, int x, int y) {
  return DepuisQColor(QColor(AImage.pixel(x, y)));
}

TEST_F(Souris, SansSkinLesCouleursSuiventLEtat) {
  struct Cas {
    const char* Nom;
    bool Groupe, Bas, Focus;
    TColor Cadre, Fond;
  };
  const Cas LCas[] = {
      {"normal", false, false, false, CouleurSysteme(clBtnShadow), CouleurSysteme(clBtnFace)},
      {"enfonce", true, true, false, 0x800000, 0xB59385},
      {"focus", false, false, true, 0x800000, 0xD2BDB6},
  };
  for (const Cas& c : LCas) {
    auto* LBouton = Nouveau();
    // The lowered case needs a group; the other two stay outside one with index 0.
    LBouton->SetGroupIndex(c.Groupe ? 1 : 0);
    LBouton->SetDown(c.Bas);
    // The parent is already visible, so a child created now stays hidden until it is shown.
    LBouton->show();
    if (c.Focus) {
      FParent.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&FParent));
      LBouton->setFocus();
    }
    const QImage LImage = LBouton->grab().toImage();
    // (0, 0) and (74, 25) are opposite corners of the 75 x 26 button, on its frame; (3, 3) is
    // inside, on the background.
    EXPECT_EQ(Pixel(LImage, 0, 0), c.Cadre) << c.Nom;
    EXPECT_EQ(Pixel(LImage, 74, 25), c.Cadre) << c.Nom;
    EXPECT_EQ(Pixel(LImage, 3, 3), c.Fond) << c.Nom;
    delete LBouton;
  }
}

// A skinned button on a parent of a plain colour, and the skin's button
// pictures to compare with.
class BoutonSkin : public ::testing::Test {
 protected:
  BoutonSkin() {
    FSkin = FGestion->GetSkinData(1);
    FControle = FSkin->Modele().Controle(u"button");
    // Without this Qt would not paint the palette's Window colour behind the button, and the tests
    // look for that colour under the magenta.
    FParent.setAutoFillBackground(true);
    QPalette LPalette = FParent.palette();
    LPalette.setColor(QPalette::Window, VersQColor(KFondParent));
    FParent.setPalette(LPalette);
    FBouton = new TCvbsSkinButton(&FParent);
    FBouton->SetCharteGraphique(false);
    FBouton->SetCvSkinData(FSkin);
    FParent.show();
  }
  // The skin picture's pixel at (x, y) of a look, as a colour.
  TColor PixelSkin(TypeAspectSkin AAspect, int x, int y) const {
    // One picture holds all the looks of the control, so (x, y) is shifted by the corner of the
    // look's rectangle before the row-by-row index is worked out.
    const TImage32& LImage = FSkin->Modele().Images[size_t(FControle->IndexImage)].Image;
    const TRectSkin& R = FControle->Aspects[AAspect];
    const uint32_t p =
        LImage.Pixels[size_t(R.Top + y) * size_t(LImage.Largeur) + size_t(R.Left + x)];
    // Swaps red and blue: the picture has red in the third byte, TColor has blue there. 0xFF112233
    // becomes 0x332211, and the alpha is dropped.
    return TColor(((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  }
  static constexpr TColor KFondParent = 0x3366CC;
  QApplication& FApplication = essai::ApplicationQt();
  // Declared before FParent, so it is destroyed after the button that uses FSkin.
  IPtr<TGestionSkinOutils> FGestion = Nouveau<TGestionSkinOutils>();
  TCvbsSkinData* FSkin;
  const TControleSkin* FControle;
  QWidget FParent;
  TCvbsSkinButton* FBouton;
};

TEST_F(BoutonSkin, LaFaceVientDeLImageDuSkinSelonLEtat) {
  ASSERT_NE(FControle, nullptr);
  const TRectSkin& LNormal = FControle->Aspects[asNormal];
  // At the picture's own size nothing is stretched, so pixels can be compared one to one.
  FBouton->resize(LNormal.Largeur(), LNormal.Hauteur());
  const int y = LNormal.Hauteur() / 2;
  EXPECT_EQ(Pixel(FBouton->grab().toImage(), 2, y), PixelSkin(asNormal, 2, y));
  FBouton->setEnabled(false);
  EXPECT_EQ(Pixel(FBouton->grab().toImage(), 2, y), PixelSkin(asDesactive, 2, y));
}

TEST_F(BoutonSkin, LesCoinsRestentCommeDessinesEtLeMagentaMontreLeFondDuParent) {
  ASSERT_NE(FControle, nullptr);
  const TRectSkin& LNormal = FControle->Aspects[asNormal];
  const int W = 3 * LNormal.Largeur(), H = 3 * LNormal.Hauteur();
  FBouton->resize(W, H);
  // Preconditions on the picture itself: the checks below mean something only if the corner is
  // magenta and its diagonal neighbour is not.
  ASSERT_EQ(PixelSkin(asNormal, 0, 0), clFuchsia);
  ASSERT_NE(PixelSkin(asNormal, 1, 1), clFuchsia);
  QImage LImage = FBouton->grab().toImage();
  EXPECT_EQ(Pixel(LImage, 0, 0), KFondParent);
  EXPECT_EQ(Pixel(LImage, 1, 1), PixelSkin(asNormal, 1, 1));
  EXPECT_EQ(Pixel(LImage, W - 2, H - 2),
            PixelSkin(asNormal, LNormal.Largeur() - 2, LNormal.Hauteur() - 2));
  // Stretched whole, the magenta corner covers (1, 1) too.
  FBouton->SetUseSkinSize(false);
  LImage = FBouton->grab().toImage();
  // At three times the size, pixel 0 of the picture covers 0 to 2 of the button, so the magenta
  // reaches (1, 1).
  EXPECT_EQ(Pixel(LImage, 1, 1), KFondParent);
}

TEST(RoutinesFace, PositionsDuGlypheEtDeLaLegende) {
  const TRect Z{0, 0, 100, 40};  // centre (50, 20); glyph 16 x 10, caption 30 x 12
  // A margin of -1 centres glyph and caption as one block. Otherwise the margin is the glyph's
  // distance from the edge its layout names, and the caption follows after the spacing.
  struct Cas {
    int32_t Marge;
    TbsButtonLayout Layout;
    TPoint Glyphe, Texte;
  };
  // Centred with spacing 4: H = 25, V = 13.
  const Cas LCas[] = {
      {-1, blGlyphLeft, {25, 15}, {45, 14}}, {-1, blGlyphRight, {59, 15}, {25, 14}},
      {-1, blGlyphTop, {42, 7}, {35, 21}},   {-1, blGlyphBottom, {42, 23}, {35, 7}},
      {3, blGlyphLeft, {3, 15}, {23, 14}},   {3, blGlyphRight, {81, 15}, {47, 14}},
      {3, blGlyphTop, {42, 3}, {35, 17}},    {3, blGlyphBottom, {42, 27}, {35, 11}},
  };
  // Centred, glyph left: 16 + 4 + 30 = 50, so the block starts at 50 - 25 = 25 and the caption at
  // 25 + 16 + 4 = 45. Margin 3, glyph right: 100 - 3 - 16 = 81, and the caption at 81 - 4 - 30 =
  // 47.
  for (const Cas& c : LCas) {
    const TPositionsFace P = CalculerPositionsFace(Z, 16, 10, 30, 12, c.Marge, 4, c.Layout);
    EXPECT_EQ(P.Glyphe, c.Glyphe) << c.Marge << " " << int(c.Layout);
    EXPECT_EQ(P.Texte, c.Texte) << c.Marge << " " << int(c.Layout);
  }
}

TEST(RoutinesFace, LeRectangleDeFocusPointilleParcourtLeTourUnPointSurDeux) {
  essai::ApplicationQt();
  // (1,1)-(4,3): 12 points clockwise from the top-left corner.
  for (bool LPhase : {true, false}) {
    TBitmap LImage(6, 5);
    LImage.Canvas().Brush().Color = clBlack;
    LImage.Canvas().FillRect(Bounds(0, 0, 6, 5));
    DessinerRectFocusPointille(LImage.Canvas(), {1, 1, 4, 3}, clWhite, LPhase);
    DessinerRectFocusPointille(LImage.Canvas(), {2, 2, 2, 2}, clWhite, true);  // empty: nothing
    LImage.Canvas().Liberer();
    std::string LTrace;
    for (int y = 0; y < 5; ++y) {
      // The mask ignores the top byte, so black counts as '.' whatever its alpha.
      for (int x = 0; x < 6; ++x) LTrace += (LImage.Pixels()[y * 6 + x] & 0xFFFFFF) ? '#' : '.';
      LTrace += '/';
    }
    // With the phase true the lit points are (1,1), (3,1), (4,2), (3,3) and (1,3); with it false,
    // the ones between them. The right and bottom edges, x = 4 and y = 3, belong to the outline.
    EXPECT_EQ(LTrace, LPhase ? "....../.#.#../....#./.#.#../....../"
                             : "....../..#.#./.#..../..#.#./....../");
  }
}

}  // namespace
}  // namespace tessaron
