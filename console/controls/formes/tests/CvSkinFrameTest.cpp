// Frames: their size without a builder, the skinned frame's creation steps
// and events, when it takes its skin, and re-parenting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvSkinFrame.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"

namespace tessaron {
namespace {

// A frame class as a stored form made it: a name, a size, a child, and its
// events handled; each step logged.
class TFrameEssai : public TCvSkinFrame {
 public:
  explicit TFrameEssai(QWidget* AOwner = nullptr, TCvbsSkinData* ASkinData = nullptr)
      : TCvSkinFrame(AOwner, ASkinData) {}
  std::vector<std::string> FJournal;
  QPointer<QWidget> FEnfant;
  TCvbsSkinData* FEmetteur = nullptr;
  bool FEnfantAuDestroy = false;

 protected:
  bool InitialiserDepuisRessource() override {
    setObjectName("FrameEssai");
    resize(100, 50);
    FEnfant = new QWidget(this);
    OnCreate = [this] { FJournal.push_back("OnCreate"); };
    OnLoaded = [this] { FJournal.push_back("OnLoaded"); };
    OnPostInitSkinData = [this](TCvbsSkinData* ASender) {
      FEmetteur = ASender;
      FJournal.push_back("OnPostInitSkinData");
    };
    OnDestroy = [this] { FEnfantAuDestroy = !FEnfant.isNull(); };
    return true;
  }
  void InitialiserFrame() override { FJournal.push_back("InitialiserFrame"); }
};

class Frame : public ::testing::Test {
 protected:
  Frame() {
    FSkin.SetSkinJeuxCouleurs(JeuCouleursOlive());
    FParent.SetCvSkinData(&FSkin);
  }
  QApplication& FApplication = essai::ApplicationQt();
  TCvbsSkinData FSkin;
  essai::TControleEssai FParent;
};

TEST_F(Frame, SansConstructeurUneFrameFait320Sur240) {
  std::unique_ptr<TCvFrame> LFrame(CreerComposant<TCvFrame>());
  EXPECT_EQ(LFrame->size(), QSize(320, 240));
  std::unique_ptr<TFrameEssai> LConstruite(CreerComposant<TFrameEssai>());
  EXPECT_EQ(LConstruite->size(), QSize(100, 50));
  EXPECT_EQ(LConstruite->FEnfant->parentWidget(), LConstruite.get());
}

TEST_F(Frame, DeuxFramesDuMemeProprietaireOntUnNomVideEtPartentAvecLui) {
  auto* LProprietaire = new QWidget;
  QPointer<TFrameEssai> LA = CreerComposant<TFrameEssai>(LProprietaire);
  QPointer<TFrameEssai> LB = CreerComposant<TFrameEssai>(LProprietaire);
  EXPECT_TRUE(LA->objectName().isEmpty());
  EXPECT_TRUE(LB->objectName().isEmpty());
  EXPECT_EQ(LA->FJournal, (std::vector<std::string>{"OnLoaded", "InitialiserFrame", "OnCreate"}));
  LB->SetParent(LProprietaire);
  delete LProprietaire;  // frees the parentless one and its child, and the placed one
  EXPECT_TRUE(LA.isNull());
  EXPECT_TRUE(LB.isNull());
}

TEST_F(Frame, LeSkinDonneACreationPasseAvantInitialiserFrameEtOnCreate) {
  std::unique_ptr<TFrameEssai> LFrame(CreerComposant<TFrameEssai>(nullptr, &FSkin));
  EXPECT_EQ(LFrame->FJournal, (std::vector<std::string>{"OnLoaded", "OnPostInitSkinData",
                                                        "InitialiserFrame", "OnCreate"}));
  EXPECT_EQ(LFrame->FEmetteur, &FSkin);
  EXPECT_EQ(LFrame->Color(), JeuCouleursOlive().CouleurLight);
}

TEST_F(Frame, UnParentDonneEnChargementNAppliquePasLeSkinApresUneFois) {
  std::unique_ptr<TFrameEssai> LFrame(CreerComposant<TFrameEssai>());
  LFrame->FJournal.clear();
  LFrame->BeginLoading();
  LFrame->SetParent(&FParent);
  EXPECT_FALSE(LFrame->IsInitialized());
  LFrame->Loaded();
  LFrame->FJournal.clear();
  LFrame->SetParent(nullptr);
  LFrame->SetParent(&FParent);
  EXPECT_EQ(LFrame->GetCvSkinData(), &FSkin);
  LFrame->SetParent(nullptr);
  LFrame->SetParent(&FParent);  // initialised already: not again
  EXPECT_EQ(LFrame->FJournal, (std::vector<std::string>{"OnPostInitSkinData"}));
  EXPECT_EQ(LFrame->FEmetteur, &FSkin);
  LFrame->SetParent(nullptr);
}

TEST_F(Frame, UnSkinNulNeDeclenchePasOnPostInitSkinDataEtGardeLaCouleur) {
  std::unique_ptr<TFrameEssai> LFrame(CreerComposant<TFrameEssai>(nullptr, &FSkin));
  LFrame->FJournal.clear();
  LFrame->SetColor(clRed);
  LFrame->SetCvSkinData(nullptr);
  EXPECT_TRUE(LFrame->FJournal.empty());
  EXPECT_EQ(LFrame->Color(), clRed);
  // Applied again: the colour is reset and the event fires once more.
  LFrame->SetCvSkinData(&FSkin);
  EXPECT_EQ(LFrame->Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(LFrame->FJournal, (std::vector<std::string>{"OnPostInitSkinData"}));
}

TEST_F(Frame, OnDestroyVoitEncoreLesEnfants) {
  auto* LFrame = CreerComposant<TFrameEssai>();
  bool LVu = false;
  LFrame->OnDestroy = [&] { LVu = !LFrame->FEnfant.isNull(); };
  delete LFrame;
  EXPECT_TRUE(LVu);
}

TEST_F(Frame, ChangerDeParentGardeLaFrameVisibleOuCachee) {
  QWidget LPremier, LSecond;
  LPremier.show();
  LSecond.show();
  std::unique_ptr<TCvFrame> LFrame(CreerComposant<TCvFrame>());
  LFrame->SetParent(&LPremier);
  EXPECT_TRUE(LFrame->isVisible());
  LFrame->SetParent(&LSecond);
  EXPECT_TRUE(LFrame->isVisible());
  LFrame->hide();
  LFrame->SetParent(&LPremier);
  EXPECT_FALSE(LFrame->isVisible());
  LFrame->SetParent(nullptr);
}

}  // namespace
}  // namespace tessaron
