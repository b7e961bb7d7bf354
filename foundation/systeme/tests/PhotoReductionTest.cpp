// Photos shrunk to fit a frame: large logos brought within the frame's
// dimensions and byte size, small ones left alone, bad bytes refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/systeme/PhotoReduction.h"

namespace tessaron {
namespace {

// A picture with fine detail (so that its JPEG form is large), with a
// little pseudo-random noise.
TImageRVB ImageDetaillee(int32_t ALargeur, int32_t AHauteur) {
  TImageRVB r{ALargeur, AHauteur, std::vector<uint8_t>(size_t(ALargeur) * size_t(AHauteur) * 3)};
  uint32_t LGraine = 12345;
  for (size_t i = 0; i < r.Pixels.size(); ++i) {
    LGraine = LGraine * 1103515245u + 12345u;
    const size_t p = i / 3;
    r.Pixels[i] =
        uint8_t((p % size_t(ALargeur)) * 7 + (p / size_t(ALargeur)) * 3 + (LGraine >> 24) % 64);
  }
  return r;
}

// A 24-bit bottom-up bitmap of the image.
std::vector<uint8_t> BitmapDe(const TImageRVB& AImage) {
  const size_t LLigne = (size_t(AImage.Largeur) * 3 + 3) / 4 * 4;
  std::vector<uint8_t> o(54 + LLigne * size_t(AImage.Hauteur), 0);
  auto U32 = [&](size_t APos, uint32_t v) {
    for (int i = 0; i < 4; ++i) o[APos + i] = uint8_t(v >> (8 * i));
  };
  o[0] = 'B';
  o[1] = 'M';
  U32(2, uint32_t(o.size()));
  U32(10, 54);
  U32(14, 40);
  U32(18, uint32_t(AImage.Largeur));
  U32(22, uint32_t(AImage.Hauteur));
  o[26] = 1;
  o[28] = 24;
  for (int32_t y = 0; y < AImage.Hauteur; ++y)
    for (int32_t x = 0; x < AImage.Largeur; ++x) {
      const uint8_t* s = &AImage.Pixels[(size_t(y) * size_t(AImage.Largeur) + size_t(x)) * 3];
      uint8_t* d = &o[54 + LLigne * size_t(AImage.Hauteur - 1 - y) + size_t(x) * 3];
      d[0] = s[2];
      d[1] = s[1];
      d[2] = s[0];
    }
  return o;
}

const TypeCadrePhoto KCadreLogo{800, 400, 40960};

TEST(PhotoReduction, GrandeImageRameneeDansLeCadre) {
  struct TCas {
    std::string Nom;
    std::vector<uint8_t> Octets;
    int32_t Largeur, Hauteur;  // expected dimensions, 0: only within the frame
  };
  const TImageRVB LGrande = ImageDetaillee(1000, 500);
  const TCas LCas[] = {
      {"jpeg 1000 x 500", EncoderJPEG(LGrande, 90), 0, 0},
      {"bitmap 1000 x 500", BitmapDe(LGrande), 0, 0},
      {"haute 300 x 900", EncoderJPEG(ImageDetaillee(300, 900), 90), 0, 0},
      // Fits the dimensions, not the bytes.
      {"jpeg lourd 400 x 380", EncoderJPEG(ImageDetaillee(400, 380), 100), 0, 0},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint8_t> r;
    ASSERT_TRUE(ReduirePhotoSiNecessaire(c.Octets.data(), c.Octets.size(), KCadreLogo, r));
    EXPECT_LE(r.size(), KCadreLogo.TailleMax);
    const TImageRVB LReduite = DecoderJPEG(r.data(), r.size());
    EXPECT_LE(LReduite.Largeur, 800);
    EXPECT_LE(LReduite.Hauteur, 400);
    EXPECT_GT(LReduite.Largeur, 0);
  }
  // The ratio is kept: 1000 x 500 fits 800 x 400 exactly (before any
  // shrinking for the bytes).
  int32_t l = 0, h = 0;
  DimensionsDansCadre(1000, 500, 800, 400, l, h);
  EXPECT_EQ(l, 800);
  EXPECT_EQ(h, 400);
  DimensionsDansCadre(300, 900, 800, 400, l, h);
  EXPECT_EQ(l, 133);
  EXPECT_EQ(h, 400);
  DimensionsDansCadre(5000, 1, 800, 400, l, h);
  EXPECT_EQ(l, 800);
  EXPECT_EQ(h, 1);
}

TEST(PhotoReduction, PetiteImageLaisseeTelleQuelle) {
  const std::vector<uint8_t> LJpeg = EncoderJPEG(ImageDetaillee(120, 60), 90);
  const std::vector<uint8_t> LBitmap = BitmapDe(ImageDetaillee(40, 20));
  for (const std::vector<uint8_t>* o : {&LJpeg, &LBitmap}) {
    std::vector<uint8_t> r = {1, 2, 3};
    EXPECT_FALSE(ReduirePhotoSiNecessaire(o->data(), o->size(), KCadreLogo, r));
    EXPECT_EQ(r, (std::vector<uint8_t>{1, 2, 3}));
  }
}

TEST(PhotoReduction, OctetsIllisiblesRefuses) {
  // Cut before its frame header (a JPEG cut later decodes, grey below).
  std::vector<uint8_t> LTronque = EncoderJPEG(ImageDetaillee(900, 300), 90);
  LTronque.resize(20);
  std::vector<uint8_t> LBitmapCourt = BitmapDe(ImageDetaillee(900, 300));
  LBitmapCourt.resize(200);
  const std::vector<uint8_t> LCas[] = {
      {},       {0x00, 0x01, 0x02}, {0xFF, 0xD8, 0xFF},
      LTronque, LBitmapCourt,       std::vector<uint8_t>(CTailleMaxPhotoLue + 1, 0xFF),
  };
  for (size_t i = 0; i < std::size(LCas); ++i) {
    SCOPED_TRACE(i);
    std::vector<uint8_t> r;
    EXPECT_THROW(ReduirePhotoSiNecessaire(LCas[i].data(), LCas[i].size(), KCadreLogo, r),
                 EImageInvalide);
    EXPECT_TRUE(r.empty());
  }
}

TEST(PhotoReduction, CadreMinusculeDonneUnPixel) {
  // The byte size cannot be reached: the smallest form is given.
  const TImageRVB LImage = ImageDetaillee(64, 64);
  const std::vector<uint8_t> r = ReduirePhoto(LImage, {800, 400, 10});
  const TImageRVB LReduite = DecoderJPEG(r.data(), r.size());
  EXPECT_EQ(LReduite.Largeur, 1);
  EXPECT_EQ(LReduite.Hauteur, 1);
}

}  // namespace
}  // namespace tessaron
