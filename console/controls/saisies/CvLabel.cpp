#include "console/controls/saisies/CvLabel.h"

#include <QGuiApplication>
#include <QLocale>
#include <algorithm>

#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"

namespace tessaron {

TCustomLabel::TCustomLabel(QWidget* AParent) : QWidget(AParent) {
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Style = {};
  FFont.Color = clBlack;
  resize(65, 17);
}

TCustomLabel::~TCustomLabel() {
  MarquerDestruction();
}

void TCustomLabel::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  AdjustBounds();
  update();
}

void TCustomLabel::SetFont(const TFont& AFont) {
  FFont = AFont;
  AdjustBounds();
  update();
}

void TCustomLabel::SetColor(TColor AValeur) {
  FColor = AValeur;
  FParentColor = false;
  update();
}

void TCustomLabel::SetParentColor(bool AValeur) {
  FParentColor = AValeur;
  update();
}

void TCustomLabel::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TCustomLabel::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool AValeur) {
  FWordWrap = AValeur;
  AdjustBounds();
  update();
}

void TCustomLabel::SetShowAccelChar(bool AValeur) {
  FShowAccelChar = AValeur;
  AdjustBounds();
  update();
}

void TCustomLabel::SetAlignment(TAlignementTexte AValeur) {
  FAlignment = AValeur;
  update();
}

void TCustomLabel::SetBiDiMode(TBiDiMode AValeur) {
  FBiDiMode = AValeur;
  update();
}

bool TCustomLabel::DroiteAGauche() const {
  return FBiDiMode == bdRightToLeft && QLocale().textDirection() == Qt::RightToLeft;
}

uint32_t TCustomLabel::FormatTexte() const {
  uint32_t f = DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0u);
  if (!FShowAccelChar) f |= DT_NOPREFIX;
  TAlignementTexte a = FAlignment;
  if (DroiteAGauche() && a != TAlignementTexte::Centre)
    a = a == TAlignementTexte::Gauche ? TAlignementTexte::Droite : TAlignementTexte::Gauche;
  if (a == TAlignementTexte::Droite) f |= DT_RIGHT;
  if (a == TAlignementTexte::Centre) f |= DT_CENTER;
  return f;
}

void TCustomLabel::AdjustBounds() {
  if (!FAutoSize || Loading() || Destroying()) return;
  TBitmap LMesure(1, 1);
  TCanvas& c = LMesure.Canvas();
  TRect r{0, 0, width(), 0};
  DoDrawText(c, r, FormatTexte() | DT_CALCRECT);
  resize(r.Width(), r.Height());
}

void TCustomLabel::DoDrawText(TCanvas& ACanvas, TRect& ARect, uint32_t AFlags) {
  ACanvas.Font() = FFont;
  // An empty caption measures as one line, as the platform's label does.
  const UStringView LTexte =
      FCaption.empty() && (AFlags & DT_CALCRECT) ? UStringView(u" ") : FCaption;
  if (!isEnabled() && !(AFlags & DT_CALCRECT)) ACanvas.Font().Color = clGrayText;
  ACanvas.Brush().Style = bsClear;
  ACanvas.DrawText(LTexte, ARect, AFlags);
  ACanvas.Brush().Style = bsSolid;
}

void TCustomLabel::DessinerFond(TCanvas& ACanvas, int32_t ALargeur, int32_t AHauteur) {
  ACanvas.Brush() = {FColor, bsSolid};
  ACanvas.FillRect(Bounds(0, 0, ALargeur, AHauteur));
  if (FTransparent || FParentColor) TCvDessinerObjet::DoTrans(ACanvas, this, FTransparent);
}

void TCustomLabel::PeindreDans(TBitmap& ABitmap) {
  ABitmap.SetSize(width(), height());
  if (width() <= 0 || height() <= 0) return;
  TCanvas& c = ABitmap.Canvas();
  DessinerFond(c, width(), height());
  TRect r = Bounds(0, 0, width(), height());
  DoDrawText(c, r, FormatTexte());
}

void TCustomLabel::paintEvent(QPaintEvent*) {
  TBitmap LBitmap;
  PeindreDans(LBitmap);
  if (LBitmap.Empty()) return;
  TCanvas c(this);
  c.Draw(0, 0, LBitmap);
}

// --- Margins ------------------------------------------------------------------

void TCvMarges::Changer(int32_t& AChamp, int32_t AValeur) {
  AChamp = AValeur;
  if (FControle) FControle->update();
}

TCvCustomLabel::TCvCustomLabel(QWidget* AParent) : TCustomLabel(AParent), FMarges(this) {
  SetAutoSize(false);
}

void TCvCustomLabel::DoDrawText(TCanvas& ACanvas, TRect& ARect, uint32_t AFlags) {
  if (!(AFlags & DT_CALCRECT)) {
    ARect.Top = std::max(ARect.Top, FMarges.Top());
    ARect.Left = std::max(ARect.Left, FMarges.Left());
    ARect.Bottom = std::min(ARect.Bottom, height() - FMarges.Bottom());
    ARect.Right = std::min(ARect.Right, width() - FMarges.Right());
  }
  TCustomLabel::DoDrawText(ACanvas, ARect, AFlags);
}

}  // namespace tessaron
