/*
 * Shows a button by cutting one of six pictures out of a strip and writing the caption on it.
 * Mouse, enabling, caption and group changes set flags and then call MettreAJourEtat, which picks
 * the picture, rebuilds FGraphicEtat and asks for a repaint; paintEvent just draws that image.
 * Resetting FGraphicEtat marks it as stale, and it is created again at the next update or paint. A
 * click also passes through NotifierGroupe to the sibling buttons, whose BoutonPresse raises them
 * when needed.
 */
#include "console/controls/formes/CvFlatBoutonImage.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <algorithm>
#include <typeinfo>

#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"

namespace tessaron {

namespace {

// A picture held as the toolkit's image, for handing pixels to a graphic's
// Assign.
class TImageTransit final : public TGraphic {
 public:
  explicit TImageTransit(QImage AImage) : FImage(std::move(AImage)) {}
  const TClasseGraphique& Classe() const override { return TCvPngImage::ClasseStatique(); }
  int32_t Width() const override { return FImage.width(); }
  int32_t Height() const override { return FImage.height(); }
  // The image is fixed at construction: this class is only a source for Assign, so the modifying
  // overrides do nothing.
  void SetSize(int32_t, int32_t) override {}
  void Assign(const TGraphic&) override {}
  void LireOctets(const uint8_t*, size_t) override {}
  QImage ImagePourDessin() const override { return FImage; }

 private:
  QImage FImage;
};

void EcrireLegende(TCanvas& ACanvas, const TFont& AFont, UStringView ATexte, const TRect& ARect) {
  ACanvas.Font() = AFont;
  TCvEcrireTexte::AfficherChaineDansCanvas(ACanvas, ARect, ATexte, DT_CENTER | DT_VCENTER);
}

}  // namespace

// --- Bitmap strips ----------------------------------------------------------

std::unique_ptr<TGraphic> TGestionBitmap::Instancier() const {
  return std::make_unique<TBitmap>();
}

std::unique_ptr<TGraphic> TGestionBitmap::InstancierGraphicEtat(int32_t AWidth, int32_t AHeight,
                                                                TColor ATransparentColor,
                                                                bool ATransparent) const {
  // Negative sizes become 0. The transparent colour is recorded on the image and the copied pixels
  // are left as they are.
  auto LBitmap = std::make_unique<TBitmap>(std::max(AWidth, 0), std::max(AHeight, 0));
  if (ATransparent) {
    LBitmap->SetTransparent(true);
    LBitmap->SetTransparentColor(ATransparentColor);
  }
  return LBitmap;
}

// Works from the state bitmap's own size and ignores the two size arguments. AGraphicEtat must be
// a TBitmap, as InstancierGraphicEtat of this class creates, because the cast is not checked.
void TGestionBitmap::CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat,
                                                           const TGraphic& AGraphicComplet,
                                                           int32_t ANumero, int32_t,
                                                           int32_t) const {
  auto& LEtat = static_cast<TBitmap&>(AGraphicEtat);
  const int32_t w = LEtat.Width();
  const int32_t h = LEtat.Height();
  if (w < 1 || h < 1) return;
  // Plain copy of the strip's rectangle; a strip of another class is read
  // as a bitmap.
  TBitmap LCopie;
  const TBitmap* LBande = dynamic_cast<const TBitmap*>(&AGraphicComplet);
  if (LBande == nullptr) {
    LCopie.Assign(AGraphicComplet);
    LBande = &LCopie;
  }
  const int32_t LLargeurBande = LBande->Width();
  const int32_t LHauteurCopie = std::min(h, LBande->Height());
  const uint32_t* LSource = LBande->Pixels();
  uint32_t* LCible = LEtat.Pixels();
  for (int32_t y = 0; y < LHauteurCopie; ++y)
    for (int32_t x = 0; x < w; ++x) {
      // With w = 20, picture 2 reads columns 40 to 59. The product is made in 64 bits so that a
      // large number cannot overflow before the range test.
      const int64_t xs = int64_t(ANumero) * w + x;
      // Columns outside the strip are skipped, leaving those target pixels untouched.
      if (xs < 0 || xs >= LLargeurBande) continue;
      LCible[size_t(y) * size_t(w) + size_t(x)] =
          LSource[size_t(y) * size_t(LLargeurBande) + size_t(xs)];
    }
}

void TGestionBitmap::EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, UStringView ATexte,
                                 const TRect& ARect) const {
  EcrireLegende(static_cast<TBitmap&>(AGraphicEtat).Canvas(), AFont, ATexte, ARect);
}

// --- PNG strips -------------------------------------------------------------

std::unique_ptr<TGraphic> TGestionPngImage::Instancier() const {
  return std::make_unique<TCvPngImage>();
}

// The arguments are unused: the copy below builds an image of the wanted size and assigns it
// whole.
std::unique_ptr<TGraphic> TGestionPngImage::InstancierGraphicEtat(int32_t, int32_t, TColor,
                                                                  bool) const {
  return std::make_unique<TCvPngImage>();
}

void TGestionPngImage::CopierGraphicEtatDepuisGraphicComplet(TGraphic& AGraphicEtat,
                                                             const TGraphic& AGraphicComplet,
                                                             int32_t ANumero, int32_t AHeight,
                                                             int32_t AWidth) const {
  if (AWidth < 1 || AHeight <= 0) return;
  // The strip's columns of that picture with their alpha (a PNG without an
  // alpha channel reads as opaque, which copies the same).
  const QImage LBande = AGraphicComplet.ImagePourDessin().convertToFormat(QImage::Format_ARGB32);
  QImage LEtat(AWidth, AHeight, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Zero is fully transparent, which is what remains where
  // the strip is too short or too narrow.
  LEtat.fill(0);
  for (int32_t y = 0; y < std::min(AHeight, int32_t(LBande.height())); ++y) {
    const auto* LSource = reinterpret_cast<const QRgb*>(LBande.constScanLine(y));
    auto* LCible = reinterpret_cast<QRgb*>(LEtat.scanLine(y));
    for (int32_t x = 0; x < AWidth; ++x) {
      const int64_t xs = int64_t(ANumero) * AWidth + x;
      if (xs >= 0 && xs < LBande.width()) LCible[x] = LSource[xs];
    }
  }
  // The whole state image is replaced, so no trace of an earlier caption or picture remains.
  AGraphicEtat.Assign(TImageTransit(std::move(LEtat)));
}

void TGestionPngImage::EcrireTexte(TGraphic& AGraphicEtat, const TFont& AFont, UStringView ATexte,
                                   const TRect& ARect) const {
  // The text is drawn on a premultiplied copy, a format QPainter handles well, then converted back
  // and assigned to the graphic.
  QImage LImage =
      AGraphicEtat.ImagePourDessin().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (LImage.isNull()) return;
  {
    // The inner block ends the canvas before LImage is read again for the conversion.
    TCanvas LCanvas(&LImage);
    EcrireLegende(LCanvas, AFont, ATexte, ARect);
  }
  AGraphicEtat.Assign(TImageTransit(LImage.convertToFormat(QImage::Format_ARGB32)));
}

// --- The button -------------------------------------------------------------

TCvFlatBoutonImage::TCvFlatBoutonImage(QWidget* AParent) : QWidget(AParent) {
  resize(20, 20);
}

TCvFlatBoutonImage::~TCvFlatBoutonImage() = default;

// AImage may be the button's own strip, as RafraichirImage passes it. Its class then matches the
// current manager, so the strip is neither dropped nor copied onto itself, and only the size and
// state image are redone.
void TCvFlatBoutonImage::AffecterImage(const TGraphic* AImage) {
  if (AImage != nullptr) {
    std::unique_ptr<TGestionGraphic> LGestion;
    if (dynamic_cast<const TCvPngImage*>(AImage) != nullptr)
      LGestion = std::make_unique<TGestionPngImage>();
    else
      LGestion = std::make_unique<TGestionBitmap>();
    const TGestionGraphic* LAncienne = FGestion.get();
    const TGestionGraphic& LNouvelle = *LGestion;
    // A strip of the other kind cannot be reused, since each manager expects its own class;
    // dropping it lets Instancier make the right one.
    if (LAncienne != nullptr && typeid(*LAncienne) != typeid(LNouvelle)) FGraphicComplet.reset();
    FGestion = std::move(LGestion);
    if (!FGraphicComplet) FGraphicComplet = FGestion->Instancier();
    if (FGraphicComplet.get() != AImage) FGraphicComplet->Assign(*AImage);
    // A strip 120 wide gives a button 20 wide; 125 also gives 20 and the last 5 columns are never
    // shown. The resize precedes MettreAJourEtat, which sizes the state image from the widget.
    resize(std::max(1, FGraphicComplet->Width() / 6), FGraphicComplet->Height());
    FGraphicEtat.reset();
  } else {
    // Without a strip MettreAJourEtat returns at once and paintEvent draws nothing.
    FGraphicComplet.reset();
    FGraphicEtat.reset();
  }
  MettreAJourEtat();
}

void TCvFlatBoutonImage::AffecterImagePng(UStringView ANomRessource) {
  const auto LImage = ChargerGraphique<TCvPngImage>(ANomRessource);
  AffecterImage(LImage.get());
}

void TCvFlatBoutonImage::AffecterImageBitmap(UStringView ANomRessource) {
  const auto LImage = ChargerGraphique<TBitmap>(ANomRessource);
  AffecterImage(LImage.get());
}

void TCvFlatBoutonImage::RafraichirImage() {
  AffecterImage(FGraphicComplet.get());
}

// A button outside a group cannot be put down here: true then takes the second branch, which
// raises it if it was down. Only going down is told to the group, since a raised button forces no
// other to change. FAllowAllUp is not consulted.
void TCvFlatBoutonImage::SetEnfonce(bool AValeur) {
  if (FGroupIndex != 0 && AValeur) {
    if (FEnfonce) return;
    FEnfonce = true;
    MettreAJourEtat();
    NotifierGroupe();
  } else if (FEnfonce) {
    FEnfonce = false;
    MettreAJourEtat();
  }
}

void TCvFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  NotifierGroupe();
}

void TCvFlatBoutonImage::SetTransparentColor(TColor AValeur) {
  FTransparentColor = AValeur;
  // Transparency is set when the state image is created, so the existing one has to be dropped for
  // the new colour to count.
  FGraphicEtat.reset();
}

void TCvFlatBoutonImage::SetTransparent(bool AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  FGraphicEtat.reset();
}

void TCvFlatBoutonImage::SetCaption(UStringView AValeur) {
  if (AValeur == FCaption) return;
  FCaption = UString(AValeur);
  MettreAJourEtat();
}

void TCvFlatBoutonImage::MettreAJourEtat() {
  if (!FGraphicComplet || !FGestion) return;
  // The order sets the priority: disabled, then down, then pressed. Hovering only chooses between
  // two pictures of an up or a down button. Down and hovered gives 5, columns 100 to 119 of a
  // strip with pictures 20 wide.
  if (FDesactive)
    FNumeroEtat = eDesactive;
  else if (FEnfonce)
    FNumeroEtat = FSourisDessus ? eEnfonceSurvole : eEnfonce;
  else if (FPresse)
    FNumeroEtat = ePresse;
  else
    FNumeroEtat = FSourisDessus ? eSurvole : eNormal;
  if (!FGraphicEtat)
    FGraphicEtat =
        FGestion->InstancierGraphicEtat(width(), height(), FTransparentColor, FTransparent);
  // The picture is copied before the caption is written, so each update covers the previous
  // caption.
  FGestion->CopierGraphicEtatDepuisGraphicComplet(*FGraphicEtat, *FGraphicComplet, FNumeroEtat,
                                                  height(), width());
  const TRect LRect = FRectLegende.Width() >= 1 && FRectLegende.Height() >= 1
                          ? FRectLegende
                          : Bounds(0, 0, width(), height());
  if (!FCaption.empty()) FGestion->EcrireTexte(*FGraphicEtat, FFont, FCaption, LRect);
  update();
}

void TCvFlatBoutonImage::Click() {
  // Outside a group the button never stays down. In a group an up button goes down, and a down one
  // comes up only with FAllowAllUp; otherwise clicking it leaves it down.
  if (FGroupIndex == 0)
    FEnfonce = false;
  else if (!FEnfonce)
    FEnfonce = true;
  else if (FAllowAllUp)
    FEnfonce = false;
  MettreAJourEtat();
  // The group is settled before OnClick, so the handler sees the siblings in their final state.
  NotifierGroupe();
  if (OnClick) OnClick(this);
}

// A group is the direct children of one parent sharing a non-zero index; equal indexes under
// different parents do not interact.
void TCvFlatBoutonImage::NotifierGroupe() {
  if (FGroupIndex == 0 || parentWidget() == nullptr) return;
  const int32_t LGroupe = FGroupIndex;
  for (QObject* LEnfant : parentWidget()->children())
    if (auto* LBouton = dynamic_cast<TCvFlatBoutonImage*>(LEnfant))
      LBouton->BoutonPresse(LGroupe, this);
}

void TCvFlatBoutonImage::BoutonPresse(int32_t AGroupe, TCvFlatBoutonImage* AEmetteur) {
  if (AGroupe != FGroupIndex || AEmetteur == this) return;
  // Raised only if both are down, so a sender that has just come up changes no sibling's state.
  if (AEmetteur->FEnfonce && FEnfonce) {
    FEnfonce = false;
    MettreAJourEtat();
  }
  // Written to the field directly: SetAllowAllUp would start another round of notifications.
  FAllowAllUp = AEmetteur->FAllowAllUp;
}

void TCvFlatBoutonImage::paintEvent(QPaintEvent*) {
  if (!FGraphicEtat) MettreAJourEtat();
  // Still null when there is no strip to build from.
  if (!FGraphicEtat) return;
  TCanvas LCanvas(this);
  FGraphicEtat->Draw(LCanvas, 0, 0);
}

void TCvFlatBoutonImage::ChangerEchelle(int32_t AM, int32_t AD) {
  EchelonnerPolice(FFont, AM, AD);
  update();
}

void TCvFlatBoutonImage::mousePressEvent(QMouseEvent* AEvenement) {
  QWidget::mousePressEvent(AEvenement);
  if (AEvenement->button() != Qt::LeftButton || !isEnabled()) return;
  // Set before the FEnfonce test so that a down button can still be clicked, for instance to raise
  // it; it just gets no pressed picture.
  FClic = true;
  if (FEnfonce) return;
  FPresse = true;
  FSourisDessus = false;
  MettreAJourEtat();
  FSuivi = true;
}

void TCvFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvenement) {
  QWidget::mouseReleaseEvent(AEvenement);
  if (AEvenement->button() != Qt::LeftButton) return;
  // The pressed look ends before the click is handled, so Click starts from the up or down state
  // alone.
  if (FSuivi) {
    FSuivi = false;
    FPresse = false;
    MettreAJourEtat();
  }
  // The platform's click: a press and its release inside the button.
  if (FClic) {
    // Cleared before Click, which runs the caller's handler. A release outside the button cancels
    // the click.
    FClic = false;
    if (rect().contains(AEvenement->position().toPoint())) Click();
  }
}

void TCvFlatBoutonImage::enterEvent(QEnterEvent* AEvenement) {
  QWidget::enterEvent(AEvenement);
  FSourisDessus = true;
  // The picture is updated before the handler runs; leaveEvent keeps the same order.
  MettreAJourEtat();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TCvFlatBoutonImage::leaveEvent(QEvent* AEvenement) {
  QWidget::leaveEvent(AEvenement);
  FSourisDessus = false;
  MettreAJourEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TCvFlatBoutonImage::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::EnabledChange) return;
  // isEnabled() is also false when a parent is disabled, and Qt sends this event to the children
  // in that case too.
  FDesactive = !isEnabled();
  MettreAJourEtat();
}

}  // namespace tessaron
