// Pictures on the clipboard and screen captures, on the offscreen platform
// (its screen can be read only inside shown windows).
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QScreen>
#include <QWidget>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvClipboard.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"

namespace tessaron {
namespace {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    QGuiApplication::clipboard()->setText(QStringLiteral("texte avant"));
  }
  static QClipboard& PressePapiers() { return *QGuiApplication::clipboard(); }
  // Shows AFenetre at AZone filled with ACouleur, painted now.
  static void MontrerEnCouleur(QWidget& AFenetre, const QRect& AZone, TColor ACouleur) {
    AFenetre.setGeometry(AZone);
    QPalette LPalette = AFenetre.palette();
    LPalette.setColor(QPalette::Window, VersQColor(ACouleur));
    AFenetre.setPalette(LPalette);
    AFenetre.setAutoFillBackground(true);
    AFenetre.show();
    AFenetre.repaint();
    QCoreApplication::processEvents();
  }
};

TEST_F(ClipboardTest, RienACopierRendFauxEtLaissePressePapiers) {
  EXPECT_FALSE(TCvClipboard::CopyGraphicToClipboard(nullptr));
  EXPECT_EQ(PressePapiers().text(), QStringLiteral("texte avant"));
  EXPECT_FALSE(PressePapiers().mimeData()->hasImage());
}

TEST_F(ClipboardTest, DuTexteNeDonneAucuneImage) {
  EXPECT_EQ(TCvClipboard::CreateGraphicFromClipboard(TBitmap::ClasseStatique()), nullptr);
  EXPECT_EQ(TCvClipboard::CreateGraphicFromClipboard(TCvPngImage::ClasseStatique()), nullptr);
}

TEST_F(ClipboardTest, UneImageFaitLAllerRetourDansChaqueClasse) {
  TBitmap LSource(3, 2);
  LSource.Pixels()[0] = 0xFFFF0000u;  // red
  LSource.Pixels()[5] = 0xFF0000FFu;  // blue
  ASSERT_TRUE(TCvClipboard::CopyGraphicToClipboard(&LSource));
  for (const TClasseGraphique* LClasse :
       {&TBitmap::ClasseStatique(), &TCvPngImage::ClasseStatique()}) {
    const std::unique_ptr<TGraphic> LLue = TCvClipboard::CreateGraphicFromClipboard(*LClasse);
    ASSERT_NE(LLue, nullptr);
    EXPECT_EQ(&LLue->Classe(), LClasse);
    const QImage LPixels = LLue->ImagePourDessin().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(LPixels.size(), QSize(3, 2));
    EXPECT_EQ(LPixels.pixel(0, 0) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(LPixels.pixel(2, 1) & 0xFFFFFFu, 0x0000FFu);
    EXPECT_EQ(LPixels.pixel(1, 0) & 0xFFFFFFu, 0xFFFFFFu);
  }
}

TEST_F(ClipboardTest, LaCaptureDUneFenetreEnDonneLesPixels) {
  QWidget LFenetre;
  MontrerEnCouleur(LFenetre, QRect(40, 30, 60, 50), 0x00336699);
  ASSERT_TRUE(TCvClipboard::CaptureEcranForm(&LFenetre));
  const QImage LCapture = PressePapiers().image();
  EXPECT_EQ(LCapture.size(), LFenetre.frameGeometry().size());
  EXPECT_EQ(QColor(LCapture.pixel(30, 25)), VersQColor(0x00336699));
}

TEST_F(ClipboardTest, PasUneFenetreRendFaux) {
  QWidget LFenetre;
  QWidget* LEnfant = new QWidget(&LFenetre);
  EXPECT_FALSE(TCvClipboard::CaptureEcranForm(nullptr));
  EXPECT_FALSE(TCvClipboard::CaptureEcranForm(LEnfant));
  EXPECT_EQ(PressePapiers().text(), QStringLiteral("texte avant"));
}

TEST_F(ClipboardTest, UnRectangleVidePrendToutLeBureau) {
  QRect LBureau;
  for (QScreen* LEcran : QGuiApplication::screens()) LBureau |= LEcran->geometry();
  for (const TRect& LVide : {TRect{}, TRect{10, 10, 10, 200}, TRect{10, 10, 200, 10}}) {
    PressePapiers().setText(QStringLiteral("texte avant"));
    // The desktop, or nothing where it cannot be read.
    if (TCvClipboard::CaptureEcran(LVide))
      EXPECT_EQ(PressePapiers().image().size(), LBureau.size());
    else
      EXPECT_EQ(PressePapiers().text(), QStringLiteral("texte avant"));
  }
  // A window over the whole desktop: its pixels everywhere.
  QWidget LFond(nullptr, Qt::FramelessWindowHint);
  MontrerEnCouleur(LFond, LBureau, 0x0000C000);
  ASSERT_TRUE(TCvClipboard::CaptureEcran(TRect{}));
  const QImage LCapture = PressePapiers().image();
  EXPECT_EQ(LCapture.size(), LBureau.size());
  EXPECT_EQ(QColor(LCapture.pixel(LBureau.width() - 1, LBureau.height() - 1)),
            VersQColor(0x0000C000));
}

}  // namespace
}  // namespace tessaron
