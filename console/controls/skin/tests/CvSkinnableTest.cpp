// Skin data going down a tree of controls and found up it: which child takes
// a parent's skin, which keeps its own, and when the handlers run.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "console/controls/skin/tests/ControleSkinnableEssai.h"

namespace tessaron {
namespace {

template <class S>
using TControleAvec = essai::TControleSkinnable<S>;
using TControle = TControleAvec<TCvCustomSkinnable>;

// A control of the skin library: the skin data in its own property.
class TControleBS : public QWidget,
                    public TPorteurSkinData,
                    public TSkinnableParDelegation<TCvBSCustomSkinnable> {
 public:
  explicit TControleBS(QWidget* AParent = nullptr)
      : QWidget(AParent), TSkinnableParDelegation(this) {
    SetOnInitialiseSkinData([this](TCvbsSkinData*) { ++FAppels; });
  }
  TCvbsSkinData* GetSkinData() const override { return FSkinData; }
  void SetSkinData(TCvbsSkinData* ASkinData) override {
    FSkinData = ASkinData;
    ++FEcritures;
  }
  void SetNumeroControleSkin(int32_t ANumero) override { FNumeroControleSkin = ANumero; }
  TCvbsSkinData* FSkinData = nullptr;
  int FEcritures = 0;
  int FAppels = 0;
  int32_t FNumeroControleSkin = 4;
};

// A window holding, through a plain panel, a fresh skinnable child and one
// with its own skin, itself holding a fresh skinnable child.
class Arbre : public ::testing::Test {
 protected:
  Arbre() {
    essai::ApplicationQt();
    FFenetre = std::make_unique<TControle>();
    auto* LPanneau = new QWidget(FFenetre.get());
    FNeuf = new TControle(LPanneau);
    FPropre = new TControle(FFenetre.get());
    FPropre->SetCvSkinData(&FSkinPropre);
    FSousPropre = new TControle(FPropre);
  }
  TCvbsSkinData FSkin1, FSkin2, FSkinPropre;
  std::unique_ptr<TControle> FFenetre;
  TControle* FNeuf;
  TControle* FPropre;
  TControle* FSousPropre;
};

TEST_F(Arbre, UnParentDonneSonSkinAuxEnfantsNeufsSeulement) {
  FFenetre->SetCvSkinData(&FSkin1);
  EXPECT_EQ(FNeuf->GetCvSkinData(), &FSkin1);  // through the plain panel
  EXPECT_EQ(FNeuf->FAppels, 1);
  EXPECT_EQ(FPropre->GetCvSkinData(), &FSkinPropre);
  EXPECT_EQ(FSousPropre->GetCvSkinData(), nullptr);  // not below a child that kept its own
  EXPECT_EQ(FFenetre->FAppels, 1);

  // Another skin: the child that took the first is initialised now, it keeps it.
  FFenetre->SetCvSkinData(&FSkin2);
  EXPECT_EQ(FNeuf->GetCvSkinData(), &FSkin1);
  EXPECT_EQ(FFenetre->FDernier, &FSkin2);
}

TEST_F(Arbre, LeMemeSkinNeRelanceRien) {
  FFenetre->SetCvSkinData(&FSkin1);
  FFenetre->SetCvSkinData(&FSkin1);
  EXPECT_EQ(FFenetre->FAppels, 1);
  EXPECT_EQ(FNeuf->FAppels, 1);
}

TEST_F(Arbre, ResetSkinDataAvecEnfantsLeurRetireMemeLeurPropreSkin) {
  FFenetre->SetCvSkinData(&FSkin1);
  FFenetre->ResetSkinData(true);
  EXPECT_FALSE(FFenetre->IsInitialized());
  EXPECT_EQ(FNeuf->GetCvSkinData(), nullptr);
  EXPECT_EQ(FPropre->GetCvSkinData(), nullptr);
  EXPECT_EQ(FFenetre->FAppels, 1);  // nil calls no handler
}

TEST_F(Arbre, ResetSkinDataSansEnfantsNOublieQueLeSien) {
  FFenetre->SetCvSkinData(&FSkin1);
  FFenetre->ResetSkinData(false);
  EXPECT_FALSE(FFenetre->IsInitialized());
  EXPECT_EQ(FNeuf->GetCvSkinData(), &FSkin1);
  EXPECT_EQ(FPropre->GetCvSkinData(), &FSkinPropre);
}

TEST_F(Arbre, InitPrendLeSkinDuPlusProcheAncetreInitialise) {
  FFenetre->SetCvSkinData(&FSkin1);
  FNeuf->ResetSkinData(false);
  EXPECT_TRUE(FNeuf->CvSkinInformations().Init());
  EXPECT_EQ(FNeuf->GetCvSkinData(), &FSkin1);

  // The nearest: FPropre's, not the window's.
  EXPECT_TRUE(FSousPropre->CvSkinInformations().Init());
  EXPECT_EQ(FSousPropre->GetCvSkinData(), &FSkinPropre);

  // InitSiNecessaire leaves an initialised control alone.
  FPropre->ResetSkinData(false);
  FSousPropre->CvSkinInformations().InitSiNecessaire();
  EXPECT_EQ(FSousPropre->GetCvSkinData(), &FSkinPropre);
}

TEST_F(Arbre, SansAncetreInitialiseInitEchoue) {
  TCvbsSkinData* LTrouve = &FSkin2;
  EXPECT_FALSE(FNeuf->CvSkinInformations().Init());
  EXPECT_FALSE(FNeuf->IsInitialized());
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(FNeuf, LTrouve));
  EXPECT_EQ(LTrouve, nullptr);
}

TEST_F(Arbre, ChercherSkinDataPrendDAbordCeluiDuControle) {
  FFenetre->SetCvSkinData(&FSkin1);
  TCvbsSkinData* LTrouve = nullptr;
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(FPropre, LTrouve));
  EXPECT_EQ(LTrouve, &FSkinPropre);
  // A plain widget finds its nearest skinnable ancestor's.
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(FNeuf->parentWidget(), LTrouve));
  EXPECT_EQ(LTrouve, &FSkin1);
}

TEST(SkinnableDe, UnWidgetOrdinaireNEstPasSkinnable) {
  essai::ApplicationQt();
  QWidget LWidget;
  TControle LControle;
  EXPECT_FALSE(SkinnableDe(&LWidget));
  EXPECT_FALSE(SkinnableDe(nullptr));
  EXPECT_TRUE(SkinnableDe(&LControle));
}

TEST(CvBSCustomSkinnable, LeSkinVitDansLaProprieteDuControle) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  TControleBS LControle;
  auto* LEnfant = new TControle(&LControle);

  LControle.SetCvSkinData(&LSkin);
  EXPECT_EQ(LControle.FSkinData, &LSkin);
  EXPECT_EQ(LEnfant->GetCvSkinData(), &LSkin);

  // The handler runs again for the skin in force; the property is not
  // written again.
  LControle.SetCvSkinData(&LSkin);
  EXPECT_EQ(LControle.FAppels, 2);
  EXPECT_EQ(LControle.FEcritures, 1);

  // Losing it: its skin-control number goes, nil goes to no child.
  LControle.ResetSkinData(true);
  EXPECT_EQ(LControle.FSkinData, nullptr);
  EXPECT_EQ(LControle.FNumeroControleSkin, -1);
  EXPECT_EQ(LEnfant->GetCvSkinData(), &LSkin);
  EXPECT_EQ(LControle.FAppels, 2);
}

TEST(CvBSCustomSkinnable, UnControleSansProprieteNAJamaisDeSkin) {
  essai::ApplicationQt();
  TCvbsSkinData LSkin;
  TControleAvec<TCvBSCustomSkinnable> LControle;
  auto* LEnfant = new TControle(&LControle);
  LControle.SetCvSkinData(&LSkin);
  EXPECT_EQ(LControle.GetCvSkinData(), nullptr);
  EXPECT_FALSE(LControle.IsInitialized());
  EXPECT_EQ(LEnfant->GetCvSkinData(), nullptr);
}

}  // namespace
}  // namespace tessaron
