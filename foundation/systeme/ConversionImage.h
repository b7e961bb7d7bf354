// Image bytes of outside by their file extension: decoding (JPEG, bitmap,
// PNG, GIF) and conversion to JPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

// A whole PNG image (any depth, palette, alpha dropped) within ALimites;
// EImageInvalide for anything else, before allocating beyond the caps.
TImageRVB DecoderPNG(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites = {});
// A GIF image's first frame painted on its white screen (transparent pixels
// stay white) within ALimites; EImageInvalide for anything else, before
// allocating beyond the caps.
TImageRVB DecoderGIF(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites = {});

// The image of bytes of that extension (".jpeg", ".jpg", ".bmp", ".gif",
// ".png", any case); "Extension non gérée" (EImageInvalide) otherwise.
TImageRVB DecoderImageSelonExtension(const uint8_t* AOctets, size_t ATaille,
                                     const UString& AExtension,
                                     const TypeLimitesImage& ALimites = {});

// A JPEG image of quality 90 from image bytes of that extension: JPEG bytes
// are checked and kept as they are, the others decoded and encoded.
std::vector<uint8_t> ImageVersJPEG(const std::vector<uint8_t>& AOctets, const UString& AExtension);

}  // namespace tessaron
