// The skinned rounded panel: a rounded panel filled with the skin's lightest
// tint and bordered with its dark tint, taking its skin from its parent chain
// at its first painting. Main thread only.
#pragma once

#include "console/controls/formes/CvPanelArrondi.h"

namespace tessaron {

class TCvSkinPanelArrondi : public TCvCustomPanelArrondi, public virtual ISkinnable {
 public:
  explicit TCvSkinPanelArrondi(QWidget* AParent = nullptr);
  ~TCvSkinPanelArrondi() override;

  TCvbsSkinData* GetCvSkinData() override { return FCvSkinInformations.GetCvSkinData(); }
  void SetCvSkinData(TCvbsSkinData* ASkinData) override {
    FCvSkinInformations.SetCvSkinData(ASkinData);
  }
  bool IsInitialized() override { return FCvSkinInformations.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override {
    return FCvSkinInformations.GetOnInitialiseSkinData();
  }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvent) override {
    FCvSkinInformations.SetOnInitialiseSkinData(std::move(AEvent));
  }
  bool GetUseSkinFont() override { return FCvSkinInformations.GetUseSkinFont(); }
  void SetUseSkinFont(bool AValeur) override { FCvSkinInformations.SetUseSkinFont(AValeur); }
  void ResetSkinData(bool ATraiteControleFils) override {
    FCvSkinInformations.ResetSkinData(ATraiteControleFils);
  }
  TCvCustomSkinnable& CvSkinInformations() { return FCvSkinInformations; }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);

  TCvCustomSkinnable FCvSkinInformations;
};

}  // namespace tessaron
