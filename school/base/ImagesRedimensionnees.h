// Pictures loaded from files, given an output format and rescaled in place
// (area averaging), and the names of the imaging error codes that the
// messages of failed operations carry. Decoded images stay within caps of
// 10,000 pixels a side and 40 million pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

enum TypeNumerotation : uint8_t { n123, nABC, NRoman };
TS_DECRIRE_ENUM(TypeNumerotation, n123, nABC, NRoman)

enum TWICImageFormat : uint8_t { wifBmp, wifPng, wifJpeg, wifGif, wifTiff, wifWMPhoto, wifOther };
TS_DECRIRE_ENUM(TWICImageFormat, wifBmp, wifPng, wifJpeg, wifGif, wifTiff, wifWMPhoto, wifOther)

// The interpolation asked for; every mode rescales by area averaging.
enum TWICBitmapInterpolationMode : uint8_t { wbimNearestNeighbor, wbimLinear, wbimCubic, wbimFant };

// A decoded picture and the format its bytes are next produced in.
struct TImageWIC {
  TImageRVB Image;
  TWICImageFormat Format = wifOther;
};

// The caps of a picture.
TypeLimitesImage LimitesImageWIC();

// The picture of an existing file (links followed); none when the file does
// not exist. A file that does not decode raises EImageInvalide.
std::unique_ptr<TImageWIC> ChargerImageWIC(const UString& ANomFichier);
// Sets the output format of a picture whose format is known (not wifOther).
void ForcerFormatImageWIC(TImageWIC* AImage, TWICImageFormat AFormat);
// False, unchanged, for no picture or its own size; true once rescaled.
// Raises Exception (LibelleErreurWinCodec) for a size outside the caps;
// the picture is replaced only on success.
bool RedimensionnerImageWIC(TImageWIC* AImage, int32_t ALargeur, int32_t AHauteur,
                            TWICBitmapInterpolationMode AMode = wbimFant);
// To that width (or height), the other side in proportion, rounded to the
// nearest, halves to even.
bool RedimensionnerImageWICSelonLargeur(TImageWIC* AImage, int32_t ALargeur,
                                        TWICBitmapInterpolationMode AMode = wbimFant);
bool RedimensionnerImageWICSelonHauteur(TImageWIC* AImage, int32_t AHauteur,
                                        TWICBitmapInterpolationMode AMode = wbimFant);
// "Erreur lors de l'utilisation de windowscodecs.dll (ERR <name of ACode>)".
UString LibelleErreurWinCodec(uint32_t ACode);

}  // namespace tessaron
