// The flat image button: its size from the strip, the picture of each state,
// the radio behaviour of groups, PNG strips keeping their alpha and the
// caption written on the state's picture.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <vector>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/dessin/tests/DessinEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"

namespace tessaron {
namespace {

// Picture n of the strip is filled with KCouleursEtatsPlats[n].
constexpr TColor KCouleursEtatsPlats[6] = {0x000010, 0x002000, 0x300000,
                                           0x004040, 0x500050, 0x606000};

void PeindreBandePlate(TBitmap& LBande, int32_t ALargeur, int32_t AHauteur) {
  LBande.SetSize(ALargeur * 6, AHauteur);
  for (int32_t n = 0; n < 6; ++n) {
    LBande.Canvas().Brush() = {KCouleursEtatsPlats[n], bsSolid};
    LBande.Canvas().FillRect(Bounds(n * ALargeur, 0, ALargeur, AHauteur));
  }
}

// The state picture's colour at (x, y) read back as a state number (-1:
// none of them).
int32_t EtatBoutonPlat(const TCvFlatBoutonImage& ABouton, int32_t x = 1, int32_t y = 1) {
  TBitmap LLu;
  LLu.Assign(*ABouton.GraphicEtat());
  const TColor c = essai::CouleurPixel(LLu, x, y);
  for (int32_t n = 0; n < 6; ++n)
    if (KCouleursEtatsPlats[n] == c) return n;
  return -1;
}

void EntrerBoutonPlat(QWidget& AWidget) {
  QEnterEvent LEntree(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&AWidget, &LEntree);
}

TEST(FlatBoutonImage, LaTailleSuitLaBande) {
  essai::ApplicationQt();
  TCvFlatBoutonImage LNeuf;
  EXPECT_EQ(LNeuf.width(), 20);
  EXPECT_EQ(LNeuf.height(), 20);
  EXPECT_EQ(LNeuf.TransparentColor(), 0xFF00FFu);
  EXPECT_TRUE(LNeuf.Transparent());
  struct Cas {
    int32_t LargeurBande, HauteurBande, Largeur;
  };
  for (const Cas& LCas : {Cas{120, 20, 20}, Cas{5, 7, 1}, Cas{13, 9, 2}}) {
    TCvFlatBoutonImage LBouton;
    TBitmap LBande(LCas.LargeurBande, LCas.HauteurBande);
    LBouton.AffecterImage(&LBande);
    EXPECT_EQ(LBouton.width(), LCas.Largeur) << LCas.LargeurBande;
    EXPECT_EQ(LBouton.height(), LCas.HauteurBande) << LCas.LargeurBande;
  }
  // A missing picture: the blank 2 x 2 graphic, a button 1 pixel wide.
  TCvFlatBoutonImage LManquant;
  LManquant.AffecterImageBitmap(u"PasUneImageDuTout");
  EXPECT_EQ(LManquant.width(), 1);
  EXPECT_EQ(LManquant.height(), 2);
  // Nil frees the pictures.
  LManquant.AffecterImage(nullptr);
  EXPECT_EQ(LManquant.GraphicComplet(), nullptr);
  EXPECT_EQ(LManquant.GraphicEtat(), nullptr);
}

// Two buttons on one parent with a strip of six coloured pictures.
class BoutonsPlats : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    TBitmap LBande;
    PeindreBandePlate(LBande, 10, 10);
    for (TCvFlatBoutonImage* b : {A, B}) b->AffecterImage(&LBande);
    B->move(20, 0);
    A->OnClick = [this](QObject*) { ++ClicsA; };
  }
  bool FApplication = (essai::ApplicationQt(), true);
  QWidget Parent;
  TCvFlatBoutonImage* A = new TCvFlatBoutonImage(&Parent);
  TCvFlatBoutonImage* B = new TCvFlatBoutonImage(&Parent);
  int ClicsA = 0;
};

TEST_F(BoutonsPlats, SansGroupeLeBoutonNeResteJamaisEnfonce) {
  QTest::mouseClick(A, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ClicsA, 1);
  EXPECT_FALSE(A->EstEnfonce());
  A->SetEnfonce(true);
  EXPECT_FALSE(A->EstEnfonce());
  EXPECT_EQ(EtatBoutonPlat(*A), 0);
}

TEST_F(BoutonsPlats, UnGroupeSeComporteCommeDesBoutonsRadio) {
  A->SetGroupIndex(1);
  B->SetGroupIndex(1);
  QTest::mouseClick(A, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(A->EstEnfonce());
  EXPECT_EQ(EtatBoutonPlat(*A), 3);
  // Clicking the down button keeps it down (no AllowAllUp).
  QTest::mouseClick(A, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ClicsA, 2);
  EXPECT_TRUE(A->EstEnfonce());
  // Another one of the group puts it up.
  B->Click();
  EXPECT_TRUE(B->EstEnfonce());
  EXPECT_FALSE(A->EstEnfonce());
  EXPECT_EQ(EtatBoutonPlat(*A), 0);
  // AllowAllUp reaches the group; the down button then goes up.
  B->SetAllowAllUp(true);
  EXPECT_TRUE(A->AllowAllUp());
  B->Click();
  EXPECT_FALSE(B->EstEnfonce());
  // SetEnfonce of a grouped button tells the group too.
  A->SetEnfonce(true);
  B->SetEnfonce(true);
  EXPECT_FALSE(A->EstEnfonce());
  // A button of another group is left alone.
  A->SetGroupIndex(2);
  A->SetEnfonce(true);
  EXPECT_TRUE(B->EstEnfonce());
}

TEST_F(BoutonsPlats, ChaqueEtatMontreSonImage) {
  QTest::mousePress(A, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(EtatBoutonPlat(*A), 2);
  QTest::mouseRelease(A, Qt::LeftButton, {}, QPoint(5, 5));
  // The hot picture comes back only with a new entry.
  EXPECT_EQ(EtatBoutonPlat(*A), 0);
  EntrerBoutonPlat(*A);
  EXPECT_EQ(EtatBoutonPlat(*A), 4);
  A->SetGroupIndex(1);
  A->SetEnfonce(true);
  EXPECT_EQ(EtatBoutonPlat(*A), 5);
  A->SetEnfonce(false);

  A->setEnabled(false);
  EXPECT_EQ(EtatBoutonPlat(*A), 1);
  const int LClicsAvant = ClicsA;
  QTest::mouseClick(A, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(ClicsA, LClicsAvant);
  EXPECT_EQ(EtatBoutonPlat(*A), 1);
  A->setEnabled(true);
  EXPECT_EQ(EtatBoutonPlat(*A), 4);  // the mouse is still over it
  QEvent LSortie(QEvent::Leave);
  QApplication::sendEvent(A, &LSortie);
  EXPECT_EQ(EtatBoutonPlat(*A), 0);
}

TEST_F(BoutonsPlats, UneReleveeHorsDuBoutonNeCliquePas) {
  QTest::mousePress(A, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(A, Qt::LeftButton, {}, QPoint(15, 5));
  EXPECT_EQ(ClicsA, 0);
  EXPECT_EQ(EtatBoutonPlat(*A), 0);
}

TEST(FlatBoutonImage, UneBandePngGardeSaTransparenceParEtat) {
  essai::ApplicationQt();
  QImage LImage(60, 10, QImage::Format_ARGB32);
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 10; ++y) LImage.setPixel(x, y, qRgba(200, 100, 50, 40 * (x / 10) + 10));
  const std::string LOctets = essai::FichierQt(LImage, "PNG");
  TCvPngImage LBande;
  LBande.LireOctets(reinterpret_cast<const uint8_t*>(LOctets.data()), LOctets.size());
  TCvFlatBoutonImage LBouton;
  LBouton.AffecterImage(&LBande);
  ASSERT_NE(dynamic_cast<const TCvPngImage*>(LBouton.GraphicEtat()), nullptr);
  EXPECT_EQ(qAlpha(LBouton.GraphicEtat()->ImagePourDessin().pixel(3, 3)), 10);
  LBouton.setEnabled(false);
  EXPECT_EQ(qAlpha(LBouton.GraphicEtat()->ImagePourDessin().pixel(3, 3)), 50);
  EXPECT_EQ(qRed(LBouton.GraphicEtat()->ImagePourDessin().pixel(3, 3)), 200);
  // The caption is written on the PNG state picture: opaque ink appears.
  TFont LPolice;
  LPolice.SetSize(14);
  LPolice.Color = 0xFFFFFF;
  LBouton.SetFont(LPolice);
  LBouton.SetCaption(u"I");
  const QImage LAvecTexte = LBouton.GraphicEtat()->ImagePourDessin();
  int LEncre = 0;
  for (int x = 0; x < LAvecTexte.width(); ++x)
    for (int y = 0; y < LAvecTexte.height(); ++y) LEncre += qAlpha(LAvecTexte.pixel(x, y)) > 200;
  EXPECT_GT(LEncre, 0);
}

TEST(FlatBoutonImage, LesBandesDeTailleDeFenetreSontDesPngTransparents) {
  essai::ApplicationQt();
  for (const char16_t* LNom : {u"FenetreTailleMaximiser", u"FenetreTaillePersonnalisee"}) {
    TCvFlatBoutonImage LBouton;
    LBouton.AffecterImagePng(LNom);
    EXPECT_EQ(LBouton.width(), 18);
    EXPECT_EQ(LBouton.height(), 18);
    const QImage LEtat = LBouton.GraphicEtat()->ImagePourDessin();
    EXPECT_EQ(qAlpha(LEtat.pixel(0, 0)), 0);
    // The glyph's frame runs along row 14 or 15 in both pictures.
    int LOpaques = 0;
    for (int x = 0; x < 18; ++x)
      LOpaques += qAlpha(LEtat.pixel(x, 14)) == 255 || qAlpha(LEtat.pixel(x, 15)) == 255;
    EXPECT_GT(LOpaques, 5);
  }
}

TEST(FlatBoutonImage, LaLegendeEstEcriteSurLImageDeLEtat) {
  essai::ApplicationQt();
  TBitmap LBande;
  PeindreBandePlate(LBande, 40, 20);
  TCvFlatBoutonImage LBouton;
  LBouton.AffecterImage(&LBande);
  TFont LPolice;
  LPolice.Color = 0xFFFFFF;
  LBouton.SetFont(LPolice);
  LBouton.SetCaption(u"Ok");
  TBitmap LLu;
  LLu.Assign(*LBouton.GraphicEtat());
  const auto [LPremiere, LDerniere] = essai::ColonnesEncrees(LLu, KCouleursEtatsPlats[0]);
  // Centred: as much room on each side, give or take a pixel.
  ASSERT_GE(LPremiere, 0);
  EXPECT_NEAR(LPremiere, 39 - LDerniere, 2);
  // In a caption rectangle of the right half only.
  LBouton.SetRectLegende(Bounds(20, 0, 20, 20));
  LBouton.setEnabled(false);
  LLu.Assign(*LBouton.GraphicEtat());
  EXPECT_GE(essai::ColonnesEncrees(LLu, KCouleursEtatsPlats[1]).first, 20);
}

}  // namespace
}  // namespace tessaron
