// The text routines drawn on bitmaps: each compared with the canvas's own
// text drawing in the rectangle and with the flags the routine must end up
// using, so a wrong rectangle or a flag dropped shows as different pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvDessinTexte.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"

namespace tessaron {
namespace {

constexpr TColor KFond = 0x00F0E0D0;

class DessinTexte : public ::testing::Test {
 protected:
  void SetUp() override { essai::ApplicationQt(); }

  static void Preparer(TBitmap& b, int32_t ALargeur = 60, int32_t AHauteur = 30) {
    essai::Preparer(b, ALargeur, AHauteur, KFond);
    b.Canvas().Font().Color = clBlack;
  }
  static bool MemesPixels(TBitmap& a, TBitmap& b) {
    a.Canvas().Liberer();
    b.Canvas().Liberer();
    return a.VersImage32().Pixels == b.VersImage32().Pixels;
  }
  // The inked box: columns and rows holding a pixel other than the ground.
  static TRect Encre(TBitmap& b, TColor AFond = KFond) {
    return Encre(b, AFond, {0, 0, b.Width(), b.Height()});
  }
  static TRect Encre(TBitmap& b, TColor AFond, const TRect& AZone) {
    TRect r{b.Width(), b.Height(), -1, -1};
    for (int32_t y = AZone.Top; y < AZone.Bottom; ++y)
      for (int32_t x = AZone.Left; x < AZone.Right; ++x)
        if (b.Canvas().Pixel(x, y) != AFond) {
          r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
               std::max(r.Bottom, y + 1)};
        }
    return r;
  }
  static int Compter(TBitmap& b, TColor ACouleur) {
    int n = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
      for (int32_t x = 0; x < b.Width(); ++x) n += b.Canvas().Pixel(x, y) == ACouleur;
    return n;
  }
};

TEST_F(DessinTexte, DansRectSelonLaPlaceEtLesDrapeaux) {
  // The routine's drawing must equal the canvas's in Attendu with those
  // flags (DT_NOPREFIX always added).
  struct TCas {
    const char* Nom;
    TRect Rect;
    uint16_t Format;
    TRect Attendu;
    uint32_t FormatAttendu;
  };
  const UString LTexte = u"Wagon &mur";
  const TCas LCas[] = {
      {"wide, centred on one line",
       {2, 2, 98, 28},
       DT_CENTER,
       {2, 2, 98, 28},
       DT_CENTER | DT_SINGLELINE},
      {"too narrow: 3 pixels in, left", {10, 2, 20, 28}, DT_CENTER, {13, 2, 17, 28}, DT_SINGLELINE},
      {"too narrow, wrapped: stays centred",
       {10, 2, 30, 28},
       DT_CENTER | DT_WORDBREAK,
       {13, 2, 27, 28},
       DT_CENTER | DT_WORDBREAK},
      {"not centred: untouched",
       {10, 2, 20, 28},
       DT_RIGHT,
       {10, 2, 20, 28},
       DT_RIGHT | DT_SINGLELINE},
  };
  for (const TCas& c : LCas) {
    TBitmap LObtenu, LAttendu;
    Preparer(LObtenu, 100);
    Preparer(LAttendu, 100);
    DessinerTexteDansRect(LObtenu.Canvas(), c.Rect, LTexte, c.Format);
    LAttendu.Canvas().SetBkMode(TRANSPARENT);
    TRect r = c.Attendu;
    LAttendu.Canvas().DrawText(LTexte, r, c.FormatAttendu | DT_NOPREFIX);
    EXPECT_TRUE(MemesPixels(LObtenu, LAttendu)) << c.Nom;
    EXPECT_FALSE(Encre(LObtenu).IsEmpty()) << c.Nom;
  }
}

TEST_F(DessinTexte, UnTexteTropLargeCommenceTroisPixelsDedansSurUneLigne) {
  TBitmap b, LCentre;
  Preparer(b);
  Preparer(LCentre);
  const UString LTexte = u"Mur mur mur";
  ASSERT_GE(b.Canvas().TextWidth(LTexte), 20);
  DessinerTexteDansRect(b.Canvas(), {10, 0, 20, 30}, LTexte, DT_CENTER);
  const TRect LEncre = Encre(b);
  EXPECT_GE(LEncre.Left, 13);
  EXPECT_LE(LEncre.Right, 17);
  EXPECT_LE(LEncre.Height(), b.Canvas().TextHeight(LTexte)) << "one line";
  // Centred in the same place, the text would show another part of itself.
  LCentre.Canvas().SetBkMode(TRANSPARENT);
  TRect r{13, 0, 17, 30};
  LCentre.Canvas().DrawText(LTexte, r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_FALSE(MemesPixels(b, LCentre));
}

TEST_F(DessinTexte, LeFondEtLaBrosseSontRendus) {
  TBitmap b;
  Preparer(b);
  TCanvas& c = b.Canvas();
  c.SetBkMode(OPAQUE);
  c.Brush() = {clWhite, bsSolid};
  DessinerTexteDansRect(c, {0, 0, 60, 30}, u"Transparent", DT_LEFT);
  EXPECT_EQ(Compter(b, clWhite), 0) << "the text is drawn on a transparent ground";
  DessinerTexteCentre(c, {0, 0, 60, 30}, u"Texte", false);
  EXPECT_EQ(c.SetBkMode(OPAQUE), OPAQUE);
  EXPECT_EQ(c.Brush().Style, bsSolid);
  EXPECT_EQ(c.Font().Color, clBlack);
}

TEST_F(DessinTexte, CentreAvecUnTexteVideNeFaitQueRemplir) {
  TBitmap b;
  Preparer(b);
  b.Canvas().Brush().Color = clWhite;
  DessinerTexteCentre(b.Canvas(), {5, 5, 25, 15}, u"", true);
  EXPECT_EQ(Compter(b, clWhite), 20 * 10);
  EXPECT_EQ(Encre(b), (TRect{5, 5, 25, 15}));
}

TEST_F(DessinTexte, CentreAuMilieuEtEnReliefQuandInactif) {
  // On a dark ground: the light copy shows where the shadow does not cover
  // it, brighter than any shadow or ground pixel.
  constexpr TColor LSombre = 0x00400000;
  const TColor LOmbre = CouleurSysteme(clBtnShadow);
  auto Clair = [](TColor c) { return (c & 0xFF) > (CouleurSysteme(clBtnShadow) & 0xFF); };
  for (const bool LActif : {true, false}) {
    TBitmap b;
    Preparer(b, 80, 40);
    b.Canvas().Brush().Color = LSombre;
    DessinerTexteCentre(b.Canvas(), {0, 0, 80, 40}, u"Mot", LActif);
    const TRect LEncre = Encre(b, LSombre);
    ASSERT_FALSE(LEncre.IsEmpty());
    EXPECT_NEAR(LEncre.Left + LEncre.Right, 80, 4) << "centred across";
    EXPECT_NEAR(LEncre.Top + LEncre.Bottom, 40, 6) << "centred down";
    EXPECT_EQ(Compter(b, LOmbre) > 0, !LActif) << LActif;
    EXPECT_EQ(b.Canvas().Font().Color, clBlack) << "font colour given back";
    TRect LBoiteClair{80, 40, -1, -1};
    for (int32_t y = 0; y < 40; ++y)
      for (int32_t x = 0; x < 80; ++x)
        if (Clair(b.Canvas().Pixel(x, y)))
          LBoiteClair = {std::min(LBoiteClair.Left, x), std::min(LBoiteClair.Top, y),
                         std::max(LBoiteClair.Right, x + 1), std::max(LBoiteClair.Bottom, y + 1)};
    EXPECT_EQ(LBoiteClair.IsEmpty(), LActif) << LActif;
    if (LActif) continue;
    // The light copy lies right of and below the shadow, which starts the ink.
    EXPECT_GT(LBoiteClair.Left, LEncre.Left);
    EXPECT_GT(LBoiteClair.Top, LEncre.Top);
  }
}

TEST_F(DessinTexte, EffacerPuisEcrireDansLesMarges) {
  TBitmap b;
  Preparer(b, 80, 30);
  TCanvas& c = b.Canvas();
  c.Brush().Color = clWhite;
  EffacerEtDessinerTexte(c, {10, 0, 70, 30}, 8, DT_LEFT, u"Bord", 6);
  EXPECT_EQ(Encre(b), (TRect{10, 0, 70, 30})) << "the rectangle filled, nothing outside";
  const TRect LEncre = Encre(b, clWhite, {10, 0, 70, 30});
  ASSERT_FALSE(LEncre.IsEmpty());
  EXPECT_GE(LEncre.Left, 18);
  EXPECT_LE(LEncre.Left, 19);
  EXPECT_GE(LEncre.Top, 6);
}

}  // namespace
}  // namespace tessaron
