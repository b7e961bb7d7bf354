// Images of outside: bitmaps as a Windows program stores them, JPEG through
// libjpeg-turbo, and resizing. Every reader checks the header, the row sizes
// and the dimensions against the bytes and the caps before it allocates, and
// raises EImageInvalide on anything it does not take.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

// Caps on a decoded image.
struct TypeLimitesImage {
  int32_t LargeurMax = 16384;
  int32_t HauteurMax = 16384;
  int64_t PixelsMax = 64 * 1024 * 1024;
};

// The caps a reader takes when given none: a setting of the process,
// TypeLimitesImage's values until changed. Any thread.
TypeLimitesImage LimitesImageParDefaut();
// Each cap at least 1; EImageInvalide otherwise, the setting unchanged.
void DefinirLimitesImageParDefaut(const TypeLimitesImage& ALimites);

// Rows top-down, three bytes a pixel: red, green, blue.
struct TImageRVB {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  std::vector<uint8_t> Pixels;
};

// An image that cannot be read, encoded or resized.
TS_DECLARER_EXCEPTION(EImageInvalide, Exception);

// A bitmap file: file header then information header (40 bytes or longer),
// 1, 4 or 8 bits with a palette, 24 or 32 bits, bottom-up or top-down, not
// compressed.
TImageRVB LireBitmap(const uint8_t* AOctets, size_t ATaille,
                     const TypeLimitesImage& ALimites = LimitesImageParDefaut());

// Rows top-down, one 32-bit value a pixel: blue in the low byte, then green,
// red, and the fourth byte of a 32-bit bitmap's pixel (0 at other depths).
struct TImagePixels32 {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  std::vector<uint32_t> Pixels;
};

// The same bitmap files as LireBitmap, each pixel kept on 32 bits.
TImagePixels32 LireBitmap32(const uint8_t* AOctets, size_t ATaille,
                            const TypeLimitesImage& ALimites = LimitesImageParDefaut());

// A whole JPEG image, grey, colour or CMYK, turned into RGB.
TImageRVB DecoderJPEG(const uint8_t* AOctets, size_t ATaille,
                      const TypeLimitesImage& ALimites = LimitesImageParDefaut());

// The dimensions of a JPEG image from its header alone; false when the bytes
// are not a JPEG image or end before its frame header.
bool DimensionsJPEG(const uint8_t* AOctets, size_t ATaille, int32_t& ALargeur, int32_t& AHauteur);

// A baseline JPEG image of quality AQualite (1 to 100).
std::vector<uint8_t> EncoderJPEG(const TImageRVB& AImage, int32_t AQualite = 90);

// The image resized by area averaging (each target pixel the mean of the
// source area it covers); both dimensions at least 1 and within the default
// caps.
TImageRVB Redimensionner(const TImageRVB& AImage, int32_t ALargeur, int32_t AHauteur);

// ASource drawn onto ADestination at ADestination's size (its pixels
// replaced). Where a ratio (destination over source, per axis) is 1 or more,
// a nearest-neighbour stretch of the whole image; where one is below 1, a
// weighted down-sampling over it: each source pixel (x, y) lands at
// (x rx, y ry), rounded to the nearest (ties to even), and gives each
// target pixel of the 3 x 3 around it within distance d < 1 the weight
// 1 - d; a target pixel with weight takes the truncated weighted mean of
// each component, one without keeps the stretch (black when none ran).
// Nothing drawn when the destination has no pixel; EImageInvalide for a
// source whose pixels disagree with its size or a destination beyond the
// default caps.
void ReechantillonnerBitmap(const TImageRVB& ASource, TImageRVB& ADestination);

}  // namespace tessaron
