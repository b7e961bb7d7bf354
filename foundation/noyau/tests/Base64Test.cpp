// Base64 in one line and in lines of 76 characters, and reading it back.
#include <gtest/gtest.h>

#include <string>

#include "foundation/noyau/Base64.h"

namespace tessaron {
namespace {

std::string Encoder(std::string_view s) {
  return EncoderBase64(s.data(), s.size());
}

TEST(Base64, VecteursConnus) {
  const std::pair<std::string_view, std::string_view> LCas[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\xff\xfe\x00", 3), "//4A"}};
  for (auto [clair, b64] : LCas) {
    EXPECT_EQ(Encoder(clair), b64);
    auto d = DecoderBase64(b64);
    ASSERT_TRUE(d);
    EXPECT_EQ(std::string(d->begin(), d->end()), clair);
  }
}

// 57 bytes make one full line of 76, which is ended too; 256 bytes make the
// 344 characters of a wrapped key in five lines.
TEST(Base64, LignesDe76) {
  EXPECT_EQ(EncoderBase64Lignes(std::vector<uint8_t>(57, 0)), std::string(76, 'A') + "\r\n");
  EXPECT_EQ(EncoderBase64Lignes(std::vector<uint8_t>(55, 0)), std::string(74, 'A') + "==\r\n");
  EXPECT_EQ(EncoderBase64Lignes(std::vector<uint8_t>(58, 0)), std::string(76, 'A') + "\r\nAA==");
  const std::string LCle = EncoderBase64Lignes(std::vector<uint8_t>(256, 7));
  EXPECT_EQ(LCle.size(), 344u + 4 * 2);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(LCle.substr(76 * (i + 1) + 2 * i, 2), "\r\n");
  EXPECT_EQ(LCle.substr(4 * 78).size(), 40u);
  auto d = DecoderBase64(LCle);
  ASSERT_TRUE(d);
  EXPECT_EQ(*d, std::vector<uint8_t>(256, 7));
}

TEST(Base64, TextesRefuses) {
  for (std::string_view t : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "=Zg=", "Zg=a"})
    EXPECT_FALSE(DecoderBase64(t)) << t;
}

}  // namespace
}  // namespace tessaron
