// Fuzz target: an image of outside, its first byte modulo 4 choosing the
// reader (0: bitmap, 1: JPEG, whose dimensions are also read from its header
// alone, 2: PNG, 3: GIF).
// Nothing may crash, leak or read past the bytes; a decoded image is resized
// small to exercise the averaging on odd shapes.
#include <cstddef>
#include <cstdint>

#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/Image.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const TypeLimitesImage LLimites{4096, 4096, 4 * 1024 * 1024};
  const uint8_t* LImage = AOctets + 1;
  const size_t LTaille = ATaille - 1;
  try {
    TImageRVB LLue;
    switch (AOctets[0] % 4) {
      case 0: LLue = LireBitmap(LImage, LTaille, LLimites); break;
      case 1: {
        int32_t LLargeur = 0, LHauteur = 0;
        DimensionsJPEG(LImage, LTaille, LLargeur, LHauteur);
        LLue = DecoderJPEG(LImage, LTaille, LLimites);
        break;
      }
      case 2: LLue = DecoderPNG(LImage, LTaille, LLimites); break;
      default: LLue = DecoderGIF(LImage, LTaille, LLimites); break;
    }
    Redimensionner(LLue, 1 + LLue.Largeur % 7, 1 + LLue.Hauteur % 5);
  } catch (const EImageInvalide&) {
  }
  return 0;
}
