// A point (or vector) of the plane with real coordinates, X then Y: the
// pieces of the recolouring curves (BitmapChangeColor.h).
#pragma once

#include <cstdint>

namespace tessaron {

class TPoint2D {
 public:
  // The null point.
  TPoint2D() = default;
  TPoint2D(double AX, double AY) : FX(AX), FY(AY) {}

  void Assign(const TPoint2D& APoint) { *this = APoint; }

  double X() const { return FX; }
  double Y() const { return FY; }
  void SetX(double AX) { FX = AX; }
  void SetY(double AY) { FY = AY; }
  // A coordinate by number: 0 for X, 1 for Y; raises ERangeError otherwise.
  double GetCoordonnee(int32_t AIndex) const;
  void SetCoordonnee(int32_t AIndex, double AValeur);

  // This point minus APoint.
  TPoint2D Moins(const TPoint2D& APoint) const { return {FX - APoint.FX, FY - APoint.FY}; }
  void SetNull() { FX = FY = 0; }
  // Both coordinates are 0.
  bool EstVecteurNul() const { return FX == 0 && FY == 0; }

  bool operator==(const TPoint2D&) const = default;

 private:
  double FX = 0;
  double FY = 0;
};

}  // namespace tessaron
