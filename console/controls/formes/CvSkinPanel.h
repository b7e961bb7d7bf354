// The skinned panel: the plain container that follows the skin. Its colour
// is the skin's lightest colour, it can pass its enabled state on to all it
// contains, and it tells its owner before and after a resize, after painting
// and after the skin was applied. Main thread only.
#pragma once

#include <QWidget>
#include <functional>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvTransmetteurActivation.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/skin/CvSkinnableDelegue.h"

namespace tessaron {

class TCvCustomSkinPanel : public QWidget,
                           public TConteneurAligne,
                           public TComposantConstruit,
                           public TComposantInterfacable,
                           public TSkinnableDelegue,
                           public ITransmetteurActivable {
 public:
  explicit TCvCustomSkinPanel(QWidget* AParent = nullptr);
  ~TCvCustomSkinPanel() override;

  // ITransmetteurActivable.
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent AValeur) override;
  void MAJActivationDesDescandants(bool AActivation) override;

  // The panel's own flag, then passed to every descendant when
  // GestionActivation is true.
  void SetEnabled(bool AValeur);
  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }

  // The fill (the skin's CouleurLight once the skin is applied).
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  // Written centred in Font.
  const UString& Caption() const { return FCaption; }
  void SetCaption(UStringView AValeur);
  TFont& Font() { return FFont; }

  // The canvas of the paint in progress (OnPaint draws on it); nil outside.
  TCanvas* Canvas() const { return FCanvas; }

  // Before and after the panel's own handling of a new size; not while the
  // panel is loading.
  TNotifyEvent OnPreResize;
  TNotifyEvent OnPostResize;
  // After the skin was applied, with its skin data.
  TEventInitSkinData OnPostInitSkinData;
  // After the panel painted itself.
  TNotifyEvent OnPaint;

 protected:
  // The skin applied: Color := the skin set's CouleurLight, then
  // OnPostInitSkinData with the skin data as Sender.
  virtual void InitSkinData(TCvbsSkinData* ASkinData);
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  bool event(QEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  TCvTransmetteurActivation FTransmetteur;
  TCanvas* FCanvas = nullptr;
  bool FGestionActivation = false;
  TColor FColor = clBtnFace;
  UString FCaption;
  TFont FFont;
};

// The published panel.
class TCvSkinPanel : public TCvCustomSkinPanel {
 public:
  using TCvCustomSkinPanel::TCvCustomSkinPanel;
};

}  // namespace tessaron
