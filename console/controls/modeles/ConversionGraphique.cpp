/*
 * Resolves system colours first, then cuts out the bytes: clSkyBlue (0xF0CAA6) gives blue 0xF0,
 * green 0xCA, red 0xA6.
 */
#include "console/controls/modeles/ConversionGraphique.h"

#include "console/controls/modeles/Couleurs.h"

namespace tessaron {

TRGBTriple TMethodesConversionGraphique::ColorToTriple(TColor AColor) {
  uint32_t c = static_cast<uint32_t>(CouleurSysteme(AColor));
  TRGBTriple r;
  r.rgbtBlue = static_cast<uint8_t>(c >> 16);
  r.rgbtGreen = static_cast<uint8_t>(c >> 8);
  r.rgbtRed = static_cast<uint8_t>(c);
  return r;
}

}  // namespace tessaron
