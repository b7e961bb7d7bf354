// The activation transmitter over real widgets: a container that transmits
// (as group boxes and skinned panels do) and plain panels and edits inside.
// A widget's own flag (what the transmitter sets) is read apart from the
// state the toolkit derives from the parents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvTransmetteurActivation.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {
namespace {

// Set by the widget itself (setEnabled (false)), not derived from a parent.
bool DesactiveEnPropre(const QWidget* w) {
  return w->testAttribute(Qt::WA_ForceDisabled);
}

// A container that owns a transmitter and passes its state on when it
// changes, unless told not to (to see what the walk alone does).
class TConteneur : public QWidget, public TComposantInterfacable, public ITransmetteurActivable {
 public:
  explicit TConteneur(QWidget* AParent = nullptr) : QWidget(AParent), FTransmetteur(this) {}

  TNotifyEvent GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivation(TNotifyEvent AValeur) override {
    FTransmetteur.SetSurActivationB(std::move(AValeur));
  }
  void MAJActivationDesDescandants(bool AActivation) override {
    ++FMAJ;
    if (FTransmet) FTransmetteur.MAJActivationDesDescandants(AActivation);
  }

  bool FTransmet = true;
  int FMAJ = 0;

 protected:
  void changeEvent(QEvent* AEvent) override {
    if (AEvent->type() == QEvent::EnabledChange) MAJActivationDesDescandants(isEnabled());
    QWidget::changeEvent(AEvent);
  }
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == ITransmetteurActivable::IID) {
      *ASortie = static_cast<ITransmetteurActivable*>(this);
      return true;
    }
    return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
  }

 private:
  TCvTransmetteurActivation FTransmetteur;
};

// A transmitting form-level container holding a plain panel with an edit
// and a transmitting group box with an edit.
class Transmetteur : public ::testing::Test {
 protected:
  QApplication& FApplication = essai::ApplicationQt();
  std::unique_ptr<TConteneur> FRacine = std::make_unique<TConteneur>();
  QWidget* FPanel = new QWidget(FRacine.get());
  QLineEdit* FEdit = new QLineEdit(FPanel);
  TConteneur* FGroupe = new TConteneur(FRacine.get());
  QLineEdit* FEditGroupe = new QLineEdit(FGroupe);
};

TEST_F(Transmetteur, UnConteneurDesactiveGriseToutSonContenuPuisLeRend) {
  FRacine->setEnabled(false);
  for (QWidget* w : {FPanel, static_cast<QWidget*>(FEdit), static_cast<QWidget*>(FGroupe),
                     static_cast<QWidget*>(FEditGroupe)}) {
    EXPECT_TRUE(DesactiveEnPropre(w)) << w->metaObject()->className();
  }
  FRacine->setEnabled(true);
  for (QWidget* w : {FPanel, static_cast<QWidget*>(FEdit), static_cast<QWidget*>(FGroupe),
                     static_cast<QWidget*>(FEditGroupe)}) {
    EXPECT_FALSE(DesactiveEnPropre(w));
    EXPECT_TRUE(w->isEnabled());
  }
}

TEST_F(Transmetteur, LActivationRendUnEnfantDesactiveDeLuiMeme) {
  FEdit->setEnabled(false);
  FRacine->setEnabled(false);
  FRacine->setEnabled(true);
  EXPECT_TRUE(FEdit->isEnabled());
}

TEST_F(Transmetteur, UnConteneurEnfantTransmetLuiMemeSansQueLeParcoursYEntre) {
  // The group box is reached through its own setter only: left to itself
  // it keeps its edit's own flag, and it is told exactly once.
  FGroupe->FTransmet = false;
  TCvTransmetteurActivation::TransmettreActivation(FRacine.get(), false);
  EXPECT_TRUE(DesactiveEnPropre(FGroupe));
  EXPECT_EQ(FGroupe->FMAJ, 1);
  EXPECT_FALSE(DesactiveEnPropre(FEditGroupe)) << "the walk went into a transmitting container";

  FGroupe->FTransmet = true;
  TCvTransmetteurActivation::TransmettreActivation(FRacine.get(), true);
  TCvTransmetteurActivation::TransmettreActivation(FRacine.get(), false);
  EXPECT_TRUE(DesactiveEnPropre(FEditGroupe));
}

TEST_F(Transmetteur, SurActivationAuxSeulesActivationsAvecLeConteneurPourEmetteur) {
  std::vector<QObject*> LEmetteurs;
  FRacine->SetSurActivation([&](QObject* ASender) { LEmetteurs.push_back(ASender); });
  FRacine->setEnabled(false);
  EXPECT_TRUE(LEmetteurs.empty());
  FRacine->setEnabled(true);
  EXPECT_EQ(LEmetteurs, std::vector<QObject*>{FRacine.get()});
}

TEST_F(Transmetteur, LesControlesAIgnorerSontLesEnfantsDirectsSeulement) {
  struct TCas {
    const char* Nom;
    std::vector<QWidget*> AIgnorer;
    bool PanelDesactive, EditDesactive;
  };
  const TCas LCas[] = {
      {"panel ignored: neither it nor its content", {FPanel}, false, false},
      {"a grandchild is not ignored", {FEdit}, true, true},
      {"nothing ignored", {}, true, true},
  };
  for (const TCas& c : LCas) {
    TCvTransmetteurActivation::TransmettreActivation(FRacine.get(), true);
    TCvTransmetteurActivation::TransmettreActivation(FRacine.get(), false, c.AIgnorer);
    EXPECT_EQ(DesactiveEnPropre(FPanel), c.PanelDesactive) << c.Nom;
    EXPECT_EQ(DesactiveEnPropre(FEdit), c.EditDesactive) << c.Nom;
    EXPECT_TRUE(DesactiveEnPropre(FGroupe)) << c.Nom;
  }
}

TEST_F(Transmetteur, UnControleSansEnfantsNiLuiMemeNiRienNeChange) {
  QLabel* LLabel = new QLabel(FRacine.get());
  TCvTransmetteurActivation::TransmettreActivation(LLabel, false);
  TCvTransmetteurActivation::TransmettreActivation(nullptr, false);
  EXPECT_FALSE(DesactiveEnPropre(LLabel));
  EXPECT_FALSE(DesactiveEnPropre(FPanel));
}

}  // namespace
}  // namespace tessaron
