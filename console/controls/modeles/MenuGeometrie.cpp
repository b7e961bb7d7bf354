/*
 * Turns an item's rectangle and the menu's settings into the places where its parts are drawn, and
 * a colour set into the skinned menu's colours. The functions keep no state and can be called in
 * any order, but an item's parts line up only when the same rectangle, direction and bar width go
 * to each call. Left-to-right layouts measure the bar from the left edge, the others from the
 * right edge.
 */
#include "console/controls/modeles/MenuGeometrie.h"

#include <algorithm>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/UtilitairesCouleur.h"

namespace tessaron {

int32_t HauteurElementMenu(bool ASeparateur, bool APremier, int32_t AMenuItemHeight,
                           int32_t ASeparatorHeight) {
  return (ASeparateur ? ASeparatorHeight : AMenuItemHeight) + (APremier ? KBandeHautMenu : 0);
}

int32_t LargeurElementMenu(int32_t ALargeurLibelle, int32_t ALargeurRaccourci, int32_t ABarWidth) {
  return ALargeurLibelle + ALargeurRaccourci + ABarWidth + 20;
}

TLigneMenu LigneElementMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABarWidth) {
  const int32_t y = (ARect.Top + ARect.Bottom) / 2;
  if (AGaucheADroite) return {ARect.Left + ABarWidth + 4, ARect.Right - 2, y};
  return {ARect.Left + 2, ARect.Right - ABarWidth - 4, y};
}

TRect BarreElementMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABar) {
  if (AGaucheADroite) return {ARect.Left, ARect.Top, ARect.Left + ABar, ARect.Bottom};
  return {ARect.Right - ABar, ARect.Top, ARect.Right, ARect.Bottom};
}

TRect RectangleTexteMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABar) {
  if (AGaucheADroite) return {ARect.Left + ABar + 4, ARect.Top, ARect.Right, ARect.Bottom};
  return {ARect.Left, ARect.Top + 4, ARect.Right - ABar, ARect.Bottom};
}

TRect RectangleRaccourciMenu(const TRect& ARect, bool AGaucheADroite, int32_t ALargeur) {
  // For an item from x = 0 to 200 and a text 40 wide, x is 200 - 40 - 16 = 144 left-to-right, and
  // 16 otherwise.
  const int32_t x = AGaucheADroite ? ARect.Right - ALargeur - 16 : ARect.Left + 16;
  return {x, ARect.Top, x + ALargeur, ARect.Bottom};
}

int32_t XMarqueMenu(const TRect& ARect, bool AGaucheADroite) {
  return AGaucheADroite ? ARect.Left + 4 : ARect.Right - 20;
}

TPoint PositionMenuCommeBarre(TPoint APoint, int32_t ALargeur, const TRect& AEcran,
                              bool AAligneADroite) {
  if (AAligneADroite) {
    const int32_t LGauche = APoint.X - ALargeur;
    return {LGauche < AEcran.Left ? AEcran.Left : LGauche, APoint.Y};
  }
  // With a right edge at 1920, a menu 300 wide opened at 1700 would end at 2000, so it starts at
  // 1620.
  return {APoint.X + ALargeur > AEcran.Right ? AEcran.Right - ALargeur : APoint.X, APoint.Y};
}

namespace {

// AColor with its HSL saturation and luminance moved by the given points,
// kept within their scales.
TColor DeplacerSL(TColor AColor, double ASaturation, double ALuminance) {
  double h = 0, s = 0, l = 0;
  TUtilitairesCouleur::RGBtoHSL(AColor, h, s, l);
  // The clamp matters for colours already near an end of a scale: a luminance of 99.98 raised by
  // 0.07 stops at 100.
  return TUtilitairesCouleur::HSLtoRGB(h, std::clamp(s + ASaturation, 0.0, 100.0),
                                       std::clamp(l + ALuminance, 0.0, 100.0));
}

}  // namespace

TCouleursMenuHabille CouleursMenuHabille(const TJeuxCouleurs& AJeu, bool ADegrade) {
  TCouleursMenuHabille c;
  if (ADegrade) {
    c.Color = c.BarColor = DeplacerSL(AJeu.CouleurLight, -0.3, -0.07);
    c.EndGradientColor = DeplacerSL(AJeu.CouleurMoyen1, 0.3, 0.07);
    c.AvecEndGradient = true;
  } else {
    // EndGradientColor stays 0 here and AvecEndGradient false, so the flag, not the colour, tells
    // whether there is a gradient.
    c.Color = c.BarColor = AJeu.CouleurClaire;
  }
  c.BarWidth = 10;
  c.SelectedColor = AJeu.CouleurFoncee;
  c.SelectedBorderColor = AJeu.CouleurMoyen1;
  c.SeparatorColor = AJeu.CouleurFoncee;
  return c;
}

}  // namespace tessaron
