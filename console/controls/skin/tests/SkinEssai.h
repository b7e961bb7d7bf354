// The console's skin as the skinned widget tests use it: read from the
// resource, with the title pictures, its pictures' own set given first (as
// the manager does) and then "Souris". The caller owns it.
#pragma once

#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/ImplGestionSkin.h"

namespace tessaron::essai {

inline std::unique_ptr<TCvbsSkinData> NouveauSkinSouris() {
  ApplicationQt();
  IPtr<TGestionSkin> LGestion = Nouveau<TGestionSkin>();
  std::unique_ptr<TCvbsSkinData> LSkin = LGestion->CreerSkinData();
  LGestion->AjouterImagesBandeauTitre(*LSkin);
  LSkin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  LSkin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  return LSkin;
}

}  // namespace tessaron::essai
