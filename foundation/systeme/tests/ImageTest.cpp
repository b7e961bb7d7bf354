// Images: bitmaps of every bit depth and row order read pixel for pixel,
// malformed bitmaps and JPEG data refused before any allocation, the JPEG
// round trip, header-only dimensions and area-averaging resizing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "foundation/systeme/Image.h"

namespace tessaron {
namespace {

// Stores the low 16 bits with the least significant byte first, the byte order of bitmap headers.
// Nothing checks the position, so APos + 1 must lie inside the vector.
void EcrireU16(std::vector<uint8_t>& AOctets, size_t APos, uint32_t AValeur) {
  AOctets[APos] = static_cast<uint8_t>(AValeur);
  AOctets[APos + 1] = static_cast<uint8_t>(AValeur >> 8);
}
// Same byte order on four bytes: 0x00FF0000 is stored as 00 00 FF 00. Signed values go through
// their two's complement, so uint32_t(-6) becomes FA FF FF FF.
void EcrireU32(std::vector<uint8_t>& AOctets, size_t APos, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[APos + i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

// The colour a test image holds at (x, y), and the palette index of the
// same pixel in a palette image (palette entry i is CouleurPalette(i)).
// Smooth up to 40 x 24, so that it also suits JPEG.
uint32_t CouleurDirecte(int x, int y) {
  // Packed as 0xRRGGBB. At the last pixel of 40 x 24, (39, 23), the channels are 244, 235 and 225.
  // From x = 41 the red would pass 255 and spill out of its byte, so larger images need another
  // formula.
  return (uint32_t(x * 6 + 10) << 16) | (uint32_t(y * 10 + 5) << 8) | uint32_t(x * y / 4 + 1);
}
// The fourth byte of a 32-bit test pixel.
uint8_t QuatriemeOctet(int x, int y) {
  // Starts at 0x80 so that at the sizes tested it is never 0, the value expected at the other
  // depths.
  return uint8_t(0x80 + x * 7 + y);
}
// Entry 1 is (37, 94, 254). Red differs for each of the 256 indices because 37 is odd, so a wrong
// index shows up as a wrong colour. No entry is black, which the out-of-palette test relies on.
uint32_t CouleurPalette(uint32_t i) {
  return ((i * 37) & 0xFF) << 16 | ((i * 91 + 3) & 0xFF) << 8 | ((255 - i) & 0xFF);
}

// A bitmap as a Windows program writes it: 40-byte information header,
// three masks when ABitfields, the palette, rows padded to 4 bytes.
std::vector<uint8_t> Bitmap(int ABits, int32_t ALargeur, int32_t AHauteur, bool AHautEnBas,
                            bool ABitfields = false) {
  // Stays 0 for 24 and 32 bits: no palette room is reserved and the palette loop below does not
  // run.
  const uint32_t LCouleurs = ABits <= 8 ? (1u << ABits) : 0;
  const size_t LMasques = ABitfields ? 12 : 0;
  // Offset of the first pixel: 14 bytes of file header, 40 of information header, masks, then 4
  // bytes per colour. An 8-bit bitmap starts its pixels at 1078, a 32-bit one with masks at 66.
  const size_t LDebut = 14 + 40 + LMasques + 4 * LCouleurs;
  // Rounds the row's bits up to whole 32-bit words. Five pixels of 24 bits make 120 bits, hence 4
  // words or 16 bytes, the last one padding.
  const size_t LLigne = ((size_t(ALargeur) * ABits + 31) / 32) * 4;
  // The zero fill is needed: palette indices are ORed into their bytes, and header fields not
  // written below, such as the number of colours used at 46, must read 0.
  std::vector<uint8_t> LOctets(LDebut + LLigne * size_t(AHauteur), 0);
  LOctets[0] = 'B';
  LOctets[1] = 'M';
  EcrireU32(LOctets, 2, uint32_t(LOctets.size()));
  EcrireU32(LOctets, 10, uint32_t(LDebut));
  EcrireU32(LOctets, 14, 40);
  EcrireU32(LOctets, 18, uint32_t(ALargeur));
  // A negative height is how the format marks rows stored from the top down.
  EcrireU32(LOctets, 22, uint32_t(AHautEnBas ? -AHauteur : AHauteur));
  EcrireU16(LOctets, 26, 1);
  EcrireU16(LOctets, 28, uint32_t(ABits));
  // Compression 3 announces the three colour masks that follow the information header; 0 means
  // plain pixels.
  EcrireU32(LOctets, 30, ABitfields ? 3 : 0);
  if (ABitfields) {
    EcrireU32(LOctets, 54, 0x00FF0000);
    EcrireU32(LOctets, 58, 0x0000FF00);
    EcrireU32(LOctets, 62, 0x000000FF);
  }
  for (uint32_t i = 0; i < LCouleurs; ++i)
    EcrireU32(LOctets, 54 + LMasques + 4 * i, CouleurPalette(i));
  for (int32_t y = 0; y < AHauteur; ++y) {
    // Bottom-up files hold the last row first: with a height of 3, row 0 of the image goes to
    // stored row 2.
    const int32_t LStockee = AHautEnBas ? y : AHauteur - 1 - y;
    uint8_t* LRangee = LOctets.data() + LDebut + LLigne * size_t(LStockee);
    for (int32_t x = 0; x < ALargeur; ++x) {
      if (ABits >= 24) {
        const uint32_t c = CouleurDirecte(x, y);
        // The low byte of the colour is blue, so the bytes land in the file as blue, green, red.
        for (int k = 0; k < 3; ++k) LRangee[x * (ABits / 8) + k] = uint8_t(c >> (8 * k));
        if (ABits == 32) LRangee[x * 4 + 3] = QuatriemeOctet(x, y);
      } else {
        // At 4 and 8 bits each row starts two indices further than the row above it, so rows read
        // in the wrong order would not match.
        const uint32_t LIndice = uint32_t(x + 2 * y) % LCouleurs;
        const size_t LBit = size_t(x) * ABits;
        // The leftmost pixel takes the highest bits of its byte. At 4 bits, pixel 0 is shifted by
        // 4 and pixel 1 by 0; at 1 bit, pixel 0 is shifted by 7.
        LRangee[LBit / 8] |= uint8_t(LIndice << (8 - ABits - LBit % 8));
      }
    }
  }
  return LOctets;
}

// Builds the expected pixels from the colour formulas, not from the file's bytes: top row first,
// red, green, blue, without padding. It takes no row order because both orders must give the same
// image.
std::vector<uint8_t> Attendu(int ABits, int32_t ALargeur, int32_t AHauteur) {
  std::vector<uint8_t> LPixels;
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x) {
      const uint32_t c =
          ABits >= 24 ? CouleurDirecte(x, y) : CouleurPalette(uint32_t(x + 2 * y) % (1u << ABits));
      LPixels.insert(LPixels.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    }
  return LPixels;
}

struct TCasBitmap {
  int Bits;
  bool HautEnBas;
  bool Bitfields;
};

class LectureBitmap : public ::testing::TestWithParam<TCasBitmap> {};

// Widths 5 and 9 leave padding at the end of every row whatever the depth.
TEST_P(LectureBitmap, PixelsDansLOrdre) {
  const auto& LCas = GetParam();
  for (const int32_t LLargeur : {5, 9}) {
    const auto LOctets = Bitmap(LCas.Bits, LLargeur, 3, LCas.HautEnBas, LCas.Bitfields);
    const TImageRVB LImage = LireBitmap(LOctets.data(), LOctets.size());
    EXPECT_EQ(LImage.Largeur, LLargeur);
    EXPECT_EQ(LImage.Hauteur, 3);
    EXPECT_EQ(LImage.Pixels, Attendu(LCas.Bits, LLargeur, 3));
    // The same pixels on 32 bits, blue low; the fourth byte of a 32-bit
    // pixel kept, 0 at other depths.
    const TImagePixels32 L32 = LireBitmap32(LOctets.data(), LOctets.size());
    ASSERT_EQ(L32.Largeur, LLargeur);
    ASSERT_EQ(L32.Hauteur, 3);
    ASSERT_EQ(L32.Pixels.size(), size_t(LLargeur) * 3);
    // Compares with the three-byte result already checked above. For 32 bits, pixel (1, 0) has
    // colour 0x100501 and fourth byte 0x87, so 0x87100501 is expected.
    for (size_t i = 0; i < L32.Pixels.size(); ++i) {
      const int x = int(i % size_t(LLargeur)), y = int(i / size_t(LLargeur));
      const uint8_t* r = &LImage.Pixels[3 * i];
      const uint32_t LQuatrieme = LCas.Bits == 32 ? QuatriemeOctet(x, y) : 0;
      EXPECT_EQ(L32.Pixels[i],
                (LQuatrieme << 24) | (uint32_t(r[0]) << 16) | (uint32_t(r[1]) << 8) | r[2])
          << "pixel " << x << ", " << y;
    }
  }
}

// Depths 8, 24 and 32 are read in both row orders; the top-down 32-bit case is also the one
// carrying masks.
INSTANTIATE_TEST_SUITE_P(Profondeurs, LectureBitmap,
                         ::testing::Values(TCasBitmap{1, false, false}, TCasBitmap{4, false, false},
                                           TCasBitmap{8, false, false}, TCasBitmap{8, true, false},
                                           TCasBitmap{24, false, false},
                                           TCasBitmap{24, true, false},
                                           TCasBitmap{32, false, false},
                                           TCasBitmap{32, true, true}));

TEST(LectureBitmapPalette, IndiceHorsPaletteLuNoir) {
  // Four 8-bit pixels fill a row exactly, so the last four bytes of the file are the pixels
  // themselves.
  auto LOctets = Bitmap(8, 4, 1, false);
  EcrireU32(LOctets, 46, 2);  // two colours used, the palette keeps its room
  LOctets[LOctets.size() - 4] = 1;
  LOctets[LOctets.size() - 3] = 7;
  const TImageRVB LImage = LireBitmap(LOctets.data(), LOctets.size());
  const uint32_t c = CouleurPalette(1);
  // Index 7 is past the two declared colours and must read black, although the bytes of entry 7
  // are still in the file with another colour.
  EXPECT_EQ(std::vector<uint8_t>(LImage.Pixels.begin(), LImage.Pixels.begin() + 6),
            (std::vector<uint8_t>{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0, 0, 0}));
}

struct TCasBitmapInvalide {
  const char* Nom;
  // Spoils the bytes in place and may also shorten them.
  std::function<void(std::vector<uint8_t>&)> Alterer;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const TCasBitmapInvalide& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

class BitmapInvalide : public ::testing::TestWithParam<TCasBitmapInvalide> {};

// Each case spoils a valid 8-bit bitmap of 6 x 4; the reader refuses it
// (under AddressSanitizer, also without reading past the bytes).
TEST_P(BitmapInvalide, Refusee) {
  auto LOctets = Bitmap(8, 6, 4, false);
  GetParam().Alterer(LOctets);
  TypeLimitesImage LLimites;
  // Caps the image at 1048576 pixels, which the 2048 x 1024 case exceeds twofold.
  LLimites.PixelsMax = 1 << 20;
  EXPECT_THROW(LireBitmap(LOctets.data(), LOctets.size(), LLimites), EImageInvalide);
  EXPECT_THROW(LireBitmap32(LOctets.data(), LOctets.size(), LLimites), EImageInvalide);
}

// The valid file has 1110 bytes: 1078 before the pixels, then four rows of 8. Dropping the last
// byte removes mere padding and is still refused. A width of 9 needs rows of 12 bytes, 48 in all
// where 32 are present. The names become test name suffixes, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Alterations, BitmapInvalide,
    ::testing::Values(
        TCasBitmapInvalide{"EnteteFichierTronque", [](auto& o) { o.resize(10); }},
        TCasBitmapInvalide{"EnteteInformationTronque", [](auto& o) { o.resize(40); }},
        TCasBitmapInvalide{"Signature", [](auto& o) { o[1] = 'A'; }},
        TCasBitmapInvalide{"EnteteNoyau", [](auto& o) { EcrireU32(o, 14, 12); }},
        TCasBitmapInvalide{"EnteteAuDelaDeLaFin",
                           [](auto& o) { EcrireU32(o, 14, uint32_t(o.size())); }},
        TCasBitmapInvalide{"LargeurNulle", [](auto& o) { EcrireU32(o, 18, 0); }},
        TCasBitmapInvalide{"HauteurNulle", [](auto& o) { EcrireU32(o, 22, 0); }},
        TCasBitmapInvalide{"LargeurNegative", [](auto& o) { EcrireU32(o, 18, uint32_t(-6)); }},
        TCasBitmapInvalide{"HauteurMinimale", [](auto& o) { EcrireU32(o, 22, 0x80000000u); }},
        TCasBitmapInvalide{"LargeurEnorme", [](auto& o) { EcrireU32(o, 18, 0x7FFFFFFFu); }},
        TCasBitmapInvalide{"PixelsAuDelaDuPlafond",
                           [](auto& o) {
                             EcrireU32(o, 18, 2048);
                             EcrireU32(o, 22, 1024);
                           }},
        TCasBitmapInvalide{"LigneAuDelaDeLaFin", [](auto& o) { o.pop_back(); }},
        TCasBitmapInvalide{"LignesPlusLarges", [](auto& o) { EcrireU32(o, 18, 9); }},
        TCasBitmapInvalide{"PixelsApresLaFin",
                           [](auto& o) { EcrireU32(o, 10, uint32_t(o.size()) + 1); }},
        TCasBitmapInvalide{"PixelsDansLEntete", [](auto& o) { EcrireU32(o, 10, 20); }},
        TCasBitmapInvalide{"DecalageEnorme", [](auto& o) { EcrireU32(o, 10, 0xFFFFFFF0u); }},
        TCasBitmapInvalide{"Plans", [](auto& o) { EcrireU16(o, 26, 2); }},
        TCasBitmapInvalide{"SeizeBits", [](auto& o) { EcrireU16(o, 28, 16); }},
        TCasBitmapInvalide{"CompressionRLE", [](auto& o) { EcrireU32(o, 30, 1); }},
        TCasBitmapInvalide{"MasquesHors32Bits", [](auto& o) { EcrireU32(o, 30, 3); }},
        TCasBitmapInvalide{"PaletteTropGrande", [](auto& o) { EcrireU32(o, 46, 257); }},
        TCasBitmapInvalide{"PaletteAuDelaDeLaFin", [](auto& o) { o.resize(54 + 100); }}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Red and green masks are exchanged and blue is left alone: the reader must refuse the file, not
// reorder the channels.
TEST(MasquesBitmap, AutresQueRougeVertBleuRefuses) {
  auto LOctets = Bitmap(32, 2, 2, false, true);
  EcrireU32(LOctets, 54, 0x0000FF00);
  EcrireU32(LOctets, 58, 0x00FF0000);
  EXPECT_THROW(LireBitmap(LOctets.data(), LOctets.size()), EImageInvalide);
}

// A smooth image survives the JPEG round trip within a small error.
TEST(JPEG, AllerRetourDepuisUnBitmap) {
  const int32_t L = 40, H = 24;
  std::vector<uint8_t> LOctets = Bitmap(24, L, H, false);
  const TImageRVB LSource = LireBitmap(LOctets.data(), LOctets.size());
  const std::vector<uint8_t> LJpeg = EncoderJPEG(LSource, 95);
  ASSERT_GT(LJpeg.size(), 4u);
  int32_t LLargeur = 0, LHauteur = 0;
  ASSERT_TRUE(DimensionsJPEG(LJpeg.data(), LJpeg.size(), LLargeur, LHauteur));
  EXPECT_EQ(LLargeur, L);
  EXPECT_EQ(LHauteur, H);
  const TImageRVB LDecodee = DecoderJPEG(LJpeg.data(), LJpeg.size());
  ASSERT_EQ(LDecodee.Largeur, L);
  ASSERT_EQ(LDecodee.Hauteur, H);
  ASSERT_EQ(LDecodee.Pixels.size(), LSource.Pixels.size());
  double LEcart = 0;
  for (size_t i = 0; i < LSource.Pixels.size(); ++i)
    LEcart += std::abs(int(LSource.Pixels[i]) - int(LDecodee.Pixels[i]));
  // Mean absolute difference per channel byte, on a scale of 255. JPEG is lossy, so exact equality
  // cannot be asked for.
  EXPECT_LT(LEcart / double(LSource.Pixels.size()), 6.0);
}

TEST(JPEG, DonneesInvalidesRefusees) {
  TImageRVB LImage{16, 16, std::vector<uint8_t>(16 * 16 * 3, 128)};
  const std::vector<uint8_t> LJpeg = EncoderJPEG(LImage);
  const std::vector<uint8_t> LTexte{'B', 'M', 1, 2, 3, 4, 5, 6};
  int32_t LLargeur = 0, LHauteur = 0;
  // Bad data makes the dimension reader return false, whereas the decoder throws.
  EXPECT_FALSE(DimensionsJPEG(LTexte.data(), LTexte.size(), LLargeur, LHauteur));
  EXPECT_THROW(DecoderJPEG(LTexte.data(), LTexte.size()), EImageInvalide);
  EXPECT_THROW(DecoderJPEG(nullptr, 0), EImageInvalide);
  // Cut before the frame header: no dimensions, and no image.
  EXPECT_FALSE(DimensionsJPEG(LJpeg.data(), 20, LLargeur, LHauteur));
  EXPECT_THROW(DecoderJPEG(LJpeg.data(), 20), EImageInvalide);
  // Dimensions past the caps are refused from the header.
  TypeLimitesImage LLimites;
  // One less than the image's width of 16.
  LLimites.LargeurMax = 15;
  EXPECT_THROW(DecoderJPEG(LJpeg.data(), LJpeg.size(), LLimites), EImageInvalide);
  // Restores the default limits so that the pixel cap alone causes the next refusal: 255 against
  // 16 x 16 = 256.
  LLimites = {};
  LLimites.PixelsMax = 255;
  EXPECT_THROW(DecoderJPEG(LJpeg.data(), LJpeg.size(), LLimites), EImageInvalide);
}

TEST(JPEG, EncodageRefuse) {
  EXPECT_THROW(EncoderJPEG(TImageRVB{}), EImageInvalide);
  // A 2 x 2 image needs 12 bytes; 11 are given.
  EXPECT_THROW(EncoderJPEG(TImageRVB{2, 2, std::vector<uint8_t>(11)}), EImageInvalide);
  // This image is consistent, so the two refusals below come from the quality alone.
  TImageRVB LImage{2, 2, std::vector<uint8_t>(12)};
  EXPECT_THROW(EncoderJPEG(LImage, 0), EImageInvalide);
  EXPECT_THROW(EncoderJPEG(LImage, 101), EImageInvalide);
}

TEST(Redimensionnement, MoyenneDesSurfaces) {
  // 3 x 1 to 2 x 1: each target pixel covers one and a half source pixels.
  const TImageRVB LLigne{3, 1, {0, 0, 0, 90, 90, 90, 180, 180, 180}};
  // The first target pixel takes all of 0 and half of 90: 45 / 1.5 = 30. The second takes the
  // other half and all of 180: 225 / 1.5 = 150.
  EXPECT_EQ(Redimensionner(LLigne, 2, 1).Pixels, (std::vector<uint8_t>{30, 30, 30, 150, 150, 150}));
  // 2 x 2 to 1 x 1: the mean of the four, channel by channel.
  const TImageRVB LCarre{2, 2, {10, 0, 255, 20, 0, 255, 30, 100, 0, 40, 100, 0}};
  // Blue averages 510 / 4 = 127.5 and must round up to 128.
  EXPECT_EQ(Redimensionner(LCarre, 1, 1).Pixels, (std::vector<uint8_t>{25, 50, 128}));
  // Enlarging repeats each pixel over the area it covers.
  const TImageRVB LPoint{1, 1, {7, 8, 9}};
  const TImageRVB LGrand = Redimensionner(LPoint, 3, 2);
  EXPECT_EQ(LGrand.Largeur, 3);
  EXPECT_EQ(LGrand.Hauteur, 2);
  // The remainder i % 3 is the channel, so each pixel must again be 7, 8, 9.
  for (size_t i = 0; i < LGrand.Pixels.size(); ++i) EXPECT_EQ(LGrand.Pixels[i], 7 + i % 3);
}

TEST(Redimensionnement, DimensionsRefusees) {
  const TImageRVB LPoint{1, 1, {7, 8, 9}};
  EXPECT_THROW(Redimensionner(LPoint, 0, 1), EImageInvalide);
  EXPECT_THROW(Redimensionner(LPoint, 1, -1), EImageInvalide);
  EXPECT_THROW(Redimensionner(LPoint, 20000, 1), EImageInvalide);
  // The target size is valid here; the source is at fault, with 3 bytes where 2 x 1 pixels need 6.
  EXPECT_THROW(Redimensionner(TImageRVB{2, 1, {1, 2, 3}}, 1, 1), EImageInvalide);
}

}  // namespace
}  // namespace tessaron
