/*
 * Draws a coloured panel with an optional centred caption and connects it to the skin and to the
 * passing on of the enabled state. A skin arrives through the handler set in the constructor,
 * which calls the virtual InitSkinData. FTransmetteur does the walk over descendants, while
 * painting lends its canvas to OnPaint through FCanvas.
 */
#include "console/controls/formes/CvSkinPanel.h"

#include <QEvent>

#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvCustomSkinPanel::TCvCustomSkinPanel(QWidget* AParent)
    : QWidget(AParent), TConteneurAligne(this), TSkinnableDelegue(this), FTransmetteur(this) {
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvCustomSkinPanel::~TCvCustomSkinPanel() {
  MarquerDestruction();
}

TNotifyEvent TCvCustomSkinPanel::GetSurActivation() {
  return FTransmetteur.GetSurActivationB();
}
void TCvCustomSkinPanel::SetSurActivation(TNotifyEvent AValeur) {
  FTransmetteur.SetSurActivationB(std::move(AValeur));
}
void TCvCustomSkinPanel::MAJActivationDesDescandants(bool AActivation) {
  FTransmetteur.MAJActivationDesDescandants(AActivation);
}

void TCvCustomSkinPanel::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  // The walk writes each reached child's own flag, so earlier individual states are lost: a child
  // disabled by itself is enabled after SetEnabled(false) then SetEnabled(true). With
  // GestionActivation off, those flags are kept.
  if (FGestionActivation) MAJActivationDesDescandants(AValeur);
}

void TCvCustomSkinPanel::SetColor(TColor AValeur) {
  // An unchanged colour costs no repaint, so applying the same skin again is cheap.
  if (FColor == AValeur) return;
  FColor = AValeur;
  update();
}

void TCvCustomSkinPanel::SetCaption(UStringView AValeur) {
  if (FCaption == AValeur) return;
  FCaption = UString(AValeur);
  update();
}

void TCvCustomSkinPanel::InitSkinData(TCvbsSkinData* ASkinData) {
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

bool TCvCustomSkinPanel::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  // Answering to this interface makes an enclosing transmitter set this panel's flag but not walk
  // into its children.
  if (AGuid == ITransmetteurActivable::IID) {
    *ASortie = static_cast<ITransmetteurActivable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

bool TCvCustomSkinPanel::event(QEvent* AEvenement) {
  // The base handles the event first, and its result is returned whatever the skin step does.
  const bool LResultat = QWidget::event(AEvenement);
  // A panel placed in its parent at run time takes the skin there.
  if (AEvenement->type() == QEvent::ParentChange && ComponentState().EstVide()) {
    CvSkinInformations().InitSiNecessaire();
  }
  return LResultat;
}

void TCvCustomSkinPanel::paintEvent(QPaintEvent*) {
  // The first erase applies the skin.
  CvSkinInformations().InitSiNecessaire();
  TCanvas LCanvas(this);
  const TRect LClient = Bounds(0, 0, width(), height());
  LCanvas.Brush().Color = FColor;
  LCanvas.FillRect(LClient);
  if (!FCaption.empty()) {
    LCanvas.Font() = FFont;
    // A clear brush keeps the text background from covering the fill; the solid style is put back
    // afterwards so that OnPaint starts with the same brush style with or without a caption.
    LCanvas.Brush().Style = bsClear;
    TRect LTexte = LClient;
    LCanvas.DrawText(FCaption, LTexte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    LCanvas.Brush().Style = bsSolid;
  }
  if (OnPaint) {
    FCanvas = &LCanvas;
    // LCanvas is local, so FCanvas must not outlive this call. The destructor resets it even when
    // the handler throws.
    struct TFin {
      TCanvas*& Canvas;
      ~TFin() { Canvas = nullptr; }
    } LFin{FCanvas};
    OnPaint(this);
  }
}

void TCvCustomSkinPanel::resizeEvent(QResizeEvent* AEvenement) {
  // Read once so that both events follow the same decision, even if the loading state changes
  // during the base handling.
  const bool LSignaler = !Loading();
  if (LSignaler && OnPreResize) OnPreResize(this);
  QWidget::resizeEvent(AEvenement);
  if (LSignaler && OnPostResize) OnPostResize(this);
}

}  // namespace tessaron
