/*
 * Binds the radio button to the skin: the constructor registers InitSkinData as the callback that
 * receives the skin's data, and AvantPeinture asks for the skin to be initialised if it is not
 * yet.
 */
#include "console/controls/saisies/CvSkinRadioButton.h"

#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvSkinRadioButton::TCvSkinRadioButton(QWidget* AParent)
    : TCvCustomRadioButton(AParent), TSkinnableParDelegation(this) {
  SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinRadioButton::~TCvSkinRadioButton() = default;

void TCvSkinRadioButton::AvantPeinture() {
  CvSkinInformations().InitSiNecessaire();
}

void TCvSkinRadioButton::InitSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  if (!ParentColor()) SetColor(LJeu.CouleurLight);
  SetCouleurMarque(LJeu.CouleurFoncee);
  if (!GetUseSkinFont()) return;
  TFont LPolice = Font();
  // The button keeps its current font when PrendrePoliceSkin returns false.
  if (PrendrePoliceSkin(LPolice, ASkinData->GetPolice(0))) SetFont(LPolice);
}

}  // namespace tessaron
