// Fuzz target: an image of outside, its first byte choosing the reader (even:
// bitmap, odd: JPEG, whose dimensions are also read from its header alone).
// Nothing may crash, leak or read past the bytes; a decoded image is resized
// small to exercise the averaging on odd shapes.
#include <cstddef>
#include <cstdint>

#include "foundation/systeme/Image.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const TypeLimitesImage LLimites{4096, 4096, 4 * 1024 * 1024};
  const uint8_t* LImage = AOctets + 1;
  const size_t LTaille = ATaille - 1;
  try {
    TImageRVB LLue;
    if (AOctets[0] % 2 == 0) {
      LLue = LireBitmap(LImage, LTaille, LLimites);
    } else {
      int32_t LLargeur = 0, LHauteur = 0;
      DimensionsJPEG(LImage, LTaille, LLargeur, LHauteur);
      LLue = DecoderJPEG(LImage, LTaille, LLimites);
    }
    Redimensionner(LLue, 1 + LLue.Largeur % 7, 1 + LLue.Hauteur % 5);
  } catch (const EImageInvalide&) {
  }
  return 0;
}
