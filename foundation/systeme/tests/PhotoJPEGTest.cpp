// The photo routines: weighted resampling against hand-computed pixels,
// reduction pass by pass (the box at 90 % each time, a photo that never
// fits stopping), photos of each format loaded as JPEG images, and the caps
// as a setting.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/systeme/ConversionImage.h"
#include "foundation/systeme/Image.h"

namespace tessaron {
namespace {

using TPixel = std::array<uint8_t, 3>;

TImageRVB ImageDe(int32_t ALargeur, int32_t AHauteur, const std::vector<TPixel>& APixels) {
  TImageRVB r;
  r.Largeur = ALargeur;
  r.Hauteur = AHauteur;
  for (const TPixel& p : APixels) r.Pixels.insert(r.Pixels.end(), p.begin(), p.end());
  return r;
}

// Noise compresses badly: a large JPEG for its dimensions.
TImageRVB Bruit(int32_t ALargeur, int32_t AHauteur) {
  TImageRVB r;
  r.Largeur = ALargeur;
  r.Hauteur = AHauteur;
  r.Pixels.resize(size_t(ALargeur) * size_t(AHauteur) * 3);
  uint32_t x = 12345;
  for (uint8_t& o : r.Pixels) {
    x = x * 1103515245u + 12345u;
    o = uint8_t(x >> 24);
  }
  return r;
}

struct CasReechantillonnage {
  const char* Nom;
  TImageRVB Source;
  int32_t Largeur, Hauteur;
  std::vector<TPixel> Attendus;
};

// Source pixels (x, y): 4 x 4 of (40x + 10y, 200 - 12(x + 4y), 100 on odd
// x + y); 5 x 3 of (50x, 100y, 25(x + y)); 2 x 4 of (10x + 60y, 200, 30y).
// Target (0, 0) of the first: sources (0,0), (1,0), (0,1), (1,1) with
// weights 1, 0.5, 0.5, 1 - sqrt(0.5): red 39.645 / 2.2929 = 17.29 -> 17.
// The last is stretched across (ratio 2.5) and shrunk down (0.25): target
// columns 1 and 4 get no weight and keep the stretch.
std::vector<CasReechantillonnage> CasReechantillonnages() {
  std::vector<TPixel> s44, s53, s24;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      s44.push_back({uint8_t(40 * x + 10 * y), uint8_t(200 - 12 * (x + 4 * y)),
                     uint8_t((x + y) % 2 ? 100 : 0)});
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      s53.push_back({uint8_t(50 * x), uint8_t(100 * y), uint8_t(25 * (x + y))});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) s24.push_back({uint8_t(10 * x + 60 * y), 200, uint8_t(30 * y)});
  return {
      {"4x4 vers 2x2",
       ImageDe(4, 4, s44),
       2,
       2,
       {{17, 179, 43}, {83, 159, 48}, {34, 99, 48}, {100, 80, 47}}},
      {"5x3 vers 2x2",
       ImageDe(5, 3, s53),
       2,
       2,
       {{25, 23, 18}, {125, 25, 68}, {29, 150, 52}, {125, 150, 100}}},
      {"2x4 vers 5x1",
       ImageDe(2, 4, s24),
       5,
       1,
       {{60, 200, 30}, {0, 200, 0}, {69, 200, 29}, {69, 200, 29}, {10, 200, 0}}},
  };
}

TEST(ReechantillonnerBitmap, PixelsCalculesALaMain) {
  for (const CasReechantillonnage& c : CasReechantillonnages()) {
    SCOPED_TRACE(c.Nom);
    TImageRVB d;
    d.Largeur = c.Largeur;
    d.Hauteur = c.Hauteur;
    ReechantillonnerBitmap(c.Source, d);
    EXPECT_EQ(d.Pixels, ImageDe(c.Largeur, c.Hauteur, c.Attendus).Pixels);
  }
}

TEST(ReechantillonnerBitmap, UniformeResteUniformeEtCibleVideSansPixel) {
  TImageRVB s = ImageDe(7, 5, std::vector<TPixel>(35, TPixel{255, 255, 255}));
  TImageRVB d;
  d.Largeur = 3;
  d.Hauteur = 2;
  ReechantillonnerBitmap(s, d);
  EXPECT_EQ(d.Pixels, std::vector<uint8_t>(18, 255));  // never truncated to 254
  TImageRVB v;
  v.Largeur = 0;
  v.Hauteur = 4;
  ReechantillonnerBitmap(s, v);
  EXPECT_TRUE(v.Pixels.empty());
}

TPhotoJPEG Photo(const TImageRVB& AImage) {
  TPhotoJPEG p;
  p.Affecter(AImage);
  return p;
}

// 1000 x 800 in a 400 x 400 box gives 400 x 320; still too large, the next
// pass fits it into 360 x 360 (288 high).
TEST(ReduirePhotoJPEG, BoiteA90PourCentAChaquePassage) {
  const TImageRVB LSource = Bruit(1000, 800);
  TImageRVB LPremier;
  LPremier.Largeur = 400;
  LPremier.Hauteur = 320;
  ReechantillonnerBitmap(LSource, LPremier);
  const int64_t LTaillePremier = TaillePhotoJPEG(Photo(LPremier));

  TPhotoJPEG p = Photo(LSource);
  int64_t LTaille = 0;
  EXPECT_TRUE(ReduirePhotoJPEG(p, 400, 400, LTaille, LTaillePremier));
  EXPECT_EQ(std::make_pair(p.Image.Largeur, p.Image.Hauteur), std::make_pair(400, 320));
  EXPECT_EQ(LTaille, LTaillePremier);

  TPhotoJPEG q = Photo(LSource);
  EXPECT_TRUE(ReduirePhotoJPEG(q, 400, 400, LTaille, LTaillePremier - 1));
  EXPECT_EQ(std::make_pair(q.Image.Largeur, q.Image.Hauteur), std::make_pair(360, 288));
  EXPECT_EQ(LTaille, TaillePhotoJPEG(q));
  EXPECT_LE(LTaille, LTaillePremier - 1);
}

TEST(ReduirePhotoJPEG, DansLaTailleLaisseeTelleQuelleMemeTropGrande) {
  TPhotoJPEG p = Photo(Bruit(300, 200));
  const std::vector<uint8_t> LAvant = p.Octets;
  int64_t LTaille = 0;
  EXPECT_TRUE(ReduirePhotoJPEG(p, 50, 50, LTaille, int64_t(LAvant.size())));
  EXPECT_EQ(p.Octets, LAvant);
  EXPECT_EQ(p.Image.Largeur, 300);
}

// No JPEG is 10 bytes: the box shrinks until a side would fall below 1,
// then the last image stays, with its size, and no error.
TEST(ReduirePhotoJPEG, PhotoQuiNeTientJamaisSArrete) {
  TPhotoJPEG p = Photo(Bruit(120, 90));
  int64_t LTaille = 0;
  EXPECT_FALSE(ReduirePhotoJPEG(p, 40, 40, LTaille, 10));
  EXPECT_EQ(LTaille, TaillePhotoJPEG(p));
  EXPECT_GT(LTaille, 10);
  EXPECT_EQ(std::make_pair(p.Image.Largeur, p.Image.Hauteur), std::make_pair(1, 1));
  TPhotoJPEG q = Photo(Bruit(20, 20));
  EXPECT_FALSE(ReduirePhotoJPEG(q, 0, 0, LTaille, 10));  // no box at all: nothing done
  EXPECT_EQ(q.Image.Largeur, 20);
}

// A 2 x 1 GIF: red, then the transparent blue.
std::vector<uint8_t> GifTransparent() {
  return {'G',  'I',  'F',  '8',  '9', 'a',  2, 0, 1, 0, 0x80, 0, 0,  // screen, 2-colour table
          0xFF, 0,    0,    0,    0,   0xFF,                          // red, blue
          0x21, 0xF9, 4,    1,    0,   0,    1, 0,                    // index 1 transparent
          0x2C, 0,    0,    0,    0,   2,    0, 1, 0, 0,              // the image
          2,    2,    0x44, 0x0A, 0,   0x3B};                         // clear, 0, 1, end
}

std::vector<uint8_t> Png(const TImageRVB& AImage) {
  png_image i{};
  i.version = PNG_IMAGE_VERSION;
  i.width = uint32_t(AImage.Largeur);
  i.height = uint32_t(AImage.Hauteur);
  i.format = PNG_FORMAT_RGB;
  png_alloc_size_t n = 0;
  png_image_write_to_memory(&i, nullptr, &n, 0, AImage.Pixels.data(), 0, nullptr);
  std::vector<uint8_t> r(n);
  png_image_write_to_memory(&i, r.data(), &n, 0, AImage.Pixels.data(), 0, nullptr);
  r.resize(n);
  return r;
}

std::vector<uint8_t> Bitmap24(int32_t ALargeur, int32_t AHauteur) {
  const size_t LLigne = ((size_t(ALargeur) * 24 + 31) / 32) * 4;
  std::vector<uint8_t> b(54 + LLigne * size_t(AHauteur), 0x80);
  auto u32 = [&](size_t p, uint32_t v) {
    for (int k = 0; k < 4; ++k) b[p + size_t(k)] = uint8_t(v >> (8 * k));
  };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, uint32_t(b.size()));
  u32(10, 54);
  u32(14, 40);
  u32(18, uint32_t(ALargeur));
  u32(22, uint32_t(AHauteur));
  b[26] = 1;
  b[27] = 0;
  b[28] = 24;
  b[29] = 0;
  u32(30, 0);
  u32(34, 0);
  u32(38, 0);
  u32(42, 0);
  u32(46, 0);
  u32(50, 0);
  return b;
}

bool EstJPEG(const std::vector<uint8_t>& AOctets) {
  return AOctets.size() > 3 && AOctets[0] == 0xFF && AOctets[1] == 0xD8;
}

TEST(ChargerPhotoEnJPEG, ChaqueFormatDevientUneImageJPEG) {
  const std::vector<uint8_t> LJpeg = EncoderJPEG(Bruit(16, 12), 75);
  struct Cas {
    const char16_t* Extension;
    std::vector<uint8_t> Octets;
    int32_t Largeur, Hauteur;
  } LCas[] = {{u".JPG", LJpeg, 16, 12},
              {u".jpeg", LJpeg, 16, 12},
              {u".bmp", Bitmap24(5, 3), 5, 3},
              {u".Png", Png(Bruit(9, 4)), 9, 4},
              {u".gif", GifTransparent(), 2, 1}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Extension));
    TMemoryStream LFlux(c.Octets);
    int64_t LTaille = -1;
    auto p = ChargerPhotoEnJPEG(LFlux, c.Extension, LTaille, 90);
    ASSERT_TRUE(p);
    EXPECT_TRUE(EstJPEG(p->Octets));
    EXPECT_EQ(LTaille, int64_t(p->Octets.size()));
    EXPECT_EQ(std::make_pair(p->Image.Largeur, p->Image.Hauteur),
              std::make_pair(c.Largeur, c.Hauteur));
    const TImageRVB LRelue = DecoderJPEG(p->Octets.data(), p->Octets.size());
    EXPECT_EQ(LRelue.Largeur, c.Largeur);
  }
  // A JPEG keeps its own bytes.
  EXPECT_EQ(ChargerPhotoEnJPEGDepuisOctets(LJpeg, u".jpg")->Octets, LJpeg);
}

// Through a bitmap: the transparent pixel turns white, the red stays red
// (within the JPEG's loss).
TEST(ChargerPhotoEnJPEG, GifPerdSaTransparence) {
  auto p = ChargerPhotoEnJPEGDepuisOctets(GifTransparent(), u".gif");
  ASSERT_TRUE(p);
  const TImageRVB r = DecoderJPEG(p->Octets.data(), p->Octets.size());
  ASSERT_EQ(r.Pixels.size(), 6u);
  EXPECT_GT(r.Pixels[0], 150);
  EXPECT_LT(r.Pixels[1], 150);
  EXPECT_GT(r.Pixels[3] + r.Pixels[4] + r.Pixels[5], 3 * 150);
}

TEST(ChargerPhotoEnJPEG, EchecsDonnentAucuneImage) {
  std::vector<uint8_t> LTronque = EncoderJPEG(Bruit(16, 16), 90);
  LTronque.resize(40);
  std::vector<uint8_t> LBitmap = Bitmap24(5, 3);
  LBitmap[22] = 0;  // height 0
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    const char16_t* Extension;
  } LCas[] = {{"extension inconnue", Bitmap24(5, 3), u".tiff"},
              {"sans extension", Bitmap24(5, 3), u""},
              {"JPEG tronqué", LTronque, u".jpg"},
              {"bitmap sans hauteur", LBitmap, u".bmp"},
              {"GIF vide", {}, u".gif"},
              {"PNG sous une autre extension", Png(Bruit(3, 3)), u".jpg"}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream LFlux(c.Octets);
    int64_t LTaille = -1;
    EXPECT_FALSE(ChargerPhotoEnJPEG(LFlux, c.Extension, LTaille, 90));
    EXPECT_EQ(LTaille, 0);
  }
}

// The caps are a setting: lowered, a photo beyond them is refused; a cap
// below 1 is refused and the setting kept.
TEST(LimitesImage, ReglageParDefautAppliqueAuxPhotos) {
  const TypeLimitesImage LAvant = LimitesImageParDefaut();
  EXPECT_EQ(LAvant.LargeurMax, 16384);
  EXPECT_EQ(LAvant.PixelsMax, 64 * 1024 * 1024);
  const std::vector<uint8_t> b = Bitmap24(40, 30);
  DefinirLimitesImageParDefaut({64, 64, 1000});
  EXPECT_FALSE(ChargerPhotoEnJPEGDepuisOctets(b, u".bmp"));
  EXPECT_THROW(DefinirLimitesImageParDefaut({0, 64, 1000}), EImageInvalide);
  EXPECT_EQ(LimitesImageParDefaut().PixelsMax, 1000);
  DefinirLimitesImageParDefaut(LAvant);
  EXPECT_TRUE(ChargerPhotoEnJPEGDepuisOctets(b, u".bmp"));
}

}  // namespace
}  // namespace tessaron
