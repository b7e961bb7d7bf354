// The platform the widget tests run on: offscreen, with the fonts the
// console asks for by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"

namespace tessaron {
namespace {

TEST(ApplicationQt, ArialEstServiParUnePoliceMetriquementEgale) {
  essai::ApplicationQt();
  const QFontInfo LInfo(QFont(QStringLiteral("Arial"), 8));
  EXPECT_EQ(LInfo.family(), QStringLiteral("Liberation Sans"));
}

TEST(ApplicationQt, UnTextePeintMarqueLImage) {
  essai::ApplicationQt();
  QImage LImage(60, 20, QImage::Format_RGB32);
  LImage.fill(Qt::white);
  {
    QPainter p(&LImage);
    p.setFont(QFont(QStringLiteral("Arial"), 8));
    p.setPen(Qt::black);
    p.drawText(LImage.rect(), Qt::AlignCenter, QStringLiteral("Texte"));
  }
  int LSombres = 0;
  for (int y = 0; y < LImage.height(); ++y)
    for (int x = 0; x < LImage.width(); ++x) LSombres += qGray(LImage.pixel(x, y)) < 128;
  EXPECT_GT(LSombres, 10);
}

}  // namespace
}  // namespace tessaron
