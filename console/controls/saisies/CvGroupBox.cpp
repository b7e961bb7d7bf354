/*
 * Draws a rounded frame with a title set into its top line, and lays out child widgets inside it.
 * Border width, font and title height feed MAJMarges, which sets the contents margins;
 * AdjustClientRect turns these into the area for the children, by one rule before the first
 * showing and another after it. Painting goes through an off-screen bitmap, and AvantPeinture runs
 * first so that a skin can still change colour and font. The skinned variant adds only this skin
 * step, run at painting or when the box gets a new parent.
 */
#include "console/controls/saisies/CvGroupBox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvCustomGroupBox::TCvCustomGroupBox(QWidget* AParent)
    : QWidget(AParent),
      TConteneurAligne(this),
      TArrondissableParDelegation(this),
      FTransmetteur(std::make_unique<TCvTransmetteurActivation>(this)) {
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Style = {};
  FFont.Color = clBlack;
  FCouleurTitreDesactive = JeuCouleursSouris().CouleurMoyen1;
  TCvCustomArrondi& a = Arrondi();
  a.CouleurBordure()->SetCouleurActive(FCouleurTitreDesactive);
  a.CouleurBordure()->SetCouleurInactive(FCouleurTitreDesactive);
  a.SetRayonCourbure(8);
  a.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  a.SetParentRayonCourbure(true);
  a.SetParentCoinsArrondis(true);
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  a.SetMAJRegion(true);
  // Comes last because it reads the radius and frame width set above and measures the title in
  // FFont. A derived class's SupplementTitre is not reached from this constructor, so it counts
  // only from a later MAJMarges.
  SetBorderWidth(10);
}

TCvCustomGroupBox::~TCvCustomGroupBox() {
  MarquerDestruction();
}

void TCvCustomGroupBox::SetBorderWidth(int32_t AValeur) {
  const TCvCustomArrondi& a = Arrondi();
  // With frame width 1 and radius 8 this is 1 + round(2.4) = 3, so asking for 2 stores 3.
  const int32_t LMin =
      int32_t(a.LargeurBordure()) + int32_t(std::nearbyint(double(a.RayonCourbure()) * 0.3));
  FBorderWidth = std::max(AValeur, LMin);
  MAJMarges();
}

void TCvCustomGroupBox::SetCaption(UStringView ACaption) {
  FCaption = UString(ACaption);
  update();
}

void TCvCustomGroupBox::SetFont(const TFont& AFont) {
  FFont = AFont;
  PoliceChangee();
  MAJMarges();
}

void TCvCustomGroupBox::SetColor(TColor AValeur) {
  FColor = AValeur;
  FParentColor = false;
  update();
}

void TCvCustomGroupBox::SetParentColor(bool AValeur) {
  FParentColor = AValeur;
  update();
}

void TCvCustomGroupBox::SetBiDiMode(TBiDiMode AValeur) {
  FBiDiMode = AValeur;
  BiDiModeChange();
  update();
}

void TCvCustomGroupBox::SetCouleurTitreDesactive(TColor AValeur) {
  FCouleurTitreDesactive = AValeur;
  update();
}

int32_t TCvCustomGroupBox::HauteurTitre() const {
  return TCvRetaillageObjet::HauteurTexteSelonPolice(FFont, u"W");
}

bool TCvCustomGroupBox::DroiteAGauche() const {
  // Both are required: the box's own mode and a locale written right to left.
  return FBiDiMode == bdRightToLeft && QLocale().textDirection() == Qt::RightToLeft;
}

void TCvCustomGroupBox::MAJMarges() {
  const int32_t b = FBorderWidth;
  // With a border of 10 and a title 14 high, the margins are 10, 24, 10 and 10. They must be set
  // before Realign, since AdjustClientRect reads them.
  setContentsMargins(b, b + HauteurTitre() + SupplementTitre(), b, b);
  Realign();
  update();
}

void TCvCustomGroupBox::AdjustClientRect(TRect& ARect) {
  const QMargins m = contentsMargins();
  if (FArrangement) {
    ARect = {ARect.Left + m.left(), ARect.Top + m.top(), ARect.Right - m.right(),
             ARect.Bottom - m.bottom()};
    return;
  }
  // The platform's box before its window: the client size is the whole
  // size, and the box adds its border twice and its title to it.
  const int32_t LLargeur = std::max(0, ARect.Width() - m.left() - m.right()) + 2 * FBorderWidth;
  const int32_t LHauteur =
      std::max(0, ARect.Height() - m.top() - m.bottom()) + HauteurTitre() + 2 * FBorderWidth;
  // For a box of 200 by 100 with margins 10, 24, 10, 10 and a title 14 high, this gives 200 by 100
  // placed at (10, 24). After the first showing the area runs from (10, 24) to (190, 90).
  ARect = Bounds(ARect.Left + m.left(), ARect.Top + m.top(), LLargeur, LHauteur);
}

TNotifyEvent TCvCustomGroupBox::GetSurActivation() {
  return FTransmetteur ? FTransmetteur->GetSurActivationB() : TNotifyEvent();
}

void TCvCustomGroupBox::SetSurActivation(TNotifyEvent AValeur) {
  FTransmetteur->SetSurActivationB(std::move(AValeur));
}

void TCvCustomGroupBox::MAJActivationDesDescandants(bool AActivation) {
  FTransmetteur->MAJActivationDesDescandants(AActivation);
}

void TCvCustomGroupBox::ChangerEchelle(int32_t AM, int32_t AD) {
  // Only the font is scaled here. FBorderWidth keeps its value, and the margins follow the new
  // title height.
  EchelonnerPolice(FFont, AM, AD);
  PoliceChangee();
  MAJMarges();
}

bool TCvCustomGroupBox::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // Each interface is a separate base with its own address, so the cast to it must come before the
  // pointer is stored as void*.
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  if (AGuid == ITransmetteurActivable::IID) {
    *ASortie = static_cast<ITransmetteurActivable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

TRect TCvCustomGroupBox::RectTitre() {
  if (FCaption.empty()) return {};
  // The bitmap only provides a canvas to measure with, as DT_CALCRECT draws nothing. The width
  // comes from the text, the height from the title band.
  TBitmap LMesure(1, 1);
  TCanvas& c = LMesure.Canvas();
  c.Font() = FFont;
  TRect r{0, 0, 0, HauteurTitre()};
  c.DrawText(FCaption, r, DT_CALCRECT | DT_SINGLELINE);
  const int32_t w = r.Width();
  const int32_t x = DroiteAGauche() ? width() - w : 0;
  return {x, 0, x + w, HauteurTitre()};
}

void TCvCustomGroupBox::PeindreDans(TBitmap& ABitmap) {
  const int32_t W = width(), H = height();
  ABitmap.SetSize(W, H);
  if (W <= 0 || H <= 0) return;
  // With a band 14 high, the frame below starts at 14 / 2 + 3 = 10.
  const int32_t h = HauteurTitre();

  // The background, kept to be shown again under the title.
  TBitmap LFond(W, H);
  TCanvas& f = LFond.Canvas();
  f.Brush() = {FColor, bsSolid};
  f.FillRect(Bounds(0, 0, W, H));
  if (FParentColor) TCvDessinerObjet::DoTrans(f, this, false);

  TCanvas& c = ABitmap.Canvas();
  c.CopyRect(Bounds(0, 0, W, H), f, Bounds(0, 0, W, H));
  // The frame runs through the middle of the title.
  AppliquerArrondis(false, &c, FRegionFenetre, {0, h / 2 + 3, W, H}, true);

  const TRect LTitre = RectTitre();
  // Must come after the frame and before the text: it wipes the frame line behind the title, which
  // would otherwise run through the letters.
  if (LTitre.Width() > 0 && LTitre.Height() > 0) c.CopyRect(LTitre, f, LTitre);
  if (!FCaption.empty()) {
    c.Font() = FFont;
    // The colour follows the enabled state and replaces the one held in FFont.
    c.Font().Color = isEnabled() ? clBlack : FCouleurTitreDesactive;
    // A clear brush lets the restored background show between the letters. It is set back to solid
    // for whoever draws on the canvas next.
    c.Brush().Style = bsClear;
    TRect r = LTitre;
    c.DrawText(FCaption, r, DT_SINGLELINE | (DroiteAGauche() ? DT_RIGHT : DT_LEFT));
    c.Brush().Style = bsSolid;
  }
}

void TCvCustomGroupBox::paintEvent(QPaintEvent*) {
  // Runs before the bitmap is drawn, so that a skin applied here already shows in this painting.
  AvantPeinture();
  TBitmap LBitmap;
  PeindreDans(LBitmap);
  if (LBitmap.Empty()) return;
  TCanvas c(this);
  c.Draw(0, 0, LBitmap);
}

void TCvCustomGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  SetMAJRegion(true);
  QWidget::resizeEvent(AEvenement);
}

void TCvCustomGroupBox::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  if (!FArrangement) {
    // Set before Realign, because AdjustClientRect chooses its rule by this flag. It is never
    // reset, so hiding and showing the box again does not repeat the step.
    FArrangement = true;
    Realign();
  }
}

void TCvCustomGroupBox::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() != QEvent::EnabledChange || Destroying()) return;
  // Only a change of the box's own flag is passed on, not its parent's.
  const bool LActif = !testAttribute(Qt::WA_ForceDisabled);
  // When only a parent is disabled, the box's own flag is unchanged and the descendants' flags are
  // left alone.
  if (LActif == FActifPropre) return;
  FActifPropre = LActif;
  // The new state is recorded above even when it is not passed on, so the next change is compared
  // with the right one.
  if (FGestionActivation) FTransmetteur->MAJActivationDesDescandants(LActif);
  update();
}

// --- TCvSkinGroupBox --------------------------------------------------------

TCvSkinGroupBox::TCvSkinGroupBox(QWidget* AParent)
    : TCvCustomGroupBox(AParent), FCvSkinInformations(this) {
  FCvSkinInformations.SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinGroupBox::~TCvSkinGroupBox() = default;

bool TCvSkinGroupBox::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomGroupBox::ChercherInterface(AGuid, ASortie);
}

void TCvSkinGroupBox::AvantPeinture() {
  FCvSkinInformations.InitSiNecessaire();
}

bool TCvSkinGroupBox::event(QEvent* AEvenement) {
  // The base class handles the event first, so the skin is looked up once the box has dealt with
  // its new parent. Losing the parent starts no lookup.
  const bool r = TCvCustomGroupBox::event(AEvenement);
  if (AEvenement->type() == QEvent::ParentChange && ComponentState().EstVide() && parentWidget())
    FCvSkinInformations.InitSiNecessaire();
  return r;
}

void TCvSkinGroupBox::InitSkinData(TCvbsSkinData* ASkinData) {
  // Only the active colour follows the skin; the inactive one is left as it is.
  Arrondi().CouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  update();
  if (!GetUseSkinFont()) return;
  TFont LPolice = Font();
  // Works on a copy, and calls SetFont only when the helper returns true, since SetFont measures
  // the title again and moves the children.
  if (PrendrePoliceSkin(LPolice, ASkinData->GetPolice(4))) SetFont(LPolice);
}

}  // namespace tessaron
