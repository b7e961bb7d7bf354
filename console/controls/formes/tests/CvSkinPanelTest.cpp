// The skinned panel: its enabled state passed down only when asked, resize
// events outside loading, the skin taken at a parent change or the first
// paint, and the paint event drawing over the panel's fill.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvSkinPanel.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/SkinEssai.h"

namespace tessaron {
namespace {

// A child's own enabled flag, whatever its parents say.
bool PropreActivation(const QWidget* AControle) {
  return !AControle->testAttribute(Qt::WA_ForceDisabled);
}

TEST(SkinPanel, GestionActivation) {
  essai::ApplicationQt();
  for (const bool LGestion : {false, true}) {
    SCOPED_TRACE(LGestion ? "GestionActivation" : "without GestionActivation");
    TCvSkinPanel p;
    auto* LFils = new QWidget(&p);
    auto* LConteneur = new QWidget(&p);
    auto* LPetitFils = new QWidget(LConteneur);
    std::vector<QObject*> LActivations;
    p.SetSurActivation([&](QObject* s) { LActivations.push_back(s); });
    p.SetGestionActivation(LGestion);

    p.SetEnabled(false);
    EXPECT_FALSE(p.isEnabled());
    EXPECT_FALSE(LFils->isEnabled()) << "the toolkit greys the content anyway";
    for (QWidget* w : {LFils, LConteneur, LPetitFils}) EXPECT_EQ(PropreActivation(w), !LGestion);

    p.SetEnabled(true);
    for (QWidget* w : {LFils, LConteneur, LPetitFils}) {
      EXPECT_TRUE(PropreActivation(w));
      EXPECT_TRUE(w->isEnabled());
    }
    EXPECT_EQ(LActivations, LGestion ? std::vector<QObject*>{&p} : std::vector<QObject*>{});
  }
}

TEST(SkinPanel, InterfacesDuPanneau) {
  essai::ApplicationQt();
  TCvSkinPanel p;
  EXPECT_TRUE(SkinnableDe(&p));
  EXPECT_TRUE(TransmetteurDe(&p));
}

TEST(SkinPanel, RedimensionnementHorsChargement) {
  essai::ApplicationQt();
  TCvSkinPanel p;
  std::vector<std::string> LJournal;
  p.OnPreResize = [&](QObject* s) {
    EXPECT_EQ(s, &p);
    LJournal.push_back("pre");
  };
  p.OnPostResize = [&](QObject*) { LJournal.push_back("post"); };
  p.resize(50, 40);
  p.show();
  QApplication::processEvents();
  LJournal.clear();

  p.BeginLoading();
  p.resize(80, 60);
  QApplication::processEvents();
  EXPECT_TRUE(LJournal.empty()) << "loading";
  p.Loaded();
  p.resize(90, 70);
  QApplication::processEvents();
  EXPECT_EQ(LJournal, (std::vector<std::string>{"pre", "post"}));
}

// Takes the skin: the panel's colour becomes the set's lightest, then the
// event tells the owner.
class SkinPanelSkin : public ::testing::Test {
 protected:
  void SetUp() override {
    FSkin = essai::NouveauSkinSouris();
    FParent.resize(100, 60);
    FParent.SetCvSkinData(FSkin.get());
  }
  struct TApplicationPanneau {
    TApplicationPanneau() { essai::ApplicationQt(); }
  } FApplication;
  std::unique_ptr<TCvbsSkinData> FSkin;
  TCvSkinPanel FParent;
};

TEST_F(SkinPanelSkin, CouleurEtEvenementAuChangementDeParent) {
  const TColor LLight = FSkin->SkinJeuxCouleurs().CouleurLight;
  ASSERT_EQ(FParent.Color(), LLight);
  auto* p = new TCvSkinPanel;
  std::vector<TCvbsSkinData*> LRecus;
  p->OnPostInitSkinData = [&](TCvbsSkinData* d) {
    EXPECT_EQ(p->Color(), LLight) << "the colour first";
    LRecus.push_back(d);
  };
  p->setParent(&FParent);
  EXPECT_EQ(p->GetCvSkinData(), FSkin.get());
  EXPECT_EQ(LRecus, std::vector<TCvbsSkinData*>{FSkin.get()});
}

TEST_F(SkinPanelSkin, PasPendantLeChargementPuisALaPeinture) {
  auto* p = new TCvSkinPanel;
  p->BeginLoading();
  p->setParent(&FParent);
  EXPECT_FALSE(p->IsInitialized()) << "no skin while loading";
  p->Loaded();
  p->resize(30, 20);
  const QImage LImage = p->grab().toImage();
  EXPECT_TRUE(p->IsInitialized()) << "the first paint takes it";
  EXPECT_EQ(DepuisQColor(LImage.pixelColor(15, 10)), FSkin->SkinJeuxCouleurs().CouleurLight)
      << "and paints in its colour";
}

TEST_F(SkinPanelSkin, OnPaintDessineSurLeFond) {
  FParent.SetColor(clWhite);
  int LAppels = 0;
  FParent.OnPaint = [&](QObject* s) {
    ++LAppels;
    EXPECT_EQ(s, &FParent);
    ASSERT_NE(FParent.Canvas(), nullptr);
    FParent.Canvas()->Brush().Color = clRed;
    FParent.Canvas()->FillRect({0, 0, 10, 10});
  };
  const QImage LImage = FParent.grab().toImage();
  EXPECT_EQ(LAppels, 1);
  EXPECT_EQ(DepuisQColor(LImage.pixelColor(5, 5)), clRed) << "after the panel's own painting";
  EXPECT_EQ(DepuisQColor(LImage.pixelColor(50, 30)), clWhite);
  EXPECT_EQ(FParent.Canvas(), nullptr);
}

TEST_F(SkinPanelSkin, LibelleCentreDansSaPolice) {
  FParent.SetColor(clWhite);
  FParent.Font().Color = clRed;
  FParent.SetCaption(u"MMM");
  const QImage LImage = FParent.grab().toImage();
  int32_t LGauche = -1, LDroite = -1;
  for (int x = 0; x < LImage.width(); ++x)
    for (int y = 0; y < LImage.height(); ++y)
      if (const QColor c = LImage.pixelColor(x, y); c.red() > 200 && c.green() < 150) {
        if (LGauche < 0) LGauche = x;
        LDroite = x;
      }
  ASSERT_GE(LGauche, 0) << "written in the font's colour (smoothed edges)";
  EXPECT_LE(std::abs((LGauche + LDroite + 1) - 100), 2) << "centred in the 100-pixel panel";
}

}  // namespace
}  // namespace tessaron
