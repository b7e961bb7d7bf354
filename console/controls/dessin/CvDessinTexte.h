// Texts written inside a rectangle of a canvas, as the list grid, several
// console pages and the ghost window draw them: centred and word-wrapped
// (embossed when inactive), or with margins, dropping the centring of a text
// too wide for its place. None changes the canvas's brush style or font; the
// background mode is restored. Main thread only.
#pragma once

#include <cstdint>

#include "console/controls/modeles/Geometrie.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TCanvas;

// Fills ARect with the brush; a non-empty text is then drawn word-wrapped
// and centred in it, embossed (clBtnHighlight moved by one pixel, then
// clBtnShadow) when AActif is false.
void DessinerTexteCentre(TCanvas& ACanvas, const TRect& ARect, UStringView AText, bool AActif);
// The text drawn with AFormat (DT_ flags) on one line unless DT_WORDBREAK,
// prefixes never interpreted. A centred text wider than the rectangle is
// drawn 3 pixels inside it, left-aligned unless word-wrapped.
void DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, UStringView AText,
                           uint32_t AFormat);
// DessinerTexteDansRect in ARect less AMargeX on the left and right and
// AMargeY at the top.
void DessinerTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, int32_t AMargeX,
                             uint32_t AFormat, UStringView AText, int32_t AMargeY = 0);
// Fills ARect with the brush, then DessinerTexteAvecMarges.
void EffacerEtDessinerTexte(TCanvas& ACanvas, const TRect& ARect, int32_t AMargeX, uint32_t AFormat,
                            UStringView AText, int32_t AMargeY = 0);

}  // namespace tessaron
