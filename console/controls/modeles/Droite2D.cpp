/*
 * Derives a line's equation from its vector and point, then solves it for Y.
 */
#include "console/controls/modeles/Droite2D.h"

namespace tessaron {

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  if (FVecteur.EstVecteurNul()) {
    AA = AB = AC = 0;
    return false;
  }
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double a, b, c;
  if (!GetEquationForme(a, b, c) || b == 0) return false;
  // Through (0, 1) and (2, 5), A = 4, B = -2, C = 2, so X = 3 gives 7.
  AY = -(a * AX + c) / b;
  return true;
}

}  // namespace tessaron
