/*
 * Applies a skin's colours and font to the check box. AvantPeinture asks for the skin before
 * painting, and InitSkinData, registered in the constructor, receives the data.
 */
#include "console/controls/saisies/CvSkinCheckBox.h"

#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

bool PrendrePoliceSkin(TFont& AFont, const TFont& APoliceSkin) {
  bool LChange = false;
  auto Prendre = [&LChange](auto& AValeur, const auto& ASkin) {
    if (AValeur == ASkin) return;
    AValeur = ASkin;
    LChange = true;
  };
  Prendre(AFont.Name, APoliceSkin.Name);
  // The height goes through its accessors, so it cannot share the lambda that compares and assigns
  // plain fields.
  if (AFont.Height() != APoliceSkin.Height()) {
    AFont.SetHeight(APoliceSkin.Height());
    LChange = true;
  }
  Prendre(AFont.Color, APoliceSkin.Color);
  Prendre(AFont.Style, APoliceSkin.Style);
  return LChange;
}

TCvSkinCheckBox::TCvSkinCheckBox(QWidget* AParent)
    : TCvCustomCheckBox(AParent), TSkinnableParDelegation(this) {
  SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinCheckBox::~TCvSkinCheckBox() = default;

void TCvSkinCheckBox::AvantPeinture() {
  CvSkinInformations().InitSiNecessaire();
}

void TCvSkinCheckBox::InitSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  if (!ParentColor()) SetColor(LJeu.CouleurLight);
  SetCouleurMarque(LJeu.CouleurFoncee);
  SetCouleurFondPresse(LJeu.CouleurMoyen1);
  if (!GetUseSkinFont()) return;
  // The changes are made on a copy, so SetFont is called once, and not at all when the font
  // already matches.
  TFont LPolice = Font();
  if (PrendrePoliceSkin(LPolice, ASkinData->GetPolice(1))) SetFont(LPolice);
}

}  // namespace tessaron
