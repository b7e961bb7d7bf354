// The dynamic input's watch over real widgets with the toolkit's test input:
// which clicks reach their target, which end the input, and the end state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/listes/I_Saisies.h"
#include "console/controls/skin/CvSkinnable.h"

namespace tessaron {
namespace {

// A widget counting the mouse events it receives; it accepts them unless
// told to pass them on to its parent.
class TCible : public QWidget {
 public:
  explicit TCible(QWidget* AParent) : QWidget(AParent) { resize(20, 20); }
  int FRecus = 0;
  bool FIgnore = false;

 protected:
  // Counts the event, then accepts or ignores it. An ignored mouse event is offered by the toolkit
  // to the parent widget, which is how a click can climb up to the form.
  void Recevoir(QMouseEvent* AEvent) {
    ++FRecus;
    AEvent->setAccepted(!FIgnore);
  }
  void mousePressEvent(QMouseEvent* e) override { Recevoir(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { Recevoir(e); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { Recevoir(e); }
};

// An input as the in-place fields are: a control driven through the
// interface (not counted: its parent owns it).
class TSaisie : public TCible, public TComposantInterfacable, public IControleDynamiqueSaisie {
 public:
  using TCible::TCible;
  void EnregistrerFinSaisie(bool) override {}
  // Lets a test keep the input registered while it claims not to be showing.
  bool EstActif() override { return FActif; }
  QWidget* GetHandle() override { return this; }
  bool FActif = true;

 protected:
  // Answers for the input interface itself and leaves other identifiers to the base class. The
  // cast is needed because the interface is one base among several and its address can differ from
  // the object's.
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == IControleDynamiqueSaisie::IID) {
      *ASortie = static_cast<IControleDynamiqueSaisie*>(this);
      return true;
    }
    return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
  }
};

enum TypeAction { Appui, Relache, DoubleClic };
enum TypeCible { LaSaisie, LEnfantDeLaSaisie, LAutre, LaForme };

// A form with an input (holding a child of its own) and another control.
class Saisies : public ::testing::Test {
 protected:
  // Builds the form with the input and the other control apart from each other, then registers the
  // input. The end state and the registration are global, so each test starts by setting both.
  Saisies() {
    FForme->resize(200, 100);
    FSaisie->move(10, 10);
    FAutre->move(100, 10);
    FForme->show();
    SetEtatFinSaisie(0, true);
    InstallerControleDynamique(IPtr<IControleDynamiqueSaisie>(FSaisie));
  }
  // Runs before the members are destroyed, so the input is unregistered while it still exists, and
  // no global test function or state reaches the next test.
  ~Saisies() override {
    InstallerControleDynamique(nullptr);
    SetTestSaisieActive(nullptr);
    SetEtatFinSaisie(0, true);
  }

  // Acts at (5, 5), inside even the smallest widget here, which is 20 by 20. The event goes to the
  // given widget itself, whatever lies over it.
  static void Agir(QWidget* ACible, TypeAction AAction, Qt::MouseButton ABouton) {
    const QPoint p(5, 5);
    switch (AAction) {
      case Appui:
        QTest::mousePress(ACible, ABouton, {}, p);
        break;
      case Relache:
        QTest::mouseRelease(ACible, ABouton, {}, p);
        break;
      case DoubleClic:
        QTest::mouseDClick(ACible, ABouton, {}, p);
        break;
    }
  }

  TCible* Cible(TypeCible ACible) {
    switch (ACible) {
      case LaSaisie:
        return FSaisie;
      case LEnfantDeLaSaisie:
        return FEnfantSaisie;
      case LAutre:
        return FAutre;
      case LaForme:
        break;
    }
    // Reached for LaForme, whose case only leaves the switch.
    return FForme.get();
  }

  // Declared first so that the application exists before the widgets. The form owns the other
  // widgets, the input's child through the input.
  QApplication& FApplication = essai::ApplicationQt();
  std::unique_ptr<TCible> FForme = std::make_unique<TCible>(nullptr);
  TSaisie* FSaisie = new TSaisie(FForme.get());
  TCible* FEnfantSaisie = new TCible(FSaisie);
  TCible* FAutre = new TCible(FForme.get());
};

TEST_F(Saisies, LesClicsQuiAtteignentLeurCibleEtCeuxQuiFinissentLaSaisie) {
  struct TCas {
    const char* Nom;
    TypeCible Cible;
    TypeAction Action;
    Qt::MouseButton Bouton;
    bool Atteint;
    uint8_t Etat;
  };
  // The rows show which clicks are watched outside the input. A left press ends the input and is
  // swallowed, but a left release passes. The right button ends it on both, the middle one on
  // release, and the back button is ignored.
  const TCas LCas[] = {
      {"left press in the input", LaSaisie, Appui, Qt::LeftButton, true, 0},
      {"right press in the input's child", LEnfantDeLaSaisie, Appui, Qt::RightButton, true, 0},
      {"left double click in the input's child", LEnfantDeLaSaisie, DoubleClic, Qt::LeftButton,
       true, 0},
      {"left press on another control", LAutre, Appui, Qt::LeftButton, false, 25},
      {"left release on another control", LAutre, Relache, Qt::LeftButton, true, 0},
      {"right release on another control", LAutre, Relache, Qt::RightButton, false, 25},
      {"right press on another control", LAutre, Appui, Qt::RightButton, false, 25},
      {"middle release on another control", LAutre, Relache, Qt::MiddleButton, false, 25},
      {"back button press: not watched", LAutre, Appui, Qt::BackButton, true, 0},
      {"left press on the form itself", LaForme, Appui, Qt::LeftButton, false, 25},
  };
  for (const TCas& c : LCas) {
    // Each row starts from a clean state. A row that ended the input does not spoil the next,
    // because the registration stays.
    SetEtatFinSaisie(0, true);
    TCible* LCible = Cible(c.Cible);
    // The counters run on across the rows, so a click is judged by whether the count grew, not by
    // its value.
    const int LAvant = LCible->FRecus;
    Agir(LCible, c.Action, c.Bouton);
    // A double click is a press, a release and the double click itself.
    EXPECT_EQ(LCible->FRecus > LAvant, c.Atteint) << c.Nom;
    EXPECT_EQ(GetEtatFinSaisie(), c.Etat) << c.Nom;
  }
  EXPECT_EQ(ControleDynamiqueInstalle().get(), static_cast<IControleDynamiqueSaisie*>(FSaisie))
      << "ending the input leaves the registration to the input";
}

TEST_F(Saisies, UnClicPasseAuxParentsDansLaSaisieNeLaFinitPas) {
  // Neither the child nor the input wants the click: the toolkit hands it on
  // up to the form, which is outside the input.
  FEnfantSaisie->FIgnore = true;
  FSaisie->FIgnore = true;
  Agir(FEnfantSaisie, Appui, Qt::LeftButton);
  // The press went through the child and the input before reaching the form. The watch must judge
  // it by where it began, or this last step would look like a click outside.
  EXPECT_EQ(FForme->FRecus, 1);
  EXPECT_EQ(GetEtatFinSaisie(), 0);
}

TEST_F(Saisies, SousUneFenetreModaleLesClicsPassent) {
  QDialog LDialogue(FForme.get());
  TCible* LDansDialogue = new TCible(&LDialogue);
  LDialogue.setModal(true);
  LDialogue.show();
  // The test rests on the dialog really being the active modal window, so it stops here otherwise.
  ASSERT_EQ(QApplication::activeModalWidget(), &LDialogue);
  // The input lies outside the modal dialog, so the watch stands aside: clicks get through both on
  // the form and in the dialog, and the input goes on.
  for (TCible* c : {FAutre, LDansDialogue}) {
    Agir(c, Appui, Qt::LeftButton);
    EXPECT_EQ(c->FRecus, 1);
  }
  EXPECT_EQ(GetEtatFinSaisie(), 0);
  LDialogue.hide();
  Agir(FAutre, Appui, Qt::LeftButton);
  EXPECT_EQ(GetEtatFinSaisie(), 25) << "the dialog gone, the watch is back";
}

TEST_F(Saisies, UneSaisieDansLaFenetreModaleSeFinitParUnClicAcote) {
  QDialog LDialogue(FForme.get());
  auto* LSaisie = new TSaisie(&LDialogue);
  TCible* LAutre = new TCible(&LDialogue);
  LDialogue.setModal(true);
  LDialogue.show();
  // Replaces the input registered by the fixture with one inside the dialog. Being modal no longer
  // suspends the watch, because the input is in the modal window itself.
  InstallerControleDynamique(IPtr<IControleDynamiqueSaisie>(LSaisie));
  Agir(LAutre, Appui, Qt::LeftButton);
  EXPECT_EQ(LAutre->FRecus, 0);
  EXPECT_EQ(GetEtatFinSaisie(), 25);
}

TEST_F(Saisies, UneSaisieDetruiteEnCoursEstOubliee) {
  // Deleting the input takes its child with it, so both pointers are cleared. The form drops the
  // input from its children and will not delete it again.
  delete FSaisie;
  FSaisie = nullptr;
  FEnfantSaisie = nullptr;
  EXPECT_EQ(ControleDynamiqueInstalle(), nullptr);
  Agir(FAutre, Appui, Qt::LeftButton);
  // With the input forgotten the watch has nothing to protect, so the click arrives and the end
  // state stays 0.
  EXPECT_EQ(FAutre->FRecus, 1);
  EXPECT_EQ(GetEtatFinSaisie(), 0);
}

TEST_F(Saisies, SansSaisieActiveRienNeChange) {
  struct TCas {
    const char* Nom;
    bool Installee, Active;
  };
  for (const TCas c :
       {TCas{"none registered", false, true}, TCas{"registered, not showing", true, false}}) {
    InstallerControleDynamique(c.Installee ? IPtr<IControleDynamiqueSaisie>(FSaisie) : nullptr);
    FSaisie->FActif = c.Active;
    // Starts from 9 and not 0, so that any write to the state would show, including a reset.
    SetEtatFinSaisie(9, true);
    // Both values of the argument are tried, since neither a click nor the program can end an
    // input that is not active.
    for (bool LParProgramme : {false, true})
      EXPECT_FALSE(SaisieDynamiqueEnCours(LParProgramme)) << c.Nom;
    EXPECT_EQ(GetEtatFinSaisie(), 9) << c.Nom;
  }
  // Unregistered, the watch is gone too.
  InstallerControleDynamique(nullptr);
  Agir(FAutre, Appui, Qt::LeftButton);
  EXPECT_EQ(FAutre->FRecus, 1);
  EXPECT_EQ(ControleDynamiqueInstalle(), nullptr);
}

TEST_F(Saisies, FinParLeProgrammeOuParUnClic) {
  struct TCas {
    bool ParProgramme;
    uint8_t Etat;
  };
  // The caller's argument decides the state recorded: 3 when the program ends the input, 25 when a
  // click does. Both report that an input was in progress.
  for (const TCas c : {TCas{true, 3}, TCas{false, 25}}) {
    SetEtatFinSaisie(0, true);
    EXPECT_TRUE(SaisieDynamiqueEnCours(c.ParProgramme));
    EXPECT_EQ(GetEtatFinSaisie(), c.Etat);
  }
}

TEST_F(Saisies, LeTestDeSaisieActiveSeRemplace) {
  // With no input registered, a true answer below can only come from the replaced test function.
  InstallerControleDynamique(nullptr);
  SetTestSaisieActive([] { return true; });
  EXPECT_TRUE(SaisieDynamiqueEnCours(true));
  EXPECT_EQ(GetEtatFinSaisie(), 3);
  SetTestSaisieActive(nullptr);
  EXPECT_FALSE(SaisieDynamiqueEnCours(false)) << "nil: the default test again";
}

TEST_F(Saisies, LEtatSeRemplaceOuSAjoute) {
  // The second argument chooses between replacing and adding. The first two calls combine into 9,
  // and the last one replaces the whole, leaving 2 with nothing of the 9.
  SetEtatFinSaisie(FinSaisieAcceptee, true);
  SetEtatFinSaisie(FinSaisieToucheValidation, false);
  EXPECT_EQ(GetEtatFinSaisie(), 9);
  SetEtatFinSaisie(FinSaisieAnnulee, true);
  EXPECT_EQ(GetEtatFinSaisie(), 2);
}

}  // namespace
}  // namespace tessaron
