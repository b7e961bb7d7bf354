/*
 * Turns encoded image bytes into pixels and back, with size caps applied before the PNG and GIF
 * pixel buffers are allocated. DecoderImageSelonExtension picks a decoder by extension, and both
 * ImageVersJPEG and the photo loaders go through it for the formats that must be re-encoded. The
 * decoders report bad input by throwing EImageInvalide; ChargerPhotoEnJPEG turns exceptions into a
 * null result. A TPhotoJPEG keeps pixels and JPEG bytes side by side, and ReduirePhotoJPEG
 * replaces both through Affecter on each pass until the bytes fit.
 */
#include "foundation/systeme/ConversionImage.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/systeme/PhotoReduction.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ExtensionNonGeree, u"Extension non gérée");

namespace {

// Being noreturn, a call ends the path: the code after a refused condition can rely on that
// condition being false.
[[noreturn]] void Refuser(const char16_t* AMessage) {
  throw EImageInvalide(AMessage);
}

// The 64-bit parameters keep a PNG's unsigned 32-bit sides positive: a width of 4000000000 is
// refused as too large instead of turning negative. The product is evaluated only once both sides
// are within their own caps.
void VerifierDimensions(int64_t ALargeur, int64_t AHauteur, const TypeLimitesImage& ALimites) {
  if (ALargeur <= 0 || AHauteur <= 0) Refuser(u"Dimensions d'image nulles");
  if (ALargeur > ALimites.LargeurMax || AHauteur > ALimites.HauteurMax ||
      ALargeur * AHauteur > ALimites.PixelsMax)
    Refuser(u"Image trop grande");
}

}  // namespace

namespace {

// Reads a whole PNG image in AFormat into pixels of APixel: the header's
// dimensions are checked before the pixels are allocated.
template <class TPixel>
void LirePNG(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites,
             uint32_t AFormat, int32_t& ALargeur, int32_t& AHauteur, std::vector<TPixel>& APixels) {
  png_image LImage{};
  LImage.version = PNG_IMAGE_VERSION;
  if (!AOctets || !png_image_begin_read_from_memory(&LImage, AOctets, ATaille)) {
    png_image_free(&LImage);
    Refuser(u"Image PNG illisible");
  }
  // A successful begin_read leaves state attached to LImage that no destructor releases, so a
  // refusal has to free it before going on to the caller.
  try {
    VerifierDimensions(LImage.width, LImage.height, ALimites);
  } catch (...) {
    png_image_free(&LImage);
    throw;
  }
  // The format must be set before PNG_IMAGE_SIZE, which derives the byte count from it.
  LImage.format = AFormat;
  ALargeur = static_cast<int32_t>(LImage.width);
  AHauteur = static_cast<int32_t>(LImage.height);
  // PNG_IMAGE_SIZE counts bytes, while the vector counts elements: a 10 x 4 image takes 120
  // one-byte elements in RGB, or 160 / 4 = 40 four-byte elements in BGRA.
  APixels.resize(PNG_IMAGE_SIZE(LImage) / sizeof(TPixel));
  // libpng blends transparent pixels onto this white when AFormat has no alpha channel; with BGRA
  // the alpha is kept and the colour is not used. The row stride of 0 below means rows packed
  // without padding.
  png_color LFond{255, 255, 255};
  if (!png_image_finish_read(&LImage, &LFond, APixels.data(), 0, nullptr)) {
    png_image_free(&LImage);
    Refuser(u"Image PNG tronquée ou invalide");
  }
}

}  // namespace

namespace {

void EcrirePNGDansVecteur(png_structp APng, png_bytep AOctets, png_size_t ATaille) {
  auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(APng));
  v->insert(v->end(), AOctets, AOctets + ATaille);
}

// The bytes are already in the vector, so there is nothing to flush. The function must still
// exist: given a null flush callback, libpng falls back on its own, which takes the io pointer for
// a FILE*.
void ViderPNG(png_structp) {}

// The library's classic writer, which alone takes a compression level. No
// object with a destructor lives between setjmp and its return.
bool EcrirePNG(const TImageRVB& AImage, int ANiveau, png_bytep* ALignes,
               std::vector<uint8_t>* ASortie) {
  png_structp LPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!LPng) return false;
  png_infop LInfo = png_create_info_struct(LPng);
  if (!LInfo) {
    png_destroy_write_struct(&LPng, nullptr);
    return false;
  }
  // libpng reports an error by jumping back here with a nonzero value, from any of the calls
  // below. Both structures are created before this point and not reassigned after it, so their
  // pointers are still valid for the cleanup.
  if (setjmp(png_jmpbuf(LPng))) {
    png_destroy_write_struct(&LPng, &LInfo);
    return false;
  }
  png_set_write_fn(LPng, ASortie, &EcrirePNGDansVecteur, &ViderPNG);
  png_set_compression_level(LPng, ANiveau);
  png_set_IHDR(LPng, LInfo, png_uint_32(AImage.Largeur), png_uint_32(AImage.Hauteur), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(LPng, LInfo);
  png_write_image(LPng, ALignes);
  png_write_end(LPng, nullptr);
  png_destroy_write_struct(&LPng, &LInfo);
  return true;
}

}  // namespace

// The size check guarantees that each row pointer built below covers Largeur * 3 bytes inside
// Pixels. For a width of 2, row 1 starts at byte 6. The row table and the output vector live here,
// outside the function that calls setjmp.
std::vector<uint8_t> EncoderPNG(const TImageRVB& AImage, int ANiveauCompression) {
  if (AImage.Largeur <= 0 || AImage.Hauteur <= 0 ||
      AImage.Pixels.size() != size_t(AImage.Largeur) * size_t(AImage.Hauteur) * 3)
    throw EImageInvalide(u"Image vide ou incohérente");
  std::vector<png_bytep> LLignes(size_t(AImage.Hauteur));
  for (size_t y = 0; y < LLignes.size(); ++y)
    LLignes[y] = const_cast<png_bytep>(AImage.Pixels.data() + y * size_t(AImage.Largeur) * 3);
  std::vector<uint8_t> r;
  // A level outside 0 to 9 is brought to the nearest bound rather than refused. On failure the
  // partly filled vector is dropped with the exception.
  if (!EcrirePNG(AImage, std::clamp(ANiveauCompression, 0, 9), LLignes.data(), &r))
    throw EImageInvalide(u"Échec de l'écriture de l'image PNG");
  return r;
}

TImageRVB DecoderPNG(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites) {
  TImageRVB r;
  LirePNG(AOctets, ATaille, ALimites, PNG_FORMAT_RGB, r.Largeur, r.Hauteur, r.Pixels);
  return r;
}

TImagePixels32 DecoderPNGAvecAlpha(const uint8_t* AOctets, size_t ATaille,
                                   const TypeLimitesImage& ALimites) {
  // On a little-endian machine the first byte is the lowest: bytes 10 20 30 FF (B, G, R, A) read
  // as one word give 0xFF302010.
  static_assert(std::endian::native == std::endian::little, "BGRA bytes read as 0xAARRGGBB");
  TImagePixels32 r;
  LirePNG(AOctets, ATaille, ALimites, PNG_FORMAT_BGRA, r.Largeur, r.Hauteur, r.Pixels);
  return r;
}

namespace {

struct TLectureGIF {
  const uint8_t* Octets;
  size_t Taille, Position = 0;
};

// Copies at most what is left, so Position never passes Taille and the subtraction cannot wrap.
// With 10 bytes and Position 8, a request for 4 yields 2; giflib sees the short count as a read
// error. A negative request counts as 0.
int LireGIF(GifFileType* AFichier, GifByteType* ADestination, int ANombre) {
  auto* l = static_cast<TLectureGIF*>(AFichier->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(ANombre, 0)), l->Taille - l->Position);
  std::memcpy(ADestination, l->Octets + l->Position, n);
  l->Position += n;
  return static_cast<int>(n);
}

// Lets unique_ptr close the decoder on every exit from DecoderGIF, including the refusals. The
// close error is dropped, as the pixels are already copied by then.
struct TFermetureGIF {
  void operator()(GifFileType* f) const {
    int e = 0;
    DGifCloseFile(f, &e);
  }
};

}  // namespace

// Walks the records in order and returns at the first image descriptor, so later frames are never
// read. LLecture is declared before the file handle that points to it, and so outlives it.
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
  // This value is -1, which no pixel index equals, so every colour is painted unless a graphics
  // control extension ahead of the image names a transparent one.
  int LTransparent = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType LGenre = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(f.get(), &LGenre) == GIF_ERROR)
      Refuser(u"Image GIF tronquée ou invalide");
    if (LGenre == TERMINATE_RECORD_TYPE) Refuser(u"Image GIF sans image");
    if (LGenre == EXTENSION_RECORD_TYPE) {
      int LCode = 0;
      GifByteType* LBloc = nullptr;
      if (DGifGetExtension(f.get(), &LCode, &LBloc) == GIF_ERROR)
        Refuser(u"Image GIF tronquée ou invalide");
      // Byte 0 of an extension block is its length and the data follows, hence the test on
      // LBloc[0] and the + 1.
      if (LCode == GRAPHICS_EXT_FUNC_CODE && LBloc && LBloc[0] >= 4) {
        GraphicsControlBlock g{};
        if (DGifExtensionToGCB(LBloc[0], LBloc + 1, &g) == GIF_OK)
          LTransparent = g.TransparentColor;
      }
      // The remaining sub-blocks must be consumed up to the null one, or the next record type
      // would be read from the middle of the extension.
      while (LBloc)
        if (DGifGetExtensionNext(f.get(), &LBloc) == GIF_ERROR)
          Refuser(u"Image GIF tronquée ou invalide");
      continue;
    }
    if (LGenre != IMAGE_DESC_RECORD_TYPE) continue;
    if (DGifGetImageDesc(f.get()) == GIF_ERROR) Refuser(u"Image GIF tronquée ou invalide");
    const GifImageDesc& d = f->Image;
    // The frame's own palette takes precedence over the screen's.
    const ColorMapObject* LCouleurs = d.ColorMap ? d.ColorMap : f->SColorMap;
    if (!LCouleurs || d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0)
      Refuser(u"Image GIF invalide");
    // A frame larger than the screen is refused before its line is allocated.
    VerifierDimensions(d.Width, d.Height, ALimites);
    std::vector<GifPixelType> LLigne(static_cast<size_t>(d.Width));
    // Interlaced rows come in four passes.
    static constexpr int KDebut[] = {0, 4, 2, 1}, KPas[] = {8, 8, 4, 2};
    // For an interlaced frame 10 rows high, the passes deliver rows 0 and 8, then 4, then 2 and 6,
    // then 1, 3, 5, 7 and 9.
    const int LPasses = d.Interlace ? 4 : 1;
    for (int p = 0; p < LPasses; ++p)
      for (int y = d.Interlace ? KDebut[p] : 0; y < d.Height; y += d.Interlace ? KPas[p] : 1) {
        // The line is read before the test on its position: the compressed data is sequential, so
        // a row below the screen has to be decoded even though it is not painted.
        if (DGifGetLine(f.get(), LLigne.data(), d.Width) == GIF_ERROR)
          Refuser(u"Image GIF tronquée ou invalide");
        const int64_t LY = int64_t{d.Top} + y;
        if (LY >= r.Hauteur) continue;
        for (int x = 0; x < d.Width; ++x) {
          const int64_t LX = int64_t{d.Left} + x;
          const int LIndice = LLigne[static_cast<size_t>(x)];
          // Pixels right of the screen, transparent ones and indices beyond the palette leave the
          // white background in place.
          if (LX >= r.Largeur || LIndice == LTransparent || LIndice >= LCouleurs->ColorCount)
            continue;
          const GifColorType& c = LCouleurs->Colors[LIndice];
          // On a screen 10 wide, the pixel at LX 3, LY 2 starts at byte (2 * 10 + 3) * 3 = 69.
          uint8_t* o = &r.Pixels[(static_cast<size_t>(LY) * static_cast<size_t>(r.Largeur) +
                                  static_cast<size_t>(LX)) *
                                 3];
          o[0] = c.Red;
          o[1] = c.Green;
          o[2] = c.Blue;
        }
      }
    return r;
  }
}

// The extension alone decides, dot included; the content is not sniffed, so PNG bytes named ".gif"
// go to the GIF decoder and are refused there.
TImageRVB DecoderImageSelonExtension(const uint8_t* AOctets, size_t ATaille,
                                     const UString& AExtension, const TypeLimitesImage& ALimites) {
  const UString e = MinusculesAscii(AExtension);
  if (e == u".jpeg" || e == u".jpg") return DecoderJPEG(AOctets, ATaille, ALimites);
  if (e == u".bmp") return LireBitmap(AOctets, ATaille, ALimites);
  if (e == u".png") return DecoderPNG(AOctets, ATaille, ALimites);
  if (e == u".gif") return DecoderGIF(AOctets, ATaille, ALimites);
  throw EImageInvalide(Charger(RS_ExtensionNonGeree));
}

// For JPEG input only the dimensions are checked here and the same bytes are returned, which
// avoids a second lossy encoding. The photo caps apply on both paths.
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

void TPhotoJPEG::Affecter(TImageRVB AImage) {
  // Encoding comes first because it can throw: Image and Octets are then both untouched and still
  // match.
  std::vector<uint8_t> LOctets = EncoderJPEG(AImage, Qualite);
  Image = std::move(AImage);
  Octets = std::move(LOctets);
}

int64_t TaillePhotoJPEG(const TPhotoJPEG& AImage) {
  return static_cast<int64_t>(AImage.Octets.size());
}

namespace {

std::unique_ptr<TPhotoJPEG> ChargerPhotoOctets(const uint8_t* AOctets, size_t ATaille,
                                               const UString& AExtension, int32_t AQualite) {
  auto LPhoto = std::make_unique<TPhotoJPEG>();
  LPhoto->Qualite = AQualite;
  const UString e = MinusculesAscii(AExtension);
  if (e == u".jpeg" || e == u".jpg") {
    LPhoto->Image = DecoderJPEG(AOctets, ATaille);
    // The bytes keep whatever quality they came with; Qualite matters only when Affecter encodes
    // the photo again.
    LPhoto->Octets.assign(AOctets, AOctets + ATaille);
  } else {
    LPhoto->Affecter(DecoderImageSelonExtension(AOctets, ATaille, e));
  }
  return LPhoto;
}

}  // namespace

std::unique_ptr<TPhotoJPEG> ChargerPhotoEnJPEG(TStream& AFlux, const UString& AExtension,
                                               int64_t& ATaille, int32_t AQualite) {
  // Cleared first, so that each failing path leaves it at 0.
  ATaille = 0;
  try {
    const int64_t LRestant = AFlux.Restant();
    // Tested before the buffer is allocated, so an oversized stream costs no memory and is not
    // read.
    if (LRestant < 0 || static_cast<uint64_t>(LRestant) > CTailleMaxPhotoLue) return nullptr;
    std::vector<uint8_t> LOctets(static_cast<size_t>(LRestant));
    AFlux.ReadBuffer(LOctets.data(), LRestant);
    auto LPhoto = ChargerPhotoOctets(LOctets.data(), LOctets.size(), AExtension, AQualite);
    ATaille = TaillePhotoJPEG(*LPhoto);
    return LPhoto;
  } catch (const std::exception&) {
    return nullptr;
  }
}

// Goes through a stream to share the size limit and the null-on-failure result; the JPEG size is
// computed but not handed back.
std::unique_ptr<TPhotoJPEG> ChargerPhotoEnJPEGDepuisOctets(const std::vector<uint8_t>& AOctets,
                                                           const UString& AExtension) {
  TMemoryStream LFlux(AOctets);
  int64_t LTaille = 0;
  return ChargerPhotoEnJPEG(LFlux, AExtension, LTaille, CQualitePhoto);
}

// Each pass resamples the result of the previous one, not the first image, so the caller's pixels
// are replaced as soon as one pass runs. A pass whose box is larger than the image still encodes
// it again at the same dimensions.
bool ReduirePhotoJPEG(TPhotoJPEG& AImage, int32_t AHauteurMax, int32_t ALargeurMax,
                      int64_t& ATaille, int64_t ATailleMax) {
  ATaille = TaillePhotoJPEG(AImage);
  int32_t h = AHauteurMax, w = ALargeurMax;
  while (ATaille > ATailleMax) {
    if (w < 1 || h < 1) break;  // the box can shrink no more: the photo never fits
    TImageRVB LCible;
    LCible.Largeur = AImage.Image.Largeur;
    LCible.Hauteur = AImage.Image.Hauteur;
    // For a 4000 x 3000 image and a box 1000 wide and 600 high, the width step gives 1000 x 750,
    // then the height step gives 800 x 600.
    if (w < LCible.Largeur) {
      const double LAncienne = LCible.Largeur;
      LCible.Largeur = w;
      // A very flat image would truncate to 0: 1000 x 2 reduced to a width of 100 gives 0.2,
      // raised to 1.
      LCible.Hauteur = std::max(1, static_cast<int32_t>(LCible.Hauteur / (LAncienne / w)));
    }
    if (h < LCible.Hauteur) {
      const double LAncienne = LCible.Hauteur;
      LCible.Hauteur = h;
      LCible.Largeur = std::max(1, static_cast<int32_t>(LCible.Largeur / (LAncienne / h)));
    }
    ReechantillonnerBitmap(AImage.Image, LCible);
    AImage.Affecter(std::move(LCible));
    ATaille = TaillePhotoJPEG(AImage);
    // Truncation makes a positive side strictly smaller each time (9 becomes 8, 1 becomes 0),
    // which guarantees that the loop ends. The 64-bit product keeps h * 9 from overflowing.
    h = static_cast<int32_t>(int64_t{h} * 9 / 10);
    w = static_cast<int32_t>(int64_t{w} * 9 / 10);
  }
  return ATaille <= ATailleMax;
}

}  // namespace tessaron
