// The canvas: colours as drawn (system colours resolved), the platform's
// geometry of rectangles and lines, text in the font's colour on a bitmap
// and on a widget, and a bitmap's pixels read between two drawings without
// losing the canvas's origin and clipping.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/modeles/Couleurs.h"

namespace tessaron {
namespace {

using essai::CouleurPixel;
using essai::Masque;

class Canvas : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }
  // A bitmap of that size filled with AFond.
  static void Preparer(TBitmap& b, int32_t ALargeur, int32_t AHauteur, TColor AFond = clWhite) {
    essai::Preparer(b, ALargeur, AHauteur, AFond);
  }
};

TEST_F(Canvas, CouleursDeLaBrosse) {
  struct Cas {
    TBrush Brosse;
    TColor Attendue;
  };
  const Cas LCas[] = {
      {{0x00123456, bsSolid}, 0x00123456},
      {{clBtnFace, bsSolid}, CouleurSysteme(clBtnFace)},
      {{clHighlight, bsSolid}, CouleurSysteme(clHighlight)},
      {{clRed, bsClear}, clWhite},  // a clear brush paints nothing
  };
  for (const Cas& c : LCas) {
    TBitmap b;
    Preparer(b, 3, 2);
    b.Canvas().Brush() = c.Brosse;
    b.Canvas().FillRect({0, 0, 3, 2});
    EXPECT_EQ(CouleurPixel(b, 2, 1), c.Attendue) << std::hex << c.Brosse.Color;
  }
  EXPECT_NE(CouleurSysteme(clBtnFace), clWhite);  // else the second case proves nothing
}

TEST_F(Canvas, RectangleEtLigneLaissentLeDernierPointDehors) {
  TBitmap b;
  Preparer(b, 6, 4);
  TCanvas& c = b.Canvas();
  c.Pen().Color = clBlack;
  c.Brush() = {clRed, bsSolid};
  c.Rectangle({0, 0, 5, 4});
  EXPECT_EQ(Masque(b, clBlack), (std::vector<std::string>{"XXXXX.", "X...X.", "X...X.", "XXXXX."}));
  EXPECT_EQ(Masque(b, clRed), (std::vector<std::string>{"......", ".XXX..", ".XXX..", "......"}));

  Preparer(b, 6, 3);
  c.Pen().Color = clBlue;
  c.MoveTo(0, 1);
  c.LineTo(5, 1);
  c.LineTo(5, 0);  // from the point the last line left out
  EXPECT_EQ(Masque(b, clBlue), (std::vector<std::string>{"......", "XXXXXX", "......"}));
}

// The canvas lets go of its painter when the bitmap's pixels are read; the
// next drawing starts it again with the same origin and clipping.
TEST_F(Canvas, OrigineEtDecoupageSurviventALaLectureDesPixels) {
  TBitmap b;
  Preparer(b, 6, 3);
  TCanvas& c = b.Canvas();
  c.DeplacerOrigine(2, 1);
  c.Decouper({0, 0, 3, 1});
  c.Brush() = {clRed, bsSolid};
  c.FillRect({0, 0, 1, 1});
  EXPECT_EQ(CouleurPixel(b, 2, 1), clRed);
  c.FillRect({-2, -1, 10, 10});  // clipped to (2, 1)-(5, 2)
  EXPECT_EQ(Masque(b, clRed), (std::vector<std::string>{"......", "..XXX.", "......"}));
  c.Sauver();
  c.DeplacerOrigine(-2, -1);
  c.Restaurer();
  c.Brush().Color = clBlue;
  c.FillRect({0, 0, 1, 1});
  EXPECT_EQ(CouleurPixel(b, 2, 1), clBlue);
  EXPECT_EQ(c.Pixel(0, 0), clBlue);  // read in the canvas's coordinates
}

TEST_F(Canvas, TexteDansLaCouleurDeLaPoliceSurLeFondDeLaBrosse) {
  TBitmap b;
  Preparer(b, 80, 20, clWhite);
  TCanvas& c = b.Canvas();
  c.Font().Color = clRed;
  c.Brush() = {clYellow, bsSolid};
  const int32_t w = c.TextWidth(u"Emploi"), h = c.TextHeight(u"Emploi");
  ASSERT_GT(w, 10);
  EXPECT_GT(h, 8);
  c.TextOut(5, 2, u"Emploi");
  int LEncres = 0, LRouges = 0;  // any ink; ink of the font's colour (its edges are blended)
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 80; ++x) {
      const TColor p = CouleurPixel(b, x, y);
      LEncres += p != clWhite && p != clYellow;
      LRouges += (p & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) < 0x50 && ((p >> 16) & 0xFF) < 0x50;
    }
  EXPECT_GT(LEncres, 20);
  EXPECT_GT(LRouges, 5);
  // The opaque background covers the text's extent and no more.
  EXPECT_EQ(CouleurPixel(b, 5, 2), clYellow);
  EXPECT_EQ(CouleurPixel(b, 5 + w, 2), clWhite);
  EXPECT_EQ(CouleurPixel(b, 4, 2), clWhite);

  // A transparent background keeps the ground.
  Preparer(b, 80, 20, clWhite);
  c.Brush().Color = clYellow;
  c.SetBkMode(TRANSPARENT);
  c.TextOut(5, 2, u"Emploi");
  EXPECT_EQ(CouleurPixel(b, 5, 2), clWhite);
}

TEST_F(Canvas, DrawTextAligneEtMesure) {
  TBitmap b;
  TCanvas& c = b.Canvas();
  const int32_t w = c.TextWidth(u"Salle");
  TRect LCalcul{10, 4, 11, 5};
  const int32_t h = c.DrawText(u"Salle", LCalcul, DT_SINGLELINE | DT_CALCRECT);
  EXPECT_EQ(LCalcul, (TRect{10, 4, 10 + w, 4 + h}));
  EXPECT_EQ(h, c.TextHeight(u"Salle"));
  // "&" marks the next character unless DT_NOPREFIX; "&&" shows one.
  struct CasPrefixe {
    const char16_t* Texte;
    uint32_t Format;
    const char16_t* Montre;
  };
  for (const CasPrefixe& k :
       {CasPrefixe{u"&Salle", 0, u"Salle"}, CasPrefixe{u"&Salle", DT_NOPREFIX, u"&Salle"},
        CasPrefixe{u"A&&B", 0, u"A&B"}}) {
    TRect r{0, 0, 1, 1};
    c.DrawText(k.Texte, r, k.Format | DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.Right, c.TextWidth(k.Montre)) << VersUtf8(k.Texte);
  }
  TRect LDeuxLignes{0, 0, 1, 1};
  EXPECT_EQ(c.DrawText(u"a\nbb", LDeuxLignes, DT_CALCRECT), 2 * h);
  EXPECT_EQ(LDeuxLignes.Right, c.TextWidth(u"bb"));

  struct Cas {
    uint32_t Format;
    int32_t Debut;  // where the text's box starts, from the rectangle's left
  };
  const Cas LCas[] = {{DT_LEFT, 0}, {DT_CENTER, (60 - w) / 2}, {DT_RIGHT, 60 - w}};
  Preparer(b, 60, 20);
  c.SetBkMode(TRANSPARENT);
  TRect r{0, 0, 60, 20};
  c.DrawText(u"Salle", r, DT_LEFT | DT_SINGLELINE);
  const int32_t LMarge = essai::ColonnesEncrees(b, clWhite).first;  // the glyph's own side bearing
  for (const Cas& k : LCas) {
    Preparer(b, 60, 20);
    c.SetBkMode(TRANSPARENT);
    c.DrawText(u"Salle", r, k.Format | DT_SINGLELINE);
    EXPECT_NEAR(essai::ColonnesEncrees(b, clWhite).first, k.Debut + LMarge, 1) << k.Format;
  }
  // Nothing drawn while measuring.
  Preparer(b, 60, 20);
  c.DrawText(u"Salle", r, DT_CALCRECT);
  EXPECT_EQ(essai::ColonnesEncrees(b, clWhite).first, -1);
}

// A word wider than the rectangle runs past it unless DT_WORD_ELLIPSIS cuts
// it; the short words still wrap onto their own lines.
TEST_F(Canvas, DrawTextAbregeLeMotTropLarge) {
  TBitmap b;
  TCanvas& c = b.Canvas();
  struct Cas {
    uint32_t Format;
    bool Deborde;
  };
  for (const Cas k : {Cas{DT_WORDBREAK, true}, Cas{DT_WORDBREAK | DT_WORD_ELLIPSIS, false},
                      Cas{DT_SINGLELINE | DT_WORD_ELLIPSIS, false}}) {
    Preparer(b, 160, 60);
    c.SetBkMode(TRANSPARENT);
    TRect r{0, 0, 40, 60};
    c.DrawText(u"ab Emploidutemps cd", r, k.Format | DT_NOCLIP | DT_NOPREFIX);
    EXPECT_EQ(essai::ColonnesEncrees(b, clWhite).second >= 40, k.Deborde) << k.Format;
  }
  TRect LMesure{0, 0, 40, 0};
  TRect LTroisLignes{0, 0, 40, 0};
  EXPECT_EQ(
      c.DrawText(u"ab Emploidutemps cd", LMesure, DT_CALCRECT | DT_WORDBREAK | DT_WORD_ELLIPSIS),
      c.DrawText(u"ab\nEm\ncd", LTroisLignes, DT_CALCRECT | DT_WORDBREAK));
}

// The first and last rows holding a pixel other than AFond.
std::pair<int32_t, int32_t> LignesEncrees(TBitmap& b, TColor AFond) {
  std::pair<int32_t, int32_t> r{-1, -1};
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x)
      if (CouleurPixel(b, x, y) != AFond) {
        if (r.first < 0) r.first = y;
        r.second = y;
        break;
      }
  return r;
}

TEST_F(Canvas, DrawTextPlaceVerticalementEtAbrege) {
  TBitmap b;
  TCanvas& c = b.Canvas();
  auto Lignes = [&](uint32_t AFormat) {
    Preparer(b, 40, 40);
    c.SetBkMode(TRANSPARENT);
    TRect r{0, 0, 40, 40};
    c.DrawText(u"Xy", r, AFormat);
    return LignesEncrees(b, clWhite);
  };
  const auto LHaut = Lignes(DT_SINGLELINE);
  const auto LMilieu = Lignes(DT_SINGLELINE | DT_VCENTER);
  const auto LBas = Lignes(DT_SINGLELINE | DT_BOTTOM);
  EXPECT_LT(LHaut.second, 20);
  EXPECT_NEAR((LMilieu.first + LMilieu.second) / 2, 20, 3);
  EXPECT_GE(LBas.second, 36);
  // Vertical placement needs a single line, as on the platform.
  EXPECT_EQ(Lignes(DT_VCENTER), LHaut);

  // Beyond the rectangle only with DT_NOCLIP; an abridged text stays inside.
  const UString LLong = u"Conseil de classe du premier trimestre";
  auto Colonnes = [&](uint32_t AFormat) {
    Preparer(b, 200, 20);
    c.SetBkMode(TRANSPARENT);
    TRect r{0, 0, 60, 20};
    c.DrawText(LLong, r, AFormat | DT_SINGLELINE);
    return essai::ColonnesEncrees(b, clWhite);
  };
  EXPECT_LT(Colonnes(0).second, 60);
  EXPECT_GT(Colonnes(DT_NOCLIP).second, 100);
  const auto LAbrege = Colonnes(DT_NOCLIP | DT_END_ELLIPSIS);
  EXPECT_LT(LAbrege.second, 60);
  EXPECT_GT(LAbrege.second, 40);
}

TEST_F(Canvas, PoliceEnPointsEtEnPixels) {
  TFont f;
  EXPECT_EQ(f.Name, u"Arial");
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Height(), -11);
  EXPECT_EQ(f.Color, clWindowText);
  f.SetSize(12);
  EXPECT_EQ(f.Height(), -16);
  f.SetHeight(-13);
  EXPECT_EQ(f.Size(), 10);
}

// A widget paints through a canvas over itself during its paint event.
class TWidgetTexte : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    TCanvas c(this);
    c.Brush() = {clWhite, bsSolid};
    c.FillRect({0, 0, width(), height()});
    c.Font().Color = clBlack;
    c.TextOut(2, 2, u"Texte");
  }
};

TEST_F(Canvas, UnWidgetDessineSonTexte) {
  TWidgetTexte w;
  w.resize(60, 20);
  const QImage i = w.grab().toImage();
  int LSombres = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) LSombres += qGray(i.pixel(x, y)) < 128;
  EXPECT_GT(LSombres, 10);
  EXPECT_EQ(qGray(i.pixel(59, 19)), 255);
}

}  // namespace
}  // namespace tessaron
