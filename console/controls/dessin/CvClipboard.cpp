/*
 * Moves pictures between the toolkit's clipboard and the console's graphics, with QImage as the
 * form exchanged on both sides. A window capture becomes a rectangle capture, which assembles the
 * pixels screen by screen, turns them into a TBitmap and hands that to the ordinary graphic copy.
 * The clipboard is written in one place, once a picture is ready, so a step that gives up earlier
 * leaves it as it was.
 */
#include "console/controls/dessin/CvClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {

// The image as a 32-bit bitmap (its alpha in the fourth byte).
std::unique_ptr<TBitmap> BitmapDepuisQImage(const QImage& AImage) {
  // Format_ARGB32 makes each pixel one uint32_t, which the row cast below relies on, whatever
  // format the image came in.
  const QImage LImage = AImage.convertToFormat(QImage::Format_ARGB32);
  TImage32 LPixels(LImage.width(), LImage.height());
  for (int32_t y = 0; y < LImage.height(); ++y) {
    const auto* LLigne = reinterpret_cast<const uint32_t*>(LImage.constScanLine(y));
    std::copy(LLigne, LLigne + LImage.width(), &LPixels.Pixel(0, y));
  }
  return std::make_unique<TBitmap>(LPixels);
}

QRect RectangleVersQRect(const TRect& ARect) {
  return QRect(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
}

}  // namespace

std::unique_ptr<TGraphic> TCvClipboard::CreateGraphicFromClipboard(
    const TClasseGraphique& AClassGraphic) {
  const QImage LImage = QGuiApplication::clipboard()->image();
  if (LImage.isNull()) return nullptr;
  std::unique_ptr<TBitmap> LBitmap = BitmapDepuisQImage(LImage);
  // Classes are compared by address: a request for TBitmap gets the decoded bitmap itself, without
  // the Assign copy.
  if (&AClassGraphic == &TBitmap::ClasseStatique()) return LBitmap;
  std::unique_ptr<TGraphic> r = AClassGraphic.Creer();
  r->Assign(*LBitmap);
  return r;
}

bool TCvClipboard::CopyGraphicToClipboard(const TGraphic* AGraphic) {
  if (!AGraphic) return false;
  try {
    const QImage LImage = AGraphic->ImagePourDessin();
    if (LImage.isNull()) return false;
    QGuiApplication::clipboard()->setImage(LImage);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TCvClipboard::CaptureEcran(const TRect& ARect) {
  QRect LZone = RectangleVersQRect(ARect);
  const QList<QScreen*> LEcrans = QGuiApplication::screens();
  if (LZone.width() <= 0 || LZone.height() <= 0) {
    LZone = QRect();
    for (QScreen* LEcran : LEcrans) LZone |= LEcran->geometry();
  }
  if (LZone.isEmpty()) return false;
  QImage LCapture(LZone.size(), QImage::Format_RGB32);
  LCapture.fill(Qt::black);
  bool LLu = false;
  {
    QPainter LPeintre(&LCapture);
    for (QScreen* LEcran : LEcrans) {
      // With two 1920 by 1080 screens side by side, a zone of 200 by 100 at (1900, 0) takes 20
      // columns from x 1900 of the first, then 180 from the second's own x 0, drawn at x 20.
      const QRect LPart = LZone & LEcran->geometry();
      if (LPart.isEmpty()) continue;
      const QRect LLocale = LPart.translated(-LEcran->geometry().topLeft());
      const QPixmap LPixels =
          LEcran->grabWindow(0, LLocale.x(), LLocale.y(), LLocale.width(), LLocale.height());
      if (LPixels.isNull()) continue;
      LPeintre.drawPixmap(LPart.topLeft() - LZone.topLeft(), LPixels);
      LLu = true;
    }
  }
  // One screen read is enough; parts that none supplied stay black.
  if (!LLu) return false;
  const std::unique_ptr<TBitmap> LBitmap = BitmapDepuisQImage(LCapture);
  return CopyGraphicToClipboard(LBitmap.get());
}

bool TCvClipboard::CaptureEcranForm(QWidget* AForm) {
  if (!AForm || !AForm->isWindow()) return false;
  const QRect LCadre = AForm->frameGeometry();
  return CaptureEcran(Bounds(LCadre.x(), LCadre.y(), LCadre.width(), LCadre.height()));
}

}  // namespace tessaron
