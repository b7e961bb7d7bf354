/*
 * Gives a rounded panel its skin colours by holding a TCvCustomSkinnable, to which the ISkinnable
 * methods forward. AvantPeinture requests the skin, and InitSkinData, installed as its handler,
 * sets the colours.
 */
#include "console/controls/formes/CvSkinPanelArrondi.h"

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvSkinPanelArrondi::TCvSkinPanelArrondi(QWidget* AParent)
    : TCvCustomPanelArrondi(AParent), FCvSkinInformations(this) {
  FCvSkinInformations.SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinPanelArrondi::~TCvSkinPanelArrondi() = default;

void TCvSkinPanelArrondi::InitSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  SetColor(LJeu.CouleurLight);
  Arrondi().CouleurBordure()->SetCouleurActive(LJeu.CouleurFoncee);
  // Active and inactive get the same tint, so the border looks alike in both states.
  Arrondi().CouleurBordure()->SetCouleurInactive(LJeu.CouleurFoncee);
}

bool TCvSkinPanelArrondi::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // Cast to ISkinnable before becoming void*, since that base may have a different address.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomPanelArrondi::ChercherInterface(AGuid, ASortie);
}

void TCvSkinPanelArrondi::AvantPeinture() {
  FCvSkinInformations.InitSiNecessaire();
}

}  // namespace tessaron
