/*
 * Writes text inside a canvas rectangle. DessinerTexteCentre measures the wrapped text first and
 * shrinks the rectangle around it; the other public functions end in DessinerTexteDansRect, which
 * fits the format flags to the width. Both paths draw under a TFondTransparent, whose destructor
 * puts the background mode back on each return.
 */
#include "console/controls/dessin/CvDessinTexte.h"

#include "console/controls/dessin/Canvas.h"

namespace tessaron {

namespace {

// The canvas's background mode set to transparent for the object's life.
class TFondTransparent {
 public:
  explicit TFondTransparent(TCanvas& ACanvas)
      : FCanvas(ACanvas), FAncien(ACanvas.SetBkMode(TRANSPARENT)) {}
  ~TFondTransparent() { FCanvas.SetBkMode(FAncien); }
  TFondTransparent(const TFondTransparent&) = delete;
  TFondTransparent& operator=(const TFondTransparent&) = delete;

 private:
  TCanvas& FCanvas;
  int32_t FAncien;
};

void DessinerEnCouleur(TCanvas& ACanvas, UStringView AText, TRect ARect, uint32_t AFormat,
                       TColor ACouleur) {
  const TColor LAncienne = ACanvas.Font().Color;
  ACanvas.Font().Color = ACouleur;
  ACanvas.DrawText(AText, ARect, AFormat);
  ACanvas.Font().Color = LAncienne;
}

}  // namespace

void DessinerTexteCentre(TCanvas& ACanvas, const TRect& ARect, UStringView AText, bool AActif) {
  ACanvas.FillRect(ARect);
  if (AText.empty()) return;
  constexpr uint32_t LFormat = DT_WORDBREAK | DT_CENTER;
  // With DT_CALCRECT nothing is painted: the fixed width gives the wrapping, and the rectangle
  // comes back with the text's size.
  TRect LTexte{0, 0, ARect.Width(), 0};
  ACanvas.DrawText(AText, LTexte, DT_CALCRECT | LFormat);
  const int32_t a = AActif ? 1 : 0;
  TRect LRect = ARect;
  // In 100 pixels a text of 60 leaves 36: 18 off each side when inactive, 17 when active.
  // Vertically, an even slack of 10 puts the active text at 4, one pixel above the inactive at 5.
  const int32_t LJeuX = ARect.Width() - LTexte.Width() - 4;
  if (LJeuX > 0) LRect = LRect.Inflate(-((LJeuX - a) / 2), 0);
  const int32_t LJeuY = ARect.Height() - LTexte.Height();
  if (LJeuY > 0) LRect = LRect.Inflate(0, -((LJeuY - a) / 2));

  TFondTransparent LFond(ACanvas);
  if (AActif) {
    TRect LTrace = LRect;
    ACanvas.DrawText(AText, LTrace, LFormat);
    return;
  }
  // The highlight goes first, so that the shadow copy covers it where they overlap.
  DessinerEnCouleur(ACanvas, AText, LRect.Offset(1, 1), LFormat, clBtnHighlight);
  DessinerEnCouleur(ACanvas, AText, LRect, LFormat, clBtnShadow);
}

void DessinerTexteDansRect(TCanvas& ACanvas, const TRect& ARect, UStringView AText,
                           uint32_t AFormat) {
  TFondTransparent LFond(ACanvas);
  TRect LRect = ARect;
  uint32_t LFormat = AFormat;
  // In a width of 50 this starts at a text of 48 pixels (51 < 52).
  if ((LFormat & DT_CENTER) && LRect.Width() + 1 < ACanvas.TextWidth(AText) + 4) {
    LRect = LRect.Inflate(-3, 0);
    if (!(LFormat & DT_WORDBREAK)) LFormat &= ~DT_CENTER;
  }
  if (!(LFormat & DT_WORDBREAK)) LFormat |= DT_SINGLELINE;
  ACanvas.DrawText(AText, LRect, LFormat | DT_NOPREFIX);
}

void DessinerTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, int32_t AMargeX,
                             uint32_t AFormat, UStringView AText, int32_t AMargeY) {
  DessinerTexteDansRect(
      ACanvas, {ARect.Left + AMargeX, ARect.Top + AMargeY, ARect.Right - AMargeX, ARect.Bottom},
      AText, AFormat);
}

void EffacerEtDessinerTexte(TCanvas& ACanvas, const TRect& ARect, int32_t AMargeX, uint32_t AFormat,
                            UStringView AText, int32_t AMargeY) {
  ACanvas.FillRect(ARect);
  DessinerTexteAvecMarges(ACanvas, ARect, AMargeX, AFormat, AText, AMargeY);
}

}  // namespace tessaron
