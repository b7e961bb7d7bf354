// Children placed by Align and Anchors, and the states of a component built
// in code.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"

namespace tessaron {
namespace {

// Shown, as containers are when the toolkit sends them their resizes.
class TConteneurPlace : public QWidget, public TConteneurAligne {
 public:
  TConteneurPlace() : TConteneurAligne(this) { show(); }
  void AdjustClientRect(TRect& ARect) override { ARect = ARect.Inflate(-FMarge, -FMarge); }
  int32_t FMarge = 0;
};

QRect Rect(QWidget* w) {
  return w->geometry();
}

TEST(Alignement, LesBandesSePrennentDansLOrdreDeLaPlateForme) {
  essai::ApplicationQt();
  TConteneurPlace LConteneur;
  LConteneur.FMarge = 2;
  LConteneur.resize(200, 100);
  // Created out of the platform's order: client first, then the bands.
  auto* LClient = new QWidget(&LConteneur);
  auto* LDroite = new QWidget(&LConteneur);
  LDroite->resize(30, 5);
  auto* LGauche = new QWidget(&LConteneur);
  LGauche->resize(20, 5);
  auto* LBas = new QWidget(&LConteneur);
  LBas->resize(5, 10);
  auto* LHaut = new QWidget(&LConteneur);
  LHaut->resize(5, 15);
  SetAlign(LClient, alClient);
  SetAlign(LDroite, alRight);
  SetAlign(LGauche, alLeft);
  SetAlign(LBas, alBottom);
  SetAlign(LHaut, alTop);
  EXPECT_EQ(Rect(LHaut), QRect(2, 2, 196, 15));
  EXPECT_EQ(Rect(LBas), QRect(2, 88, 196, 10));
  EXPECT_EQ(Rect(LGauche), QRect(2, 17, 20, 71));
  EXPECT_EQ(Rect(LDroite), QRect(168, 17, 30, 71));
  EXPECT_EQ(Rect(LClient), QRect(22, 17, 146, 71));

  LConteneur.resize(300, 120);
  EXPECT_EQ(Rect(LClient), QRect(22, 17, 246, 91));
  EXPECT_EQ(Rect(LDroite), QRect(268, 17, 30, 91));
  // A hidden band gives its room back.
  LHaut->hide();
  EXPECT_EQ(Rect(LClient), QRect(22, 2, 246, 106));
}

TEST(Alignement, DeuxHautsSEmpilentParLeurTop) {
  essai::ApplicationQt();
  TConteneurPlace LConteneur;
  LConteneur.resize(100, 100);
  auto* LA = new QWidget(&LConteneur);
  LA->setGeometry(0, 10, 10, 5);
  auto* LB = new QWidget(&LConteneur);
  LB->setGeometry(0, 50, 10, 20);
  SetAlign(LA, alTop);
  SetAlign(LB, alTop);
  EXPECT_EQ(Rect(LA), QRect(0, 0, 100, 5));
  EXPECT_EQ(Rect(LB), QRect(0, 5, 100, 20));
  // Moved above the other, it comes first at the next placing.
  LB->move(0, -1);
  LConteneur.Realign();
  EXPECT_EQ(Rect(LB), QRect(0, 0, 100, 20));
  EXPECT_EQ(Rect(LA), QRect(0, 20, 100, 5));
}

struct CasAncrage {
  TAnchors Ancres;
  QRect Attendu;  // in a container grown from 200 x 100 to 300 x 160
};

class Ancrage : public ::testing::TestWithParam<CasAncrage> {};

TEST_P(Ancrage, GardeSesDistancesAuxCotesAncres) {
  essai::ApplicationQt();
  TConteneurPlace LConteneur;
  LConteneur.resize(200, 100);
  auto* LEnfant = new QWidget(&LConteneur);
  LEnfant->setGeometry(20, 10, 40, 30);  // 140 from the right, 60 from the bottom
  SetAnchors(LEnfant, GetParam().Ancres);
  LConteneur.resize(300, 160);
  EXPECT_EQ(Rect(LEnfant), GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cotes, Ancrage,
    ::testing::Values(CasAncrage{{akLeft, akTop}, QRect(20, 10, 40, 30)},
                      CasAncrage{{akRight, akBottom}, QRect(120, 70, 40, 30)},
                      CasAncrage{{akLeft, akTop, akRight, akBottom}, QRect(20, 10, 140, 90)},
                      // Centre at 40 of 200, 25 of 100: at 60 of 300, 40 of 160.
                      CasAncrage{{}, QRect(40, 25, 40, 30)}));

TEST(Alignement, UnEnfantDeplaceParLeCodeSAncreLaOuIlEst) {
  essai::ApplicationQt();
  TConteneurPlace LConteneur;
  LConteneur.resize(200, 100);
  auto* LEnfant = new QWidget(&LConteneur);
  LEnfant->setGeometry(0, 0, 10, 10);
  SetAnchors(LEnfant, {akRight, akTop});
  LConteneur.resize(300, 100);
  EXPECT_EQ(LEnfant->x(), 100);
  LEnfant->move(250, 0);  // 40 from the right now
  LConteneur.resize(400, 100);
  EXPECT_EQ(LEnfant->x(), 350);
}

class TComposantEssai : public TComposantConstruit {
 public:
  bool InitialiserDepuisRessource() override {
    FChargementPendantConstructeur = Loading();
    return true;
  }
  void AfterConstruction() override { FAvecConstructeur = Construire(); }
  bool FChargementPendantConstructeur = false;
  bool FAvecConstructeur = false;
};

TEST(Composant, LeConstructeurTourneEnChargementPuisLoadedLeTermine) {
  std::unique_ptr<TComposantEssai> LComposant(CreerComposant<TComposantEssai>());
  EXPECT_TRUE(LComposant->FChargementPendantConstructeur);
  EXPECT_TRUE(LComposant->FAvecConstructeur);
  EXPECT_TRUE(LComposant->ComponentState().EstVide());
}

}  // namespace
}  // namespace tessaron
