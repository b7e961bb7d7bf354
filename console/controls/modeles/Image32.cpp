/*
 * Checks a picture's size, then fills it.
 */
#include "console/controls/modeles/Image32.h"

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {
constexpr int64_t KPixelsMax = int64_t{1} << 28;
}

TImage32::TImage32(int32_t ALargeur, int32_t AHauteur, uint32_t AFond) {
  // The product is taken in 64 bits: 65536 x 65536 would overflow 32 bits before the limit could
  // reject it.
  if (ALargeur < 0 || AHauteur < 0 || int64_t{ALargeur} * AHauteur > KPixelsMax)
    throw EArgumentException(u"Dimensions d'image incorrectes");
  Largeur = ALargeur;
  Hauteur = AHauteur;
  Pixels.assign(static_cast<size_t>(ALargeur) * AHauteur, AFond);
}

}  // namespace tessaron
