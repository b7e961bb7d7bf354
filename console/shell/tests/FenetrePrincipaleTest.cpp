// The console's main window on the offscreen platform, over a model with no
// recorded server: its page, its commands held back, and its link to the
// model cut when it goes. The road against a real server is
// FenetreServeurXvfb.cpp's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/shell/FenetrePrincipale.h"
#include "console/shell/ServeursConsole.h"
#include "service/application/InformationApplicationTessaron.h"

namespace tessaron {
namespace {

class FenetrePrincipaleVide : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    FServeurs = std::make_unique<TServeursConsole>(
        Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron()));
    FServeurs->Rafraichir();
  }
  std::unique_ptr<TServeursConsole> FServeurs;
};

TEST_F(FenetrePrincipaleVide, SansServeurLesCommandesSontRetenues) {
  ASSERT_TRUE(FServeurs->Serveurs().empty()) << "the test's data root lists no server";
  TFenetrePrincipale f(*FServeurs);
  f.Fenetre()->show();
  QApplication::processEvents();
  auto* LListe = f.Fenetre()->findChild<TCvSkinListe*>("ListeServeurs");
  ASSERT_NE(LListe, nullptr);
  EXPECT_EQ(LListe->RowCount(), LListe->FixedRows());
  EXPECT_EQ(f.PageCourante(), f.Fenetre()->findChild<QWidget*>("PageServeurs"));
  EXPECT_EQ(f.ServeurSelectionne(), u"");
  EXPECT_FALSE(f.SelectionnerServeur(u"Inconnu"));
  EXPECT_FALSE(f.AfficherPage(u"Inconnu"));
  EXPECT_EQ(f.PageServeur(u"Inconnu"), nullptr);
  for (const char* b :
       {"BtnDemarrer", "BtnArreter", "BtnConnecter", "BtnInstaller", "BtnDesinstaller"}) {
    auto* LBouton = f.Fenetre()->findChild<TCvbsSkinButton*>(b);
    ASSERT_NE(LBouton, nullptr) << b;
    EXPECT_FALSE(LBouton->isEnabled()) << b;
    // A click without a selected server asks nothing and calls nothing.
    LBouton->DoClick();
  }
  auto* LActualiser = f.Fenetre()->findChild<TCvbsSkinButton*>("BtnActualiser");
  ASSERT_NE(LActualiser, nullptr);
  EXPECT_TRUE(LActualiser->isEnabled());
}

// The window takes the model's change event and gives it back when it goes:
// a later change must not reach the freed window.
TEST_F(FenetrePrincipaleVide, LaFenetreLibereeNeSuitPlusLeModele) {
  {
    TFenetrePrincipale f(*FServeurs);
    EXPECT_TRUE(FServeurs->SurChangement);
  }
  EXPECT_FALSE(FServeurs->SurChangement);
  FServeurs->Rafraichir();  // under the sanitizers: no use of the freed window
}

}  // namespace
}  // namespace tessaron
