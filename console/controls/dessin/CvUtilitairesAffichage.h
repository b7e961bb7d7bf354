// Small drawing and measuring tools of the skinned controls: text measured
// in a font, a parent's background painted under a control, a gradient, a
// hatching and one-line text drawing. Classes of class operations only.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypesGraphiques.h"

class QPaintDevice;
class QWidget;

namespace tessaron {

class TBitmap;
class TCanvas;
class TFont;

class TCvRetaillageObjet {
 public:
  TCvRetaillageObjet() = delete;
  // Width and height in pixels of ATexte drawn in AFont (0 for an empty
  // text's width).
  static int32_t LargeurTexteSelonPolice(const TFont& AFont, UStringView ATexte);
  static int32_t HauteurTexteSelonPolice(const TFont& AFont, UStringView ATexte);
};

class TCvDessinerObjet {
 public:
  TCvDessinerObjet() = delete;
  // Paints on ACanvas (AControl's surface) what AControl's parent paints
  // under it: its background, and with APaint its own painting (not its
  // other children). Nothing when AControl has no parent.
  static void DoTrans(TCanvas& ACanvas, QWidget* AControl, bool APaint);
  static void DoTrans(QPaintDevice* ADevice, QWidget* AControl, bool APaint);
  // A gradient through AColors (at least two; n - 1 bands of equal width or
  // height), from the canvas's origin over ARect's width and height:
  // AHorizontal from left to right, else from top to bottom.
  static void DrawGradient(TCanvas& ACanvas, const TRect& ARect, bool AHorizontal,
                           const std::vector<TColor>& AColors);
  static void DrawGradient(QPaintDevice* ADevice, const TRect& ARect, bool AHorizontal,
                           const std::vector<TColor>& AColors);
  // Diagonal hatching on ABitmap over ARect (no negative coordinate): each
  // row starts with (row + 1) mod (AEspacement + 1) filled pixels, then
  // alternates AEpaisseur empty and AEspacement filled pixels. The brush's
  // colour is left as it was.
  static void DessinerHachures(TBitmap& ABitmap, const TRect& ARect, int32_t AEspacement,
                               int32_t AEpaisseur, TColor ACouleur);
};

class TCvEcrireTexte {
 public:
  TCvEcrireTexte() = delete;
  // ATexte in ARect with the DT_ flags AFormat, on a transparent
  // background, on one line unless DT_WORDBREAK, "&" never a prefix. A
  // centred text too wide for the rectangle is drawn left-aligned from 3
  // pixels in, clipped 3 pixels before the right edge.
  static void AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect, UStringView ATexte,
                                       uint16_t AFormat);
};

}  // namespace tessaron
