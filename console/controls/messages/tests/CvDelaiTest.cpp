// Message boxes with a delay: the timer made, restarted and removed by the
// delay, the expiry closing a box shown modally with result 0 (its last
// button still none) and leaving a box shown otherwise open with mrOk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <QTimer>
#include <functional>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/messages/CvDelai.h"
#include "console/controls/messages/CvMessages.h"

namespace tessaron {
namespace {

using TConfirmationDelaiEssai = TCvAvecDelai<TCvConfirmation>;

QList<QTimer*> MinuteriesDelai(QWidget* ABoite) {
  return ABoite->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
}

// ShowModal of ABoite, AAction run inside its modal loop; a 10-second guard
// closes it with the "&Non" button should nothing else.
TModalResult MontrerModalDelai(TCvCustomBoiteDeDialogue* ABoite, std::function<void()> AAction) {
  QTimer::singleShot(0, ABoite, std::move(AAction));
  QTimer::singleShot(10000, ABoite, [ABoite] { ABoite->close(); });
  return ABoite->ShowModal();
}

class MessagesAvecDelai : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    FBoite.reset(CreerComposant<TConfirmationDelaiEssai>(nullptr));
  }
  void TearDown() override {
    FBoite.reset();
    TSingletonPileMessagesEnAttente::Finaliser();
  }
  std::unique_ptr<TConfirmationDelaiEssai> FBoite;
};

TEST_F(MessagesAvecDelai, LInterfaceEstCelleDeLaBoite) {
  IPtr<IDelai> d = Supports<IDelai>(dynamic_cast<IInterface*>(static_cast<QWidget*>(FBoite.get())));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->GetDelai(), 0u);
  EXPECT_TRUE(MinuteriesDelai(FBoite.get()).isEmpty());  // no timer before a delay
  d->SetDelai(3000);
  EXPECT_EQ(FBoite->GetDelai(), 3000u);
}

TEST_F(MessagesAvecDelai, LeDelaiFaitRelanceEtRetireLaMinuterie) {
  FBoite->SetDelai(10000);
  ASSERT_EQ(MinuteriesDelai(FBoite.get()).size(), 1);
  QTimer* t = MinuteriesDelai(FBoite.get()).front();
  EXPECT_TRUE(t->isActive());
  EXPECT_EQ(t->interval(), 10000);

  // A second delay restarts the same timer from now.
  FBoite->SetDelai(3000);
  ASSERT_EQ(MinuteriesDelai(FBoite.get()).size(), 1);
  EXPECT_EQ(MinuteriesDelai(FBoite.get()).front(), t);
  EXPECT_TRUE(t->isActive());
  EXPECT_EQ(FBoite->GetDelai(), 3000u);
  EXPECT_GT(t->remainingTime(), 2000);
  EXPECT_LE(t->remainingTime(), 3000);

  FBoite->SetDelai(0);
  EXPECT_EQ(FBoite->GetDelai(), 0u);
  EXPECT_TRUE(MinuteriesDelai(FBoite.get()).isEmpty());
}

TEST_F(MessagesAvecDelai, LExpirationFermeLaBoiteModaleAvecZero) {
  FBoite->SetDelai(3000);
  const TModalResult r = MontrerModalDelai(FBoite.get(), [this] {
    ASSERT_TRUE(FBoite->isVisible());
    FBoite->ExpirerDelai();
  });
  EXPECT_EQ(r, 0);
  EXPECT_EQ(FBoite->DernierBouton(), CvBAucun);
  EXPECT_EQ(FBoite->ModalResult(), mrOk);
  EXPECT_FALSE(FBoite->isVisible());
  // The timer keeps running after the expiry.
  ASSERT_EQ(MinuteriesDelai(FBoite.get()).size(), 1);
  EXPECT_TRUE(MinuteriesDelai(FBoite.get()).front()->isActive());
}

TEST_F(MessagesAvecDelai, LaMinuterieFermeLaBoiteDElleMeme) {
  // A real, short delay: the timer is wired to the expiry.
  FBoite->SetDelai(1);
  EXPECT_EQ(MontrerModalDelai(FBoite.get(), [] {}), 0);
  EXPECT_EQ(FBoite->DernierBouton(), CvBAucun);
  EXPECT_EQ(FBoite->ModalResult(), mrOk);
}

TEST_F(MessagesAvecDelai, LExpirationHorsModalNeFermePas) {
  FBoite->SetDelai(3000);
  FBoite->ExpirerDelai();  // never shown
  EXPECT_EQ(FBoite->ModalResult(), mrOk);
  EXPECT_FALSE(FBoite->isVisible());

  FBoite->show();  // shown, not modally
  FBoite->SetModalResult(mrNone);
  FBoite->ExpirerDelai();
  EXPECT_EQ(FBoite->ModalResult(), mrOk);
  EXPECT_TRUE(FBoite->isVisible());
  FBoite->hide();
}

// Each box with choices answers both its choices and its delay.
template <class TBoite>
void VerifierBoiteChoixAvecDelai() {
  std::unique_ptr<TBoite> b(CreerComposant<TBoite>(nullptr));
  IInterface* i = dynamic_cast<IInterface*>(static_cast<QWidget*>(b.get()));
  ASSERT_TRUE(i);
  IPtr<IDelai> d = Supports<IDelai>(i);
  ASSERT_TRUE(d);
  EXPECT_TRUE(Supports<INCheckBoxable>(i));
  d->SetDelai(2000);
  EXPECT_EQ(b->GetDelai(), 2000u);
  d = nullptr;
  b.reset();
  TSingletonPileMessagesEnAttente::Finaliser();
}

TEST(BoitesChoixAvecDelai, RepondentAuxDeuxInterfaces) {
  essai::ApplicationQt();
  VerifierBoiteChoixAvecDelai<TCvSkinBoiteDeDialogueNCheckBoxAvecDelai>();
  VerifierBoiteChoixAvecDelai<TCvConfirmationNCheckBoxAvecDelai>();
  VerifierBoiteChoixAvecDelai<TCvInformationNCheckBoxAvecDelai>();
  VerifierBoiteChoixAvecDelai<TCvZorbelinNCheckBoxAvecDelai>();
}

TEST(DelaiSansParent, RienNeSeFait) {
  TCvCustomDelai d(nullptr);
  d.SetDelai(500);
  EXPECT_EQ(d.Delai(), 0u);
  d.Expirer();  // nothing to close
}

}  // namespace
}  // namespace tessaron
