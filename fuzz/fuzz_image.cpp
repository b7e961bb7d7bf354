// Fuzz target: an image of outside, its first byte modulo 8 choosing the
// reader (0: bitmap, 1: JPEG, whose dimensions are also read from its header
// alone, 2: PNG, 3: GIF; 4 to 7: the photo loader under the extension
// ".bmp", ".jpg", ".png", ".gif", its JPEG image then reduced into a small
// box and byte size).
// Nothing may crash, leak or read past the bytes; a decoded image is resized
// and resampled small to exercise the averaging on odd shapes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/Image.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  const TypeLimitesImage LLimites{4096, 4096, 4 * 1024 * 1024};
  static const bool LReglees = (DefinirLimitesImageParDefaut(LLimites), true);
  (void)LReglees;
  const uint8_t* LImage = AOctets + 1;
  const size_t LTaille = ATaille - 1;
  const uint8_t LChoix = AOctets[0] % 8;
  if (LChoix >= 4) {
    static const char16_t* const KExtensions[] = {u".bmp", u".jpg", u".png", u".gif"};
    auto LPhoto = ChargerPhotoEnJPEGDepuisOctets(std::vector<uint8_t>(LImage, LImage + LTaille),
                                                 KExtensions[LChoix - 4]);
    if (!LPhoto) return 0;
    int64_t LTailleJPEG = 0;
    try {
      ReduirePhotoJPEG(*LPhoto, 1 + LPhoto->Image.Hauteur % 13, 1 + LPhoto->Image.Largeur % 11,
                       LTailleJPEG, LTaille % 700);
    } catch (const EImageInvalide&) {
    }
    return 0;
  }
  try {
    TImageRVB LLue;
    switch (LChoix) {
      case 0:
        LLue = LireBitmap(LImage, LTaille, LLimites);
        break;
      case 1: {
        int32_t LLargeur = 0, LHauteur = 0;
        DimensionsJPEG(LImage, LTaille, LLargeur, LHauteur);
        LLue = DecoderJPEG(LImage, LTaille, LLimites);
        break;
      }
      case 2:
        LLue = DecoderPNG(LImage, LTaille, LLimites);
        break;
      default:
        LLue = DecoderGIF(LImage, LTaille, LLimites);
        break;
    }
    Redimensionner(LLue, 1 + LLue.Largeur % 7, 1 + LLue.Hauteur % 5);
    TImageRVB LCible;
    LCible.Largeur = 1 + LLue.Largeur % 9;
    LCible.Hauteur = 1 + LLue.Hauteur % 3;
    ReechantillonnerBitmap(LLue, LCible);
  } catch (const EImageInvalide&) {
  }
  return 0;
}
