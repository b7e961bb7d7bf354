/*
 * Recolours 32-bit pixels in place, looking colours up in a table of source and target colours and
 * computing those it lacks from two curves. AjouterCouleursEnCorrespondance fills the table; the
 * first ChangeImage derives the curves and a single target hue from it, so the pairs must be given
 * before that call. Computed colours go back into the same table, which therefore grows from
 * picture to picture. Table keys and HSV work use the platform form, the buffer uses the pixel
 * form, and GetRGB converts between the two.
 */
#include "console/controls/modeles/BitmapChangeColor.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "console/controls/modeles/Image32.h"

namespace tessaron {

void TDroitesParMorceaux::AjoutePoint(double AX, double AY) {
  auto p = std::lower_bound(FListePoints.begin(), FListePoints.end(), AX,
                            [](const TPoint2D& APoint, double x) { return APoint.X() < x; });
  // The first point given for an X wins, which ConstruireCourbes relies on when several pairs
  // share a value or a saturation.
  if (p != FListePoints.end() && p->X() == AX) return;
  FListePoints.insert(p, TPoint2D(AX, AY));
  // The segments are built from neighbouring points, so an insertion makes them stale; the next
  // CalculeYFromX rebuilds them.
  FListeEquations.clear();
}

bool TDroitesParMorceaux::CalculeYFromX(double AX, double& AY) {
  if (FListePoints.size() < 2) return false;
  if (FListeEquations.empty())
    for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
      FListeEquations.emplace_back(FListePoints[i], FListePoints[i + 1]);
  // Starts from the last segment, which stays chosen when no point lies beyond AX. With points at
  // 0, 40 and 100, an AX of 20 takes segment 0, while 40, 70 and 120 take segment 1.
  size_t LSegment = FListeEquations.size() - 1;
  for (size_t i = 0; i + 1 < FListePoints.size(); ++i)
    if (FListePoints[i + 1].X() > AX) {
      LSegment = i;
      break;
    }
  double y;
  // AY is written only on success, so a caller keeps its old value on failure. AX is a copy, which
  // lets ConvertirCouleur pass one variable as both input and output.
  if (!FListeEquations[LSegment].CalcYFromX(AX, y) || !std::isfinite(y)) return false;
  AY = y;
  return true;
}

// Colours are keyed in platform form without their top byte.
struct TBitmapChangeColor::TAssociationCouleurs {
  std::unordered_map<uint32_t, uint32_t> Paires;
};

namespace {
constexpr uint32_t KRgb = 0xFFFFFF;
}

TBitmapChangeColor::TBitmapChangeColor()
    : FAssociationCouleurs(std::make_unique<TAssociationCouleurs>()) {}

TBitmapChangeColor::~TBitmapChangeColor() = default;

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  FAssociationCouleurs->Paires[static_cast<uint32_t>(AColorSrc) & KRgb] =
      static_cast<uint32_t>(AColorDest) & KRgb;
}

TColor TBitmapChangeColor::TransparentColor() const {
  return TUtilitairesCouleur::SetRGB(FColorTransparent);
}

void TBitmapChangeColor::SetTransparentColor(TColor AColor) {
  FColorTransparent =
      TUtilitairesCouleur::DePixel(static_cast<uint32_t>(TUtilitairesCouleur::GetRGB(AColor)));
}

void TBitmapChangeColor::ConstruireCourbes() {
  std::vector<std::pair<uint32_t, uint32_t>> LPaires(FAssociationCouleurs->Paires.begin(),
                                                     FAssociationCouleurs->Paires.end());
  // The hash map has no defined order, yet the first point of an X and the first non-zero hue win
  // below. Sorting by source colour makes the result the same on every run.
  std::sort(LPaires.begin(), LPaires.end());
  for (const auto& [LSource, LCible] : LPaires) {
    double hs, ss, vs, hc, sc, vc;
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(LSource), hs, ss, vs);
    TUtilitairesCouleur::RGBtoHSV(static_cast<TColor>(LCible), hc, sc, vc);
    FCourbeValeur.AjoutePoint(vs, vc);
    FCourbeSaturation.AjoutePoint(ss, sc);
    // One hue serves all computed colours: the first target hue that is not 0, in sorted order.
    if (FTeinte == 0) FTeinte = hc;
  }
  // The end points come last so that a pair already at 0 or 100 keeps its own target. They also
  // guarantee two points even without pairs. A single pair taking value 40 to 60 gives (0,0),
  // (40,60), (100,100), so 20 becomes 30 and 70 becomes 80.
  for (double x : {0.0, 100.0}) {
    FCourbeValeur.AjoutePoint(x, x);
    FCourbeSaturation.AjoutePoint(x, x);
  }
}

bool TBitmapChangeColor::ConvertirCouleur(TColor C, TColor& ANouvelle) {
  auto& LPaires = FAssociationCouleurs->Paires;
  // The table comes before the curves, so a given pair is exact even where its point was dropped
  // as a duplicate. C must have a zero top byte, as the keys do.
  auto p = LPaires.find(static_cast<uint32_t>(C));
  if (p != LPaires.end()) {
    ANouvelle = static_cast<TColor>(p->second);
    return true;
  }
  double h, s, v;
  TUtilitairesCouleur::RGBtoHSV(C, h, s, v);
  if (!FCourbeValeur.CalculeYFromX(v, v) || !FCourbeSaturation.CalculeYFromX(s, s)) return false;
  ANouvelle = TUtilitairesCouleur::HSVtoRGB(FTeinte, s, v);
  LPaires.emplace(static_cast<uint32_t>(C), static_cast<uint32_t>(ANouvelle));
  return true;
}

bool TBitmapChangeColor::ChangeImage(TImage32& ABitmap) {
  if (ABitmap.Vide() ||
      ABitmap.Pixels.size() < static_cast<size_t>(ABitmap.Largeur) * ABitmap.Hauteur)
    return false;
  return ChangeImage(ABitmap.Pixels.data(), ABitmap.Largeur, ABitmap.Hauteur);
}

bool TBitmapChangeColor::ChangeImage(uint32_t* APixels, int32_t ALargeur, int32_t AHauteur) {
  if (APixels == nullptr || ALargeur <= 0 || AHauteur <= 0) return false;
  // An empty curve means that no picture has been treated yet; once built, it holds at least two
  // points.
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  const uint32_t LTransparent = TUtilitairesCouleur::VersPixel(FColorTransparent) & KRgb;
  const auto& LPaires = FAssociationCouleurs->Paires;
  // The last pixel seen and what it became: runs of one colour are common.
  uint32_t LDernier = 0;
  uint32_t LDernierNouveau = 0;
  bool LDernierValide = false;
  for (int32_t y = AHauteur - 1; y >= 0; --y) {
    uint32_t* LLigne = APixels + static_cast<size_t>(y) * ALargeur;
    for (int32_t x = 0; x < ALargeur; ++x) {
      uint32_t LPixel = LLigne[x] & KRgb;
      if (LDernierValide && LPixel == LDernier) {
        LLigne[x] = (LLigne[x] & ~KRgb) | LDernierNouveau;
        continue;
      }
      uint32_t LNouveau = LPixel;
      // These tests come before the table lookup, so a transparent or ignored grey pixel stays
      // even when a pair names its colour.
      bool LStable = (FTransparent && LPixel == LTransparent) ||
                     (FIgnoreGris &&
                      TUtilitairesCouleur::EstUnNiveauDeGris(TUtilitairesCouleur::DePixel(LPixel)));
      TColor C = TUtilitairesCouleur::GetRGB(static_cast<TColor>(LPixel));
      if (!LStable && FChangeSeulementCouleursDuJeuDeCouleur)
        LStable = LPaires.find(static_cast<uint32_t>(C)) == LPaires.end();
      // Black and white are kept after the pair test, so a pair with either as its source has no
      // effect on the picture.
      if (!LStable && (C == 0xFFFFFF || C == 0)) LStable = true;
      if (!LStable) {
        TColor LCouleur;
        if (!ConvertirCouleur(C, LCouleur)) return false;
        LNouveau = static_cast<uint32_t>(TUtilitairesCouleur::GetRGB(LCouleur));
      }
      // The top byte comes from this very pixel, not from the remembered one, since a run of one
      // colour may vary in it.
      LLigne[x] = (LLigne[x] & ~KRgb) | LNouveau;
      LDernier = LPixel;
      LDernierNouveau = LNouveau;
      LDernierValide = true;
    }
  }
  return true;
}

}  // namespace tessaron
