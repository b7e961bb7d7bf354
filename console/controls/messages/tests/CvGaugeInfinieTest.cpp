// The endless gauge, its steps driven by the test: squares and picture strip,
// the still bar, starting and stopping with the showing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/messages/CvGaugeInfinie.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/JeuxCouleurs.h"

namespace tessaron {
namespace {

// A gauge of squares (no picture) on a shown window.
class GaugeInfinieEssai : public ::testing::Test {
 protected:
  GaugeInfinieEssai() {
    essai::ApplicationQt();
    Gauge = new TCvGaugeInfinie(&Fenetre);
    Gauge->SetPicture(nullptr);
    Gauge->setGeometry(0, 0, 100, 17);
    Fenetre.resize(120, 40);
    Fenetre.show();
  }

  // Steps until the group's first element is drawn at AX.
  void AvancerJusqua(int32_t AX) {
    for (int n = 0; n < 1000 && Gauge->Position() != AX; ++n) Gauge->PasAnimation();
    ASSERT_EQ(Gauge->Position(), AX);
  }

  // The painted row 2 (the squares' first row) as a mask of ACouleur.
  std::string Ligne(int32_t y, TColor ACouleur = clRed) {
    TBitmap b;
    Gauge->PeindreDans(b);
    return essai::Masque(b, ACouleur)[size_t(y)];
  }

  QWidget Fenetre;
  TCvGaugeInfinie* Gauge;
};

// ANombre squares of 13 from the inside's x AX, 2 apart, in a 100-wide row.
std::string Carres(int32_t AX, int ANombre = 3) {
  std::string r(100, '.');
  for (int k = 0; k < ANombre; ++k)
    for (int32_t x = AX + k * 15; x < AX + k * 15 + 13; ++x)
      if (x >= 0 && x < 96) r[size_t(x + 2)] = 'X';
  return r;
}

TEST_F(GaugeInfinieEssai, TroisCarresGlissentDUnPixelParPasEtRepartentDeLaGauche) {
  EXPECT_EQ(Gauge->Position(), -4);  // 2 - 2 x NbImage: no square width yet
  Gauge->Demarrer();
  EXPECT_TRUE(Gauge->EnMarche());
  EXPECT_EQ(Gauge->HauteurCarre(), 13);
  EXPECT_EQ(Gauge->LargeurCarre(), 13);
  Gauge->PasAnimation();
  EXPECT_EQ(Gauge->Position(), -3);
  AvancerJusqua(20);
  EXPECT_EQ(Ligne(2), Carres(20));
  EXPECT_EQ(Ligne(14), Carres(20));
  EXPECT_EQ(Ligne(15), std::string(100, '.'));
  Gauge->PasAnimation();
  EXPECT_EQ(Ligne(2), Carres(21));
  AvancerJusqua(97);
  Gauge->PasAnimation();  // drawn at 98, then back to the left
  EXPECT_EQ(Gauge->Position(), 2 - 3 * 15);
  Gauge->PasAnimation();
  EXPECT_EQ(Ligne(2), Carres(-42));
}

TEST_F(GaugeInfinieEssai, MasqueeAvecStartAutoElleSArreteEtRepartDe3) {
  const TColor LCadre = JeuCouleursSouris().CouleurMoyen2;
  Gauge->hide();
  Gauge->SetStartAuto(true);
  Gauge->show();
  EXPECT_TRUE(Gauge->EnMarche());
  AvancerJusqua(40);
  Gauge->hide();
  EXPECT_FALSE(Gauge->EnMarche());
  EXPECT_EQ(Gauge->Position(), 2);
  // The still bar: white inside a grey frame, the corners' inner pixels grey.
  TBitmap b;
  Gauge->PeindreDans(b);
  EXPECT_EQ(essai::Masque(b, clRed)[2], std::string(100, '.'));
  EXPECT_EQ(essai::CouleurPixel(b, 50, 8), clWhite);
  for (const auto& [x, y] :
       {std::pair{0, 0}, {50, 0}, {99, 8}, {50, 16}, {1, 1}, {98, 15}, {1, 15}, {98, 1}})
    EXPECT_EQ(essai::CouleurPixel(b, x, y), LCadre) << x << "," << y;
  EXPECT_EQ(essai::CouleurPixel(b, 2, 2), clWhite);
  Gauge->show();
  EXPECT_TRUE(Gauge->EnMarche());
  Gauge->PasAnimation();
  EXPECT_EQ(Ligne(2), Carres(3));
}

TEST_F(GaugeInfinieEssai, SansStartAutoLAffichageNeDemarrePas) {
  Gauge->hide();
  Gauge->show();
  EXPECT_FALSE(Gauge->EnMarche());
}

TEST(GaugeInfinie, DetruiteEnMarcheOuApresDeuxArretsElleRevient) {
  essai::ApplicationQt();
  auto LEnMarche = std::make_unique<TCvGaugeInfinie>();
  LEnMarche->Demarrer();
  LEnMarche.reset();
  auto LArretee = std::make_unique<TCvGaugeInfinie>();
  LArretee->Arreter();
  LArretee->Arreter();
  LArretee.reset();
  SUCCEED();
}

TEST(GaugeInfinie, LImageDuProgrammeDonneSaHauteurEtSeRecolore) {
  essai::ApplicationQt();
  TCvGaugeInfinie g;
  ASSERT_FALSE(g.Picture().Empty());
  EXPECT_EQ(g.height(), g.Picture().Height() + 4);
  ASSERT_NE(g.Strip(), nullptr);
  TBitmap LPicture;
  LPicture.Assign(g.Picture());
  const int32_t cx = LPicture.Width() / 2, cy = LPicture.Height() - 2;
  const TColor LDominante = essai::CouleurPixel(LPicture, cx, cy);
  ASSERT_NE(LDominante, clRed);
  g.SetChangeCouleurPicture(true);
  TBitmap LRecoloree;
  LRecoloree.Assign(g.Picture());
  EXPECT_EQ(essai::CouleurPixel(LRecoloree, cx, cy), clRed);
  EXPECT_EQ(essai::CouleurPixel(LRecoloree, 0, 0), clFuchsia);
  TBitmap LStrip;
  LStrip.Assign(*g.Strip());
  EXPECT_EQ(essai::CouleurPixel(LStrip, cx, cy), clRed);
}

TEST(GaugeInfinie, CinqImagesReconstruisentLaBandeEtSeDessinentSurLeFond) {
  essai::ApplicationQt();
  TCvGaugeInfinie g;
  TBitmap LCarre;
  essai::Preparer(LCarre, 6, 4, clBlue);
  LCarre.Canvas().SetPixel(0, 0, clFuchsia);
  g.SetPicture(&LCarre);
  EXPECT_EQ(g.height(), 8);
  g.SetNbImage(5);
  ASSERT_NE(g.Strip(), nullptr);
  TBitmap LStrip;
  LStrip.Assign(*g.Strip());
  EXPECT_EQ(LStrip.Width(), 5 * 8 - 2);
  EXPECT_EQ(essai::Masque(LStrip, clBlue)[1], "XXXXXX..XXXXXX..XXXXXX..XXXXXX..XXXXXX");
  EXPECT_EQ(essai::Masque(LStrip, clBlue)[0], ".XXXXX...XXXXX...XXXXX...XXXXX...XXXXX");
  // A step draws the strip transparently on the background.
  g.SetCouleurFond(clYellow);
  g.Demarrer();
  g.PasAnimation();
  TBitmap b;
  g.PeindreDans(b);
  const std::string LBleu = essai::Masque(b, clBlue)[3];
  // The first run starts at 2 - 2 x 3 (-4): the strip's x is the bitmap's + 1.
  EXPECT_EQ(LBleu.substr(0, 12), "..XXX..XXXXX");
  EXPECT_EQ(essai::CouleurPixel(b, 7, 2), clYellow);  // the second copy's transparent corner
  EXPECT_EQ(essai::CouleurPixel(b, 8, 2), clBlue);
  g.SetPicture(nullptr);
  EXPECT_EQ(g.Strip(), nullptr);
}

}  // namespace
}  // namespace tessaron
