/*
 * Stateless helpers that measure text, paint a parent's background under a control, and draw
 * gradients, hatching and text. The QPaintDevice overloads wrap the device in a temporary canvas
 * and call the canvas versions. DessinerHachures alone writes straight into a bitmap's pixels, so
 * it does its own clipping and colour conversion; the others draw through a TCanvas and put back
 * the state they change.
 */
#include "console/controls/dessin/CvUtilitairesAffichage.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Couleurs.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

int32_t TCvRetaillageObjet::LargeurTexteSelonPolice(const TFont& AFont, UStringView ATexte) {
  TCanvas c(nullptr);  // measures with the font alone, as on the screen
  c.Font() = AFont;
  return c.TextWidth(ATexte);
}

int32_t TCvRetaillageObjet::HauteurTexteSelonPolice(const TFont& AFont, UStringView ATexte) {
  TCanvas c(nullptr);
  c.Font() = AFont;
  return c.TextHeight(ATexte);
}

// ---------------------------------------------------------------------------

void TCvDessinerObjet::DoTrans(TCanvas& ACanvas, QWidget* AControl, bool APaint) {
  QWidget* LParent = AControl ? AControl->parentWidget() : nullptr;
  if (!LParent) return;
  ACanvas.Sauver();
  // From here on, coordinates are the parent's: for a control at (20, 10), the parent's point (20,
  // 10) falls on the canvas's (0, 0).
  ACanvas.DeplacerOrigine(-AControl->x(), -AControl->y());
  ACanvas.Decouper({0, 0, LParent->width(), LParent->height()});
  if (QPainter* p = TAccesCanvas::Peintre(ACanvas)) {
    // The parent's erasing, then its own painting without its children.
    p->fillRect(QRect(0, 0, LParent->width(), LParent->height()),
                LParent->palette().brush(LParent->backgroundRole()));
    // The empty flags leave out DrawChildren, since AControl is itself a child and would be
    // rendered again, and DrawWindowBackground, since the fill above has done it.
    if (APaint) LParent->render(p, QPoint(), QRegion(), QWidget::RenderFlags());
  }
  ACanvas.Restaurer();
}

void TCvDessinerObjet::DoTrans(QPaintDevice* ADevice, QWidget* AControl, bool APaint) {
  TCanvas c(ADevice);
  DoTrans(c, AControl, APaint);
}

namespace {

// Delphi's Round: halves to even.
int32_t Arrondi(double v) {
  // nearbyint follows the current rounding mode, by default to nearest even: 2.5 gives 2 and 3.5
  // gives 4.
  return static_cast<int32_t>(std::nearbyint(v));
}

// In a TColor the shifts 0, 8 and 16 give red, green and blue.
uint8_t Canal(TColor c, int ADecalage) {
  return uint8_t((uint32_t(c) >> ADecalage) & 0xFF);
}

// The colour a fraction AT of the way from A to B.
TColor Melange(TColor a, TColor b, double AT) {
  uint32_t r = 0;
  for (int d : {0, 8, 16}) {
    const double v = Canal(a, d) + (double(Canal(b, d)) - Canal(a, d)) * AT;
    r |= uint32_t(std::clamp(Arrondi(v), 0, 255)) << d;
  }
  return static_cast<TColor>(r);
}

}  // namespace

void TCvDessinerObjet::DrawGradient(TCanvas& ACanvas, const TRect& ARect, bool AHorizontal,
                                    const std::vector<TColor>& AColors) {
  const size_t n = AColors.size();
  if (n < 2 || ARect.IsEmpty()) return;
  std::vector<TColor> LCouleurs;
  // System colours are resolved first, because Melange works on the channels and a system colour's
  // number holds none.
  for (TColor c : AColors) LCouleurs.push_back(CouleurSysteme(c));
  const int32_t LEtendue = AHorizontal ? ARect.Width() : ARect.Height();
  const int32_t LTravers = AHorizontal ? ARect.Height() : ARect.Width();
  const TBrush LBrosse = ACanvas.Brush();
  ACanvas.Brush().Style = bsSolid;
  for (size_t i = 0; i + 1 < n; ++i) {
    // Both edges come from the same formula, so a band starts exactly where the previous one
    // ended, without a gap from rounding. With three colours over 101 pixels the bands are 0 to 50
    // and 50 to 101.
    const int32_t a = Arrondi(double(i) * LEtendue / double(n - 1));
    const int32_t b = Arrondi(double(i + 1) * LEtendue / double(n - 1));
    // The last band ends on its colour; the others hand over to the next.
    const int32_t LPas = i + 2 == n ? std::max(1, b - a - 1) : std::max(1, b - a);
    for (int32_t k = a; k < b; ++k) {
      ACanvas.Brush().Color = Melange(LCouleurs[i], LCouleurs[i + 1], double(k - a) / LPas);
      ACanvas.FillRect(AHorizontal ? TRect{k, 0, k + 1, LTravers} : TRect{0, k, LTravers, k + 1});
    }
  }
  ACanvas.Brush() = LBrosse;
}

void TCvDessinerObjet::DrawGradient(QPaintDevice* ADevice, const TRect& ARect, bool AHorizontal,
                                    const std::vector<TColor>& AColors) {
  TCanvas c(ADevice);
  DrawGradient(c, ARect, AHorizontal, AColors);
}

void TCvDessinerObjet::DessinerHachures(TBitmap& ABitmap, const TRect& ARect, int32_t AEspacement,
                                        int32_t AEpaisseur, TColor ACouleur) {
  // Remplir checks the right edge only, so a negative coordinate would index outside the pixels.
  if (ARect.Left < 0 || ARect.Top < 0 || ARect.Right < 0 || ARect.Bottom < 0)
    throw EArgumentException(u"Rectangle de hachures négatif");
  // No run is ever filled without a spacing; a negative gap counts as none.
  if (AEspacement <= 0) return;
  AEpaisseur = std::max(AEpaisseur, 0);
  const int32_t LDroite = std::min(ARect.Right, ABitmap.Width());
  const int32_t LBas = std::min(ARect.Bottom, ABitmap.Height());
  // Null for an empty bitmap, but then LBas is 0 and no row is visited.
  uint32_t* LPixels = ABitmap.Pixels();
  const TColor c = CouleurSysteme(ACouleur);
  // A TColor has red in its low byte and the image has blue there, so the channels are swapped;
  // the alpha is opaque.
  const uint32_t LPixel =
      0xFF000000u | (uint32_t(Canal(c, 0)) << 16) | (uint32_t(Canal(c, 8)) << 8) | Canal(c, 16);
  auto Remplir = [&](int32_t x, int32_t y) {
    if (x < LDroite) LPixels[size_t(y) * size_t(ABitmap.Width()) + size_t(x)] = LPixel;
  };
  for (int32_t y = ARect.Top; y < LBas; ++y) {
    // With a spacing of 3 and a gap of 2, the rows from the top start with 1, 2, 3, then 0 filled
    // pixels, which slants the lines. The first row goes on with 2 empty, 3 filled, and so on.
    const int32_t n = (y - ARect.Top + 1) % (AEspacement + 1);
    for (int32_t x = ARect.Left; x < ARect.Left + n; ++x) Remplir(x, y);
    int32_t x = ARect.Left + n;
    // A spacing of at least 1 makes x advance on each turn, even with a gap of 0, which fills the
    // whole row.
    while (x < LDroite) {
      x += AEpaisseur;
      for (int32_t k = 0; k < AEspacement && x < LDroite; ++k, ++x) Remplir(x, y);
    }
  }
}

// ---------------------------------------------------------------------------

void TCvEcrireTexte::AfficherChaineDansCanvas(TCanvas& ACanvas, const TRect& ARect,
                                              UStringView ATexte, uint16_t AFormat) {
  TRect r = ARect;
  uint32_t LFormat = AFormat;
  // The threshold is that of DessinerTexteDansRect, but here a word-wrapped text loses its
  // centring too.
  if ((LFormat & DT_CENTER) && r.Width() + 1 < ACanvas.TextWidth(ATexte) + 4) {
    // Too narrow to centre: 3 pixels in from the left and right, left-aligned
    // (the height is kept, so a centred line is not cut).
    r = r.Inflate(-3, 0);
    LFormat &= ~DT_CENTER;
  }
  if (!(LFormat & DT_WORDBREAK)) LFormat |= DT_SINGLELINE;
  LFormat |= DT_NOPREFIX;
  const int32_t LMode = ACanvas.SetBkMode(TRANSPARENT);
  ACanvas.DrawText(ATexte, r, LFormat);
  ACanvas.SetBkMode(LMode);
}

}  // namespace tessaron
