// Rounded forms' hit codes, border width and scale; the screen of a point;
// the ghost window's placement and outline.
#include <gtest/gtest.h>

#include <vector>

#include "console/controls/modeles/FormeArrondieGeometrie.h"

namespace tessaron {
namespace {

// A 424 x 211 form with a 22-pixel title: client area from 26 below its top,
// the title at (0, -26)-(416, -4), the grip at the bottom-right corner.
TZoneFormeArrondie ZoneFormeEssai(TPoint APoint, bool AResizeable, bool AAvecTitre = true,
                                  bool ASurBouton = false) {
  // Points are given in client coordinates, so with a title the form's top edge lies at y = -26
  // and its bottom edge at 211 - 26 = 185. Without a title they lie at 0 and 211.
  TZoneFormeArrondie z;
  z.Point = APoint;
  z.Largeur = 424;
  z.Hauteur = 211;
  z.AvecTitre = AAvecTitre;
  z.HauteurTitre = 22;
  z.RectTitre = {0, -26, 416, -4};
  z.SurBoutonTitre = ASurBouton;
  z.Resizeable = AResizeable;
  // The grip ends at (416, 177), just where the 8-pixel right and bottom bands begin: 424 - 416 =
  // 8 and 185 - 177 = 8. A point in the grip is therefore in neither band.
  z.Poignee = {400, 161, 416, 177};
  return z;
}

TEST(ZoneFormeArrondie, ChaquePointDonneLeCodeAttendu) {
  struct Cas {
    const char* Quoi;
    TPoint Point;
    bool Resizeable, AvecTitre, SurBouton;
    int32_t Code;
  };
  // A band covers distances below 8: y = 178 is 185 - 178 = 7 from the bottom and resizes, y = 177
  // is 8 away and does not. Where zones overlap the order decides: edges win over the title and
  // its buttons, and (420, 180), inside both bands, gives the bottom. A form that is not
  // resizeable has no bands.
  const Cas KCas[] = {
      {"title text", {100, -15}, false, true, false, HTOBJECT},
      {"title button", {390, -15}, false, true, true, HTBORDER},
      {"client", {100, 50}, false, true, false, HTCLIENT},
      {"bottom edge, fixed size", {100, 178}, false, true, false, HTCLIENT},
      {"7 from the bottom", {100, 178}, true, true, false, HTBOTTOM},
      {"8 from the bottom", {100, 177}, true, true, false, HTCLIENT},
      {"7 from the right", {417, 50}, true, true, false, HTRIGHT},
      {"8 from the right", {416, 50}, true, true, false, HTCLIENT},
      {"under 8 from the top, over the title", {100, -25}, true, true, false, HTTOP},
      {"title text below the top band", {100, -15}, true, true, false, HTOBJECT},
      {"7 from the left", {7, 50}, true, true, false, HTLEFT},
      {"8 from the left", {8, 50}, true, true, false, HTCLIENT},
      {"grip", {405, 170}, true, true, false, HTBOTTOMRIGHT},
      {"bottom before right", {420, 180}, true, true, false, HTBOTTOM},
      {"left edge over a title button", {3, -15}, true, true, true, HTLEFT},
      {"no title: the band is client", {100, -15}, false, false, false, HTCLIENT},
      {"no title: 7 from the bottom", {100, 204}, true, false, false, HTBOTTOM},
      {"no title: top edge", {100, 7}, true, false, false, HTTOP},
  };
  for (const Cas& c : KCas)
    EXPECT_EQ(
        TesterZoneFormeArrondie(ZoneFormeEssai(c.Point, c.Resizeable, c.AvecTitre, c.SurBouton)),
        c.Code)
        << c.Quoi;
}

TEST(FormeArrondie, LargeurDeBordureEtEchelle) {
  struct CasBord {
    int32_t Valeur;
    bool AvecForme;
    int32_t Bord, Rayon, Attendu;
  };
  // A non-zero width is taken as it is, and without a form the result is 0. Otherwise the border
  // gains three tenths of the radius, halves rounded to the even number: radius 15 gives 4.5, so
  // 4, and 2 + 4 = 6.
  for (const CasBord& c : {CasBord{0, true, 2, 8, 4}, CasBord{6, true, 2, 8, 6},
                           CasBord{0, false, 2, 8, 0}, CasBord{0, true, 2, 5, 4},  // 1.5 -> 2
                           CasBord{0, true, 2, 15, 6},                             // 4.5 -> 4
                           CasBord{0, true, 2, 25, 10}})                           // 7.5 -> 8
    EXPECT_EQ(LargeurBordureFormeArrondie(c.Valeur, c.AvecForme, c.Bord, c.Rayon), c.Attendu)
        << c.Valeur << " " << c.Rayon;

  const TRect LTravail{0, 0, 1000, 600};
  // The tighter side sets the percentage: 600 / 800 gives 75 here, and 1000 / 2000 gives 50 in the
  // next case. A form that fits stays at 100, since the scale does not enlarge, and so does one
  // with a zero width.
  EXPECT_EQ(EchelleFormeSelonZoneTravail(LTravail, 400, 800), 75);  // a third taller
  EXPECT_EQ(EchelleFormeSelonZoneTravail(LTravail, 2000, 600), 50);
  EXPECT_EQ(EchelleFormeSelonZoneTravail(LTravail, 400, 400), 100);
  EXPECT_EQ(EchelleFormeSelonZoneTravail(LTravail, 0, 400), 100);
}

TEST(FormeArrondie, LEcranDUnPointEstCeluiQuiLeContientSinonLePlusProche) {
  // The second screen starts 100 lower than the first, which leaves a gap above it where a point
  // belongs to neither.
  const std::vector<TRect> LEcrans{{0, 0, 1000, 800}, {1000, 100, 2000, 900}};
  EXPECT_EQ(EcranLePlusProche(LEcrans, {1500, 500}), 1);
  EXPECT_EQ(EcranLePlusProche(LEcrans, {999, 500}), 0);
  EXPECT_EQ(EcranLePlusProche(LEcrans, {-50, 10}), 0);
  EXPECT_EQ(EcranLePlusProche(LEcrans, {2100, 950}), 1);
  EXPECT_EQ(EcranLePlusProche(LEcrans, {1200, 50}),
            1);  // 50 above the second, 200 right of the first
  // With no screen at all there is no index to give, so callers must expect -1.
  EXPECT_EQ(EcranLePlusProche({}, {0, 0}), -1);
}

// The pointer follows the rounded form by default; cases that need another mix change the fields
// afterwards.
TPlacementFantome PlacementEssai(TPoint APoint, bool AArrondi, bool AAjuster) {
  TPlacementFantome p;
  p.Zone = {0, 0, 1000, 800};
  p.Point = APoint;
  p.Largeur = 132;
  p.Hauteur = 23;
  p.LargeurTexte = 80;
  p.FormeArrondie = AArrondi;
  p.AvecPointe = AArrondi;
  p.Ajuster = AAjuster;
  return p;
}

TEST(Fantome, PlacementSelonLePointEtLesBords) {
  struct Cas {
    const char* Quoi;
    TPlacementFantome Placement;
    TPositionFantome Attendu;
  };
  TPlacementFantome LSansCadreBas = PlacementEssai({100, 790}, true, false);
  LSansCadreBas.AvecPointe = false;
  LSansCadreBas.SansCadre = true;
  // Copied after the two changes above, so this case differs from the bottom one by its point
  // alone.
  TPlacementFantome LSansCadreHaut = LSansCadreBas;
  LSansCadreHaut.Point = {100, -5};
  TPlacementFantome LPlatSansCadre = PlacementEssai({100, 100}, false, false);
  LPlatSansCadre.SansCadre = true;
  TPlacementFantome LPlatAuBord = PlacementEssai({990, 100}, false, true);
  // The ghost keeps 3 pixels from the edges of the zone. The right limit uses the full width, 1000
  // - 3 - 132 = 865, and the bottom one 800 - 3 - 23 = 774. The resulting width comes from the
  // 80-pixel text instead: 106 when rounded, 90 when plain. When the pointer flips, the ghost ends
  // at the point: 950 - 106 = 844.
  const Cas KCas[] = {
      // 950 + 106 passes 997: the pointer goes right, the ghost left of the point.
      {"pointer flips near the right edge",
       PlacementEssai({950, 400}, true, true),
       {844, 388, 106, true}},
      {"room on the right", PlacementEssai({100, 400}, true, true), {100, 388, 106, false}},
      {"kept inside without adjusting",
       PlacementEssai({950, 400}, true, false),
       {865, 388, 106, false}},
      {"left of the monitor", PlacementEssai({-20, 400}, true, false), {3, 388, 106, false}},
      {"bottom, no frame", LSansCadreBas, {100, 774, 106, false}},
      {"above, no frame", LSansCadreHaut, {100, 3, 106, false}},
      {"plain, no frame", LPlatSansCadre, {103, 103, 90, false}},
      {"plain at the right edge, adjusted", LPlatAuBord, {865, 83, 90, false}},
  };
  for (const Cas& c : KCas) {
    // Fields are compared one by one so that a failure names the wrong coordinate along with the
    // case.
    const TPositionFantome r = PositionnerFantomeCalcul(c.Placement);
    EXPECT_EQ(r.Left, c.Attendu.Left) << c.Quoi;
    EXPECT_EQ(r.Top, c.Attendu.Top) << c.Quoi;
    EXPECT_EQ(r.Width, c.Attendu.Width) << c.Quoi;
    EXPECT_EQ(r.PointeADroite, c.Attendu.PointeADroite) << c.Quoi;
  }
}

TEST(Fantome, LeContourPrendLePlusPetitCoteSousSeizePixels) {
  // The corner is the smallest of width, height and 16: 10 x 30 gives 10, 40 x 12 gives 12, and 40
  // x 30 reaches the cap.
  EXPECT_EQ(ContourFantome(10, 30, true, false, false).Coin, 10);
  EXPECT_EQ(ContourFantome(40, 12, true, false, false).Coin, 12);
  EXPECT_EQ(ContourFantome(40, 30, true, false, false).Coin, 16);

  // The last argument puts the pointer on the right. The rounded body stops 4 pixels short of the
  // right and bottom sides, and the triangle's second vertex reaches the corner (100, 40).
  const TContourFantome LDroite = ContourFantome(100, 40, true, true, true);
  EXPECT_TRUE(LDroite.AvecTriangle);
  EXPECT_EQ(LDroite.Arrondi, (TRect{0, 0, 96, 36}));
  EXPECT_EQ(LDroite.Triangle[1], (TPoint{100, 40}));
  // On the left the body starts at 5 instead, and the same vertex goes to the opposite corner, (0,
  // 40).
  const TContourFantome LGauche = ContourFantome(100, 40, true, true, false);
  EXPECT_EQ(LGauche.Arrondi, (TRect{5, 0, 101, 36}));
  EXPECT_EQ(LGauche.Triangle[1], (TPoint{0, 40}));
  // Without the rounded form the request for a pointer is ignored, and the outline covers the
  // whole ghost, one pixel past its size both ways.
  const TContourFantome LPlat = ContourFantome(100, 40, false, true, false);
  EXPECT_FALSE(LPlat.AvecTriangle);
  EXPECT_EQ(LPlat.Arrondi, (TRect{0, 0, 101, 41}));
}

}  // namespace
}  // namespace tessaron
