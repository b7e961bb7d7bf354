// A colour (system colours included) as the platform's red-green-blue triple.
#pragma once

#include <cstdint>

#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

struct TRGBTriple {
  uint8_t rgbtBlue = 0;
  uint8_t rgbtGreen = 0;
  uint8_t rgbtRed = 0;
};

class TMethodesConversionGraphique {
 public:
  // The real colour of AColor (CouleurSysteme) as a triple: rgbtBlue from
  // bits 16 to 23, rgbtGreen from 8 to 15, rgbtRed from 0 to 7.
  static TRGBTriple ColorToTriple(TColor AColor);
};

}  // namespace tessaron
