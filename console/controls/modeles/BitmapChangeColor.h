// Recolouring of pictures from one colour set to another. Each picture is
// drawn once in a design set; TBitmapChangeColor is given pairs of colours
// (design colour -> target colour) and moves every other pixel through HSV:
// its value and saturation follow two piecewise-linear curves through the
// pairs, its hue becomes the target's. Given colours map exactly; the
// transparent colour, greys (unless asked), black and white stay. Used by the
// skin data to recolour its pictures and named images; no toolkit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "console/controls/modeles/Droite2D.h"
#include "console/controls/modeles/UtilitairesCouleur.h"

namespace tessaron {

struct TImage32;

// A piecewise-linear function through points of distinct X, kept in
// ascending X; the segments are built when first needed after a change.
class TDroitesParMorceaux {
 public:
  // Inserts (AX, AY) in X order; nothing when a point of this X exists.
  void AjoutePoint(double AX, double AY);
  // Y at AX along the segment that covers it; before the first point and
  // after the last, along the first and the last segment. False with fewer
  // than two points or when the arithmetic fails.
  bool CalculeYFromX(double AX, double& AY);
  int32_t NombrePoints() const { return static_cast<int32_t>(FListePoints.size()); }

 private:
  std::vector<TPoint2D> FListePoints;
  std::vector<TDroite2D> FListeEquations;
};

class TBitmapChangeColor {
 public:
  TBitmapChangeColor();
  ~TBitmapChangeColor();
  TBitmapChangeColor(const TBitmapChangeColor&) = delete;
  TBitmapChangeColor& operator=(const TBitmapChangeColor&) = delete;

  // Maps AColorSrc onto AColorDest (platform colours); a later call for the
  // same source replaces the target. Pairs given after the first picture do
  // not move the curves, which are built once.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);

  // Recolours the picture in place, bottom row first. False for an empty
  // picture or when a pixel's conversion fails (the pixels already written
  // stay). The fourth byte of every pixel is kept. The caller rebuilds any
  // mask it derives from the picture.
  bool ChangeImage(TImage32& ABitmap);
  // The same over ALargeur x AHauteur pixels in place (rows top-down, no
  // gap between rows, as a toolkit's 32-bit image holds them).
  bool ChangeImage(uint32_t* APixels, int32_t ALargeur, int32_t AHauteur);

  // Pixels of the transparent colour stay (true by default).
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur) { FTransparent = AValeur; }
  // Magenta (FF00FF) by default.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor AColor);
  // Greys stay (true by default).
  bool IgnoreNiveauxGris() const { return FIgnoreGris; }
  void SetIgnoreNiveauxGris(bool AValeur) { FIgnoreGris = AValeur; }
  // Only the colours given as pairs change (false by default).
  bool ChangeSeulementCouleursDuJeuDeCouleur() const {
    return FChangeSeulementCouleursDuJeuDeCouleur;
  }
  void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValeur) {
    FChangeSeulementCouleursDuJeuDeCouleur = AValeur;
  }

 private:
  struct TAssociationCouleurs;

  void ConstruireCourbes();
  // The new colour of C (platform form, top byte 0), false when it stays.
  bool ConvertirCouleur(TColor C, TColor& ANouvelle);

  bool FTransparent = true;
  TypeCouleurRGB FColorTransparent{0xFF, 0x00, 0xFF, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  double FTeinte = 0;
  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  // Given pairs and the memo of every colour already converted.
  std::unique_ptr<TAssociationCouleurs> FAssociationCouleurs;
};

}  // namespace tessaron
