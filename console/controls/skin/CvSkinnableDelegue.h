// ISkinnable forwarded to a TCvCustomSkinnable, for controls that already
// answer their interfaces through a base (TComposantInterfacable) and answer
// ISkinnable in their ChercherInterface. Main thread only.
#pragma once

#include <utility>

#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {

class TSkinnableDelegue : public virtual ISkinnable {
 public:
  explicit TSkinnableDelegue(QWidget* AControl) : FCvSkinInformations(AControl) {}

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
  // The skinnable object (the published CvSkinInformations).
  TCvCustomSkinnable& CvSkinInformations() { return FCvSkinInformations; }

 protected:
  ~TSkinnableDelegue() = default;

 private:
  TCvCustomSkinnable FCvSkinInformations;
};

}  // namespace tessaron
