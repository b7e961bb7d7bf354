// Photos and logos kept as image bytes in a base: decoded within caps on
// their bytes and dimensions, and shrunk to fit a width, a height and a
// byte size as JPEG images of quality 90.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/systeme/Image.h"

namespace tessaron {

// The bounds a photo must fit.
struct TypeCadrePhoto {
  int32_t LargeurMax = 0;
  int32_t HauteurMax = 0;
  size_t TailleMax = 0;  // bytes of the JPEG form
};

// The quality of the JPEG form of a shrunk photo.
inline constexpr int32_t CQualitePhoto = 90;
// No photo of more bytes is decoded.
inline constexpr size_t CTailleMaxPhotoLue = 16 * 1024 * 1024;
// The caps of a decoded photo.
TypeLimitesImage LimitesPhoto();

// The image of a JPEG image or of a bitmap ("BM"). Raises EImageInvalide for
// anything else, for more than CTailleMaxPhotoLue bytes and for an image
// beyond LimitesPhoto().
TImageRVB DecoderPhoto(const uint8_t* AOctets, size_t ATaille);

// The largest dimensions within ALargeurMax x AHauteurMax of the ratio of
// ALargeur x AHauteur (each at least 1); the image's own when they fit.
void DimensionsDansCadre(int32_t ALargeur, int32_t AHauteur, int32_t ALargeurMax,
                         int32_t AHauteurMax, int32_t& ALargeurCible, int32_t& AHauteurCible);

// The JPEG form of AImage shrunk to fit the frame's dimensions, then shrunk
// further until it fits its byte size (down to one pixel, the last form
// given even if still too large).
std::vector<uint8_t> ReduirePhoto(const TImageRVB& AImage, const TypeCadrePhoto& ACadre);

// True with AResultat the shrunk JPEG form when the photo of AOctets is
// wider, taller or larger in bytes than the frame; false when it fits
// (AResultat untouched; a bitmap that fits stays a bitmap). A JPEG image
// that fits is not decoded. Raises
// EImageInvalide when the bytes do not decode (see DecoderPhoto).
bool ReduirePhotoSiNecessaire(const uint8_t* AOctets, size_t ATaille, const TypeCadrePhoto& ACadre,
                              std::vector<uint8_t>& AResultat);

}  // namespace tessaron
