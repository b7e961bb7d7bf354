/*
 * Fills a frame with a colour that follows its skin and reports its life cycle through optional
 * callbacks. The constructor only installs the skin handler and keeps the given skin;
 * AfterConstruction applies it and runs the creation steps. Later skins arrive through the same
 * handler, InitSkinData.
 */
#include "console/controls/formes/CvSkinFrame.h"

#include "console/controls/dessin/Canvas.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvSkinFrame::TCvSkinFrame(QWidget* AOwner, TCvbsSkinData* ASkinData)
    : TCvFrame(AOwner),
      TSkinnableParDelegation(this),
      FSkinDataCreation(ASkinData),
      FColor(clBtnFace) {
  SetOnInitialiseSkinData([this](TCvbsSkinData* ASkin) { InitSkinData(ASkin); });
}

// OnDestroy runs when any subclass part is already destroyed, but while this class's own fields
// still exist.
TCvSkinFrame::~TCvSkinFrame() {
  MarquerDestruction();
  if (OnDestroy) OnDestroy();
}

// InitialiserFrame is virtual and would not reach a subclass from the constructor, hence this
// separate step. The skin goes first so that subclasses and OnCreate see its colour.
void TCvSkinFrame::AfterConstruction() {
  TCvFrame::AfterConstruction();
  setObjectName(QString());
  if (FSkinDataCreation) SetCvSkinData(FSkinDataCreation);
  // The pointer is not owned and serves once, so it is not kept.
  FSkinDataCreation = nullptr;
  InitialiserFrame();
  if (OnCreate) OnCreate();
}

void TCvSkinFrame::Loaded() {
  TCvFrame::Loaded();
  if (OnLoaded) OnLoaded();
}

void TCvSkinFrame::SetParent(QWidget* AParent) {
  TCvFrame::SetParent(AParent);
  if (ComponentState().EstVide()) CvSkinInformations().InitSiNecessaire();
}

void TCvSkinFrame::SetColor(TColor AColor) {
  FColor = AColor;
  update();
}

void TCvSkinFrame::InitSkinData(TCvbsSkinData* ASkinData) {
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

void TCvSkinFrame::paintEvent(QPaintEvent*) {
  TCanvas LCanvas(this);
  LCanvas.Brush().Color = FColor;
  LCanvas.FillRect(Bounds(0, 0, width(), height()));
}

void TCvSkinFrame::showEvent(QShowEvent* AEvenement) {
  TCvFrame::showEvent(AEvenement);
  // The callback carries no state and is shared with hideEvent, so a handler has to check the
  // visibility itself.
  if (OnShowingChanged) OnShowingChanged();
}

void TCvSkinFrame::hideEvent(QHideEvent* AEvenement) {
  TCvFrame::hideEvent(AEvenement);
  if (OnShowingChanged) OnShowingChanged();
}

}  // namespace tessaron
