/*
 * Defines four text-drawing functions with empty bodies: they take a canvas, a rectangle and a
 * text, and draw nothing.
 */
#include "console/controls/CvDessinTexte.h"

#include "console/controls/Canvas.h"

namespace tessaron {

void DessinerTexteCentre(TCanvas&, const TRect&, UStringView, bool) {}
void DessinerTexteDansRect(TCanvas&, const TRect&, UStringView, uint16_t) {}
void DessinerTexteAvecMarges(TCanvas&, const TRect&, int32_t, uint16_t, UStringView, int32_t) {}
void EffacerEtDessinerTexte(TCanvas&, const TRect&, int32_t, uint16_t, UStringView, int32_t) {}

}  // namespace tessaron
