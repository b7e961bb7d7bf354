/*
 * Loads picture files into memory, rescales them and builds the text of imaging errors.
 * ChargerImageWIC recognises the format from the first bytes, not the file name, and hands the
 * bytes to the matching decoder with the caps of LimitesImageWIC. The two proportional resizes
 * only compute the missing side; RedimensionnerImageWIC does the checks and the replacement for
 * both. Failures are reported as exceptions whose text mostly comes from LibelleErreurWinCodec.
 */
#include "school/base/ImagesRedimensionnees.h"

#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/ConversionImage.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ErreurWinCodec, u"Erreur lors de l'utilisation de windowscodecs.dll (ERR %s)");

namespace {

constexpr uint32_t KCodeParametreInvalide = 0x80070057u;
// 67,108,864 bytes; a file of exactly this size is still accepted.
constexpr uintmax_t KTailleMaxFichierImage = 64u * 1024 * 1024;

struct TNomCode {
  uint32_t Code;
  const char16_t* Nom;
};
// Searched by LibelleErreurWinCodec; for example 0x88982F07 gives WINCODEC_ERR_UNKNOWNIMAGEFORMAT.
// A code raised in this unit needs an entry here to get its own name in the message.
constexpr TNomCode KNomsCodes[] = {
    {2200, u"FACILITY_WINCODEC_ERR"},
    {8192, u"WINCODEC_ERR_BASE"},
    {0x80004005u, u"WINCODEC_ERR_GENERIC_ERROR"},
    {0x80070057u, u"WINCODEC_ERR_INVALIDPARAMETER"},
    {0x8007000Eu, u"WINCODEC_ERR_OUTOFMEMORY"},
    {0x80004001u, u"WINCODEC_ERR_NOTIMPLEMENTED"},
    {0x80004004u, u"WINCODEC_ERR_ABORTED"},
    {0x80070005u, u"WINCODEC_ERR_ACCESSDENIED"},
    {0x80070216u, u"WINCODEC_ERR_VALUEOVERFLOW"},
    {0x88982F04u, u"WINCODEC_ERR_WRONGSTATE"},
    {0x88982F05u, u"WINCODEC_ERR_VALUEOUTOFRANGE"},
    {0x88982F07u, u"WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
    {0x88982F0Bu, u"WINCODEC_ERR_UNSUPPORTEDVERSION"},
    {0x88982F0Cu, u"WINCODEC_ERR_NOTINITIALIZED"},
    {0x88982F0Du, u"WINCODEC_ERR_ALREADYLOCKED"},
    {0x88982F40u, u"WINCODEC_ERR_PROPERTYNOTFOUND"},
    {0x88982F41u, u"WINCODEC_ERR_PROPERTYNOTSUPPORTED"},
    {0x88982F42u, u"WINCODEC_ERR_PROPERTYSIZE"},
    {0x88982F43u, u"WINCODEC_ERR_CODECPRESENT"},
    {0x88982F44u, u"WINCODEC_ERR_CODECNOTHUMBNAIL"},
    {0x88982F45u, u"WINCODEC_ERR_PALETTEUNAVAILABLE"},
    {0x88982F46u, u"WINCODEC_ERR_CODECTOOMANYSCANLINES"},
    {0x88982F48u, u"WINCODEC_ERR_INTERNALERROR"},
    {0x88982F49u, u"WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS"},
    {0x88982F50u, u"WINCODEC_ERR_COMPONENTNOTFOUND"},
    {0x88982F51u, u"WINCODEC_ERR_IMAGESIZEOUTOFRANGE"},
    {0x88982F52u, u"WINCODEC_ERR_TOOMUCHMETADATA"},
    {0x88982F60u, u"WINCODEC_ERR_BADIMAGE"},
    {0x88982F61u, u"WINCODEC_ERR_BADHEADER"},
    {0x88982F62u, u"WINCODEC_ERR_FRAMEMISSING"},
    {0x88982F63u, u"WINCODEC_ERR_BADMETADATAHEADER"},
    {0x88982F70u, u"WINCODEC_ERR_BADSTREAMDATA"},
    {0x88982F71u, u"WINCODEC_ERR_STREAMWRITE"},
    {0x88982F72u, u"WINCODEC_ERR_STREAMREAD"},
    {0x88982F73u, u"WINCODEC_ERR_STREAMNOTAVAILABLE"},
    {0x88982F80u, u"WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT"},
    {0x88982F81u, u"WINCODEC_ERR_UNSUPPORTEDOPERATION"},
    {0x88982F8Au, u"WINCODEC_ERR_INVALIDREGISTRATION"},
    {0x88982F8Bu, u"WINCODEC_ERR_COMPONENTINITIALIZEFAILURE"},
    {0x88982F8Cu, u"WINCODEC_ERR_INSUFFICIENTBUFFER"},
    {0x88982F8Du, u"WINCODEC_ERR_DUPLICATEMETADATAPRESENT"},
    {0x88982F8Eu, u"WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE"},
    {0x88982F8Fu, u"WINCODEC_ERR_UNEXPECTEDSIZE"},
    {0x88982F90u, u"WINCODEC_ERR_INVALIDQUERYREQUEST"},
    {0x88982F91u, u"WINCODEC_ERR_UNEXPECTEDMETADATATYPE"},
    {0x88982F92u, u"WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT"},
    {0x88982F93u, u"WINCODEC_ERR_INVALIDQUERYCHARACTER"},
    {0x88982F94u, u"WINCODEC_ERR_WIN32ERROR"},
    {0x88982F95u, u"WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
};

// The format of image bytes by their signature; wifOther when unknown.
TWICImageFormat FormatDesOctets(const std::vector<uint8_t>& o) {
  // The size test comes first so that a file shorter than the signature, or an empty one, is never
  // read past its end.
  auto Debut = [&](std::initializer_list<uint8_t> s) {
    return o.size() >= s.size() && std::equal(s.begin(), s.end(), o.begin());
  };
  if (Debut({0xFF, 0xD8})) return wifJpeg;
  if (Debut({'B', 'M'})) return wifBmp;
  if (Debut({0x89, 'P', 'N', 'G'})) return wifPng;
  // Four bytes are enough to cover both GIF87a and GIF89a.
  if (Debut({'G', 'I', 'F', '8'})) return wifGif;
  return wifOther;
}

// Scales AAutre by AValeur / ADonnee. For an 800 x 600 picture taken to width 400, 600 / 800 * 400
// gives a height of 300.
int32_t Proportion(int32_t AAutre, int32_t ADonnee, int32_t AValeur) {
  // Avoids a division by zero for a picture without dimensions; the other side is passed on
  // unscaled, and the resize then applies its own checks to it.
  if (ADonnee <= 0) return AAutre;
  // nearbyint rounds halves to even in the default rounding mode.
  const double v = std::nearbyint(static_cast<double>(AAutre) / ADonnee * AValeur);
  // A very flat picture keeps at least one pixel: 1000 x 2 taken to width 100 gives 0.2, rounded
  // to 0, then raised to 1. The upper bound keeps the conversion to int32_t defined; such a value
  // is still far above the caps, so the resize refuses it.
  return v < 1 ? 1 : v > 1e9 ? 1000000000 : static_cast<int32_t>(v);
}

}  // namespace

TypeLimitesImage LimitesImageWIC() {
  TypeLimitesImage r;
  r.LargeurMax = 10000;
  r.HauteurMax = 10000;
  // Tighter than the two sides together, which would allow 100 million pixels.
  r.PixelsMax = 40'000'000;
  return r;
}

std::unique_ptr<TImageWIC> ChargerImageWIC(const UString& ANomFichier) {
  const std::string p = VersUtf8(ANomFichier);
  struct stat e {};
  // A directory or other special file is treated like a missing one: null, no exception.
  if (SystemeFichiers().EtatChemin(p, &e) != 0 || !S_ISREG(e.st_mode)) return nullptr;
  // Checked from the file's status before reading, so an oversized file is never loaded into
  // memory.
  if (static_cast<uintmax_t>(e.st_size) > KTailleMaxFichierImage)
    throw EImageInvalide(u"Fichier image trop grand");
  std::string LOctets;
  LireFichierEntier(p, LOctets);  // unreadable: no bytes, no known format
  const std::vector<uint8_t> o(LOctets.begin(), LOctets.end());
  auto r = std::make_unique<TImageWIC>();
  // An empty or unreadable file gets wifOther here and ends in the default branch, which raises.
  r->Format = FormatDesOctets(o);
  switch (r->Format) {
    case wifJpeg:
      // Each decoder receives the same caps, so the limits do not depend on the format.
      r->Image = DecoderJPEG(o.data(), o.size(), LimitesImageWIC());
      break;
    case wifBmp:
      r->Image = LireBitmap(o.data(), o.size(), LimitesImageWIC());
      break;
    case wifPng:
      r->Image = DecoderPNG(o.data(), o.size(), LimitesImageWIC());
      break;
    case wifGif:
      r->Image = DecoderGIF(o.data(), o.size(), LimitesImageWIC());
      break;
    default:
      throw EImageInvalide(LibelleErreurWinCodec(0x88982F07u));
  }
  return r;
}

void ForcerFormatImageWIC(TImageWIC* AImage, TWICImageFormat AFormat) {
  // Changes only the recorded format; the pixels are not converted. A null picture is ignored.
  if (AImage && AImage->Format != wifOther) AImage->Format = AFormat;
}

bool RedimensionnerImageWIC(TImageWIC* AImage, int32_t ALargeur, int32_t AHauteur,
                            TWICBitmapInterpolationMode) {
  // Tested before the caps: asking for the present size does nothing and raises nothing, whatever
  // that size is.
  if (!AImage || (AImage->Image.Largeur == ALargeur && AImage->Image.Hauteur == AHauteur))
    return false;
  const TypeLimitesImage l = LimitesImageWIC();
  // Both sides can be within bounds and the area still too large: 8000 x 6000 makes 48 million
  // pixels and is refused. The product is computed in 64 bits, and a picture without pixels is
  // refused as well.
  if (ALargeur < 1 || AHauteur < 1 || ALargeur > l.LargeurMax || AHauteur > l.HauteurMax ||
      int64_t{ALargeur} * AHauteur > l.PixelsMax || AImage->Image.Pixels.empty())
    throw Exception(LibelleErreurWinCodec(KCodeParametreInvalide));
  // The result is built apart and moved in afterwards, so an exception during the rescale leaves
  // the picture intact.
  TImageRVB r = Redimensionner(AImage->Image, ALargeur, AHauteur);
  AImage->Image = std::move(r);
  return true;
}

bool RedimensionnerImageWICSelonLargeur(TImageWIC* AImage, int32_t ALargeur,
                                        TWICBitmapInterpolationMode AMode) {
  // Tested here too, because the dimensions are read below before RedimensionnerImageWIC can make
  // its own null check.
  if (!AImage) return false;
  return RedimensionnerImageWIC(
      AImage, ALargeur, Proportion(AImage->Image.Hauteur, AImage->Image.Largeur, ALargeur), AMode);
}

bool RedimensionnerImageWICSelonHauteur(TImageWIC* AImage, int32_t AHauteur,
                                        TWICBitmapInterpolationMode AMode) {
  if (!AImage) return false;
  // The height is given and the width follows: 800 x 600 taken to height 300 becomes 400 x 300.
  return RedimensionnerImageWIC(
      AImage, Proportion(AImage->Image.Largeur, AImage->Image.Hauteur, AHauteur), AHauteur, AMode);
}

UString LibelleErreurWinCodec(uint32_t ACode) {
  // Kept when the table has no entry for ACode, so the message always carries some name.
  const char16_t* LNom = u"Unknown WinCodec Error";
  for (const TNomCode& c : KNomsCodes)
    if (c.Code == ACode) LNom = c.Nom;
  return Format(RS_ErreurWinCodec, {UString(LNom)});
}

}  // namespace tessaron
