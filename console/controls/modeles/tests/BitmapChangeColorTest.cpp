/*
 * Checks the recolouring of pictures from the bottom up: straight lines through two points, then
 * curves made of joined segments, then whole images moved from one colour set to another. The
 * fixture builds a one-row picture in which a pixel's index identifies its colour, so a test
 * recolours it and reads results back by index. ChangeImage rewrites the picture in place, hence a
 * test that recolours twice must call SetUp in between.
 */
#include <gtest/gtest.h>

#include <vector>

#include "console/controls/modeles/BitmapChangeColor.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/Image32.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/tests/CouleursEssai.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace essai_recoloration {
namespace {

using essai::Rvb;

using U = TUtilitairesCouleur;

// Packs a colour into a 32-bit pixel: the alpha in the top byte, GetRGB's result in the lower 24
// bits. CouleurDe drops the alpha and applies GetRGB again, so the comparisons rely on that
// conversion undoing itself.
uint32_t Pixel(TColor AColor, uint8_t AAlpha = 0xFF) {
  return static_cast<uint32_t>(U::GetRGB(AColor)) | uint32_t{AAlpha} << 24;
}
TColor CouleurDe(uint32_t APixel) {
  return U::GetRGB(static_cast<TColor>(APixel & 0xFFFFFF));
}

TEST(Droite2D, EquationEtOrdonnee) {
  struct Cas {
    TPoint2D P1, P2;
    double X;
    bool Resultat;
    double Y;
  };
  const Cas LCas[] = {
      {{0, 0}, {40, 60}, 20, true, 30}, {{40, 60}, {100, 100}, 70, true, 80},
      {{1, 5}, {3, 5}, -7, true, 5},  // horizontal
      {{2, 0}, {2, 9}, 2, false, 0},  // vertical
      {{4, 4}, {4, 4}, 4, false, 0},  // null vector
  };
  for (const Cas& c : LCas) {
    double y = 0;
    EXPECT_EQ(TDroite2D(c.P1, c.P2).CalcYFromX(c.X, y), c.Resultat);
    // Y means nothing for the vertical and null-vector rows, where only the refusal is checked.
    if (c.Resultat) {
      EXPECT_DOUBLE_EQ(y, c.Y);
    }
  }
  // Started at 1 so that the zeros expected from a line without direction prove that the outputs
  // are written even on failure.
  double a = 1, b = 1, cc = 1;
  EXPECT_FALSE(TDroite2D().GetEquationForme(a, b, cc));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(cc, 0);
  EXPECT_TRUE(TDroite2D({1, 2}, {4, 8}).GetEquationForme(a, b, cc));
  // From (1, 2) to (4, 8): a = 8 - 2 = 6, b = -(4 - 1) = -3, c = 6 - 6 = 0. Both points satisfy ax
  // + by + c = 0, for instance 6*4 - 3*8 = 0.
  EXPECT_EQ(a, 6);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(cc, 3 * 2 - 6 * 1);
}

TEST(Point2D, CoordonneesParNumero) {
  TPoint2D p(3, 4);
  p.SetCoordonnee(1, 9);
  EXPECT_EQ(p.GetCoordonnee(0), 3);
  EXPECT_EQ(p.GetCoordonnee(1), 9);
  // Only 0 and 1 are valid numbers; the two calls try each side of that range.
  EXPECT_THROW(p.GetCoordonnee(2), ERangeError);
  EXPECT_THROW(p.SetCoordonnee(-1, 0), ERangeError);
  EXPECT_EQ(p.Moins({1, 1}), TPoint2D(2, 8));
  EXPECT_FALSE(p.EstVecteurNul());
  p.SetNull();
  EXPECT_TRUE(p.EstVecteurNul());
}

TEST(DroitesParMorceaux, SegmentsEtExtrapolation) {
  TDroitesParMorceaux c;
  double y = -1;
  EXPECT_FALSE(c.CalculeYFromX(5, y));
  c.AjoutePoint(40, 60);
  EXPECT_FALSE(c.CalculeYFromX(5, y));  // one point: no segment
  // Points arrive out of X order on purpose: the curve has to sort them before it forms segments.
  c.AjoutePoint(100, 100);
  c.AjoutePoint(0, 0);
  c.AjoutePoint(40, 0);  // same X: ignored
  EXPECT_EQ(c.NombrePoints(), 3);
  // Outside the points the end segments are prolonged: -10 lies on the first, slope 60/40, giving
  // -15; 130 lies on the last, slope 40/60, giving 100 + 20 = 120.
  const std::pair<double, double> LCas[] = {{20, 30},   {70, 80},   {40, 60},  {0, 0},
                                            {100, 100}, {-10, -15}, {130, 120}};
  for (auto [x, LAttendu] : LCas) {
    ASSERT_TRUE(c.CalculeYFromX(x, y)) << x;
    EXPECT_DOUBLE_EQ(y, LAttendu) << x;
  }
  // A point added after an evaluation replaces the segments.
  c.AjoutePoint(70, 0);
  ASSERT_TRUE(c.CalculeYFromX(70, y));
  EXPECT_EQ(y, 0);
  // The segment is now (40, 60) to (70, 0), slope -2, so 55 gives 60 - 30 = 30; the old segment
  // would have given 70.
  ASSERT_TRUE(c.CalculeYFromX(55, y));
  EXPECT_DOUBLE_EQ(y, 30);
}

// A picture holding the seven recoloured colours of "Olive", then the colours
// that must stay (magenta, black, white, two greys), then two others.
class Recoloration : public testing::Test {
 protected:
  // Doesn't clear FCouleurs, so a repeated call appends the same fourteen colours and lengthens
  // the picture. The indices below stay right because they address the first fourteen.
  void SetUp() override {
    const TJeuxCouleurs o = JeuCouleursOlive();
    for (TypeEnumFlagCouleurs f : KOrdrePairesRecoloration) FCouleurs.push_back(o.Couleur(f));
    for (TColor c :
         {clFuchsia, clBlack, clWhite, Rvb(0x606060), Rvb(0xE5E5E5), Rvb(0xA0A050), Rvb(0xE0E8A0)})
      FCouleurs.push_back(c);
    FImage = TImage32(static_cast<int32_t>(FCouleurs.size()), 1);
    for (size_t i = 0; i < FCouleurs.size(); ++i) FImage.Pixels[i] = Pixel(FCouleurs[i]);
  }
  TColor Apres(size_t i) const { return CouleurDe(FImage.Pixels[i]); }
  // These follow the order of insertion in SetUp, after the seven paired colours at 0 to 6; a
  // colour added or moved there shifts them. KAutre + 1 is the last one.
  static constexpr size_t KMagenta = 7, KNoir = 8, KBlanc = 9, KGris = 10, KGrisClair = 11,
                          KAutre = 12;

  std::vector<TColor> FCouleurs;
  TImage32 FImage;
};

TEST_F(Recoloration, ChaqueJeuPaireExacteEtCouleursFixes) {
  const TJeuxCouleurs o = JeuCouleursOlive();
  for (int32_t n = 0; n < KNombreJeuxCouleurs; ++n) {
    const TJeuxCouleurs LCible = JeuCouleursDeclare(n);
    SCOPED_TRACE(testing::Message() << n);
    SetUp();
    TBitmapChangeColor m;
    PreparerRecoloration(m, o, LCible);
    ASSERT_TRUE(m.ChangeImage(FImage));
    for (size_t i = 0; i < KOrdrePairesRecoloration.size(); ++i)
      EXPECT_EQ(Apres(i), LCible.Couleur(KOrdrePairesRecoloration[i]));
    EXPECT_EQ(Apres(KMagenta), clFuchsia);
    EXPECT_EQ(Apres(KNoir), clBlack);
    EXPECT_EQ(Apres(KBlanc), clWhite);
    // A grey dark colour in the target set decides whether greys take part, so the two greys are
    // compared only when the target is coloured.
    const bool LCibleGrise = U::EstUnNiveauDeGris(LCible.CouleurSombre);
    EXPECT_EQ(m.IgnoreNiveauxGris(), !LCibleGrise);
    if (!LCibleGrise) {
      EXPECT_EQ(Apres(KGris), FCouleurs[KGris]);
      EXPECT_EQ(Apres(KGrisClair), FCouleurs[KGrisClair]);
    }
  }
}

// Values from the curves and the formulas evaluated apart, in 32-bit floats.
TEST_F(Recoloration, AutresCouleursSuiventLesCourbes) {
  TBitmapChangeColor m;
  // The expected values below belong to set 15; reordering the declared sets would invalidate
  // them.
  PreparerRecoloration(m, JeuCouleursOlive(), JeuCouleursDeclare(15));  // "Bleuet"
  ASSERT_TRUE(m.ChangeImage(FImage));
  EXPECT_EQ(Apres(KAutre), Rvb(0x7EAEFB));
  EXPECT_EQ(Apres(KAutre + 1), Rvb(0xADCBFC));

  // Towards a grey set greys move too; black and white still stay.
  SetUp();
  TBitmapChangeColor g;
  PreparerRecoloration(g, JeuCouleursOlive(), JeuCouleursSouris());
  ASSERT_TRUE(g.ChangeImage(FImage));
  EXPECT_EQ(Apres(KGris), Rvb(0x494949));
  EXPECT_EQ(Apres(KAutre), Rvb(0x878787));
  EXPECT_EQ(Apres(KNoir), clBlack);
  EXPECT_EQ(Apres(KBlanc), clWhite);
  EXPECT_EQ(Apres(KMagenta), clFuchsia);
}

TEST_F(Recoloration, SeulementLesCouleursDuJeu) {
  TBitmapChangeColor m;
  PreparerRecoloration(m, JeuCouleursOlive(), JeuCouleursDeclare(15));
  m.SetChangeSeulementCouleursDuJeuDeCouleur(true);
  ASSERT_TRUE(m.ChangeImage(FImage));
  // The exact pairs still apply in this mode, while the two colours outside the set, which the
  // curves would otherwise change, keep their value.
  EXPECT_EQ(Apres(0), JeuCouleursDeclare(15).CouleurSombre);
  EXPECT_EQ(Apres(KAutre), FCouleurs[KAutre]);
  EXPECT_EQ(Apres(KAutre + 1), FCouleurs[KAutre + 1]);
}

TEST_F(Recoloration, CouleurTransparente) {
  TBitmapChangeColor m;
  PreparerRecoloration(m, JeuCouleursOlive(), JeuCouleursDeclare(15));
  EXPECT_EQ(m.TransparentColor(), clFuchsia);
  // There is one transparent colour at a time: choosing another protects that one and gives up
  // magenta.
  m.SetTransparentColor(FCouleurs[KAutre]);
  EXPECT_EQ(m.TransparentColor(), FCouleurs[KAutre]);
  ASSERT_TRUE(m.ChangeImage(FImage));
  EXPECT_EQ(Apres(KAutre), FCouleurs[KAutre]);
  EXPECT_EQ(Apres(KMagenta), Rvb(0x0061FC));  // magenta is a colour like any other now

  SetUp();
  TBitmapChangeColor s;
  PreparerRecoloration(s, JeuCouleursOlive(), JeuCouleursDeclare(15));
  // With transparency off, magenta goes through the curves and gets the same value as above.
  s.SetTransparent(false);
  ASSERT_TRUE(s.ChangeImage(FImage));
  EXPECT_EQ(Apres(KMagenta), Rvb(0x0061FC));
}

TEST(BitmapChangeColor, PairesRemplaceesNoirEtOctetHaut) {
  TBitmapChangeColor m;
  m.AjouterCouleursEnCorrespondance(clRed, clBlue);
  m.AjouterCouleursEnCorrespondance(clRed, clLime);  // replaces
  m.AjouterCouleursEnCorrespondance(clNavy, clBlack);
  TImage32 LImage(3, 2);
  // Alpha varies between pixels of the same colour to show that matching ignores it and the output
  // keeps it. Navy with alpha 0 becomes black with alpha 0, a pixel equal to 0, which must still
  // count as a replacement.
  LImage.Pixels = {Pixel(clRed, 0x80),  Pixel(clNavy, 0x00), Pixel(clRed, 0xFF),
                   Pixel(clNavy, 0xFF), Pixel(clRed, 0x12),  Pixel(clFuchsia, 0x34)};
  ASSERT_TRUE(m.ChangeImage(LImage));
  const std::vector<uint32_t> LAttendu = {Pixel(clLime, 0x80), Pixel(clBlack, 0x00),
                                          Pixel(clLime, 0xFF), Pixel(clBlack, 0xFF),
                                          Pixel(clLime, 0x12), Pixel(clFuchsia, 0x34)};
  EXPECT_EQ(LImage.Pixels, LAttendu);

  TImage32 LVide(0, 3);
  EXPECT_FALSE(m.ChangeImage(LVide));
  // Sizes that the pixels do not hold: refused, nothing read or written.
  TImage32 LFausse(1, 1, Pixel(clRed));
  // Four pixels are now claimed while the vector holds one.
  LFausse.Largeur = 4;
  EXPECT_FALSE(m.ChangeImage(LFausse));
  EXPECT_EQ(LFausse.Pixels[0], Pixel(clRed));
  EXPECT_FALSE(m.ChangeImage(nullptr, 2, 2));
}

}  // namespace
}  // namespace essai_recoloration
}  // namespace tessaron
