// The PNG writer: what it writes reads back pixel for pixel at every level,
// level 9 packs a smooth image tighter than level 0, and an empty or
// inconsistent image is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundation/systeme/ConversionImage.h"

namespace tessaron {
namespace {

TImageRVB Degrade(int32_t ALargeur, int32_t AHauteur) {
  TImageRVB i{ALargeur, AHauteur, {}};
  for (int32_t y = 0; y < AHauteur; ++y)
    for (int32_t x = 0; x < ALargeur; ++x)
      i.Pixels.insert(i.Pixels.end(), {uint8_t(x), uint8_t(y), uint8_t(x + y)});
  return i;
}

TEST(EncodagePNG, ReadsBackPixelForPixel) {
  const TImageRVB LImage = Degrade(67, 31);
  for (int LNiveau : {0, 6, 9}) {
    const std::vector<uint8_t> LPng = EncoderPNG(LImage, LNiveau);
    const TImageRVB LRelue = DecoderPNG(LPng.data(), LPng.size());
    EXPECT_EQ(LRelue.Largeur, 67);
    EXPECT_EQ(LRelue.Hauteur, 31);
    EXPECT_EQ(LRelue.Pixels, LImage.Pixels) << LNiveau;
  }
  EXPECT_LT(EncoderPNG(LImage, 9).size(), EncoderPNG(LImage, 0).size());
}

TEST(EncodagePNG, RefusesEmptyAndInconsistentImages) {
  EXPECT_THROW(EncoderPNG(TImageRVB{}), EImageInvalide);
  EXPECT_THROW(EncoderPNG(TImageRVB{2, 2, {1, 2, 3}}), EImageInvalide);
}

}  // namespace
}  // namespace tessaron
