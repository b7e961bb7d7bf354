// Skinned titles and the skinned rounded form: colours, fonts and button
// pictures from the console's skin, the two looks of the form title and of
// the dialog title; a grab of a skinned form with four title buttons is
// written as a PNG beside the test program (artefacts/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/formes/CvSkinFormArrondie.h"
#include "console/controls/formes/CvSkinPanelTitre.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/SkinEssai.h"
#include "essais/CheminsEssai.h"

namespace tessaron {
namespace {

// The console's skin in "Souris" with the title pictures.
class TitresSkinnes : public ::testing::Test {
 protected:
  void SetUp() override { Skin = essai::NouveauSkinSouris(); }
  std::unique_ptr<TCvbsSkinData> Skin;
};

TEST_F(TitresSkinnes, LeTitreDeFichePrendSesDeuxAspects) {
  QWidget LParent;
  auto* t = new TCvSkinPanelTitre(&LParent);
  t->setGeometry(0, 0, 300, 22);
  t->SetBoutonFermer(true);
  EXPECT_EQ(t->Bouton(btFermer)->GraphicComplet(), nullptr);  // no skin yet
  t->SetCvSkinData(Skin.get());
  const TJeuxCouleurs j = JeuCouleursSouris();
  EXPECT_EQ(t->Color(), j.CouleurFoncee);
  EXPECT_EQ(t->CouleurFinDegrade(), j.CouleurMoyen1);
  EXPECT_EQ(t->Font().Color, Skin->GetPolice(3).Color);
  ASSERT_NE(t->Bouton(btFermer)->GraphicComplet(), nullptr);
  EXPECT_EQ(t->Bouton(btFermer)->GraphicComplet()->Width(), 108);
  EXPECT_EQ(t->Bouton(btFermer)->width(), 18);
  t->SetTypeTitre(TT_Secondaire);
  EXPECT_EQ(t->Color(), j.CouleurMoyen1);
  EXPECT_EQ(t->CouleurDebutDegrade(), j.CouleurMoyen1);
  EXPECT_EQ(t->Font().Color, Skin->GetPolice(5).Color);
}

TEST_F(TitresSkinnes, LeTitreDeDialogueSuitSonActivation) {
  QWidget LParent;
  auto* t = new TCvSkinPanelTitreDlg(&LParent);
  EXPECT_FALSE(t->Degrade());
  t->SetCvSkinData(Skin.get());
  const TJeuxCouleurs j = JeuCouleursSouris();
  EXPECT_EQ(t->Color(), j.CouleurFoncee);
  t->SetActive(false);
  EXPECT_EQ(t->Color(), j.CouleurMoyen1);
  EXPECT_EQ(t->CouleurDebutDegrade(), j.CouleurMoyen1);
  EXPECT_EQ(t->CouleurFinDegrade(), j.CouleurMoyen1);
}

TEST_F(TitresSkinnes, UneFormeSkinneeAQuatreBoutonsSeDessine) {
  std::unique_ptr<TCvSkinFormArrondie> f(CreerComposant<TCvSkinFormArrondie>());
  f->SetCaption(u"Emploi du temps de la 4e B");
  f->SetAide(true);
  f->SetMaximiser(true);
  f->SetConfiguration(true);
  ASSERT_NE(f->TitreDlg(), nullptr);
  f->SetCvSkinData(Skin.get());
  const TJeuxCouleurs j = JeuCouleursSouris();
  EXPECT_EQ(f->Color(), j.CouleurLight);
  EXPECT_EQ(f->TitreDlg()->GetCvSkinData(), Skin.get());
  EXPECT_EQ(f->TitreDlg()->Color(), j.CouleurFoncee);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QCoreApplication::processEvents();
  const QImage LImage = f->grab().toImage();
  ASSERT_FALSE(LImage.isNull());
  // The title band in its dark tint, the client in the light one.
  const QColor LFoncee(int(j.CouleurFoncee & 0xFF), int((j.CouleurFoncee >> 8) & 0xFF),
                       int((j.CouleurFoncee >> 16) & 0xFF));
  EXPECT_EQ(LImage
                .pixelColor(f->BarreDeTitre()->x() + 2,
                            f->BarreDeTitre()->y() + f->BarreDeTitre()->height() / 2)
                .rgb(),
            LFoncee.rgb());
  const QString LDossier = QString::fromStdString(
      essai::CheminConstruction(TESSARON_DOSSIER_ESSAI).string() + "/artefacts");
  QDir().mkpath(LDossier);
  EXPECT_TRUE(LImage.save(LDossier + "/forme-arrondie-skinnee.png"));
}

// The dialog title follows the application's state as well as the window's:
// inactive when the application leaves, active again when it comes back
// with this form focused, inactive when another window has the focus.
TEST_F(TitresSkinnes, LeTitreSuitLEtatDeLApplication) {
  std::unique_ptr<TCvSkinFormArrondie> f(CreerComposant<TCvSkinFormArrondie>());
  f->SetCvSkinData(Skin.get());
  f->show();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  TCvSkinPanelTitreDlg* t = f->TitreDlg();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->Active());
  const TJeuxCouleurs j = JeuCouleursSouris();

  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
  EXPECT_FALSE(t->Active());
  EXPECT_EQ(t->Color(), j.CouleurMoyen1);
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_TRUE(t->Active());
  EXPECT_EQ(t->Color(), j.CouleurFoncee);

  QWidget LAutre;
  LAutre.show();
  LAutre.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&LAutre));
  EXPECT_FALSE(t->Active());  // the window's own deactivation
  Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_FALSE(t->Active());  // the application is back, another form has focus
}

}  // namespace
}  // namespace tessaron
