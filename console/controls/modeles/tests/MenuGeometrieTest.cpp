// The pop-up menus' measures: item sizes, the placement of a menu that lies
// like a menu bar's, and the skinned menu's colours.
#include <gtest/gtest.h>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/MenuGeometrie.h"
#include "console/controls/modeles/UtilitairesCouleur.h"

namespace tessaron {
namespace {

TEST(MenuGeometrie, TaillesElements) {
  EXPECT_EQ(HauteurElementMenu(false, false, 21, 9), 21);
  EXPECT_EQ(HauteurElementMenu(true, false, 21, 9), 9);
  EXPECT_EQ(HauteurElementMenu(true, true, 21, 9), 13) << "first item 4 taller";
  EXPECT_EQ(LargeurElementMenu(50, 30, 20), 120);
}

TEST(MenuGeometrie, PositionCommeBarre) {
  const TRect e{0, 0, 1000, 700};
  struct {
    TPoint Point;
    bool ADroite;
    TPoint Attendu;
  } Cas[] = {
      {{100, 50}, false, {100, 50}},
      {{850, 50}, false, {850, 50}},    // right edge exactly on the screen's
      {{900, 690}, false, {850, 690}},  // moved left; the top stays even near the bottom
      {{1200, 10}, false, {850, 10}},
      {{300, 50}, true, {150, 50}},  // right-aligned: its right edge at the point
      {{100, 50}, true, {0, 50}},
      {{150, 50}, true, {0, 50}},
  };
  for (const auto& c : Cas)
    EXPECT_EQ(PositionMenuCommeBarre(c.Point, 150, e, c.ADroite), c.Attendu)
        << c.Point.X << " " << c.ADroite;
  // A second screen to the right of the first.
  EXPECT_EQ(PositionMenuCommeBarre({1950, 5}, 150, {1000, 0, 2000, 700}, false), (TPoint{1850, 5}));
}

TEST(MenuGeometrie, CouleursHabillees) {
  TJeuxCouleurs j;
  j.CouleurLight = 0x00C0E0F0;
  j.CouleurClaire = 0x0080A0B0;
  j.CouleurMoyen1 = 0x00406080;
  j.CouleurFoncee = 0x00102030;
  TCouleursMenuHabille c = CouleursMenuHabille(j, false);
  EXPECT_EQ(c.Color, j.CouleurClaire);
  EXPECT_EQ(c.BarColor, j.CouleurClaire);
  EXPECT_FALSE(c.AvecEndGradient);
  EXPECT_EQ(c.BarWidth, 10);
  EXPECT_EQ(c.SelectedColor, j.CouleurFoncee);
  EXPECT_EQ(c.SeparatorColor, j.CouleurFoncee);
  EXPECT_EQ(c.SelectedBorderColor, j.CouleurMoyen1);

  c = CouleursMenuHabille(j, true);
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(j.CouleurLight, h, s, l);
  EXPECT_EQ(c.Color, TUtilitairesCouleur::HSLtoRGB(h, s - 0.3, l - 0.07))
      << "points, not fractions";
  EXPECT_EQ(c.BarColor, c.Color);
  TUtilitairesCouleur::RGBtoHSL(j.CouleurMoyen1, h, s, l);
  EXPECT_EQ(c.EndGradientColor, TUtilitairesCouleur::HSLtoRGB(h, s + 0.3, l + 0.07));
  EXPECT_TRUE(c.AvecEndGradient);
  // White and black stay within the scales.
  j.CouleurLight = 0x00FFFFFF;
  j.CouleurMoyen1 = 0x00FFFFFF;
  c = CouleursMenuHabille(j, true);
  EXPECT_EQ(c.EndGradientColor, TColor(0x00FFFFFF));
}

}  // namespace
}  // namespace tessaron
