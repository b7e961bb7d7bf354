#include "foundation/systeme/ConversionImage.h"

#include <png.h>

#include <algorithm>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/systeme/PhotoReduction.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ExtensionNonGeree, u"Extension non gérée");

namespace {

[[noreturn]] void Refuser(const char16_t* AMessage) {
  throw EImageInvalide(AMessage);
}

void VerifierDimensions(int64_t ALargeur, int64_t AHauteur, const TypeLimitesImage& ALimites) {
  if (ALargeur <= 0 || AHauteur <= 0) Refuser(u"Dimensions d'image nulles");
  if (ALargeur > ALimites.LargeurMax || AHauteur > ALimites.HauteurMax ||
      ALargeur * AHauteur > ALimites.PixelsMax)
    Refuser(u"Image trop grande");
}

}  // namespace

TImageRVB DecoderPNG(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites) {
  png_image LImage{};
  LImage.version = PNG_IMAGE_VERSION;
  if (!AOctets || !png_image_begin_read_from_memory(&LImage, AOctets, ATaille)) {
    png_image_free(&LImage);
    Refuser(u"Image PNG illisible");
  }
  // The header's dimensions are checked before the pixels are allocated.
  try {
    VerifierDimensions(LImage.width, LImage.height, ALimites);
  } catch (...) {
    png_image_free(&LImage);
    throw;
  }
  LImage.format = PNG_FORMAT_RGB;
  TImageRVB r;
  r.Largeur = static_cast<int32_t>(LImage.width);
  r.Hauteur = static_cast<int32_t>(LImage.height);
  r.Pixels.resize(PNG_IMAGE_SIZE(LImage));
  png_color LFond{255, 255, 255};
  if (!png_image_finish_read(&LImage, &LFond, r.Pixels.data(), 0, nullptr)) {
    png_image_free(&LImage);
    Refuser(u"Image PNG tronquée ou invalide");
  }
  return r;
}

TImageRVB DecoderGIF(const uint8_t*, size_t, const TypeLimitesImage&) {
  Refuser(u"Images GIF non prises en charge");
}

TImageRVB DecoderImageSelonExtension(const uint8_t* AOctets, size_t ATaille,
                                     const UString& AExtension, const TypeLimitesImage& ALimites) {
  const UString e = MinusculesAscii(AExtension);
  if (e == u".jpeg" || e == u".jpg") return DecoderJPEG(AOctets, ATaille, ALimites);
  if (e == u".bmp") return LireBitmap(AOctets, ATaille, ALimites);
  if (e == u".png") return DecoderPNG(AOctets, ATaille, ALimites);
  if (e == u".gif") return DecoderGIF(AOctets, ATaille, ALimites);
  throw EImageInvalide(Charger(RS_ExtensionNonGeree));
}

std::vector<uint8_t> ImageVersJPEG(const std::vector<uint8_t>& AOctets, const UString& AExtension) {
  const UString e = MinusculesAscii(AExtension);
  if (e == u".jpeg" || e == u".jpg") {
    int32_t l = 0, h = 0;
    if (!DimensionsJPEG(AOctets.data(), AOctets.size(), l, h)) Refuser(u"Image JPEG illisible");
    VerifierDimensions(l, h, LimitesPhoto());
    return AOctets;
  }
  return EncoderJPEG(DecoderImageSelonExtension(AOctets.data(), AOctets.size(), e, LimitesPhoto()),
                     CQualitePhoto);
}

}  // namespace tessaron
