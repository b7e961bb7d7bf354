// The check-box group box: a rounded group box whose title is a check box
// that switches the whole group on or off. The check box is a child lying
// over the title band (the band is as high as the box of the check box at
// least); a double click on it toggles once. The skinned variant takes its
// colours and font 1 from the skin. Main thread only.
#pragma once

#include "console/controls/saisies/CvGroupBox.h"

namespace tessaron {

class TCvCustomCheckBoxGroupBox : public TCvCustomGroupBox {
 public:
  // The check box's caption is ANom, also the box's object name.
  explicit TCvCustomCheckBoxGroupBox(QWidget* AParent = nullptr, UStringView ANom = {});
  ~TCvCustomCheckBoxGroupBox() override;

  // The check box's caption (the box's own stays empty).
  const UString& Caption() const;
  void SetCaption(UStringView ACaption) override;
  bool CBChecked() const;
  // Through the check box: OnCBClick fires when the state changes.
  void SetCBChecked(bool AValeur);
  TCheckBoxState CBState() const;
  void SetCBState(TCheckBoxState AValeur);
  bool CBAllowGrayed() const;
  void SetCBAllowGrayed(bool AValeur);
  // The tick without OnCBClick.
  void SetCheckedSansEvenement(bool AValeur);
  void SetCouleurMarque(TColor AValeur);
  void SetCouleurFondPresse(TColor AValeur);
  int32_t Tag() const { return FTag; }
  void SetTag(int32_t AValeur);

  // The check box's click event.
  TNotifyEvent& OnCBClick();
  // The title check box, owned by the box.
  TCvCustomCheckBox& CaseACocher();
  // The title's height: the check box's box or the text, the taller.
  int32_t HauteurTitreCase() const;

 protected:
  int32_t SupplementTitre() const override;
  TRect RectTitre() override;
  void PoliceChangee() override;
  void BiDiModeChange() override { PlacerCase(); }
  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // Moves the check box over the title band.
  void PlacerCase();

 private:
  class TCaseTitre;
  TCaseTitre* FCase = nullptr;
  int32_t FTag = 0;
};

class TCvCheckBoxGroupBox : public TCvCustomCheckBoxGroupBox {
 public:
  using TCvCustomCheckBoxGroupBox::TCvCustomCheckBoxGroupBox;
};

// At each skin data applied: the box's colour CouleurLight, the mark
// CouleurFoncee, the pressed fill and the frame CouleurMoyen1 of the skin's
// set; the skin's font 1 (name, size, colour, style, each when it differs).
class TCvSkinCheckBoxGroupBox : public TCvCustomCheckBoxGroupBox, public virtual ISkinnable {
 public:
  explicit TCvSkinCheckBoxGroupBox(QWidget* AParent = nullptr, UStringView ANom = {});
  ~TCvSkinCheckBoxGroupBox() override;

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
