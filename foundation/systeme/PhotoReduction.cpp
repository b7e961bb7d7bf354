#include "foundation/systeme/PhotoReduction.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

namespace {

// At most this many encodings to reach the byte size.
constexpr int KEssaisTaillePhoto = 16;

bool EstJPEGPhoto(const uint8_t* AOctets, size_t ATaille) {
  return ATaille >= 3 && AOctets[0] == 0xFF && AOctets[1] == 0xD8 && AOctets[2] == 0xFF;
}
bool EstBitmapPhoto(const uint8_t* AOctets, size_t ATaille) {
  return ATaille >= 2 && AOctets[0] == 'B' && AOctets[1] == 'M';
}

}  // namespace

TypeLimitesImage LimitesPhoto() {
  TypeLimitesImage r;
  r.LargeurMax = 8192;
  r.HauteurMax = 8192;
  r.PixelsMax = 16 * 1024 * 1024;
  return r;
}

TImageRVB DecoderPhoto(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille > CTailleMaxPhotoLue) throw EImageInvalide(u"Image trop volumineuse");
  if (EstJPEGPhoto(AOctets, ATaille)) return DecoderJPEG(AOctets, ATaille, LimitesPhoto());
  if (EstBitmapPhoto(AOctets, ATaille)) return LireBitmap(AOctets, ATaille, LimitesPhoto());
  throw EImageInvalide(u"Format d'image non reconnu");
}

void DimensionsDansCadre(int32_t ALargeur, int32_t AHauteur, int32_t ALargeurMax,
                         int32_t AHauteurMax, int32_t& ALargeurCible, int32_t& AHauteurCible) {
  ALargeurCible = std::max(ALargeur, 1);
  AHauteurCible = std::max(AHauteur, 1);
  if (ALargeurCible <= ALargeurMax && AHauteurCible <= AHauteurMax) return;
  const double LEchelle = std::min(double(std::max(ALargeurMax, 1)) / ALargeurCible,
                                   double(std::max(AHauteurMax, 1)) / AHauteurCible);
  ALargeurCible =
      std::clamp(int32_t(std::floor(ALargeurCible * LEchelle)), 1, std::max(ALargeurMax, 1));
  AHauteurCible =
      std::clamp(int32_t(std::floor(AHauteurCible * LEchelle)), 1, std::max(AHauteurMax, 1));
}

std::vector<uint8_t> ReduirePhoto(const TImageRVB& AImage, const TypeCadrePhoto& ACadre) {
  int32_t l = 0, h = 0;
  DimensionsDansCadre(AImage.Largeur, AImage.Hauteur, ACadre.LargeurMax, ACadre.HauteurMax, l, h);
  auto Encoder = [&](int32_t ALargeur, int32_t AHauteur) {
    if (ALargeur == AImage.Largeur && AHauteur == AImage.Hauteur)
      return EncoderJPEG(AImage, CQualitePhoto);
    return EncoderJPEG(Redimensionner(AImage, ALargeur, AHauteur), CQualitePhoto);
  };
  std::vector<uint8_t> r = Encoder(l, h);
  for (int i = 0; i < KEssaisTaillePhoto && r.size() > ACadre.TailleMax && (l > 1 || h > 1); ++i) {
    // The bytes go roughly with the pixels: aim a little below the size,
    // and shrink by a tenth at least.
    const double LFacteur =
        std::min(0.9, std::sqrt(double(ACadre.TailleMax) / double(r.size())) * 0.95);
    l = std::max(1, int32_t(l * LFacteur));
    h = std::max(1, int32_t(h * LFacteur));
    r = Encoder(l, h);
  }
  return r;
}

bool ReduirePhotoSiNecessaire(const uint8_t* AOctets, size_t ATaille, const TypeCadrePhoto& ACadre,
                              std::vector<uint8_t>& AResultat) {
  if (ATaille > CTailleMaxPhotoLue) throw EImageInvalide(u"Image trop volumineuse");
  int32_t l = 0, h = 0;
  if (ATaille <= ACadre.TailleMax && EstJPEGPhoto(AOctets, ATaille) &&
      DimensionsJPEG(AOctets, ATaille, l, h) && l > 0 && h > 0 && l <= ACadre.LargeurMax &&
      h <= ACadre.HauteurMax)
    return false;
  const TImageRVB LImage = DecoderPhoto(AOctets, ATaille);
  if (ATaille <= ACadre.TailleMax && LImage.Largeur <= ACadre.LargeurMax &&
      LImage.Hauteur <= ACadre.HauteurMax)
    return false;
  AResultat = ReduirePhoto(LImage, ACadre);
  return true;
}

}  // namespace tessaron
