// Image bytes of outside by their file extension: decoding (JPEG, bitmap,
// PNG, GIF) and conversion to JPEG, and the photo routines of the
// administration services (a photo of any of those formats loaded as a JPEG
// image, reduced until its bytes fit). One set of decoders: those of
// Image.h and of this unit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

// A whole PNG image (any depth, palette, alpha dropped) within ALimites;
// EImageInvalide for anything else, before allocating beyond the caps.
TImageRVB DecoderPNG(const uint8_t* AOctets, size_t ATaille,
                     const TypeLimitesImage& ALimites = LimitesImageParDefaut());
// A whole PNG image as DecoderPNG, its alpha (not premultiplied; 255 when
// it has none) in the fourth byte.
TImagePixels32 DecoderPNGAvecAlpha(const uint8_t* AOctets, size_t ATaille,
                                   const TypeLimitesImage& ALimites = LimitesImageParDefaut());
// A GIF image's first frame painted on its white screen (transparent pixels
// stay white) within ALimites; EImageInvalide for anything else, before
// allocating beyond the caps.
TImageRVB DecoderGIF(const uint8_t* AOctets, size_t ATaille,
                     const TypeLimitesImage& ALimites = LimitesImageParDefaut());

// The PNG bytes of an image (8-bit RGB, no interlace) at zlib compression
// level ANiveau (0 to 9); EImageInvalide for an empty image or a failure of
// the library.
std::vector<uint8_t> EncoderPNG(const TImageRVB& AImage, int ANiveauCompression = 9);

// The image of bytes of that extension (".jpeg", ".jpg", ".bmp", ".gif",
// ".png", any case); "Extension non gérée" (EImageInvalide) otherwise.
TImageRVB DecoderImageSelonExtension(const uint8_t* AOctets, size_t ATaille,
                                     const UString& AExtension,
                                     const TypeLimitesImage& ALimites = LimitesImageParDefaut());

// A JPEG image of quality 90 from image bytes of that extension: JPEG bytes
// are checked and kept as they are, the others decoded and encoded.
std::vector<uint8_t> ImageVersJPEG(const std::vector<uint8_t>& AOctets, const UString& AExtension);

class TStream;

// A JPEG image: its bytes, their pixels and the quality it is encoded with.
struct TPhotoJPEG {
  TImageRVB Image;
  std::vector<uint8_t> Octets;
  int32_t Qualite = 90;
  // Takes AImage's pixels and encodes them again with the quality.
  void Affecter(TImageRVB AImage);
};

// The bytes of the image's JPEG data.
int64_t TaillePhotoJPEG(const TPhotoJPEG& AImage);

// The photo read from AFlux (from its position, at most 16 MiB) as a JPEG
// image of quality AQualite: by the extension (any case), ".jpeg" and ".jpg"
// kept as they are (their pixels decoded to check them), ".bmp", ".gif" and
// ".png" decoded (a transparent pixel turns white) and encoded. ATaille its
// JPEG size. None for any failure, an unknown extension ("Extension non
// gérée") or an image beyond the default caps included; ATaille is then 0.
std::unique_ptr<TPhotoJPEG> ChargerPhotoEnJPEG(TStream& AFlux, const UString& AExtension,
                                               int64_t& ATaille, int32_t AQualite);
// The same over bytes, quality 90.
std::unique_ptr<TPhotoJPEG> ChargerPhotoEnJPEGDepuisOctets(const std::vector<uint8_t>& AOctets,
                                                           const UString& AExtension);

// Reduces AImage, while its JPEG size exceeds ATailleMax, one pass at a
// time: the image fitted into a box of ALargeurMax x AHauteurMax (width
// first, then height, each truncated), resampled and encoded again; then
// the box shrinks to 90 % (truncated) for the next pass. An image already
// within the size is left as it is, whatever its dimensions. Stops when a
// side of the next box would fall below 1, the last image kept. ATaille is
// the final JPEG size; true when it is within ATailleMax.
bool ReduirePhotoJPEG(TPhotoJPEG& AImage, int32_t AHauteurMax, int32_t ALargeurMax,
                      int64_t& ATaille, int64_t ATailleMax);

}  // namespace tessaron
