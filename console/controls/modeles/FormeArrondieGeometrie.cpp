/*
 * Pure integer geometry: each function works from its arguments alone and keeps no state between
 * calls. The two halves of the ghost window meet in PointeADroite, which PositionnerFantomeCalcul
 * sets when it flips the ghost and ContourFantome takes to choose the pointer's corner.
 * HautFantome gives both kinds of ghost their first top, which the Ajuster steps may then correct.
 */
#include "console/controls/modeles/FormeArrondieGeometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tessaron {

int32_t TesterZoneFormeArrondie(const TZoneFormeArrondie& z) {
  int32_t r = z.ReponseBase;
  const TPoint& p = z.Point;
  if (z.AvecTitre && z.RectTitre.Contains(p)) r = z.SurBoutonTitre ? HTBORDER : HTOBJECT;
  if (!z.Resizeable) return r;
  // Points count from below the title, sizes from the window's top, so t turns a client Y into a
  // window Y. With a title of 20, client Y 70 is window Y 94, within 7 of the bottom of a form 100
  // high. X needs no shift.
  const int32_t t = z.AvecTitre ? z.HauteurTitre + 4 : 0;
  const int32_t tHaut = z.AvecTitre ? z.HauteurTitre + 8 : 0;
  if (z.Poignee.Contains(p)) return HTBOTTOMRIGHT;
  // The first match wins, so where two edges meet the bottom beats the right and left, and the
  // right beats the top.
  if (std::abs(t + p.Y - z.Hauteur) <= 7) return HTBOTTOM;
  if (std::abs(p.X - z.Largeur) <= 7) return HTRIGHT;
  if (std::abs(tHaut + p.Y) < 8) return HTTOP;
  if (std::abs(p.X) < 8) return HTLEFT;
  return r;
}

int32_t LargeurBordureFormeArrondie(int32_t AValeur, bool AAvecForme, int32_t ALargeurBordForme,
                                    int32_t ARayon) {
  if (!AAvecForme) return AValeur;
  // Halves to even, as the platform's Round.
  const auto LArrondi = static_cast<int32_t>(std::nearbyint(double(ARayon) * 0.3));
  // A radius of 15 gives 4.5, rounded to 4; with a shape border of 2, asking 3 yields 6 while
  // asking 10 stays 10.
  return std::max(AValeur, ALargeurBordForme + LArrondi);
}

int32_t EchelleFormeSelonZoneTravail(const TRect& ATravail, int32_t ALargeur, int32_t AHauteur) {
  if (ALargeur <= 0 || AHauteur <= 0) return 100;
  // Division truncates, so the scaled form never exceeds the area: 1280 x 900 on 1024 x 768 gives
  // min(80, 85) = 80.
  const int32_t a = std::min(ATravail.Width() * 100 / ALargeur, ATravail.Height() * 100 / AHauteur);
  return std::min(a, 100);
}

int32_t EcranLePlusProche(const std::vector<TRect>& AEcrans, const TPoint& APoint) {
  int32_t LMeilleur = -1;
  int64_t LDistance = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < AEcrans.size(); ++i) {
    const TRect& e = AEcrans[i];
    if (e.Contains(APoint)) return int32_t(i);
    // Right is excluded, so a point at X = Right is 1 away from the last column, hence the + 1;
    // the left side needs none.
    const int64_t dx = APoint.X < e.Left     ? e.Left - APoint.X
                       : APoint.X >= e.Right ? APoint.X - e.Right + 1
                                             : 0;
    const int64_t dy = APoint.Y < e.Top       ? e.Top - APoint.Y
                       : APoint.Y >= e.Bottom ? APoint.Y - e.Bottom + 1
                                              : 0;
    // The strict comparison keeps the earlier screen on a tie. Squares are held in 64 bits because
    // a distance above 46340 squared no longer fits 32.
    if (dx * dx + dy * dy < LDistance) {
      LDistance = dx * dx + dy * dy;
      LMeilleur = int32_t(i);
    }
  }
  return LMeilleur;
}

namespace {

constexpr int32_t KMarge = 3;

// The top by the placement's rule: the point itself (SansCadre) or a
// quarter of the height above it, kept on the zone.
int32_t HautFantome(const TRect& AZone, int32_t AY, int32_t AHauteur, bool ASansCadre) {
  const int32_t h = ASansCadre ? KMarge : AHauteur * 3 / 4;
  if (AY < AZone.Top) return AZone.Top + h;
  if (AY > AZone.Bottom - AHauteur - h) return AZone.Bottom - AHauteur - h;
  return ASansCadre ? AY : AY - h;
}

}  // namespace

TPositionFantome PositionnerFantomeCalcul(const TPlacementFantome& a) {
  TPositionFantome r;
  const TRect& z = a.Zone;
  if (a.FormeArrondie) {
    TPoint p = a.Point;
    if (a.AvecPointe) p.Y += 5;
    // With Ajuster a point too far right keeps its own X here; pulling it back now would hide the
    // overflow that triggers the flip below.
    if (p.X < z.Left)
      r.Left = z.Left + KMarge;
    else if (p.X <= z.Right - a.Largeur - KMarge || a.Ajuster)
      r.Left = p.X;
    else
      r.Left = z.Right - a.Largeur - KMarge;
    r.Top = HautFantome(z, p.Y, a.Hauteur, a.SansCadre);
    r.Width = a.LargeurTexte + 26;
    if (a.Ajuster) {
      // The test uses the new width, not Largeur. In a zone from 0 to 1000, a text of 74 gives
      // width 100; at X 950 the end, 1050, passes 997, so Left becomes 850.
      if (r.Left + r.Width > z.Right - KMarge) {
        r.PointeADroite = true;
        r.Left -= r.Width;
      }
      r.Left = std::max(r.Left, z.Left + KMarge);
      // Bottom first, top last: a ghost taller than the zone keeps its top edge visible.
      if (r.Top + a.Hauteur > z.Bottom - KMarge) r.Top = z.Bottom - KMarge - a.Hauteur;
      r.Top = std::max(r.Top, z.Top + KMarge);
    }
    return r;
  }
  if (a.Point.X < z.Left)
    r.Left = z.Left + KMarge;
  else if (a.Point.X > z.Right - a.Largeur - KMarge)
    r.Left = z.Right - a.Largeur - KMarge;
  else
    r.Left = a.Point.X + KMarge;
  r.Top = HautFantome(z, a.SansCadre ? a.Point.Y + KMarge : a.Point.Y, a.Hauteur, a.SansCadre);
  r.Width = a.LargeurTexte + 10;
  if (a.Ajuster) {
    // Unlike the rounded ghost, the plain one slides back instead of flipping. The left limit is
    // applied last, so it wins when the ghost is wider than the zone.
    r.Left = std::min(r.Left, z.Right - KMarge - r.Width);
    r.Left = std::max(r.Left, z.Left + KMarge);
    r.Top = std::min(r.Top, z.Bottom - KMarge - a.Hauteur);
    r.Top = std::max(r.Top, z.Top + KMarge);
  }
  return r;
}

TContourFantome ContourFantome(int32_t AW, int32_t AH, bool AFormeArrondie, bool AAvecPointe,
                               bool APointeADroite) {
  TContourFantome c;
  c.Coin = AW < 16 || AH < 16 ? std::min(AW, AH) : 16;
  // The pointer's side is ignored unless the ghost is rounded and has a pointer, so a flip without
  // one changes nothing here.
  if (!(AFormeArrondie && AAvecPointe)) {
    c.Arrondi = {0, 0, AW + 1, AH + 1};
    return c;
  }
  c.AvecTriangle = true;
  // The body gives up a strip at the bottom and on the pointer's side, and the tip takes the
  // window's corner. For 100 x 40 on the right, the body ends at (96, 36) and the triangle is (95,
  // 27), (100, 40), (87, 35); its two base points fall inside the body's rectangle, which joins
  // the shapes.
  if (APointeADroite) {
    c.Arrondi = {0, 0, AW - 4, AH - 4};
    c.Triangle[0] = {AW - 5, AH - 13};
    c.Triangle[1] = {AW, AH};
    c.Triangle[2] = {AW - 13, AH - 5};
  } else {
    c.Arrondi = {5, 0, AW + 1, AH - 4};
    c.Triangle[0] = {5, AH - 13};
    c.Triangle[1] = {0, AH};
    c.Triangle[2] = {13, AH - 5};
  }
  return c;
}

}  // namespace tessaron
