// The display utilities: hatching pixel for pixel, the one-line text
// drawing (a centred text too wide for its rectangle, the transparent
// background, "&" shown), text measures, gradients and a parent's
// background painted under a control.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

using essai::ColonnesEncrees;
using essai::CouleurPixel;
using essai::Masque;

class Affichage : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  static void Preparer(TBitmap& b, int32_t ALargeur, int32_t AHauteur, TColor AFond = clWhite) {
    essai::Preparer(b, ALargeur, AHauteur, AFond);
  }
};

TEST_F(Affichage, Hachures) {
  struct Cas {
    int32_t Largeur, Hauteur;
    TRect Rect;
    int32_t Espacement, Epaisseur;
    std::vector<std::string> Attendu;
  };
  const Cas LCas[] = {
      // The check boxes' undetermined state: the first pixel (n = 1), a gap, a run.
      {4, 1, {0, 0, 4, 1}, 3, 1, {"X.XX"}},
      {8, 3, {0, 0, 8, 3}, 3, 1, {"X.XXX.XX", "XX.XXX.X", "XXX.XXX."}},
      // The offset restarts at the rectangle's top and left.
      {6, 3, {1, 1, 6, 3}, 2, 2, {"......", ".X..XX", ".XX..X"}},
      // Row 4: n = 0, the row opens with a gap.
      {4, 4, {0, 0, 4, 4}, 3, 1, {"X.XX", "XX.X", "XXX.", ".XXX"}},
      // A rectangle beyond the bitmap is cut at its edges.
      {3, 1, {0, 0, 9, 5}, 1, 1, {"X.X"}},
  };
  for (const Cas& c : LCas) {
    TBitmap b;
    Preparer(b, c.Largeur, c.Hauteur);
    b.Canvas().Brush().Color = clGreen;
    TCvDessinerObjet::DessinerHachures(b, c.Rect, c.Espacement, c.Epaisseur, clRed);
    EXPECT_EQ(Masque(b, clRed), c.Attendu) << c.Largeur << "x" << c.Hauteur;
    EXPECT_EQ(b.Canvas().Brush().Color, clGreen);
  }
  TBitmap b;
  Preparer(b, 2, 2);
  EXPECT_THROW(TCvDessinerObjet::DessinerHachures(b, {-1, 0, 2, 2}, 3, 1, clRed),
               EArgumentException);
  TCvDessinerObjet::DessinerHachures(b, {0, 0, 2, 2}, 0, 0,
                                     clRed);  // nothing to fill, no endless walk
  EXPECT_EQ(Masque(b, clRed), (std::vector<std::string>{"..", ".."}));
}

TEST_F(Affichage, TexteCentreTropLargeCommenceATroisPixels) {
  TBitmap b;
  const UString LTexte = u"Emploi du temps de la classe";
  const TRect r{10, 0, 40, 16};
  auto Dessiner = [&](uint16_t AFormat) {
    Preparer(b, 60, 16);
    TCvEcrireTexte::AfficherChaineDansCanvas(b.Canvas(), r, LTexte, AFormat);
    return ColonnesEncrees(b, clWhite);
  };
  ASSERT_GT(b.Canvas().TextWidth(LTexte), r.Width());
  const auto LGauche = Dessiner(DT_LEFT);
  ASSERT_GE(LGauche.first, r.Left);
  const auto LCentre = Dessiner(DT_CENTER | DT_VCENTER);
  EXPECT_EQ(LCentre.first, LGauche.first + 3);
  EXPECT_LE(LCentre.second, r.Right - 4);  // clipped 3 pixels before the edge

  // A text that fits is centred.
  const TRect LLarge{0, 0, 60, 16};
  Preparer(b, 60, 16);
  TCvEcrireTexte::AfficherChaineDansCanvas(b.Canvas(), LLarge, u"ab", DT_CENTER);
  const auto LCourt = ColonnesEncrees(b, clWhite);
  const int32_t w = b.Canvas().TextWidth(u"ab");
  EXPECT_NEAR(LCourt.first, (60 - w) / 2, 2);
}

TEST_F(Affichage, TexteSurFondTransparentSansPrefixe) {
  TBitmap b;
  Preparer(b, 80, 16, clWhite);
  TCanvas& c = b.Canvas();
  c.Brush() = {clYellow, bsSolid};
  TCvEcrireTexte::AfficherChaineDansCanvas(c, {0, 0, 80, 16}, u"A&B", DT_LEFT);
  for (int32_t x = 0; x < 80; ++x) ASSERT_NE(CouleurPixel(b, x, 0), clYellow) << x;
  // "&" is drawn: the ink spans the three characters, not the two of "AB".
  const auto LEncre = ColonnesEncrees(b, clWhite);
  EXPECT_GT(LEncre.second - LEncre.first + 1, c.TextWidth(u"AB") + 2);
  // The background mode is given back: a later text is opaque again.
  c.TextOut(40, 0, u"x");
  EXPECT_EQ(CouleurPixel(b, 40, 0), clYellow);
}

TEST_F(Affichage, UneSeuleLigneSaufCoupureDeMots) {
  TBitmap b;
  auto Hauteur = [&](uint16_t AFormat) {
    Preparer(b, 50, 60);
    TCvEcrireTexte::AfficherChaineDansCanvas(b.Canvas(), {0, 0, 50, 60},
                                             u"lundi mardi\nmercredi jeudi", AFormat);
    int32_t LHaut = -1, LBas = -1;
    for (int32_t y = 0; y < 60; ++y)
      for (int32_t x = 0; x < 50; ++x)
        if (CouleurPixel(b, x, y) != clWhite) {
          if (LHaut < 0) LHaut = y;
          LBas = y;
          break;
        }
    return LBas - LHaut + 1;
  };
  const int32_t LLigne = b.Canvas().TextHeight(u"x");
  EXPECT_LE(Hauteur(DT_LEFT), LLigne);  // the line break too is drawn on the line
  EXPECT_GT(Hauteur(DT_WORDBREAK), 2 * LLigne);
}

TEST_F(Affichage, MesuresDeTexte) {
  TFont f;
  EXPECT_EQ(TCvRetaillageObjet::LargeurTexteSelonPolice(f, u""), 0);
  const int32_t LNormal = TCvRetaillageObjet::LargeurTexteSelonPolice(f, u"Mercredi");
  EXPECT_GT(LNormal, 20);
  f.Style.Inclure(fsBold);
  EXPECT_GT(TCvRetaillageObjet::LargeurTexteSelonPolice(f, u"Mercredi"), LNormal);
  // The same measure as a bitmap's canvas takes.
  TBitmap b(10, 10);
  b.Canvas().Font() = f;
  EXPECT_EQ(TCvRetaillageObjet::LargeurTexteSelonPolice(f, u"Mercredi"),
            b.Canvas().TextWidth(u"Mercredi"));
  f.SetSize(16);
  EXPECT_GT(TCvRetaillageObjet::HauteurTexteSelonPolice(f, u"x"),
            TCvRetaillageObjet::HauteurTexteSelonPolice(TFont(), u"x"));
}

TEST_F(Affichage, Degrades) {
  TBitmap b;
  Preparer(b, 10, 4);
  TCvDessinerObjet::DrawGradient(b.Canvas(), {0, 0, 10, 4}, true, {clRed, clBlue});
  for (int32_t y = 0; y < 4; ++y) {
    EXPECT_EQ(CouleurPixel(b, 0, y), clRed);
    EXPECT_EQ(CouleurPixel(b, 9, y), clBlue);
  }
  for (int32_t x = 1; x < 10; ++x) {  // red falls, blue rises
    EXPECT_LT(CouleurPixel(b, x, 0) & 0xFF, CouleurPixel(b, x - 1, 0) & 0xFF);
    EXPECT_GT(CouleurPixel(b, x, 0) >> 16, CouleurPixel(b, x - 1, 0) >> 16);
  }
  // Three colours from top to bottom: two bands of four rows, the middle
  // colour where the second starts.
  Preparer(b, 3, 8);
  TCvDessinerObjet::DrawGradient(b.Canvas(), {0, 0, 3, 8}, false, {clBlack, clWhite, clLime});
  EXPECT_EQ(CouleurPixel(b, 1, 0), clBlack);
  EXPECT_EQ(CouleurPixel(b, 1, 4), clWhite);
  EXPECT_EQ(CouleurPixel(b, 1, 7), clLime);
  // Fewer than two colours: nothing.
  Preparer(b, 3, 3);
  TCvDessinerObjet::DrawGradient(b.Canvas(), {0, 0, 3, 3}, true, {clRed});
  EXPECT_EQ(CouleurPixel(b, 1, 1), clWhite);
}

// A parent that paints a red square at (12, 6)-(16, 10) on its background.
class TParentPeint : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    TCanvas c(this);
    c.Brush() = {clRed, bsSolid};
    c.FillRect({12, 6, 16, 10});
  }
};

// A control without a background of its own: its parent's under it, then a
// black pixel at its corner.
class TControleTransparent : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    TCanvas c(this);
    TCvDessinerObjet::DoTrans(c, this, true);
    c.Brush() = {clBlack, bsSolid};
    c.FillRect({0, 0, 1, 1});
  }
};

TEST_F(Affichage, DoTransPeintLeFondDuParent) {
  TParentPeint LParent;
  LParent.resize(40, 30);
  QPalette LPalette = LParent.palette();
  LPalette.setColor(QPalette::Window, QColor(0, 0, 255));
  LParent.setPalette(LPalette);
  QWidget* LEnfant = new QWidget(&LParent);
  LEnfant->setGeometry(10, 5, 8, 8);
  QWidget* LFrere = new QWidget(&LParent);  // another child, never painted under
  LFrere->setGeometry(10, 5, 4, 4);
  LFrere->setAutoFillBackground(true);
  QPalette LVert = LFrere->palette();
  LVert.setColor(QPalette::Window, QColor(0, 255, 0));
  LFrere->setPalette(LVert);

  TBitmap b;
  for (bool LPeindre : {false, true}) {
    Preparer(b, 8, 8, clWhite);
    TCvDessinerObjet::DoTrans(b.Canvas(), LEnfant, LPeindre);
    EXPECT_EQ(CouleurPixel(b, 0, 0), clBlue) << LPeindre;         // the parent's (10, 5)
    EXPECT_EQ(CouleurPixel(b, 3, 2), LPeindre ? clRed : clBlue);  // the parent's (13, 7)
  }
  // The canvas's own origin is given back.
  b.Canvas().Brush() = {clYellow, bsSolid};
  b.Canvas().FillRect({0, 0, 1, 1});
  EXPECT_EQ(CouleurPixel(b, 0, 0), clYellow);

  // From the control's own paint event, as the window draws it.
  // Its own ground is green: only DoTrans brings the parent's back.
  auto* LTransparent = new TControleTransparent(&LParent);
  LTransparent->setGeometry(11, 6, 6, 6);
  LTransparent->setAutoFillBackground(true);
  LTransparent->setPalette(LVert);
  LFrere->hide();
  const QImage LFenetre = LParent.grab().toImage();
  EXPECT_EQ(LFenetre.pixel(11, 6), qRgb(0, 0, 0));
  EXPECT_EQ(LFenetre.pixel(12, 7), qRgb(255, 0, 0));   // the parent's square under the control
  EXPECT_EQ(LFenetre.pixel(16, 11), qRgb(0, 0, 255));  // the parent's background under the control

  // Without a parent nothing is drawn.
  QWidget LSeul;
  LSeul.resize(8, 8);
  Preparer(b, 8, 8, clWhite);
  TCvDessinerObjet::DoTrans(b.Canvas(), &LSeul, true);
  TCvDessinerObjet::DoTrans(b.Canvas(), nullptr, true);
  EXPECT_EQ(Masque(b, clWhite), std::vector<std::string>(8, "XXXXXXXX"));
}

}  // namespace
}  // namespace tessaron
