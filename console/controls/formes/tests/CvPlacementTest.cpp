// Placement of real widgets on the offscreen screen: nothing saved, nothing
// restored, the rule applied with the screen's and the main form's sizes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvPlacement.h"

namespace tessaron {
namespace {

class PlacementForme : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    Ecran = QGuiApplication::primaryScreen()->geometry();
    Forme.setGeometry(7, 9, 201, 101);
  }
  void TearDown() override { DefinirFormePrincipale(nullptr); }
  QRect Ecran;
  QWidget Forme;
};

TEST_F(PlacementForme, SansFormePrincipaleLaRegle6CentreSurLEcran) {
  ASSERT_EQ(FormePrincipale(), nullptr);
  SauverPlacement(&Forme, {u"Fiches", u"Essai"}, u"");
  EXPECT_FALSE(RestaurerPlacement(&Forme, 6, {u"Fiches", u"Essai"}, u""));
  EXPECT_EQ(Forme.pos(), QPoint((Ecran.width() - 201) / 2, (Ecran.height() - 101) / 2));
  EXPECT_EQ(Forme.size(), QSize(201, 101));
}

TEST_F(PlacementForme, CentreeSurLaFormePrincipaleOuSonProprietaire) {
  QWidget principale;
  principale.setGeometry(100, 50, 401, 301);
  DefinirFormePrincipale(&principale);
  EXPECT_FALSE(RestaurerPlacement(&Forme, 6, {}, u""));
  EXPECT_EQ(Forme.pos(), QPoint(100 + 100, 50 + 100));

  QWidget proprietaire;
  proprietaire.setGeometry(300, 200, 221, 121);
  QWidget fille(&proprietaire, Qt::Window);
  fille.resize(21, 21);
  RestaurerPlacement(&fille, 7, {}, u"");
  EXPECT_EQ(fille.pos(), QPoint(400, 250));
  RestaurerPlacement(&Forme, 7, {}, u"");  // no owner: the main form
  EXPECT_EQ(Forme.pos(), QPoint(200, 150));
}

TEST_F(PlacementForme, PlusGrandeQueLEcranJamaisNegative) {
  Forme.resize(Ecran.width() + 300, Ecran.height() + 301);
  RestaurerPlacement(&Forme, 4, {}, u"");
  EXPECT_EQ(Forme.pos(), QPoint(0, 0));
  Forme.move(33, 44);
  RestaurerPlacement(&Forme, 0, {}, u"");
  EXPECT_EQ(Forme.pos(), QPoint(33, 44));
}

TEST_F(PlacementForme, LaFormePrincipaleDetruiteEstOubliee) {
  {
    QWidget principale;
    DefinirFormePrincipale(&principale);
    EXPECT_EQ(FormePrincipale(), &principale);
  }
  EXPECT_EQ(FormePrincipale(), nullptr);
  RestaurerPlacement(&Forme, 6, {}, u"");
  EXPECT_EQ(Forme.pos(), QPoint((Ecran.width() - 201) / 2, (Ecran.height() - 101) / 2));
}

}  // namespace
}  // namespace tessaron
