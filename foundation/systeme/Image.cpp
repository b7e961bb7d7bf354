// Bitmap reading of our own, JPEG through libjpeg-turbo and area-averaging
// resizing. libjpeg reports errors by a callback that must not return: ours
// keeps the message and jumps back to a setjmp in a frame that holds only
// trivial locals (the state lives on the heap), and the caller raises.
#include "foundation/systeme/Image.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

namespace tessaron {

namespace {

// Shared exit for invalid images: the UTF-8 message is converted and raised as EImageInvalide.
// Being noreturn, it lets the checks below go on without an else branch.
[[noreturn]] void ImageRefuser(const std::string& AMessage) {
  throw EImageInvalide(DepuisUtf8(AMessage));
}

// Bitmap fields are little-endian. Reading them byte by byte works at any alignment and on any
// host: 0x28 0x00 gives 40.
uint16_t ImageLireU16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
// Each byte is widened to 32 unsigned bits before its shift; as a plain int, a top byte of 0x80 or
// more would be shifted into the sign bit.
uint32_t ImageLireU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
// Same bytes read as signed: four bytes 0xFF give -1. The bitmap height needs this, as its sign
// carries a meaning.
int32_t ImageLireI32(const uint8_t* p) {
  return static_cast<int32_t>(ImageLireU32(p));
}

// Sizes come in as 64-bit values, so the product of two 32-bit sides cannot overflow before it is
// compared with the pixel cap.
void ImageVerifierDimensions(int64_t ALargeur, int64_t AHauteur, const TypeLimitesImage& ALimites,
                             const char* AFormat) {
  if (ALargeur <= 0 || AHauteur <= 0)
    ImageRefuser(std::string("Image ") + AFormat + " invalide : dimensions nulles ou négatives");
  if (ALargeur > ALimites.LargeurMax || AHauteur > ALimites.HauteurMax ||
      ALargeur * AHauteur > ALimites.PixelsMax)
    ImageRefuser(std::string("Image ") + AFormat + " invalide : dimensions trop grandes (" +
                 std::to_string(ALargeur) + " x " + std::to_string(AHauteur) + ")");
}

std::mutex& ImageMutexLimites() {
  static std::mutex m;
  return m;
}
// The limits shared by the whole process. The caller must hold ImageMutexLimites while it uses the
// reference.
TypeLimitesImage& ImageLimitesReglees() {
  static TypeLimitesImage l;
  return l;
}

constexpr size_t IMAGE_TAILLE_ENTETE_FICHIER = 14;
constexpr uint32_t IMAGE_BI_RGB = 0;
constexpr uint32_t IMAGE_BI_BITFIELDS = 3;

}  // namespace

// Returns a copy made under the lock, so the caller's limits do not shift while it decodes.
TypeLimitesImage LimitesImageParDefaut() {
  std::lock_guard l(ImageMutexLimites());
  return ImageLimitesReglees();
}

void DefinirLimitesImageParDefaut(const TypeLimitesImage& ALimites) {
  // Checked before anything is stored: refused limits leave the former ones in force.
  if (ALimites.LargeurMax < 1 || ALimites.HauteurMax < 1 || ALimites.PixelsMax < 1)
    ImageRefuser("Limites d'image invalides : chacune doit valoir au moins 1");
  std::lock_guard l(ImageMutexLimites());
  ImageLimitesReglees() = ALimites;
}

namespace {

// What the headers of a bitmap file say, checked against the bytes.
struct TEnteteBitmap {
  int64_t Largeur = 0;
  int64_t Hauteur = 0;
  // True when the file's first row is the top of the image; otherwise rows are stored from the
  // bottom up.
  bool HautEnBas = false;
  uint16_t Bits = 0;
  uint32_t Couleurs = 0;  // entries of the palette
  // Palette and Pixels point into the caller's bytes, which must therefore outlive this structure.
  const uint8_t* Palette = nullptr;
  const uint8_t* Pixels = nullptr;
  // Bytes from one stored row to the next, padding included.
  uint64_t TailleLigne = 0;
};

// Reads and checks the headers in file order. Each size is tested before the bytes it covers are
// read, so DecoderBitmap can then walk palette and rows without bounds checks of its own.
TEnteteBitmap AnalyserBitmap(const uint8_t* AOctets, size_t ATaille,
                             const TypeLimitesImage& ALimites) {
  // 14 bytes of file header and 40 of information header: below 54 bytes, the fixed fields read
  // further down would lie past the end.
  if (AOctets == nullptr || ATaille < IMAGE_TAILLE_ENTETE_FICHIER + 40)
    ImageRefuser("Image bitmap invalide : en-tête tronqué");
  if (AOctets[0] != 'B' || AOctets[1] != 'M')
    ImageRefuser("Image bitmap invalide : signature absente");
  const uint64_t LDebutPixels = ImageLireU32(AOctets + 10);
  const uint8_t* LInfo = AOctets + IMAGE_TAILLE_ENTETE_FICHIER;
  const uint32_t LTailleInfo = ImageLireU32(LInfo);
  if (LTailleInfo < 40) ImageRefuser("Image bitmap invalide : en-tête d'information non reconnu");
  // The subtraction cannot wrap, since at least 54 bytes are known to be there.
  if (LTailleInfo > ATaille - IMAGE_TAILLE_ENTETE_FICHIER)
    ImageRefuser("Image bitmap invalide : en-tête tronqué");
  TEnteteBitmap e;
  e.Largeur = ImageLireI32(LInfo + 4);
  // Held in 64 bits so that the lowest 32-bit value, -2147483648, can still be negated below.
  const int64_t LHauteurStockee = ImageLireI32(LInfo + 8);
  const uint16_t LPlans = ImageLireU16(LInfo + 12);
  e.Bits = ImageLireU16(LInfo + 14);
  const uint32_t LCompression = ImageLireU32(LInfo + 16);
  const uint32_t LCouleursUtilisees = ImageLireU32(LInfo + 32);
  if (LPlans != 1) ImageRefuser("Image bitmap invalide : nombre de plans différent de 1");
  if (e.Bits != 1 && e.Bits != 4 && e.Bits != 8 && e.Bits != 24 && e.Bits != 32)
    ImageRefuser("Image bitmap invalide : " + std::to_string(e.Bits) +
                 " bits par pixel non pris en charge");
  // A negative height marks rows stored from the top down: -480 means 480 rows, first row on top.
  e.HautEnBas = LHauteurStockee < 0;
  e.Hauteur = e.HautEnBas ? -LHauteurStockee : LHauteurStockee;
  ImageVerifierDimensions(e.Largeur, e.Hauteur, ALimites, "bitmap");

  // After the information header: three masks when a 40-byte header says
  // bit fields, then the palette.
  uint64_t LFinEntetes = IMAGE_TAILLE_ENTETE_FICHIER + LTailleInfo;
  // The masks sit at offset 54 in both cases: after a 40-byte header, where they push the palette
  // 12 bytes further, or inside a longer header, where LTailleInfo already counts them. Only the
  // blue, green, red byte order that DecoderBitmap reads is accepted.
  if (LCompression == IMAGE_BI_BITFIELDS) {
    if (e.Bits != 32) ImageRefuser("Image bitmap invalide : masques de couleur hors 32 bits");
    const uint64_t LDebutMasques = IMAGE_TAILLE_ENTETE_FICHIER + 40;
    if (LTailleInfo == 40) LFinEntetes += 12;
    if (LDebutMasques + 12 > ATaille) ImageRefuser("Image bitmap invalide : en-tête tronqué");
    const uint8_t* LMasques = AOctets + LDebutMasques;
    if (ImageLireU32(LMasques) != 0x00FF0000u || ImageLireU32(LMasques + 4) != 0x0000FF00u ||
        ImageLireU32(LMasques + 8) != 0x000000FFu)
      ImageRefuser("Image bitmap invalide : masques de couleur non pris en charge");
  } else if (LCompression != IMAGE_BI_RGB) {
    ImageRefuser("Image bitmap invalide : compression non prise en charge");
  }
  // Only depths up to 8 bits use a palette. A count of 0 means a full one, so 4 bits per pixel
  // give 16 entries. At 24 and 32 bits Couleurs stays 0 and the palette takes no room in the
  // checks below.
  if (e.Bits <= 8) {
    const uint32_t LMax = 1u << e.Bits;
    e.Couleurs = LCouleursUtilisees == 0 ? LMax : LCouleursUtilisees;
    if (e.Couleurs > LMax) ImageRefuser("Image bitmap invalide : palette trop grande");
  }
  const uint64_t LFinPalette = LFinEntetes + 4ull * e.Couleurs;
  if (LFinPalette > ATaille) ImageRefuser("Image bitmap invalide : palette tronquée");
  if (LDebutPixels < LFinEntetes)
    ImageRefuser("Image bitmap invalide : pixels avant la fin de l'en-tête");

  // Rows are padded to a multiple of 4 bytes. For 5 pixels of 24 bits: 120 bits plus 31 is 151,
  // divided by 32 gives 4 words, hence 16 bytes for 15 of data.
  e.TailleLigne = ((static_cast<uint64_t>(e.Largeur) * e.Bits + 31) / 32) * 4;
  // The start is tested first, because ATaille - LDebutPixels would wrap if it lay past the end.
  // The product fits in 64 bits even for the largest sides the header can hold.
  if (LDebutPixels > ATaille ||
      e.TailleLigne * static_cast<uint64_t>(e.Hauteur) > ATaille - LDebutPixels)
    ImageRefuser("Image bitmap invalide : lignes au-delà de la fin des données");
  e.Palette = AOctets + LFinEntetes;
  e.Pixels = AOctets + LDebutPixels;
  return e;
}

// Each pixel of the bitmap, rows top-down, handed to AEcrire (index of the
// pixel, blue, green, red, fourth byte: 0 below 32 bits).
template <class TEcrire>
void DecoderBitmap(const TEnteteBitmap& e, TEcrire AEcrire) {
  for (int64_t y = 0; y < e.Hauteur; ++y) {
    const uint8_t* LLigne = e.Pixels + e.TailleLigne * static_cast<uint64_t>(y);
    // Turns the stored row into its place from the top: in a bottom-up image of 3 rows, stored row
    // 0 becomes row 2.
    const int64_t LCible = e.HautEnBas ? y : e.Hauteur - 1 - y;
    size_t LIndex = static_cast<size_t>(LCible * e.Largeur);
    for (int64_t x = 0; x < e.Largeur; ++x, ++LIndex) {
      if (e.Bits >= 24) {
        // Three or four bytes per pixel, blue first.
        const uint8_t* p = LLigne + x * (e.Bits / 8);
        AEcrire(LIndex, p[0], p[1], p[2], e.Bits == 32 ? p[3] : uint8_t{0});
        continue;
      }
      // Below 24 bits, pixels are packed from the high bits of each byte down. At 4 bits, pixel 0
      // is shifted by 4 and takes the high half; pixel 1 starts at bit 4, is shifted by 0 and
      // takes the low half.
      const uint64_t LBit = static_cast<uint64_t>(x) * e.Bits;
      const unsigned LDecalage = 8 - e.Bits - (LBit % 8);
      const uint32_t LIndice = (LLigne[LBit / 8] >> LDecalage) & ((1u << e.Bits) - 1);
      if (LIndice < e.Couleurs) {  // an index past the palette reads black
        // A palette entry takes 4 bytes: blue, green, red and one that is not used here.
        const uint8_t* q = e.Palette + 4 * LIndice;
        AEcrire(LIndex, q[0], q[1], q[2], uint8_t{0});
      } else {
        AEcrire(LIndex, uint8_t{0}, uint8_t{0}, uint8_t{0}, uint8_t{0});
      }
    }
  }
}

}  // namespace

TImageRVB LireBitmap(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites) {
  const TEnteteBitmap e = AnalyserBitmap(AOctets, ATaille, ALimites);
  TImageRVB LImage;
  LImage.Largeur = static_cast<int32_t>(e.Largeur);
  LImage.Hauteur = static_cast<int32_t>(e.Hauteur);
  LImage.Pixels.resize(static_cast<size_t>(e.Largeur * e.Hauteur * 3));
  uint8_t* LSortie = LImage.Pixels.data();
  // The bitmap gives blue first, while TImageRVB stores red, green, blue. Writing by pixel index
  // lets the rows arrive in either order.
  DecoderBitmap(e, [LSortie](size_t i, uint8_t b, uint8_t v, uint8_t r, uint8_t) {
    LSortie[3 * i] = r;
    LSortie[3 * i + 1] = v;
    LSortie[3 * i + 2] = b;
  });
  return LImage;
}

TImagePixels32 LireBitmap32(const uint8_t* AOctets, size_t ATaille,
                            const TypeLimitesImage& ALimites) {
  const TEnteteBitmap e = AnalyserBitmap(AOctets, ATaille, ALimites);
  TImagePixels32 LImage;
  LImage.Largeur = static_cast<int32_t>(e.Largeur);
  LImage.Hauteur = static_cast<int32_t>(e.Hauteur);
  LImage.Pixels.resize(static_cast<size_t>(e.Largeur * e.Hauteur));
  uint32_t* LSortie = LImage.Pixels.data();
  DecoderBitmap(e, [LSortie](size_t i, uint8_t b, uint8_t v, uint8_t r, uint8_t q) {
    // Blue goes into the low byte and the fourth byte into the high one: blue 1, green 2, red 3
    // and fourth byte 4 give 0x04030201. A source below 32 bits leaves the high byte at 0.
    LSortie[i] = b | (uint32_t{v} << 8) | (uint32_t{r} << 16) | (uint32_t{q} << 24);
  });
  return LImage;
}

// Finds the size by stepping from marker to marker up to the frame header, without decoding or
// applying size limits. Returning false before a frame is found leaves both outputs untouched.
bool DimensionsJPEG(const uint8_t* AOctets, size_t ATaille, int32_t& ALargeur, int32_t& AHauteur) {
  if (AOctets == nullptr || ATaille < 4 || AOctets[0] != 0xFF || AOctets[1] != 0xD8) return false;
  size_t i = 2;
  for (;;) {
    if (i >= ATaille || AOctets[i] != 0xFF) return false;
    while (i < ATaille && AOctets[i] == 0xFF) ++i;  // fill bytes
    if (i >= ATaille) return false;
    const uint8_t LMarqueur = AOctets[i++];
    if (LMarqueur == 0x01 || (LMarqueur >= 0xD0 && LMarqueur <= 0xD7)) continue;  // no length
    // End of image, start of the scan data, or a stuffed zero.
    if (LMarqueur == 0xD9 || LMarqueur == 0xDA || LMarqueur == 0x00)
      return false;  // no frame before
    if (ATaille - i < 2) return false;
    // Big-endian, and it counts its own two bytes, hence the minimum of 2. The bound against
    // ATaille - i keeps the jump to the next marker within the data.
    const size_t LLongueur = (static_cast<size_t>(AOctets[i]) << 8) | AOctets[i + 1];
    if (LLongueur < 2 || LLongueur > ATaille - i) return false;
    // Frame headers are 0xC0 to 0xCF, except three codes of that range: Huffman tables (0xC4), a
    // reserved one (0xC8) and arithmetic coding conditions (0xCC).
    const bool LCadre = LMarqueur >= 0xC0 && LMarqueur <= 0xCF && LMarqueur != 0xC4 &&
                        LMarqueur != 0xC8 && LMarqueur != 0xCC;
    if (LCadre) {
      // Seven bytes reach just to the end of the width: two of length, one of precision, two of
      // height, two of width.
      if (LLongueur < 7) return false;
      AHauteur = (AOctets[i + 3] << 8) | AOctets[i + 4];
      ALargeur = (AOctets[i + 5] << 8) | AOctets[i + 6];
      // A zero side gives false, though both outputs have been written by then.
      return ALargeur > 0 && AHauteur > 0;
    }
    i += LLongueur;
  }
}

namespace {

// The error manager of one libjpeg object: the jump back and the message.
struct TErreurJPEG {
  // Must stay the first member: libjpeg hands back a pointer to this part, and the callback casts
  // it to the whole TErreurJPEG.
  jpeg_error_mgr Standard;
  std::jmp_buf Retour;
  char Message[JMSG_LENGTH_MAX];
};

// Called by libjpeg on a fatal error. The text is formatted before the jump, while the library's
// error fields still describe the failure.
[[noreturn]] void ImageSortieErreurJPEG(j_common_ptr AInfo) {
  auto* LErreur = reinterpret_cast<TErreurJPEG*>(AInfo->err);
  (*AInfo->err->format_message)(AInfo, LErreur->Message);
  std::longjmp(LErreur->Retour, 1);
}

void ImageMessageJPEG(j_common_ptr) {}  // warnings are not written anywhere

void ImagePreparerErreurJPEG(TErreurJPEG& AErreur) {
  // The standard handlers are filled in first, then two are replaced. The default error_exit would
  // end the whole process.
  jpeg_std_error(&AErreur.Standard);
  AErreur.Standard.error_exit = ImageSortieErreurJPEG;
  AErreur.Standard.output_message = ImageMessageJPEG;
  AErreur.Message[0] = '\0';
}

// A progressive image may hold any number of scans: a cap keeps a crafted
// one from running for ever.
constexpr int IMAGE_BALAYAGES_MAX = 1000;

struct TProgresJPEG {
  // First member for the same reason as in TErreurJPEG: the progress callback casts its address
  // back to TProgresJPEG.
  jpeg_progress_mgr Standard;
  TErreurJPEG* Erreur;
};

// libjpeg calls this regularly while it decodes, which makes it a place to stop a file with too
// many scans. That is no error of libjpeg's, so the message is written here before the same jump
// back.
void ImageProgresJPEG(j_common_ptr AInfo) {
  if (!AInfo->is_decompressor) return;
  auto* LInfo = reinterpret_cast<j_decompress_ptr>(AInfo);
  if (LInfo->input_scan_number > IMAGE_BALAYAGES_MAX) {
    auto* LProgres = reinterpret_cast<TProgresJPEG*>(AInfo->progress);
    std::snprintf(LProgres->Erreur->Message, sizeof LProgres->Erreur->Message, "trop de balayages");
    std::longjmp(LProgres->Erreur->Retour, 1);
  }
}

// Decompression state: everything the jump must find intact after it.
struct TDecodageJPEG {
  jpeg_decompress_struct Info;
  TErreurJPEG Erreur;
  TProgresJPEG Progres;
  // Set once libjpeg has built Info; DecoderJPEG destroys it only in that case.
  bool Cree = false;
  bool Cmyk = false;
  bool Dimensions = false;  // refused by the caps
  // The size announced by the file, kept so that DecoderJPEG can word the refusal after this state
  // has stopped decoding.
  int64_t LargeurLue = 0;
  int64_t HauteurLue = 0;
  TImageRVB Image;
  std::vector<uint8_t> Ligne;
};

// Only trivial locals here: the jump back leaves none half-destroyed.
bool ImageDecoderJPEGBrut(TDecodageJPEG* AEtat, const uint8_t* AOctets, size_t ATaille,
                          const TypeLimitesImage* ALimites) {
  // The error manager and the setjmp must be in place before the first libjpeg call that can fail,
  // and creation is already one.
  AEtat->Info.err = &AEtat->Erreur.Standard;
  ImagePreparerErreurJPEG(AEtat->Erreur);
  if (setjmp(AEtat->Erreur.Retour) != 0) return false;
  jpeg_create_decompress(&AEtat->Info);
  AEtat->Cree = true;
  // Set after creation, because jpeg_create_decompress clears the structure apart from its error
  // manager and client data.
  AEtat->Progres.Standard.progress_monitor = ImageProgresJPEG;
  AEtat->Progres.Erreur = &AEtat->Erreur;
  AEtat->Info.progress = &AEtat->Progres.Standard;
  jpeg_mem_src(&AEtat->Info, AOctets, static_cast<unsigned long>(ATaille));
  jpeg_read_header(&AEtat->Info, TRUE);
  const int64_t LLargeur = AEtat->LargeurLue = AEtat->Info.image_width;
  const int64_t LHauteur = AEtat->HauteurLue = AEtat->Info.image_height;
  // Tested after the header and before decompression starts, so an oversized image is refused
  // before its pixel buffer is allocated.
  if (LLargeur <= 0 || LHauteur <= 0 || LLargeur > ALimites->LargeurMax ||
      LHauteur > ALimites->HauteurMax || LLargeur * LHauteur > ALimites->PixelsMax) {
    AEtat->Dimensions = true;
    return false;
  }
  // libjpeg turns YCCK into CMYK but neither of them into RGB, so these images come out with four
  // components and are converted row by row below.
  AEtat->Cmyk =
      AEtat->Info.jpeg_color_space == JCS_CMYK || AEtat->Info.jpeg_color_space == JCS_YCCK;
  AEtat->Info.out_color_space = AEtat->Cmyk ? JCS_CMYK : JCS_RGB;
  jpeg_start_decompress(&AEtat->Info);
  const int LComposantes = AEtat->Info.output_components;
  // The row buffers and the copies below are sized from these values, so an unexpected layout
  // stops here.
  if ((AEtat->Cmyk ? 4 : 3) != LComposantes || AEtat->Info.output_width != LLargeur ||
      AEtat->Info.output_height != LHauteur) {
    std::snprintf(AEtat->Erreur.Message, sizeof AEtat->Erreur.Message,
                  "format de sortie inattendu");
    return false;
  }
  AEtat->Image.Largeur = static_cast<int32_t>(LLargeur);
  AEtat->Image.Hauteur = static_cast<int32_t>(LHauteur);
  AEtat->Image.Pixels.resize(static_cast<size_t>(LLargeur * LHauteur * 3));
  AEtat->Ligne.resize(static_cast<size_t>(LLargeur * LComposantes));
  // jpeg_read_scanlines advances output_scanline, so its value is taken before the call to place
  // the row.
  while (AEtat->Info.output_scanline < AEtat->Info.output_height) {
    const JDIMENSION y = AEtat->Info.output_scanline;
    JSAMPROW LLigne = AEtat->Ligne.data();
    if (jpeg_read_scanlines(&AEtat->Info, &LLigne, 1) != 1) {
      std::snprintf(AEtat->Erreur.Message, sizeof AEtat->Erreur.Message, "ligne illisible");
      return false;
    }
    uint8_t* LSortie =
        AEtat->Image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(LLargeur) * 3;
    if (!AEtat->Cmyk) {
      std::memcpy(LSortie, AEtat->Ligne.data(), static_cast<size_t>(LLargeur) * 3);
      continue;
    }
    // Adobe's CMYK is stored inverted: each ink already reads as 255 - ink.
    const bool LInverse = AEtat->Info.saw_Adobe_marker;
    for (int64_t x = 0; x < LLargeur; ++x) {
      const uint8_t* p = AEtat->Ligne.data() + x * 4;
      // In the inverted form 255 means no ink, so plain inks are flipped to match. Each colour is
      // then its own value scaled by black's, with 127 added for rounding: 200 and 128 give (25600
      // + 127) / 255 = 100.
      const unsigned k = LInverse ? p[3] : 255u - p[3];
      for (int c = 0; c < 3; ++c) {
        const unsigned v = LInverse ? p[c] : 255u - p[c];
        LSortie[x * 3 + c] = static_cast<uint8_t>((v * k + 127) / 255);
      }
    }
  }
  jpeg_finish_decompress(&AEtat->Info);
  return true;
}

// Compression state, as above.
struct TEncodageJPEG {
  jpeg_compress_struct Info;
  TErreurJPEG Erreur;
  bool Cree = false;
  // Buffer allocated by jpeg_mem_dest, which needs this pointer null at the start; releasing it
  // falls to EncoderJPEG.
  unsigned char* Sortie = nullptr;
  unsigned long TailleSortie = 0;
};

bool ImageEncoderJPEGBrut(TEncodageJPEG* AEtat, const TImageRVB* AImage, int32_t AQualite) {
  AEtat->Info.err = &AEtat->Erreur.Standard;
  ImagePreparerErreurJPEG(AEtat->Erreur);
  if (setjmp(AEtat->Erreur.Retour) != 0) return false;
  jpeg_create_compress(&AEtat->Info);
  AEtat->Cree = true;
  jpeg_mem_dest(&AEtat->Info, &AEtat->Sortie, &AEtat->TailleSortie);
  AEtat->Info.image_width = static_cast<JDIMENSION>(AImage->Largeur);
  AEtat->Info.image_height = static_cast<JDIMENSION>(AImage->Hauteur);
  AEtat->Info.input_components = 3;
  AEtat->Info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set first. They also reset the quantisation
  // tables, so the quality has to come after them.
  jpeg_set_defaults(&AEtat->Info);
  jpeg_set_quality(&AEtat->Info, AQualite, TRUE);
  jpeg_start_compress(&AEtat->Info, TRUE);
  const size_t LPas = static_cast<size_t>(AImage->Largeur) * 3;
  while (AEtat->Info.next_scanline < AEtat->Info.image_height) {
    // libjpeg takes rows as writable pointers but only reads them.
    JSAMPROW LLigne =
        const_cast<uint8_t*>(AImage->Pixels.data()) + AEtat->Info.next_scanline * LPas;
    jpeg_write_scanlines(&AEtat->Info, &LLigne, 1);
  }
  jpeg_finish_compress(&AEtat->Info);
  return true;
}

// The encoder and the resamplers walk the pixels by width and height without further bounds
// checks, so the buffer must hold exactly 3 bytes per pixel.
void ImageVerifierRVB(const TImageRVB& AImage, const char* AOperation) {
  if (AImage.Largeur <= 0 || AImage.Hauteur <= 0 ||
      AImage.Pixels.size() !=
          static_cast<uint64_t>(AImage.Largeur) * static_cast<uint64_t>(AImage.Hauteur) * 3)
    ImageRefuser(std::string(AOperation) +
                 " impossible : image vide ou pixels incohérents avec ses dimensions");
}

}  // namespace

TImageRVB DecoderJPEG(const uint8_t* AOctets, size_t ATaille, const TypeLimitesImage& ALimites) {
  if (AOctets == nullptr || ATaille == 0) ImageRefuser("Image JPEG invalide : aucune donnée");
  auto LEtat = std::make_unique<TDecodageJPEG>();
  const bool LReussi = ImageDecoderJPEGBrut(LEtat.get(), AOctets, ATaille, &ALimites);
  // libjpeg's memory is released before any refusal is raised, as nothing else would free it.
  if (LEtat->Cree) jpeg_destroy_decompress(&LEtat->Info);
  // Oversized images go first, to get the message that names their size; they leave no text in
  // Erreur.Message.
  if (LEtat->Dimensions)
    ImageVerifierDimensions(LEtat->LargeurLue, LEtat->HauteurLue, ALimites, "JPEG");
  if (!LReussi) ImageRefuser(std::string("Image JPEG invalide : ") + LEtat->Erreur.Message);
  return std::move(LEtat->Image);
}

std::vector<uint8_t> EncoderJPEG(const TImageRVB& AImage, int32_t AQualite) {
  ImageVerifierRVB(AImage, "Encodage JPEG");
  if (AImage.Largeur > JPEG_MAX_DIMENSION || AImage.Hauteur > JPEG_MAX_DIMENSION)
    ImageRefuser("Encodage JPEG impossible : image trop grande");
  if (AQualite < 1 || AQualite > 100)
    ImageRefuser("Encodage JPEG impossible : qualité hors de 1 à 100");
  auto LEtat = std::make_unique<TEncodageJPEG>();
  const bool LReussi = ImageEncoderJPEGBrut(LEtat.get(), &AImage, AQualite);
  if (LEtat->Cree) jpeg_destroy_compress(&LEtat->Info);  // keeps the output buffer
  std::vector<uint8_t> LOctets;
  // TailleSortie gets its final value in jpeg_finish_compress, so the bytes are copied only after
  // a complete run.
  if (LReussi && LEtat->Sortie != nullptr)
    LOctets.assign(LEtat->Sortie, LEtat->Sortie + LEtat->TailleSortie);
  std::free(LEtat->Sortie);
  if (!LReussi) ImageRefuser(std::string("Encodage JPEG impossible : ") + LEtat->Erreur.Message);
  return LOctets;
}

namespace {

// The source cells a target cell covers along one axis, with their shares.
struct TCouvertureImage {
  // Index of the first source cell covered; Parts[k] is the share of cell Debut + k, and the
  // shares add up to about 1.
  int32_t Debut = 0;
  std::vector<double> Parts;
};

// Shares are lengths of overlap divided by the scale. From 3 cells to 2 the scale is 1.5: target 0
// covers 0 to 1.5 and takes 2/3 of cell 0 and 1/3 of cell 1; target 1 takes 1/3 of cell 1 and 2/3
// of cell 2. When enlarging, a target cell may lie within one source cell and take it whole.
std::vector<TCouvertureImage> ImageCouvertures(int32_t ASource, int32_t ACible) {
  std::vector<TCouvertureImage> LCouvertures(static_cast<size_t>(ACible));
  const double LEchelle = static_cast<double>(ASource) / ACible;
  for (int32_t i = 0; i < ACible; ++i) {
    const double a = i * LEchelle;
    const double b = (i + 1) * LEchelle;
    auto& LCouverture = LCouvertures[static_cast<size_t>(i)];
    LCouverture.Debut = std::min(static_cast<int32_t>(a), ASource - 1);
    for (int32_t s = LCouverture.Debut; s < ASource && s < b; ++s) {
      const double LPart = std::min<double>(b, s + 1) - std::max<double>(a, s);
      LCouverture.Parts.push_back(LPart > 0 ? LPart / LEchelle : 0);
    }
  }
  return LCouvertures;
}

}  // namespace

TImageRVB Redimensionner(const TImageRVB& AImage, int32_t ALargeur, int32_t AHauteur) {
  ImageVerifierRVB(AImage, "Redimensionnement");
  // Uses a freshly built TypeLimitesImage, so the limits set through DefinirLimitesImageParDefaut
  // have no effect here.
  ImageVerifierDimensions(ALargeur, AHauteur, TypeLimitesImage{}, "redimensionnée");
  const auto LColonnes = ImageCouvertures(AImage.Largeur, ALargeur);
  const auto LLignes = ImageCouvertures(AImage.Hauteur, AHauteur);
  // Across first (each source row to the target width), then down.
  const size_t LPasCible = static_cast<size_t>(ALargeur) * 3;
  // The intermediate image stays in double, so values are rounded once, at the end, and not after
  // each direction.
  std::vector<double> LTravers(static_cast<size_t>(AImage.Hauteur) * LPasCible);
  for (int32_t y = 0; y < AImage.Hauteur; ++y) {
    const uint8_t* LSource = AImage.Pixels.data() + static_cast<size_t>(y) * AImage.Largeur * 3;
    double* LSortie = LTravers.data() + static_cast<size_t>(y) * LPasCible;
    for (int32_t x = 0; x < ALargeur; ++x) {
      const auto& LCouverture = LColonnes[static_cast<size_t>(x)];
      for (size_t k = 0; k < LCouverture.Parts.size(); ++k) {
        const uint8_t* p = LSource + (static_cast<size_t>(LCouverture.Debut) + k) * 3;
        for (int c = 0; c < 3; ++c) LSortie[x * 3 + c] += p[c] * LCouverture.Parts[k];
      }
    }
  }
  TImageRVB LImage;
  LImage.Largeur = ALargeur;
  LImage.Hauteur = AHauteur;
  LImage.Pixels.resize(static_cast<size_t>(AHauteur) * LPasCible);
  std::vector<double> LSomme(LPasCible);
  for (int32_t y = 0; y < AHauteur; ++y) {
    // One accumulator row serves for all target rows and must start each of them at zero.
    std::fill(LSomme.begin(), LSomme.end(), 0.0);
    const auto& LCouverture = LLignes[static_cast<size_t>(y)];
    for (size_t k = 0; k < LCouverture.Parts.size(); ++k) {
      const double* LSource =
          LTravers.data() + (static_cast<size_t>(LCouverture.Debut) + k) * LPasCible;
      for (size_t i = 0; i < LPasCible; ++i) LSomme[i] += LSource[i] * LCouverture.Parts[k];
    }
    uint8_t* LSortie = LImage.Pixels.data() + static_cast<size_t>(y) * LPasCible;
    for (size_t i = 0; i < LPasCible; ++i) {
      // Half a level is added before the cast cuts the fraction, which rounds to nearest: 100.6
      // becomes 101.1, then 101. The clamp comes first, as a cast of an out-of-range double is
      // undefined.
      const double v = LSomme[i] + 0.5;
      LSortie[i] = static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
  }
  return LImage;
}

namespace {

// Copies the nearest source pixel at or before each target position, without blending. From 2 rows
// to 5, target rows 0 to 4 read source rows 0, 0, 0, 1, 1.
void ImageEtirer(const TImageRVB& ASource, TImageRVB& ADestination) {
  const int64_t sl = ASource.Largeur, sh = ASource.Hauteur;
  const int64_t dl = ADestination.Largeur, dh = ADestination.Hauteur;
  for (int64_t ty = 0; ty < dh; ++ty) {
    const int64_t sy = std::min(sh - 1, ty * sh / dh);
    const uint8_t* LLigne = ASource.Pixels.data() + sy * sl * 3;
    uint8_t* LSortie = ADestination.Pixels.data() + ty * dl * 3;
    for (int64_t tx = 0; tx < dl; ++tx) {
      const uint8_t* p = LLigne + std::min(sl - 1, tx * sl / dl) * 3;
      LSortie[tx * 3] = p[0];
      LSortie[tx * 3 + 1] = p[1];
      LSortie[tx * 3 + 2] = p[2];
    }
  }
}

// Along one axis, for each source cell: the first of the (up to) three
// target cells around its landing point and the squared distances to them
// (2 for a cell outside the target, never within reach).
struct TPorteeImage {
  // May be -1 at the near edge; the matching distance then stays at 2, so that cell is not
  // written.
  int64_t Premiere = 0;
  double Carres[3] = {2, 2, 2};
};

// With a ratio of 0.5, source cell 3 lands at 1.5, which rounds to 2. The three cells are 1, 2 and
// 3, with squared distances 0.25, 0.25 and 2.25 if the target has them all; the last is out of
// reach.
std::vector<TPorteeImage> ImagePortees(int64_t ASource, int64_t ACible, double ARatio) {
  std::vector<TPorteeImage> r(static_cast<size_t>(ASource));
  for (int64_t s = 0; s < ASource; ++s) {
    const double f = static_cast<double>(s) * ARatio;
    const int64_t c = std::llrint(f);  // the default rounding: nearest, ties to even
    TPorteeImage& p = r[static_cast<size_t>(s)];
    p.Premiere = c - 1;
    for (int k = 0; k < 3; ++k) {
      const int64_t t = c - 1 + k;
      if (t < 0 || t >= ACible) continue;
      const double e = f - static_cast<double>(t);
      p.Carres[k] = e * e;
    }
  }
  return r;
}

// Per target pixel, the contributions add up in source order (rows, then
// columns), as a walk of each source pixel's 3 x 3 would add them.
void ImageSousEchantillonner(const TImageRVB& ASource, TImageRVB& ADestination, double rx,
                             double ry) {
  const int64_t dl = ADestination.Largeur, dh = ADestination.Hauteur;
  const std::vector<TPorteeImage> LColonnes = ImagePortees(ASource.Largeur, dl, rx);
  const std::vector<TPorteeImage> LLignes = ImagePortees(ASource.Hauteur, dh, ry);
  // Red, green, blue sums and the weight of each target pixel.
  std::vector<double> LCumul(static_cast<size_t>(dl * dh * 4), 0.0);
  for (int64_t y = 0; y < ASource.Hauteur; ++y) {
    const TPorteeImage& py = LLignes[static_cast<size_t>(y)];
    const uint8_t* LLigne = ASource.Pixels.data() + y * ASource.Largeur * 3;
    for (int j = 0; j < 3; ++j) {
      const double ey2 = py.Carres[j];
      // Beyond reach vertically, no column can bring the pixel closer. The test also comes before
      // LRangee is formed, which keeps rows outside the target from being addressed.
      if (ey2 >= 1) continue;
      double* LRangee = LCumul.data() + (py.Premiere + j) * dl * 4;
      for (int64_t x = 0; x < ASource.Largeur; ++x) {
        const TPorteeImage& px = LColonnes[static_cast<size_t>(x)];
        const uint8_t* p = LLigne + x * 3;
        for (int k = 0; k < 3; ++k) {
          const double d2 = px.Carres[k] + ey2;
          if (d2 >= 1) continue;
          // The weight falls in a straight line from 1 at the landing point to 0 at a distance of
          // 1: a squared distance of 0.25 gives 0.5.
          const double w = 1 - std::sqrt(d2);
          double* c = LRangee + (px.Premiere + k) * 4;
          c[0] += w * p[0];
          c[1] += w * p[1];
          c[2] += w * p[2];
          c[3] += w;
        }
      }
    }
  }
  for (int64_t i = 0; i < dl * dh; ++i) {
    const double* c = LCumul.data() + i * 4;
    // No source pixel reached this target: it keeps what was there, either the stretched pixel or
    // zero. This also avoids a division by zero.
    if (c[3] == 0) continue;
    for (int k = 0; k < 3; ++k) {
      // A mean of equal values may come out a hair below them: a margin far
      // under one level keeps it from truncating to the level below.
      const double v = std::trunc(c[k] / c[3] + 1e-9);
      ADestination.Pixels[static_cast<size_t>(i * 3 + k)] =
          static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
    }
  }
}

}  // namespace

void ReechantillonnerBitmap(const TImageRVB& ASource, TImageRVB& ADestination) {
  ImageVerifierRVB(ASource, "Rééchantillonnage");
  // ADestination brings the wanted size in its own fields. An empty size is no error and yields an
  // empty image, but the source has been checked by then.
  if (ADestination.Largeur <= 0 || ADestination.Hauteur <= 0) {
    ADestination.Pixels.clear();
    return;
  }
  ImageVerifierDimensions(ADestination.Largeur, ADestination.Hauteur, LimitesImageParDefaut(),
                          "rééchantillonnée");
  ADestination.Pixels.assign(
      static_cast<size_t>(ADestination.Largeur) * static_cast<size_t>(ADestination.Hauteur) * 3, 0);
  const double rx = static_cast<double>(ADestination.Largeur) / ASource.Largeur;
  const double ry = static_cast<double>(ADestination.Hauteur) / ASource.Hauteur;
  // Both steps run when one axis grows and the other shrinks, and the stretch must come first to
  // fill what the second leaves. From 100 x 100 to 200 x 50, rx is 2: source columns land on even
  // target columns, and the odd ones, at distance 1, keep their stretched pixels.
  if (rx >= 1 || ry >= 1) ImageEtirer(ASource, ADestination);
  if (rx < 1 || ry < 1) ImageSousEchantillonner(ASource, ADestination, rx, ry);
}

}  // namespace tessaron
