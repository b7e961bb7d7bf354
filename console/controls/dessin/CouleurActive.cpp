#include "console/controls/dessin/CouleurActive.h"

#include <QWidget>

#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/JeuxCouleurs.h"

namespace tessaron {

TCvCouleurActive::TCvCouleurActive(QWidget* AParent)
    : FParent(AParent),
      FCouleurActive(clBlack),
      FCouleurInactive(JeuCouleursSouris().CouleurMoyen1) {}

void TCvCouleurActive::SetCouleur(bool AActive, TColor ACouleur) {
  (AActive ? FCouleurActive : FCouleurInactive) = ACouleur;
  if (FParent) FParent->update();
}

}  // namespace tessaron
