/*
 * Paints a small caption window and works out where it goes on the screens. PositionnerFantome
 * measures the caption, passes the window's flags and the target area to PositionnerFantomeCalcul
 * and applies the resulting position and width. paintEvent then fits a wrapping window to its
 * text, draws it and rebuilds the mask when MAJRegion is set. The mask and the painted outline
 * both come from ContourFantome with the same arguments, so a change to one call must be made in
 * the other.
 */
#include "console/controls/formes/CvFantome.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"

namespace tessaron {

namespace {

// Edges on the right and bottom are exclusive here, while QRect::right() is left + width - 1: a
// screen 1920 wide at 0 gives Right 1920, not 1919.
TRect VersTRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TFantome::TFantome(QWidget* AParent)
    : QWidget(AParent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FColor(clBtnFace) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  resize(132, 23);
  // "System" -13: the default sans-serif at 13 pixels.
  FFont.Name = u"DejaVu Sans";
  FFont.SetHeight(-13);
  FFont.Color = clBlack;
}

void TFantome::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  update();
}

void TFantome::SetColor(TColor AColor) {
  FColor = AColor;
  update();
}

// Only flags the mask as stale; the next paintEvent rebuilds it at the final size. A rectangle has
// no mask to rebuild.
void TFantome::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  if (FormeArrondie) MAJRegion = true;
}

// Measures on a throwaway 1 x 1 bitmap, so it works outside a paint. The current window width is
// the wrapping limit, and DT_CALCRECT makes DrawText rewrite r instead of drawing.
TRect TFantome::RectTexte() {
  TBitmap LMesure(1, 1);
  TCanvas& c = LMesure.Canvas();
  c.Font() = FFont;
  TRect r = Bounds(0, 0, width(), 0);
  c.DrawText(FCaption, r, DT_CALCRECT | DT_WORDBREAK | DT_VCENTER | DT_NOPREFIX);
  r.Right += 6;
  r.Bottom += 4;
  return r;
}

void TFantome::AjusterAuTexte() {
  if (!PlusieursLignes()) return;
  const TRect r = RectTexte();
  // A text measured 100 x 26 comes back from RectTexte as 106 x 30, so the window becomes 127 x 35
  // when rounded and 112 x 34 otherwise.
  const QSize LVoulue =
      FormeArrondie ? QSize(r.Right + 21, r.Bottom + 5) : QSize(r.Right + 6, r.Bottom + 4);
  // paintEvent calls this method, so an unchanged size must not touch the geometry again.
  if (LVoulue == size()) return;
  QRect g = geometry();
  // Keeps the right edge in place when the pointer is there: left 100 and width 132 end at 232, so
  // a width of 150 moves left to 82. The next line does the same for the bottom edge.
  if (FormeArrondie && PointeADroite) g.setLeft(g.right() + 1 - LVoulue.width());
  if (FormeArrondie && AncreEnBas) g.setTop(g.bottom() + 1 - LVoulue.height());
  g.setSize(LVoulue);
  setGeometry(g);
}

void TFantome::ConstruireRegion() {
  MAJRegion = false;
  const TContourFantome c =
      ContourFantome(width(), height(), FormeArrondie, AvecPointe, PointeADroite);
  QPainterPath LChemin;
  const TRect& a = c.Arrondi;
  // Coin is a full corner diameter, as RoundRect takes it; addRoundedRect wants radii, hence the
  // halves.
  LChemin.addRoundedRect(QRectF(a.Left, a.Top, a.Width(), a.Height()), c.Coin / 2.0, c.Coin / 2.0);
  QRegion LRegion(LChemin.toFillPolygon().toPolygon());
  if (c.AvecTriangle) {
    QPolygon t;
    for (const TPoint& p : c.Triangle) t << QPoint(p.X, p.Y);
    // What lies outside the mask is not shown, so the pointer has to be joined to the rounded
    // body.
    LRegion = LRegion.united(QRegion(t));
  }
  setMask(LRegion);
}

void TFantome::paintEvent(QPaintEvent*) {
  // Must come first: the drawing below reads width() and height() after any resize.
  AjusterAuTexte();
  TCanvas c(this);
  const TRect LClient = Bounds(0, 0, width(), height());
  c.Brush().Color = FColor;
  c.FillRect(LClient);
  c.Font() = FFont;
  c.Brush().Style = bsClear;
  if (PlusieursLignes()) {
    TRect r = RectTexte();
    const int32_t dx = FormeArrondie ? (PointeADroite ? 11 : 16) : 3;
    r = r.Offset(dx, 1);
    c.DrawText(FCaption, r, DT_WORDBREAK | DT_NOPREFIX);
  } else {
    TRect r = LClient;
    // Centred only if the text fits with 2 pixels to spare: in a width of 132, 130 pixels are
    // centred and 131 start at the left, 3 pixels in, which keeps the beginning readable.
    const bool LCentre = width() >= c.TextWidth(FCaption) + 2;
    if (!LCentre) r = r.Inflate(-3, 0);
    c.DrawText(FCaption, r,
               DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (LCentre ? DT_CENTER : DT_LEFT));
  }
  c.Brush().Style = bsSolid;
  if (!FormeArrondie) {
    if (PlusieursLignes() || !SansCadre) {
      const TColor LHaut = StyleInfoBulle ? TColor(clWhite) : FFont.Color;
      c.Pen().Color = LHaut;
      c.MoveTo(0, height() - 1);
      c.LineTo(0, 0);
      c.LineTo(width() - 1, 0);
      c.Pen().Color = FFont.Color;
      c.LineTo(width() - 1, height() - 1);
      c.LineTo(0, height() - 1);
    }
    return;
  }
  if (!PlusieursLignes() && !SansCadre) {
    // A one-line text is framed in the font colour, under the black outline.
    c.Brush().Color = FFont.Color;
    c.FrameRect(LClient);
  }
  if (MAJRegion) ConstruireRegion();
  // The outline framed with one black pixel.
  const TContourFantome LContour =
      ContourFantome(width(), height(), FormeArrondie, AvecPointe, PointeADroite);
  c.Pen().Color = clBlack;
  c.Brush().Style = bsClear;
  const TRect& a = LContour.Arrondi;
  c.RoundRect({a.Left, a.Top, std::min(a.Right, width()), std::min(a.Bottom, height())},
              LContour.Coin, LContour.Coin);
  // The line is left open, so the side where the pointer joins the body is not drawn.
  if (LContour.AvecTriangle)
    c.Polyline({LContour.Triangle[0],
                {LContour.Triangle[1].X - 1, LContour.Triangle[1].Y - 1},
                LContour.Triangle[2]});
  c.Brush().Style = bsSolid;
}

int32_t LargeurMaxLignes(TCanvas* ACanvas, UStringView ATexte) {
  if (ACanvas == nullptr) return 0;
  int32_t LMax = 0;
  // Text ending in CR LF adds an empty last line; LDebut then equals the length, which substr
  // still accepts.
  size_t LDebut = 0;
  while (true) {
    const size_t LFin = ATexte.find(u"\r\n", LDebut);
    LMax =
        std::max(LMax, ACanvas->TextWidth(ATexte.substr(
                           LDebut, LFin == UStringView::npos ? UStringView::npos : LFin - LDebut)));
    if (LFin == UStringView::npos) break;
    LDebut = LFin + 2;
  }
  return LMax;
}

void PositionnerFantome(TFantome& AFantome, const TPoint& APoint, bool AAjuster) {
  std::vector<TRect> LEcrans;
  TRect LVirtuel;
  for (QScreen* e : QGuiApplication::screens()) {
    const TRect g = VersTRect(e->geometry());
    // The first screen is taken whole, so LVirtuel's starting value never enters the union.
    LVirtuel = LEcrans.empty()
                   ? g
                   : TRect{std::min(LVirtuel.Left, g.Left), std::min(LVirtuel.Top, g.Top),
                           std::max(LVirtuel.Right, g.Right), std::max(LVirtuel.Bottom, g.Bottom)};
    LEcrans.push_back(g);
  }
  if (LEcrans.empty()) return;
  TPlacementFantome p;
  p.Point = APoint;
  p.Largeur = AFantome.width();
  p.Hauteur = AFantome.height();
  p.FormeArrondie = AFantome.FormeArrondie;
  p.AvecPointe = AFantome.AvecPointe;
  p.SansCadre = AFantome.SansCadre;
  p.Ajuster = AAjuster;
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = AFantome.Font();
  // The rounded form measures its widest line, the rectangle its whole caption as one line.
  if (AFantome.FormeArrondie) {
    p.Zone = LEcrans[size_t(EcranLePlusProche(LEcrans, APoint))];
    p.LargeurTexte = LargeurMaxLignes(&LMesure.Canvas(), AFantome.Caption());
  } else {
    p.Zone = LVirtuel;
    p.LargeurTexte = LMesure.Canvas().TextWidth(AFantome.Caption());
  }
  const TPositionFantome r = PositionnerFantomeCalcul(p);
  // The pointer's side changes only for a rounded window being adjusted; otherwise the caller's
  // choice stays.
  AFantome.PointeADroite =
      AFantome.FormeArrondie && AAjuster ? r.PointeADroite : AFantome.PointeADroite;
  AFantome.setGeometry(r.Left, r.Top, r.Width, AFantome.height());
}

void PositionnerFantomeSelonCible(TFantome& AFantome, const TPoint& APoint, const TPoint& ACible,
                                  int32_t AHauteur, int32_t ALargeur) {
  PositionnerFantome(AFantome, APoint, false);
  const bool LDedans = TRect{0, 0, ALargeur, AHauteur}.Contains(ACible);
  AFantome.SetColor(LDedans ? clYellow : clRed);
  // SetColor has already asked for a repaint, which Qt defers, so this font colour is used by the
  // same paint.
  AFantome.Font().Color = LDedans ? clBlack : clWhite;
}

void LibererFantome(TFantome*& AFantome) {
  if (AFantome == nullptr) return;
  AFantome->hide();
  // Deletes at once, so it must not be called from the ghost's own event handlers. A second call
  // finds null and does nothing.
  delete AFantome;
  AFantome = nullptr;
}

}  // namespace tessaron
