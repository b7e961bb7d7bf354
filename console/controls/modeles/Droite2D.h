// A line of the plane given by a direction vector and one of its points, with
// its equation A x + B y + C = 0: the segments of the recolouring curves.
#pragma once

#include "console/controls/modeles/Point2D.h"

namespace tessaron {

class TDroite2D {
 public:
  // Null vector and point: no equation.
  TDroite2D() = default;
  // The line through both points: vector APoint2 - APoint1, point APoint1.
  TDroite2D(const TPoint2D& APoint1, const TPoint2D& APoint2)
      : FVecteur(APoint2.Moins(APoint1)), FPoint(APoint1) {}

  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  void SetVecteur(const TPoint2D& AVecteur) { FVecteur = AVecteur; }
  void SetPoint(const TPoint2D& APoint) { FPoint = APoint; }

  // False (and all zero) for a null vector; otherwise AA = vector Y,
  // AB = -vector X, AC = vector X * point Y - vector Y * point X; true.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  // Y of the line at AX; false without equation or for a vertical line.
  bool CalcYFromX(double AX, double& AY) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

}  // namespace tessaron
