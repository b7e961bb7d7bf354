// Fuzz target: a logo as a base file holds it (JPEG or bitmap bytes, no
// framing), brought within a small frame as the signatures' patcher brings
// logos within theirs. Nothing may crash, leak or allocate beyond the photo
// caps; bytes that do not decode raise EImageInvalide, and a shrunk logo
// must itself decode within the frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/systeme/PhotoReduction.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const TypeCadrePhoto LCadre{16, 12, 700};
  try {
    std::vector<uint8_t> LReduit;
    if (!ReduirePhotoSiNecessaire(AOctets, ATaille, LCadre, LReduit)) return 0;
    const TImageRVB LImage = DecoderJPEG(LReduit.data(), LReduit.size());
    if (LImage.Largeur > LCadre.LargeurMax || LImage.Hauteur > LCadre.HauteurMax) std::abort();
  } catch (const EImageInvalide&) {
  }
  return 0;
}
