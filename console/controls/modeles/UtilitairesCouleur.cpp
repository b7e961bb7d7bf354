#include "console/controls/modeles/UtilitairesCouleur.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "console/controls/modeles/Image32.h"

namespace tessaron {

namespace {

// Rounded to the nearest whole number, halves to even (the default rounding
// mode, which nothing in the program changes).
double Arrondi(float x) {
  return std::nearbyint(x);
}

uint8_t Octet(float AFraction) {
  float v = std::nearbyint(AFraction * 255.0f);
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

struct TCanaux {
  float R, G, B;
};

TCanaux Canaux(TColor AColor) {
  uint32_t c = static_cast<uint32_t>(AColor);
  return {static_cast<float>(c & 0xFF) / 255.0f, static_cast<float>((c >> 8) & 0xFF) / 255.0f,
          static_cast<float>((c >> 16) & 0xFF) / 255.0f};
}

TColor Couleur(float AR, float AG, float AB) {
  return TUtilitairesCouleur::SetRGB(Octet(AR), Octet(AG), Octet(AB));
}

// Hue in [0, 1] of channels whose largest is AMax and spread AEcart > 0.
float Teinte(const TCanaux& c, float AMax, float AEcart) {
  float dR = ((AMax - c.R) / 6.0f + AEcart / 2.0f) / AEcart;
  float dG = ((AMax - c.G) / 6.0f + AEcart / 2.0f) / AEcart;
  float dB = ((AMax - c.B) / 6.0f + AEcart / 2.0f) / AEcart;
  float h;
  if (AMax == c.R)
    h = dB - dG;
  else if (AMax == c.G)
    h = 1.0f / 3.0f + dR - dB;
  else
    h = 2.0f / 3.0f + dG - dR;
  if (h < 0) h += 1;
  if (h > 1) h -= 1;
  return h;
}

// One channel of HSL to RGB, at hue AX.
float CanalHSL(float a, float b, float AX) {
  if (AX < 0) AX += 1;
  if (AX > 1) AX -= 1;
  if (6 * AX < 1) return a + (b - a) * 6 * AX;
  if (2 * AX < 1) return b;
  if (3 * AX < 2) return a + (b - a) * (2.0f / 3.0f - AX) * 6;
  return a;
}

}  // namespace

TColor TUtilitairesCouleur::GetRGB(TColor AColor) {
  uint32_t c = static_cast<uint32_t>(AColor);
  return static_cast<TColor>(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
}

TColor TUtilitairesCouleur::SetRGB(int32_t AR, int32_t AG, int32_t AB) {
  return static_cast<TColor>((AR & 0xFF) | ((AG & 0xFF) << 8) | ((AB & 0xFF) << 16));
}

TColor TUtilitairesCouleur::SetRGB(TypeCouleurRGB APixel) {
  return SetRGB(APixel.Rouge, APixel.Vert, APixel.Bleu);
}

TypeCouleurRGB TUtilitairesCouleur::DePixel(uint32_t APixel) {
  return {static_cast<uint8_t>(APixel), static_cast<uint8_t>(APixel >> 8),
          static_cast<uint8_t>(APixel >> 16), static_cast<uint8_t>(APixel >> 24)};
}

uint32_t TUtilitairesCouleur::VersPixel(TypeCouleurRGB APixel) {
  return uint32_t{APixel.Bleu} | uint32_t{APixel.Vert} << 8 | uint32_t{APixel.Rouge} << 16 |
         uint32_t{APixel.Reserved} << 24;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation,
                                   double& ALuminance) {
  TCanaux c = Canaux(AColor);
  float mx = std::max({c.R, c.G, c.B});
  float mn = std::min({c.R, c.G, c.B});
  float d = mx - mn;
  float l = (mx + mn) / 2.0f;
  float h = 0, s = 0;
  if (d != 0) {
    h = Teinte(c, mx, d);
    s = l < 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
  }
  ATeinte = Arrondi(h * 360.0f);
  ASaturation = Arrondi(s * 100.0f);
  ALuminance = Arrondi(l * 100.0f);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  float s = static_cast<float>(ASaturation) / 100.0f;
  float l = static_cast<float>(ALuminance) / 100.0f;
  if (s == 0) return Couleur(l, l, l);
  float b = l < 0.5f ? l * (1 + s) : (l + s) - s * l;
  float a = 2 * l - b;
  float h = static_cast<float>(ATeinte) / 360.0f;
  return Couleur(CanalHSL(a, b, h + 1.0f / 3.0f), CanalHSL(a, b, h),
                 CanalHSL(a, b, h - 1.0f / 3.0f));
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation,
                                   double& AValue) {
  TCanaux c = Canaux(AColor);
  float mx = std::max({c.R, c.G, c.B});
  float mn = std::min({c.R, c.G, c.B});
  float d = mx - mn;
  float h = 0, s = 0;
  if (d != 0) {
    h = Teinte(c, mx, d);
    s = d / mx;
  }
  ATeinte = Arrondi(h * 360.0f);
  ASaturation = Arrondi(s * 100.0f);
  AValue = Arrondi(mx * 100.0f);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  float s = static_cast<float>(ASaturation) / 100.0f;
  float v = static_cast<float>(AValue) / 100.0f;
  if (s == 0) return Couleur(v, v, v);
  float h = static_cast<float>(ATeinte) / 360.0f * 6.0f;
  float i = std::floor(h);
  float f = h - i;
  float p = v * (1 - s);
  float q = v * (1 - s * f);
  float t = v * (1 - s * (1 - f));
  if (i == 0) return Couleur(v, t, p);
  if (i == 1) return Couleur(q, v, p);
  if (i == 2) return Couleur(p, v, t);
  if (i == 3) return Couleur(p, q, v);
  if (i == 4) return Couleur(t, p, v);
  return Couleur(v, p, q);
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TypeCouleurRGB APixel) {
  return APixel.Rouge == APixel.Vert && APixel.Vert == APixel.Bleu;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) {
  uint32_t c = static_cast<uint32_t>(AColor);
  return (c & 0xFF) == ((c >> 8) & 0xFF) && (c & 0xFF) == ((c >> 16) & 0xFF);
}

bool TUtilitairesCouleur::CouleursIdentique(TColor A, TColor B) {
  return ((static_cast<uint32_t>(A) ^ static_cast<uint32_t>(B)) & 0xFFFFFF) == 0;
}

TColor TUtilitairesCouleur::CouleurDominante(const TImage32& ABitmap) {
  if (ABitmap.Vide() ||
      ABitmap.Pixels.size() < static_cast<size_t>(ABitmap.Largeur) * ABitmap.Hauteur)
    return 0;
  return CouleurDominante(ABitmap.Pixels.data(), ABitmap.Largeur, ABitmap.Hauteur);
}

TColor TUtilitairesCouleur::CouleurDominante(const uint32_t* APixels, int32_t ALargeur,
                                             int32_t AHauteur) {
  if (APixels == nullptr || ALargeur <= 0 || AHauteur <= 0) return 0;
  std::unordered_map<uint32_t, int32_t> LNombres;
  uint32_t LMeilleure = 0;
  int32_t LMeilleurNombre = 0;
  for (int32_t y = AHauteur - 1; y >= 0; --y) {
    const uint32_t* LLigne = APixels + static_cast<size_t>(y) * ALargeur;
    for (int32_t x = 0; x < ALargeur; ++x) {
      uint32_t c = LLigne[x] & 0xFFFFFF;
      int32_t n = ++LNombres[c];
      if (n > LMeilleurNombre) {
        LMeilleurNombre = n;
        LMeilleure = c;
      }
    }
  }
  return GetRGB(static_cast<TColor>(LMeilleure));
}

}  // namespace tessaron
