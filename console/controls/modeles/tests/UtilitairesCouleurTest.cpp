#include <gtest/gtest.h>

#include <cstdlib>

#include "console/controls/modeles/ConversionGraphique.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/Image32.h"
#include "console/controls/modeles/UtilitairesCouleur.h"
#include "console/controls/modeles/tests/CouleursEssai.h"

namespace tessaron {
namespace essai_utilitaires_couleur {
namespace {

using essai::Rvb;

using U = TUtilitairesCouleur;

TEST(UtilitairesCouleur, FormesDeCouleur) {
  EXPECT_EQ(U::GetRGB(0x123456), 0x563412);
  EXPECT_EQ(U::GetRGB(static_cast<TColor>(0xFF123456u)), 0x563412);  // top byte dropped
  EXPECT_EQ(U::SetRGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(U::SetRGB(0x112, -1, 0x256), 0x56FF12);  // each on its low byte
  EXPECT_EQ(U::SetRGB(TypeCouleurRGB{0x56, 0x34, 0x12, 0xAB}), 0x563412);
  const TypeCouleurRGB p = U::DePixel(0xAB123456u);
  EXPECT_EQ(p.Bleu, 0x56);
  EXPECT_EQ(p.Vert, 0x34);
  EXPECT_EQ(p.Rouge, 0x12);
  EXPECT_EQ(p.Reserved, 0xAB);
  EXPECT_EQ(U::VersPixel(p), 0xAB123456u);
}

TEST(UtilitairesCouleur, GrisEtCouleursIdentiquesSansLOctetHaut) {
  EXPECT_TRUE(U::EstUnNiveauDeGris(TColor{0x7F7F7F}));
  EXPECT_TRUE(U::EstUnNiveauDeGris(static_cast<TColor>(0xFF101010u)));
  EXPECT_FALSE(U::EstUnNiveauDeGris(TColor{0x7F7F7E}));
  EXPECT_FALSE(U::EstUnNiveauDeGris(TColor{0x7E7F7F}));
  EXPECT_TRUE(U::EstUnNiveauDeGris(TypeCouleurRGB{9, 9, 9, 200}));
  EXPECT_FALSE(U::EstUnNiveauDeGris(TypeCouleurRGB{9, 9, 8, 0}));
  EXPECT_TRUE(U::CouleursIdentique(0x123456, static_cast<TColor>(0x7F123456)));
  EXPECT_FALSE(U::CouleursIdentique(0x123456, 0x123457));
}

// Expected values from the formulas evaluated step by step in 32-bit
// floats; the starred rows come out differently in 64-bit arithmetic.
TEST(UtilitairesCouleur, RGBversHSVetHSLEnFlottants32) {
  struct Cas {
    uint32_t Rvb;
    double H, Sv, V, Sl, L;
  };
  const Cas LCas[] = {
      {0xFF0000, 0, 100, 100, 100, 50},   {0x808080, 0, 0, 50, 0, 50},
      {0x000000, 0, 0, 0, 0, 0},          {0xFFFFFF, 0, 0, 100, 0, 100},
      {0x001F28, 194, 100, 16, 100, 8},   // * hue 193
      {0x005D78, 193, 100, 47, 100, 24},  // * hue 194
      {0x072E38, 192, 88, 22, 78, 12},    // * value saturation 87
      {0x082778, 223, 93, 47, 87, 25},    // * lightness saturation 88
      {0x0A21C2, 233, 95, 76, 90, 40},    // * hue 232
      {0x123456, 210, 79, 34, 65, 20},    {0xFEFFE5, 62, 10, 100, 100, 95},
      {0x63660A, 62, 90, 40, 82, 22},     {0xCC0066, 330, 100, 80, 100, 40},
      {0xFF00FF, 300, 100, 100, 100, 50}, {0x010000, 0, 100, 0, 100, 0},
      {0xFFFFFE, 60, 0, 100, 100, 100},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << std::hex << c.Rvb);
    double h, s, v;
    U::RGBtoHSV(Rvb(c.Rvb), h, s, v);
    EXPECT_EQ(h, c.H);
    EXPECT_EQ(s, c.Sv);
    EXPECT_EQ(v, c.V);
    U::RGBtoHSL(Rvb(c.Rvb), h, s, v);
    EXPECT_EQ(h, c.H);
    EXPECT_EQ(s, c.Sl);
    EXPECT_EQ(v, c.L);
  }
}

TEST(UtilitairesCouleur, HSVetHSLversRGBEnFlottants32) {
  struct Cas {
    double H, S, X;
    uint32_t DepuisHSV, DepuisHSL;
  };
  const Cas LCas[] = {
      {120, 100, 100, 0x00FF00, 0xFFFFFF},
      {0, 0, 50, 0x808080, 0x808080},  // 127.5 rounds half to even
      {240, 50, 50, 0x404080, 0x4040BF},
      {300, 40, 75, 0xBF73BF, 0xD9A6D9},
      {30, 100, 100, 0xFF8000, 0xFFFFFF},
      {0, 60, 75, 0xBF4C4C, 0xE69999},  // from HSV: BF4D4D in 64 bits
      {0, 75, 60, 0x992626, 0xE64D4D},  // from HSL: E64C4C in 64 bits
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::Message() << c.H << ", " << c.S << ", " << c.X);
    EXPECT_EQ(U::HSVtoRGB(c.H, c.S, c.X), Rvb(c.DepuisHSV));
    EXPECT_EQ(U::HSLtoRGB(c.H, c.S, c.X), Rvb(c.DepuisHSL));
  }
}

// Every sector of the hue wheel, both ways: whole-number percentages lose at
// most 3 steps of a channel.
TEST(UtilitairesCouleur, AllerRetourSurLaGrille) {
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) {
        const TColor c = U::SetRGB(r, g, b);
        double h, s, x;
        U::RGBtoHSV(c, h, s, x);
        const TColor LHsv = U::HSVtoRGB(h, s, x);
        U::RGBtoHSL(c, h, s, x);
        const TColor LHsl = U::HSLtoRGB(h, s, x);
        for (int k = 0; k < 24; k += 8) {
          const int LAttendu = (c >> k) & 0xFF;
          ASSERT_LE(std::abs(((LHsv >> k) & 0xFF) - LAttendu), 3) << std::hex << c << " by HSV";
          ASSERT_LE(std::abs(((LHsl >> k) & 0xFF) - LAttendu), 3) << std::hex << c << " by HSL";
        }
      }
}

// A hue of 360 (or beyond) turns the wheel once: FF0001 reads as hue 360 and
// comes back red, not magenta.
TEST(UtilitairesCouleur, TeinteDe360EstDuRouge) {
  double h, s, v;
  U::RGBtoHSV(Rvb(0xFF0001), h, s, v);
  EXPECT_EQ(h, 360);
  EXPECT_EQ(U::HSVtoRGB(h, s, v), Rvb(0xFF0000));
  EXPECT_EQ(U::HSVtoRGB(480, 100, 100), Rvb(0x00FF00));
  EXPECT_EQ(U::HSVtoRGB(-120, 100, 100), Rvb(0x0000FF));
}

TEST(UtilitairesCouleur, ValeursHorsBornesRestentDansLOctet) {
  EXPECT_EQ(U::HSVtoRGB(0, 0, 250), clWhite);
  EXPECT_EQ(U::HSVtoRGB(0, 0, -20), clBlack);
  EXPECT_EQ(U::HSLtoRGB(0, 0, 300), clWhite);
}

// Pixel values of a TImage32 (0xAARRGGBB).
constexpr uint32_t KRouge = 0xFFFF0000u;
constexpr uint32_t KBleu = 0xFF0000FFu;
constexpr uint32_t KVert = 0x0000FF00u;

TEST(UtilitairesCouleur, CouleurDominanteParLeBas) {
  // Half red (top row), half blue (bottom row): bottom-up, blue comes first.
  TImage32 LImage(3, 2, KRouge);
  for (int x = 0; x < 3; ++x) LImage.Pixel(x, 1) = KBleu;
  EXPECT_EQ(U::CouleurDominante(LImage), clBlue);

  // In a row, left to right; the alpha byte takes no part in the count.
  TImage32 LLigne(4, 1, KRouge);
  LLigne.Pixel(0, 0) = KVert;
  LLigne.Pixel(1, 0) = 0xFF00FF00u;
  LLigne.Pixel(3, 0) = KBleu;
  EXPECT_EQ(U::CouleurDominante(LLigne), clLime);

  // A colour that overtakes later wins.
  TImage32 LDepasse(5, 1, KRouge);
  LDepasse.Pixel(0, 0) = KBleu;
  LDepasse.Pixel(1, 0) = KBleu;
  EXPECT_EQ(U::CouleurDominante(LDepasse), clRed);

  EXPECT_EQ(U::CouleurDominante(TImage32()), 0);
  EXPECT_EQ(U::CouleurDominante(TImage32(0, 7)), 0);
}

TEST(Couleurs, CouleursSystemeEtTriplets) {
  EXPECT_EQ(clBtnFace, static_cast<TColor>(0xFF00000Fu));
  EXPECT_EQ(clHighlight, static_cast<TColor>(0xFF00000Du));
  EXPECT_TRUE(EstCouleurSysteme(clWindow));
  EXPECT_FALSE(EstCouleurSysteme(clNone));
  EXPECT_EQ(CouleurSysteme(clWindow), clWhite);
  EXPECT_EQ(CouleurSysteme(clWindowText), clBlack);
  EXPECT_EQ(CouleurSysteme(clBtnFace), Rvb(0xF0F0F0));
  EXPECT_EQ(CouleurSysteme(clHighlight), Rvb(0x3399FF));
  EXPECT_EQ(CouleurSysteme(static_cast<TColor>(0xFF0000FEu)),
            clBlack);  // an index the platform lacks
  EXPECT_EQ(CouleurSysteme(0x123456), 0x123456);

  struct Cas {
    TColor Couleur;
    uint8_t R, G, B;
  };
  const Cas LCas[] = {
      {Rvb(0x123456), 0x12, 0x34, 0x56},
      {clFuchsia, 0xFF, 0x00, 0xFF},
      {clHighlight, 0x33, 0x99, 0xFF},
      {clInfoBk, 0xFF, 0xFF, 0xE1},
  };
  for (const Cas& c : LCas) {
    const TRGBTriple t = TMethodesConversionGraphique::ColorToTriple(c.Couleur);
    EXPECT_EQ(t.rgbtRed, c.R);
    EXPECT_EQ(t.rgbtGreen, c.G);
    EXPECT_EQ(t.rgbtBlue, c.B);
  }
}

}  // namespace
}  // namespace essai_utilitaires_couleur
}  // namespace tessaron
