/*
 * Checks that colours and texts go to the toolkit's types and come back equal, save for a colour's
 * top byte, which the return trip clears.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QString>

#include "console/controls/dessin/ConversionQt.h"

namespace tessaron {
namespace {

TEST(ConversionQt, CouleursDansLesDeuxSens) {
  struct Cas {
    TColor Couleur;
    int R, G, B;
  };
  // TColor keeps red in its low byte, so 0x00123456 gives red 0x56, green 0x34 and blue 0x12.
  const Cas LCas[] = {
      {0x000000FF, 255, 0, 0},
      {0x00FF0000, 0, 0, 255},
      {0x00123456, 0x56, 0x34, 0x12},
      // The top byte (a system colour's mark) takes no part.
      {static_cast<TColor>(0xFF00FF00u), 0, 255, 0},
  };
  for (const Cas& c : LCas) {
    const QColor q = VersQColor(c.Couleur);
    EXPECT_EQ(q.red(), c.R);
    EXPECT_EQ(q.green(), c.G);
    EXPECT_EQ(q.blue(), c.B);
    EXPECT_EQ(q.alpha(), 255);
    // 0xFF00FF00 comes back as 0x0000FF00.
    EXPECT_EQ(DepuisQColor(q), c.Couleur & 0x00FFFFFF);
  }
}

TEST(ConversionQt, TextesHorsDuPlanDeBase) {
  const UString LTexte = u"Élève \U0001F600 <b>";
  const QString q = VersQString(LTexte);
  EXPECT_EQ(q.size(), 12);  // the emoji takes two units
  EXPECT_EQ(DepuisQString(q), LTexte);
  EXPECT_TRUE(DepuisQString(QString()).empty());
}

}  // namespace
}  // namespace tessaron
