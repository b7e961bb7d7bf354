#include "console/controls/modeles/Point2D.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

double TPoint2D::GetCoordonnee(int32_t AIndex) const {
  if (AIndex == 0) return FX;
  if (AIndex == 1) return FY;
  throw ERangeError(Charger(RS_ErreurIntervalle));
}

void TPoint2D::SetCoordonnee(int32_t AIndex, double AValeur) {
  if (AIndex == 0)
    FX = AValeur;
  else if (AIndex == 1)
    FY = AValeur;
  else
    throw ERangeError(Charger(RS_ErreurIntervalle));
}

}  // namespace tessaron
