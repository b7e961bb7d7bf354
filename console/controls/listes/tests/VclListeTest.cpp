// The list grid's painting: a real paint of a shown list runs the cursor
// protocol per band and draws the columns' texts; pixels only where the
// drawing is fixed (lines, selection, the engine's preparation, the creation
// label, a vanished element).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <stdexcept>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/listes/VclListe.h"
#include "database/XiObj.h"

namespace tessaron {
namespace {

using essai::CouleurPixel;

// A list of three 50-pixel columns A, B, C (A fixed) and five rows (one
// fixed) over a 300 x 120 client without border or scroll bars, white.
class VclListeDessin : public ::testing::Test {
 protected:
  void SetUp() override {
    l.SetBorderStyle(bsNone);
    l.SetScrollBars(ssNone);
    l.SetColor(clWhite);
    for (auto n : {u"A", u"B", u"C"}) l.AjouterColonneProc(n, 50, {}, {}, {}, {}, {});
    l.SetFixedCols(1);
    l.resize(300, 120);
    l.show();
    QApplication::processEvents();
    ASSERT_EQ(l.LargeurClient(), 300);
  }
  // The list painted on a magenta bitmap.
  TBitmap& Peindre() {
    b.SetSize(300, 120);
    b.Canvas().Brush().Color = clFuchsia;
    b.Canvas().FillRect({0, 0, 300, 120});
    l.PeindreSur(b.Canvas(), {0, 0, 300, 120});
    b.Canvas().Liberer();
    return b;
  }
  TColor Pixel(int32_t x, int32_t y) { return CouleurPixel(b, x, y); }
  TInfoColonneCallbacks& Colonne(int32_t n) {
    return static_cast<TInfoColonneCallbacks&>(*l.Colonne(n));
  }

  // The application first: the list is a widget.
  struct TApplicationListe {
    TApplicationListe() { essai::ApplicationQt(); }
  } FApplication;
  TKiVStringList l;
  TBitmap b;
};

TEST_F(VclListeDessin, PeintureReelleEtProtocole) {
  l.AjouterColonneProc(u"D", 40, {}, {}, {}, {}, {});
  l.SetRightFixedCols(1);
  int32_t LElement = 0;
  int LSauver = 0, LRestaurer = 0;
  l.SurSauverPointeurs = [&](TKiVListeModele&) { ++LSauver; };
  l.SurRestaurerPointeurs = [&](TKiVListeModele&) { ++LRestaurer; };
  l.SurAccederAuPremier = [&](TKiVListeModele& m, TListCoord c) {
    LElement = c.Y - m.FixedRows() + 1;
    return true;
  };
  l.SurAvancer = [&](TKiVListeModele&, TListCoord) { return ++LElement > 0; };
  std::vector<int32_t> LDessines;
  Colonne(2).ProcedureDrawCell = [&](TKiVStringList* s, int32_t, int32_t, TRect& r,
                                     TListKiVDrawState) {
    LDessines.push_back(LElement);
    s->CanevasDessin()->TextOut(r.Left + 2, r.Top + 2, u"Élément");
  };
  QImage LImage = l.viewport()->grab().toImage();
  EXPECT_EQ(LSauver, 3) << "fixed columns, scrolling columns, right fixed columns";
  EXPECT_EQ(LRestaurer, 3);
  EXPECT_EQ(LDessines, (std::vector<int32_t>{1, 2, 3, 4}));
  // Ink of the text in the first data cell of B.
  int LEncre = 0;
  for (int y = 20; y < 39; ++y)
    for (int x = 51; x < 101; ++x) LEncre += QColor(LImage.pixel(x, y)).lightness() < 128;
  EXPECT_GT(LEncre, 10);
}

TEST_F(VclListeDessin, LignesDeLaZoneDefilante) {
  // Between B and C (x 101) in a data row, and a horizontal line (y 39).
  Peindre();
  EXPECT_EQ(Pixel(101, 45), TColor(clSilver));
  EXPECT_EQ(Pixel(50, 45), TColor(clBlack)) << "fixed column's line";
  l.SetOptions({goFixedVertLine, goFixedHorzLine, goHorzLine});
  Peindre();
  EXPECT_EQ(Pixel(101, 45), TColor(clWhite)) << "no line, the gap kept in Color";
  EXPECT_EQ(Pixel(100, 45), TColor(clWhite));
  EXPECT_EQ(Pixel(102, 45), TColor(clWhite));
  EXPECT_EQ(Pixel(70, 39), TColor(clSilver));
  EXPECT_EQ(Pixel(50, 45), TColor(clBlack));
}

TEST_F(VclListeDessin, LigneSelectionnee) {
  l.AjouterLigneSelectionnee(1);
  Peindre();
  EXPECT_EQ(Pixel(75, 30), CouleurSysteme(clHighlight));
  EXPECT_EQ(Pixel(75, 50), TColor(clWhite));
  EXPECT_EQ(Pixel(25, 30), CouleurSysteme(clBtnFace)) << "fixed columns keep the fixed look";
  l.SetKiVOptions({SansSelection});
  Peindre();
  EXPECT_EQ(Pixel(75, 30), TColor(clWhite));
}

// Without the engine's preparation the columns draw on whatever the canvas
// holds, and a cell no column draws is left as it was.
TEST_F(VclListeDessin, SansPreparationDuMoteur) {
  Colonne(2).ProcedureDrawCell = [](TKiVStringList* s, int32_t, int32_t, TRect& r,
                                    TListKiVDrawState) { s->CanevasDessin()->FillRect(r); };
  Peindre();
  EXPECT_EQ(Pixel(75, 30), TColor(clWhite));
  EXPECT_EQ(Pixel(125, 30), TColor(clWhite));
  l.SetDefaulTKiVDrawing(false);
  Peindre();
  EXPECT_NE(Pixel(75, 30), TColor(clWhite));
  EXPECT_EQ(Pixel(125, 30), TColor(clFuchsia));
}

TEST_F(VclListeDessin, ElementDisparu) {
  l.SetSansFillRectImpose(true);
  int LDessinees = 0;
  l.OnDrawCell = [&](TKiVListeModele&, int32_t ACol, int32_t, TRect&, TListKiVDrawState) {
    LDessinees += ACol == 1;
  };
  Colonne(2).ProcedureDrawCell = [](TKiVStringList*, int32_t, int32_t ARow, TRect&,
                                    TListKiVDrawState) {
    if (ARow == 1) throw EExceptionArticleInexistant();
  };
  EXPECT_NO_THROW(Peindre());
  EXPECT_EQ(Pixel(75, 30), TColor(clWhite)) << "filled with the prepared brush";
  EXPECT_EQ(Pixel(125, 30), TColor(clFuchsia)) << "an unfilled cell beside it";
  EXPECT_EQ(LDessinees, 4 + 1 - 1) << "every B cell but the vanished one";
  Colonne(2).ProcedureDrawCell = [](TKiVStringList*, int32_t, int32_t, TRect&, TListKiVDrawState) {
    throw std::runtime_error("autre");
  };
  EXPECT_THROW(Peindre(), std::runtime_error);
}

// The creation label, skinned: the long one when it fits, else the short one,
// nothing with both empty or while a creation runs.
TEST_F(VclListeDessin, LibelleDeCreation) {
  l.SetModeHabille(true);
  l.SetCouleurTexteCreation(clRed);
  l.SetFixedRows(2);
  l.SetKiVOptions({AvecCreation});
  // Columns of red ink in the creation row (y 20 to 38).
  auto Encre = [&]() {
    Peindre();
    std::pair<int32_t, int32_t> r{-1, -1};
    for (int32_t x = 0; x < 300; ++x)
      for (int32_t y = 20; y < 39; ++y)
        if (Pixel(x, y) == TColor(clRed)) {
          if (r.first < 0) r.first = x;
          r.second = x;
          break;
        }
    return r;
  };
  const std::pair<int32_t, int32_t> LAucune{-1, -1};
  l.SetLibellesCreation(u"Nouveau", u"");
  auto LCourt = Encre();
  ASSERT_NE(LCourt, LAucune);
  // Left-aligned from the margin (the '<' is drawn smoothed: no pure red).
  EXPECT_GE(LCourt.first, 3);
  EXPECT_LT(LCourt.first, 20);
  l.SetLibellesCreation(u"Nouveau", u"Un libellé beaucoup trop long pour la ligne");
  EXPECT_EQ(Encre(), LCourt);
  l.SetLibellesCreation(u"Nouveau", u"Ajouter un élément");
  EXPECT_GT(Encre().second, LCourt.second);
  l.SetModeInteraction(ModeListeCreation);
  EXPECT_EQ(Encre(), LAucune);
  l.SetModeInteraction(0);
  l.SetLibellesCreation(u"", u"");
  EXPECT_EQ(Encre(), LAucune);
  l.SetLibellesCreation(u"Nouveau", u"");
  l.SetModeHabille(false);
  EXPECT_EQ(Encre(), LAucune) << "only skinned";
}

}  // namespace
}  // namespace tessaron
