/*
 * Fills the skin manager with two separate skins, 1 then 0, giving each the same short list of
 * named images.
 */
#include "console/shell/GestionSkinAdminServeur.h"

#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

const std::vector<UString>& TGestionSkinAdminServeur::NomsImagesConsole() {
  static const std::vector<UString> LNoms{u"Btn3Points", u"BtnVide", u"TriCurseur", u"crayon"};
  return LNoms;
}

void TGestionSkinAdminServeur::InitialiserSkins() {
  for (int32_t LNumero : {1, 0}) {
    std::unique_ptr<TCvbsSkinData> LSkinData = CreerSkinData();
    for (const UString& LNom : NomsImagesConsole())
      LSkinData->AjouterImage(ChargerGraphique<TBitmap>(LNom), LNom, nullptr, false);
    // The images are added before this call because the move gives the skin away and leaves
    // LSkinData null.
    SetSkin(LNumero, std::move(LSkinData));
  }
}

}  // namespace tessaron
