// Skinned title panels: colours, fonts and button pictures from the skin
// data. TCvSkinPanelTitre is the form title (main or secondary look),
// TCvSkinPanelTitreDlg the dialog title (active or inactive look). The skin
// is taken from the parent chain at the first painting. Main thread only.
#pragma once

#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/skin/CvSkinnableDelegue.h"

namespace tessaron {

class TCvSkinCustomPanelTitre : public TCvCustomPanelTitre, public TSkinnableDelegue {
 public:
  explicit TCvSkinCustomPanelTitre(QWidget* AParent = nullptr);

 protected:
  // The skin's picture of that name when the skin is in force (a name it
  // lacks leaves the picture); the window-size buttons as the base.
  void ChargerImageBouton(TBoutonTitre AQuel) override;
  // Reloads the buttons' pictures from the skin.
  virtual void InitSkinData(TCvbsSkinData* ASkinData);
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;
  void AvantPeinture() override;
  // ASource copied into the panel's font: name and size, the colour and the
  // style as asked.
  void CopierPolice(const TFont& ASource, bool ACouleur, bool AStyle);
};

enum EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TCvSkinPanelTitre : public TCvSkinCustomPanelTitre {
 public:
  explicit TCvSkinPanelTitre(QWidget* AParent = nullptr) : TCvSkinCustomPanelTitre(AParent) {}
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  // Applied at once when the skin is in force.
  void SetTypeTitre(EnumTypeTitre AValeur);

 protected:
  void InitSkinData(TCvbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = TT_Principal;
};

class TCvSkinPanelTitreDlg : public TCvSkinCustomPanelTitre {
 public:
  // Active, no gradient.
  explicit TCvSkinPanelTitreDlg(QWidget* AParent = nullptr);
  bool Active() const { return FActive; }
  // Applied at once when the skin is in force.
  void SetActive(bool AValeur);

 protected:
  void InitSkinData(TCvbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};

}  // namespace tessaron
