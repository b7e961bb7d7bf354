// Bubble hints: their size, their placement against a control, their
// region, and what closes them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <thread>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvHint.h"

namespace tessaron {
namespace {

// The toolkit's text extent replaced by a given rectangle; the width asked
// of it kept.
class TBulleEssai : public TCvHintBulle {
 public:
  TRect FRectTexte;
  int32_t FLargeurDemandee = 0;

 protected:
  TRect CalcHintRectPlateForme(int32_t AMaxWidth, UStringView) override {
    FLargeurDemandee = AMaxWidth;
    return FRectTexte;
  }
};

TEST(HintBulle, LaTailleSeCalculeA200PixelsAvecUnRayonBorne) {
  essai::ApplicationQt();
  struct Cas {
    TRect Texte;
    int32_t R;
    TRect Attendu;
  };
  const Cas LCas[] = {
      {{0, 0, 40, 12}, 6, {0, 0, 62, 22}},    // half the height
      {{0, 0, 10, 30}, 5, {0, 0, 30, 40}},    // half the width
      {{0, 0, 100, 30}, 8, {0, 0, 126, 40}},  // at most 8
      {{0, 0, 101, 17}, 8, {0, 0, 127, 27}},  // halves toward zero
      {{0, 0, 100, 15}, 7, {0, 0, 124, 25}},
  };
  for (const Cas& c : LCas) {
    TBulleEssai LBulle;
    LBulle.FRectTexte = c.Texte;
    EXPECT_EQ(LBulle.CalcHintRect(250, u"x", nullptr), c.Attendu);
    EXPECT_EQ(LBulle.FLargeurDemandee, 200);
    EXPECT_EQ(LBulle.R(), c.R);
  }
}

TEST(HintBulle, UnLongTexteSeCoupeA200Pixels) {
  essai::ApplicationQt();
  TCvHintBulle LBulle;
  const UString LTexte =
      u"un texte assez long pour passer bien au-dela de deux cents pixels de large";
  const TRect LUneLigne = LBulle.CalcHintRect(2000, u"un", nullptr);
  const TRect LRect = LBulle.CalcHintRect(250, LTexte, nullptr);
  EXPECT_LE(LRect.Width(), 200 + 6 + 2 * 8 + 10);
  EXPECT_GT(LRect.Height(), LUneLigne.Height());
}

struct CasPlacement {
  const char* Nom;
  TRect Bulle, Controle;
  int32_t Coin;
  TRect Attendu;
};

TEST(HintBulle, LaBulleSePlaceContreSonControleDansLEcran) {
  const TRect M{0, 0, 800, 600};
  const CasPlacement LCas[] = {
      // Below the control, left of it right of its left: pulled up against it.
      {"dessous", {120, 140, 220, 170}, {100, 100, 180, 126}, 0, {120, 126, 220, 156}},
      // Past the screen's right: moved left, then its right to the middle.
      {"bord droit", {750, 126, 900, 156}, {700, 100, 780, 126}, 1, {590, 126, 740, 156}},
      // Above and to the left: pulled down against it.
      {"dessus", {50, 200, 150, 230}, {100, 300, 180, 326}, 3, {50, 270, 150, 300}},
      // Taller than the control and over it: its bottom to the middle.
      {"a cheval", {120, 50, 220, 250}, {100, 100, 180, 200}, 2, {120, -50, 220, 150}},
  };
  for (const CasPlacement& c : LCas) {
    TRect LBulle = c.Bulle;
    EXPECT_EQ(PlacerBulle(LBulle, c.Controle, M), c.Coin) << c.Nom;
    EXPECT_EQ(LBulle, c.Attendu) << c.Nom;
  }
}

class Activation : public ::testing::Test {
 protected:
  Activation() {
    FFenetre.setGeometry(100, 100, 300, 200);
    FBouton = new QWidget(&FFenetre);
    FBouton->setGeometry(20, 20, 80, 26);
    FAutre = new QWidget(&FFenetre);
    FAutre->setGeometry(150, 150, 40, 20);
    FFenetre.show();
    // The application's activation comes before the bubble's.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&FFenetre));
  }
  void Activer(TCvHintProprietes* AProprietes) {
    const QPoint LSous = FBouton->mapToGlobal(QPoint(30, 40));
    const TRect LRect = FBulle.CalcHintRect(200, u"Bulle", nullptr);
    auto LData = std::make_unique<TCvHintData>();
    LData->Proprietes = AProprietes;
    LData->HintControl = FBouton;
    FBulle.ActivateHintData(LRect.Offset(LSous.x(), LSous.y()), u"Bulle", std::move(LData));
  }
  QApplication& FApplication = essai::ApplicationQt();
  QWidget FFenetre;
  QWidget* FBouton;
  QWidget* FAutre;
  TCvHintBulle FBulle;
  TCvHintProprietes FProprietes;
};

TEST_F(Activation, LaBulleMontreeSansActivationPointeVersSonControle) {
  Activer(&FProprietes);
  EXPECT_TRUE(FBulle.isVisible());
  EXPECT_FALSE(FBulle.isActiveWindow());
  EXPECT_EQ(FBulle.Proprietes(), &FProprietes);
  EXPECT_EQ(FBulle.Coin(), 0);
  EXPECT_EQ(FBulle.y(), FBouton->mapToGlobal(QPoint(0, 26)).y());
  const QRegion LRegion = FBulle.mask();
  const int W = FBulle.width(), H = FBulle.height();
  EXPECT_TRUE(LRegion.contains(QPoint(2, 2)));       // the pointer's tip
  EXPECT_FALSE(LRegion.contains(QPoint(W - 2, 2)));  // a rounded corner
  EXPECT_FALSE(LRegion.contains(QPoint(2, H - 2)));  // outside the pointer
  EXPECT_TRUE(LRegion.contains(QPoint(W / 2, H / 2)));
  const TRect LTexte = FBulle.RectTexte();
  EXPECT_EQ(LTexte, (TRect{10 + FBulle.R(), 11, W - FBulle.R(), H - 1}));
}

TEST_F(Activation, SansSensibiliteClavierUneToucheLaisseLaBulleUnClicLaFerme) {
  FProprietes.SensibleClavier = false;
  Activer(&FProprietes);
  QTest::keyClick(&FFenetre, Qt::Key_A);
  EXPECT_TRUE(FBulle.isVisible());
  QTest::mouseMove(FAutre, QPoint(5, 5));
  EXPECT_TRUE(FBulle.isVisible());
  QTest::mouseClick(FAutre, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(FBulle.isVisible());
  // Keyboard-sensitive: a key closes it.
  FProprietes.SensibleClavier = true;
  Activer(&FProprietes);
  QTest::keyClick(&FFenetre, Qt::Key_A);
  EXPECT_FALSE(FBulle.isVisible());
}

TEST_F(Activation, LesEffetsDesInfobullesSontCoupesPendantLAffichage) {
  const bool LGeneral = QApplication::isEffectEnabled(Qt::UI_General);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_FadeTooltip, true);
  Activer(&FProprietes);
  EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeTooltip));
  FBulle.ReleaseHandle();
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_FadeTooltip));
  QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
  QApplication::setEffectEnabled(Qt::UI_General, LGeneral);
}

TEST_F(Activation, HorsDuFilPrincipalLaBulleRefuseDeSeCacher) {
  EXPECT_TRUE(FBulle.ShouldHideHint());
  bool LAilleurs = true;
  std::thread([&] { LAilleurs = FBulle.ShouldHideHint(); }).join();
  EXPECT_FALSE(LAilleurs);
}

}  // namespace
}  // namespace tessaron
