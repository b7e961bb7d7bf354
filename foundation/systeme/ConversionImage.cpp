#include "foundation/systeme/ConversionImage.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

namespace {

struct TLectureGIF {
  const uint8_t* Octets;
  size_t Taille, Position = 0;
};

int LireGIF(GifFileType* AFichier, GifByteType* ADestination, int ANombre) {
  auto* l = static_cast<TLectureGIF*>(AFichier->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(ANombre, 0)), l->Taille - l->Position);
  std::memcpy(ADestination, l->Octets + l->Position, n);
  l->Position += n;
  return static_cast<int>(n);
}

struct TFermetureGIF {
  void operator()(GifFileType* f) const {
    int e = 0;
    DGifCloseFile(f, &e);
  }
};

}  // namespace

TImageRVB DecoderGIF(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites) {
  if (!AOctets) Refuser(u"Image GIF illisible");
  TLectureGIF LLecture{AOctets, ATaille};
  int LErreur = 0;
  std::unique_ptr<GifFileType, TFermetureGIF> f(DGifOpen(&LLecture, &LireGIF, &LErreur));
  if (!f) Refuser(u"Image GIF illisible");
  // The screen's dimensions are checked before anything is allocated.
  VerifierDimensions(f->SWidth, f->SHeight, ALimites);
  TImageRVB r;
  r.Largeur = f->SWidth;
  r.Hauteur = f->SHeight;
  // The screen starts white, as a transparent pixel stays.
  r.Pixels.assign(static_cast<size_t>(r.Largeur) * static_cast<size_t>(r.Hauteur) * 3, 255);
  int LTransparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType LGenre = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(f.get(), &LGenre) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
    if (LGenre == TERMINATE_RECORD_TYPE) Refuser(u"Image GIF sans image");
    if (LGenre == EXTENSION_RECORD_TYPE) {
      int LCode = 0;
      GifByteType* LBloc = nullptr;
      if (DGifGetExtension(f.get(), &LCode, &LBloc) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
      if (LCode == GRAPHICS_EXT_FUNC_CODE && LBloc && LBloc[0] >= 4) {
        GraphicsControlBlock g{};
        if (DGifExtensionToGCB(LBloc[0], LBloc + 1, &g) == GIF_OK) LTransparent = g.TransparentColor;
      }
      while (LBloc)
        if (DGifGetExtensionNext(f.get(), &LBloc) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
      continue;
    }
    if (LGenre != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(f.get()) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
    const GifImageDesc& d = f->Image;
    const ColorMapObject* LCouleurs = d.ColorMap ? d.ColorMap : f->SColorMap;
    if (!LCouleurs || d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0)
      Refuser(u"Image GIF invalide");
    // A frame larger than the screen is refused before its line is allocated.
    VerifierDimensions(d.Width, d.Height, ALimites);
    std::vector<GifPixelType> LLigne(static_cast<size_t>(d.Width));
    // Interlaced rows come in four passes.
    static constexpr int KDebut[] = {0, 4, 2, 1}, KPas[] = {8, 8, 4, 2};
    const int LPasses = d.Interlace ? 4 : 1;
    for (int p = 0; p < LPasses; ++p)
      for (int y = d.Interlace ? KDebut[p] : 0; y < d.Height; y += d.Interlace ? KPas[p] : 1) {
        if (DGifGetLine(f.get(), LLigne.data(), d.Width) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
        const int64_t LY = int64_t{d.Top} + y;
        if (LY >= r.Hauteur) continue;
        for (int x = 0; x < d.Width; ++x) {
          const int64_t LX = int64_t{d.Left} + x;
          const int LIndice = LLigne[static_cast<size_t>(x)];
          if (LX >= r.Largeur || LIndice == LTransparent || LIndice >= LCouleurs->ColorCount) continue;
          const GifColorType& c = LCouleurs->Colors[LIndice];
          uint8_t* o = &r.Pixels[(static_cast<size_t>(LY) * static_cast<size_t>(r.Largeur) + static_cast<size_t>(LX)) * 3];
          o[0] = c.Red;
          o[1] = c.Green;
          o[2] = c.Blue;
        }
      }
    return r;
  }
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
