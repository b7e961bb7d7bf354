// The owner-drawn pop-up menus' measures without any toolkit: an item's
// size, the separator line, the text and mark positions, the placement of
// a menu that lies like a menu bar's, and the skinned menu's colours from
// a colour set. Used by console/controls/skin/CvPopupMenu.h.
#pragma once

#include <cstdint>

#include "console/controls/modeles/Geometrie.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

struct TJeuxCouleurs;

// Extra height of the first item of a menu (its top band) and of the last
// visible one (the menu's bottom margin, drawn over unless it is selected).
inline constexpr int32_t KBandeHautMenu = 4;
inline constexpr int32_t KMargeBasMenu = 7;

// MenuItemHeight, or SeparatorHeight for a separator; plus 4 for the first
// item of its menu.
int32_t HauteurElementMenu(bool ASeparateur, bool APremier, int32_t AMenuItemHeight,
                           int32_t ASeparatorHeight);
// Caption + shortcut text + BarWidth + 20.
int32_t LargeurElementMenu(int32_t ALargeurLibelle, int32_t ALargeurRaccourci, int32_t ABarWidth);

// A separator's line: at y = (top + bottom) div 2, from X1 to X2 (X2
// excluded): left + bar + 4 to right - 2 left-to-right, else left + 2 to
// right - bar - 4.
struct TLigneMenu {
  int32_t X1 = 0;
  int32_t X2 = 0;
  int32_t Y = 0;
  friend bool operator==(const TLigneMenu&, const TLigneMenu&) = default;
};
TLigneMenu LigneElementMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABarWidth);

// The side bar's rectangle: ABar wide at the left, or at the right.
TRect BarreElementMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABar);
// Where an item's text is written: from left + bar + 4 (left-to-right), or
// up to right - bar with its top 4 pixels lower.
TRect RectangleTexteMenu(const TRect& ARect, bool AGaucheADroite, int32_t ABar);
// The shortcut text's rectangle, ALargeur wide: from right - width - 16, or
// from left + 16.
TRect RectangleRaccourciMenu(const TRect& ARect, bool AGaucheADroite, int32_t ALargeur);
// The x of an item's mark and image: left + 4, or right - 20.
int32_t XMarqueMenu(const TRect& ARect, bool AGaucheADroite);

// The top-left of a menu window of ALargeur opened at APoint on the screen
// AEcran: a left-aligned menu past the right edge moves left to meet it, a
// right-aligned one (its right edge at APoint) past the left edge moves to
// it; the top is APoint's y.
TPoint PositionMenuCommeBarre(TPoint APoint, int32_t ALargeur, const TRect& AEcran,
                              bool AAligneADroite);

// The skinned menu's colours from a colour set.
struct TCouleursMenuHabille {
  TColor Color = 0;
  TColor BarColor = 0;
  TColor EndGradientColor = 0;
  bool AvecEndGradient = false;  // only with Degrade
  TColor SelectedColor = 0;
  TColor SelectedBorderColor = 0;
  TColor SeparatorColor = 0;
  int32_t BarWidth = 10;
};
// With ADegrade: Color and BarColor are CouleurLight with saturation and
// luminance lowered by 0.3 and 0.07 points (HSL, 0 to 100 scales),
// EndGradientColor CouleurMoyen1 with both raised by as much; without,
// Color and BarColor are CouleurClaire. In both cases BarWidth 10, the
// selection and separator CouleurFoncee, the selection's frame CouleurMoyen1.
TCouleursMenuHabille CouleursMenuHabille(const TJeuxCouleurs& AJeu, bool ADegrade);

}  // namespace tessaron
