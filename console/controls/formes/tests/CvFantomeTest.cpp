// The ghost window: its defaults, its pointer flipping near the right edge of
// a screen, its colours by target, its mask following the outline, the widest
// of its lines.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFantome.h"

namespace tessaron {
namespace {

TEST(FenetreFantome, DefautsEtPlacementPresDuBordDroit) {
  essai::ApplicationQt();
  auto* f = new TFantome;
  EXPECT_EQ(f->size(), QSize(132, 23));
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(f->testAttribute(Qt::WA_ShowWithoutActivating));
  f->FormeArrondie = true;
  f->AvecPointe = true;
  f->SetCaption(u"Déposer ici");
  const QRect LEcran = QGuiApplication::primaryScreen()->geometry();
  const TPoint LPres{LEcran.right() - 20, LEcran.top() + 200};
  PositionnerFantome(*f, LPres, true);
  EXPECT_TRUE(f->PointeADroite);
  EXPECT_EQ(f->x() + f->width(), LPres.X);  // left of the point
  const TPoint LLoin{LEcran.left() + 50, LEcran.top() + 200};
  PositionnerFantome(*f, LLoin, true);
  EXPECT_FALSE(f->PointeADroite);
  EXPECT_EQ(f->x(), LLoin.X);

  PositionnerFantomeSelonCible(*f, LLoin, {5, 5}, 10, 10);
  EXPECT_EQ(f->Color(), 0x00FFFFu);
  EXPECT_EQ(f->Font().Color, 0u);
  PositionnerFantomeSelonCible(*f, LLoin, {15, 5}, 10, 10);
  EXPECT_EQ(f->Color(), 0x0000FFu);
  EXPECT_EQ(f->Font().Color, 0xFFFFFFu);
  LibererFantome(f);
  EXPECT_EQ(f, nullptr);
  LibererFantome(f);  // nothing to free
}

TEST(FenetreFantome, LeMasqueSuitLeContour) {
  essai::ApplicationQt();
  TFantome f;
  f.FormeArrondie = true;
  f.AvecPointe = true;
  f.PointeADroite = true;
  f.resize(100, 40);
  f.ConstruireRegion();
  const QRegion m = f.mask();
  EXPECT_TRUE(m.contains(QPoint(50, 20)));
  EXPECT_FALSE(m.contains(QPoint(0, 0)));   // a rounded corner
  EXPECT_TRUE(m.contains(QPoint(97, 37)));  // the pointer's tip
  EXPECT_FALSE(m.contains(QPoint(2, 38)));  // below the rounded body, left
  f.PointeADroite = false;
  f.ConstruireRegion();
  EXPECT_TRUE(f.mask().contains(QPoint(2, 37)));
  EXPECT_FALSE(f.mask().contains(QPoint(97, 38)));
}

TEST(FenetreFantome, LeCorpsArrondiEstCerneDeNoir) {
  essai::ApplicationQt();
  TFantome f;
  f.FormeArrondie = true;
  f.SetColor(0x00FFFF);
  f.SetCaption(u"Ici");
  f.resize(100, 40);
  const QImage LImage = f.grab().toImage();
  EXPECT_EQ(LImage.pixelColor(50, 0).rgb(), qRgb(0, 0, 0));
  EXPECT_EQ(LImage.pixelColor(0, 20).rgb(), qRgb(0, 0, 0));
  EXPECT_EQ(LImage.pixelColor(20, 20).rgb(), qRgb(255, 255, 0));
  EXPECT_FALSE(f.mask().contains(QPoint(0, 0)));
}

// A one-line rounded ghost is framed in its font colour (seen in the corner,
// outside the black outline) unless SansCadre.
TEST(FenetreFantome, UneLigneArrondieEncadreeDansLaCouleurDuTexte) {
  essai::ApplicationQt();
  for (const bool LSansCadre : {false, true}) {
    SCOPED_TRACE(LSansCadre);
    TFantome f;
    f.FormeArrondie = true;
    f.SansCadre = LSansCadre;
    f.SetColor(0x00FFFF);
    f.Font().Color = 0xFF0000;
    f.SetCaption(u"Ici");
    f.resize(100, 40);
    const QImage LImage = f.grab().toImage();
    const QRgb LAttendu = LSansCadre ? qRgb(255, 255, 0) : qRgb(0, 0, 255);
    for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(99, 38), QPoint(98, 39)})
      EXPECT_EQ(LImage.pixelColor(p).rgb(), LAttendu) << p.x() << "," << p.y();
    EXPECT_EQ(LImage.pixelColor(50, 0).rgb(), qRgb(0, 0, 0));
  }
}

TEST(FenetreFantome, LargeurDeLaPlusLongueLigne) {
  essai::ApplicationQt();
  TBitmap b(1, 1);
  TCanvas& c = b.Canvas();
  EXPECT_EQ(LargeurMaxLignes(&c, u"court\r\nune ligne plus longue\r\nmoyenne"),
            c.TextWidth(u"une ligne plus longue"));
  EXPECT_EQ(LargeurMaxLignes(nullptr, u"texte"), 0);
}

}  // namespace
}  // namespace tessaron
