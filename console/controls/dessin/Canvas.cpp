#include "console/controls/dessin/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/Graphiques.h"

namespace tessaron {

// ---------------------------------------------------------------------------
// Fonts and colours

int32_t TFont::Size() const {
  // The platform's rounding of height back to points.
  const int32_t h = FHeight < 0 ? -FHeight : FHeight;
  return static_cast<int32_t>(std::lround(h * 72.0 / KPixelsParPouce));
}

void TFont::SetSize(int32_t ASize) {
  FHeight = -static_cast<int32_t>(std::lround(ASize * double(KPixelsParPouce) / 72.0));
}

void EchelonnerPolice(TFont& AFont, int32_t AM, int32_t AD) {
  if (AD == 0) return;
  AFont.SetSize(std::max(1, AFont.Size() * AM / AD));
}

QColor CouleurQt(TColor ACouleur) {
  return VersQColor(CouleurSysteme(ACouleur));
}

QFont PoliceQt(const TFont& AFont) {
  QFont f(VersQString(AFont.Name));
  f.setBold(AFont.Style.Contient(fsBold));
  f.setItalic(AFont.Style.Contient(fsItalic));
  f.setUnderline(AFont.Style.Contient(fsUnderline));
  f.setStrikeOut(AFont.Style.Contient(fsStrikeOut));
  const int32_t h = AFont.Height();
  if (h < 0) {
    f.setPixelSize(-h);
  } else if (h > 0) {
    // A cell height: the character height that gives a line of h pixels.
    f.setPixelSize(h);
    const int LLigne = QFontMetrics(f).height();
    if (LLigne > h) f.setPixelSize(std::max(1, h * h / LLigne));
  } else {
    f.setPixelSize(11);
  }
  return f;
}

// ---------------------------------------------------------------------------
// Canvas

struct TCanvas::TEtat {
  int32_t Dx = 0;
  int32_t Dy = 0;
  bool Decoupe = false;
  QRect Clip;  // device coordinates
};

struct TCanvas::TImpl {
  QPaintDevice* Peripherique;
  QPainter Peintre;
  TEtat Etat;
  std::vector<TEtat> Pile;
  TPoint Plume;
  int32_t ModeFond = OPAQUE;

  bool Peignable() const {
    return Peripherique && Peripherique->width() > 0 && Peripherique->height() > 0;
  }
  void AppliquerEtat() {
    Peintre.resetTransform();
    if (Etat.Decoupe)
      Peintre.setClipRect(Etat.Clip);
    else
      Peintre.setClipping(false);
    Peintre.translate(Etat.Dx, Etat.Dy);
  }
  QPainter* Actif() {
    if (Peintre.isActive()) return &Peintre;
    if (!Peignable() || !Peintre.begin(Peripherique)) return nullptr;
    AppliquerEtat();
    return &Peintre;
  }
  void EtatChange() {
    if (Peintre.isActive()) AppliquerEtat();
  }
  QImage* Image() const {
    return Peripherique && Peripherique->devType() == QInternal::Image
               ? static_cast<QImage*>(Peripherique)
               : nullptr;
  }
};

QPainter* TAccesCanvas::Peintre(TCanvas& ACanvas) {
  return ACanvas.FImpl->Actif();
}

QPaintDevice* TAccesCanvas::Peripherique(TCanvas& ACanvas) {
  return ACanvas.FImpl->Peripherique;
}

TCanvas::TCanvas(QPaintDevice* ADevice) : FImpl(std::make_unique<TImpl>()) {
  FImpl->Peripherique = ADevice;
}

TCanvas::~TCanvas() {
  Liberer();
}

void TCanvas::Liberer() {
  if (FImpl->Peintre.isActive()) FImpl->Peintre.end();
}

namespace {

QRect VersQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

Qt::BrushStyle StyleBrosse(TBrushStyle AStyle) {
  switch (AStyle) {
    case bsSolid:
      return Qt::SolidPattern;
    case bsClear:
      return Qt::NoBrush;
    case bsHorizontal:
      return Qt::HorPattern;
    case bsVertical:
      return Qt::VerPattern;
    case bsFDiagonal:
      return Qt::FDiagPattern;
    case bsBDiagonal:
      return Qt::BDiagPattern;
    case bsCross:
      return Qt::CrossPattern;
    case bsDiagCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

Qt::PenStyle StylePlume(TPenStyle AStyle) {
  switch (AStyle) {
    case psSolid:
      return Qt::SolidLine;
    case psDash:
      return Qt::DashLine;
    case psDot:
      return Qt::DotLine;
    case psDashDot:
      return Qt::DashDotLine;
    case psDashDotDot:
      return Qt::DashDotDotLine;
    case psClear:
      return Qt::NoPen;
  }
  return Qt::SolidLine;
}

QBrush BrosseQt(const TBrush& ABrosse) {
  return QBrush(CouleurQt(ABrosse.Color), StyleBrosse(ABrosse.Style));
}

QPen PlumeQt(const TPen& APlume) {
  QPen p(CouleurQt(APlume.Color));
  p.setWidth(APlume.Width <= 1 ? 0 : APlume.Width);  // 0: one pixel whatever the scale
  p.setStyle(StylePlume(APlume.Style));
  return p;
}

int Signe(int v) {
  return (v > 0) - (v < 0);
}

// The text as shown with "&" prefixes: "&&" a "&", any other "&" dropped.
QString SansPrefixes(const QString& s) {
  QString r;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] == u'&' && i + 1 < s.size())
      ++i;
    else if (s[i] == u'&')
      continue;
    r += s[i];
  }
  return r;
}

// The extent of a text without word breaks: its widest line and its lines'
// heights, as TextWidth and TextHeight measure them.
QSize EtendueLignes(const QFontMetrics& m, const QString& s, bool AUneLigne) {
  const QStringList LLignes =
      AUneLigne ? QStringList{QString(s).replace(u'\n', u' ')} : s.split(u'\n');
  int LLargeur = 0;
  for (const QString& l : LLignes) LLargeur = std::max(LLargeur, m.horizontalAdvance(l));
  return QSize(LLargeur, m.height() * int(LLignes.size()));
}

}  // namespace

void TCanvas::FillRect(const TRect& ARect) {
  if (FBrush.Style == bsClear || ARect.IsEmpty()) return;
  if (QPainter* p = FImpl->Actif()) p->fillRect(VersQRect(ARect), BrosseQt(FBrush));
}

void TCanvas::FrameRect(const TRect& ARect) {
  if (ARect.IsEmpty()) return;
  QPainter* p = FImpl->Actif();
  if (!p) return;
  const QBrush b(CouleurQt(FBrush.Color));
  const QRect r = VersQRect(ARect);
  p->fillRect(QRect(r.left(), r.top(), r.width(), 1), b);
  p->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), b);
  p->fillRect(QRect(r.left(), r.top(), 1, r.height()), b);
  p->fillRect(QRect(r.right(), r.top(), 1, r.height()), b);
}

void TCanvas::Rectangle(const TRect& ARect) {
  QPainter* p = FImpl->Actif();
  if (!p || ARect.IsEmpty()) return;
  // The outline runs on the last column and row inside ARect.
  const QRect r(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1);
  if (FBrush.Style != bsClear) p->fillRect(r, BrosseQt(FBrush));
  if (FPen.Style == psClear) return;
  p->setPen(PlumeQt(FPen));
  p->setBrush(Qt::NoBrush);
  p->drawRect(r);
}

void TCanvas::Ellipse(const TRect& ARect) {
  QPainter* p = FImpl->Actif();
  if (!p || ARect.IsEmpty()) return;
  p->setPen(PlumeQt(FPen));
  p->setBrush(BrosseQt(FBrush));
  p->drawEllipse(QRect(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1));
}

void TCanvas::RoundRect(const TRect& ARect, int32_t ALargeurCoin, int32_t AHauteurCoin) {
  QPainter* p = FImpl->Actif();
  if (!p || ARect.IsEmpty()) return;
  p->setPen(PlumeQt(FPen));
  p->setBrush(BrosseQt(FBrush));
  p->drawRoundedRect(QRect(ARect.Left, ARect.Top, ARect.Width() - 1, ARect.Height() - 1),
                     ALargeurCoin / 2.0, AHauteurCoin / 2.0);
}

void TCanvas::Polygon(const std::vector<TPoint>& APoints) {
  QPainter* p = FImpl->Actif();
  if (!p || APoints.empty()) return;
  QPolygon q;
  for (const TPoint& t : APoints) q << QPoint(t.X, t.Y);
  p->setPen(PlumeQt(FPen));
  p->setBrush(BrosseQt(FBrush));
  p->drawPolygon(q);
}

void TCanvas::Polyline(const std::vector<TPoint>& APoints) {
  if (APoints.empty()) return;
  MoveTo(APoints[0].X, APoints[0].Y);
  for (size_t i = 1; i < APoints.size(); ++i) LineTo(APoints[i].X, APoints[i].Y);
}

void TCanvas::MoveTo(int32_t AX, int32_t AY) {
  FImpl->Plume = {AX, AY};
}

void TCanvas::LineTo(int32_t AX, int32_t AY) {
  const TPoint a = FImpl->Plume;
  FImpl->Plume = {AX, AY};
  QPainter* p = FImpl->Actif();
  if (!p || FPen.Style == psClear || (a.X == AX && a.Y == AY)) return;
  p->setPen(PlumeQt(FPen));
  // The platform leaves the last point out: the line ends one step before
  // it along its major axis.
  const int dx = AX - a.X, dy = AY - a.Y;
  int x = AX, y = AY;
  if (std::abs(dx) >= std::abs(dy)) {
    x -= Signe(dx);
    y = a.Y + static_cast<int>(std::lround(double(x - a.X) * dy / dx));
  } else {
    y -= Signe(dy);
    x = a.X + static_cast<int>(std::lround(double(y - a.Y) * dx / dy));
  }
  p->drawLine(a.X, a.Y, x, y);
}

TColor TCanvas::Pixel(int32_t AX, int32_t AY) {
  const QImage* i = FImpl->Image();
  const int x = AX + FImpl->Etat.Dx, y = AY + FImpl->Etat.Dy;
  if (!i || !i->valid(x, y)) return -1;
  return DepuisQColor(QColor::fromRgb(i->pixel(x, y)));
}

void TCanvas::SetPixel(int32_t AX, int32_t AY, TColor ACouleur) {
  if (QPainter* p = FImpl->Actif()) p->fillRect(QRect(AX, AY, 1, 1), CouleurQt(ACouleur));
}

void TCanvas::Draw(int32_t AX, int32_t AY, const TGraphic& AGraphique) {
  StretchDraw(Bounds(AX, AY, AGraphique.Width(), AGraphique.Height()), AGraphique);
}

void TCanvas::StretchDraw(const TRect& ARect, const TGraphic& AGraphique) {
  if (ARect.IsEmpty() || AGraphique.Empty()) return;
  const QImage LImage = AGraphique.ImagePourDessin();
  if (QPainter* p = FImpl->Actif()) p->drawImage(VersQRect(ARect), LImage);
}

void TCanvas::DessinerPartie(const TRect& ADestRect, const TGraphic& AGraphique,
                             const TRect& ASourceRect) {
  if (ADestRect.IsEmpty() || ASourceRect.IsEmpty() || AGraphique.Empty()) return;
  const QImage LImage = AGraphique.ImagePourDessin();
  if (QPainter* p = FImpl->Actif())
    p->drawImage(VersQRect(ADestRect), LImage, VersQRect(ASourceRect));
}

void TCanvas::CopyRect(const TRect& ADestRect, TCanvas& ASource, const TRect& ASourceRect) {
  const QImage* LSource = ASource.FImpl->Image();
  if (!LSource || ADestRect.IsEmpty() || ASourceRect.IsEmpty()) return;
  // A copy, so that a canvas may copy from itself.
  const QImage LPart =
      LSource->copy(VersQRect(ASourceRect.Offset(ASource.FImpl->Etat.Dx, ASource.FImpl->Etat.Dy)));
  if (QPainter* p = FImpl->Actif()) p->drawImage(VersQRect(ADestRect), LPart);
}

// ---------------------------------------------------------------------------
// Texts

int32_t TCanvas::TextWidth(UStringView ATexte) {
  if (ATexte.empty()) return 0;
  return QFontMetrics(PoliceQt(FFont)).horizontalAdvance(VersQString(ATexte));
}

int32_t TCanvas::TextHeight(UStringView) {
  return QFontMetrics(PoliceQt(FFont)).height();
}

int32_t TCanvas::SetBkMode(int32_t AMode) {
  const int32_t LAncien = FImpl->ModeFond;
  FImpl->ModeFond = AMode == TRANSPARENT ? TRANSPARENT : OPAQUE;
  return LAncien;
}

void TCanvas::TextOut(int32_t AX, int32_t AY, UStringView ATexte) {
  const QFont f = PoliceQt(FFont);
  const QFontMetrics m(f);
  const QString s = VersQString(ATexte);
  const int LLargeur = m.horizontalAdvance(s);
  FImpl->Plume = {AX + LLargeur, AY};
  QPainter* p = FImpl->Actif();
  if (!p) return;
  if (FImpl->ModeFond == OPAQUE && FBrush.Style != bsClear)
    p->fillRect(QRect(AX, AY, LLargeur, m.height()), CouleurQt(FBrush.Color));
  p->setFont(f);
  p->setPen(CouleurQt(FFont.Color));
  p->drawText(AX, AY + m.ascent(), s);
}

void TCanvas::TextRect(const TRect& ARect, int32_t AX, int32_t AY, UStringView ATexte) {
  QPainter* p = FImpl->Actif();
  if (!p) return;
  p->save();
  p->setClipRect(VersQRect(ARect), Qt::IntersectClip);
  if (FImpl->ModeFond == OPAQUE && FBrush.Style != bsClear)
    p->fillRect(VersQRect(ARect), CouleurQt(FBrush.Color));
  const QFont f = PoliceQt(FFont);
  p->setFont(f);
  p->setPen(CouleurQt(FFont.Color));
  p->drawText(AX, AY + QFontMetrics(f).ascent(), VersQString(ATexte));
  p->restore();
}

int32_t TCanvas::DrawText(UStringView ATexte, TRect& ARect, uint32_t AFormat) {
  const QFont f = PoliceQt(FFont);
  const QFontMetrics m(f);
  QString s = VersQString(ATexte);
  const bool LUneLigne = AFormat & DT_SINGLELINE;
  int LDrapeaux = 0;
  if (!(AFormat & DT_NOPREFIX)) LDrapeaux |= Qt::TextShowMnemonic;
  if (AFormat & DT_EXPANDTABS) LDrapeaux |= Qt::TextExpandTabs;
  if (AFormat & DT_NOCLIP)
    LDrapeaux |= Qt::TextDontClip;  // the toolkit clips to the rectangle otherwise
  if (LUneLigne)
    LDrapeaux |= Qt::TextSingleLine;
  else if (AFormat & DT_WORDBREAK)
    LDrapeaux |= Qt::TextWordWrap;
  LDrapeaux |= (AFormat & DT_CENTER)  ? Qt::AlignHCenter
               : (AFormat & DT_RIGHT) ? Qt::AlignRight
                                      : Qt::AlignLeft;
  // Vertical placement applies to a single line only, as on the platform.
  LDrapeaux |= !LUneLigne               ? Qt::AlignTop
               : (AFormat & DT_VCENTER) ? Qt::AlignVCenter
               : (AFormat & DT_BOTTOM)  ? Qt::AlignBottom
                                        : Qt::AlignTop;
  if ((AFormat & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && LUneLigne) {
    s = m.elidedText(s, Qt::ElideRight, std::max(0, ARect.Width()));
  } else if ((AFormat & DT_WORD_ELLIPSIS) && (AFormat & DT_WORDBREAK)) {
    const int LLargeur = std::max(0, ARect.Width());
    QString LCoupe;
    qsizetype LDebut = 0;
    while (LDebut <= s.size()) {
      qsizetype LFin = LDebut;
      while (LFin < s.size() && !s[LFin].isSpace()) ++LFin;
      const QString LMot = s.mid(LDebut, LFin - LDebut);
      LCoupe += m.horizontalAdvance(LMot) > LLargeur ? m.elidedText(LMot, Qt::ElideRight, LLargeur)
                                                     : LMot;
      if (LFin < s.size()) LCoupe += s[LFin];
      LDebut = LFin + 1;
    }
    s = LCoupe;
  }

  const QString LVisible = (AFormat & DT_NOPREFIX) ? s : SansPrefixes(s);
  const bool LCoupure = (AFormat & DT_WORDBREAK) && !LUneLigne;
  if (AFormat & DT_CALCRECT) {
    QSize e;
    if (LCoupure)
      e = m.boundingRect(QRect(ARect.Left, ARect.Top, std::max(1, ARect.Width()), 1 << 20),
                         LDrapeaux, s)
              .size();
    else
      e = EtendueLignes(m, LVisible, LUneLigne);
    ARect.Right = ARect.Left + e.width();
    ARect.Bottom = ARect.Top + e.height();
    return e.height();
  }
  QPainter* p = FImpl->Actif();
  const QRect r = VersQRect(ARect);
  const int LHauteur = LCoupure ? m.boundingRect(r, LDrapeaux, s).height()
                                : EtendueLignes(m, LVisible, LUneLigne).height();
  if (!p) return LHauteur;
  p->save();
  if (!(AFormat & DT_NOCLIP)) p->setClipRect(r, Qt::IntersectClip);
  p->setFont(f);
  if (FImpl->ModeFond == OPAQUE && FBrush.Style != bsClear)
    p->fillRect(m.boundingRect(r, LDrapeaux, s), CouleurQt(FBrush.Color));
  p->setPen(CouleurQt(FFont.Color));
  p->drawText(r, LDrapeaux, s);
  p->restore();
  return LHauteur;
}

// ---------------------------------------------------------------------------
// State

void TCanvas::Sauver() {
  FImpl->Pile.push_back(FImpl->Etat);
}

void TCanvas::Restaurer() {
  if (FImpl->Pile.empty()) return;
  FImpl->Etat = FImpl->Pile.back();
  FImpl->Pile.pop_back();
  FImpl->EtatChange();
}

void TCanvas::DeplacerOrigine(int32_t ADx, int32_t ADy) {
  FImpl->Etat.Dx += ADx;
  FImpl->Etat.Dy += ADy;
  FImpl->EtatChange();
}

void TCanvas::Decouper(const TRect& ARect) {
  TEtat& e = FImpl->Etat;
  const QRect r = VersQRect(ARect).translated(e.Dx, e.Dy);
  e.Clip = e.Decoupe ? e.Clip.intersected(r) : r;
  e.Decoupe = true;
  FImpl->EtatChange();
}

}  // namespace tessaron
