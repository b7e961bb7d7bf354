// Colour conversions of the skin's recolouring: platform colour (0x00BBGGRR)
// and pixel form (TypeCouleurRGB, blue in the low byte, as TImage32 holds
// it), HSL and HSV, greys and the most frequent colour of a picture. Hue in
// degrees 0 to 360, saturation, lightness and value in percent 0 to 100;
// the arithmetic is done in 32-bit floating point and every result is a
// whole number (rounded halves to even) stored in a double. The top byte of
// either form is ignored by every comparison. No toolkit; any thread.
#pragma once

#include <cstdint>

#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

struct TImage32;

// A 32-bit pixel as it lies in memory.
struct TypeCouleurRGB {
  uint8_t Bleu = 0;
  uint8_t Vert = 0;
  uint8_t Rouge = 0;
  uint8_t Reserved = 0;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

class TUtilitairesCouleur {
 public:
  // Swaps the low and the third byte (platform colour to pixel value and
  // back); the top byte becomes 0.
  static TColor GetRGB(TColor AColor);
  // AR + AG * 256 + AB * 65536, each taken on its low byte.
  static TColor SetRGB(int32_t AR, int32_t AG, int32_t AB);
  static TColor SetRGB(TypeCouleurRGB APixel);

  // The pixel record of a TImage32 pixel value and back.
  static TypeCouleurRGB DePixel(uint32_t APixel);
  static uint32_t VersPixel(TypeCouleurRGB APixel);

  static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);

  // True when the three colour bytes are equal.
  static bool EstUnNiveauDeGris(TypeCouleurRGB APixel);
  static bool EstUnNiveauDeGris(TColor AColor);
  // True when the three colour bytes of A and B are equal.
  static bool CouleursIdentique(TColor A, TColor B);

  // The most frequent colour of the picture (platform form, top byte 0);
  // pixels are counted from the bottom row up, each row left to right (the
  // order of a bottom-up bitmap in memory), and of two colours equally
  // frequent the one that reached that count first wins. 0 without pixels.
  static TColor CouleurDominante(const TImage32& ABitmap);
  // The same over ALargeur x AHauteur pixels (rows top-down, no gap).
  static TColor CouleurDominante(const uint32_t* APixels, int32_t ALargeur, int32_t AHauteur);
};

}  // namespace tessaron
