// The supervisor's login dialog for real, offscreen: what validating and
// cancelling give back, the edit emptied before the box goes, and the Caps
// Lock warning driven through its keyboard reader.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvLabelVerrMaj.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "console/shell/DialogueConnexion.h"
#include "console/shell/GestionSkinAdminServeur.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace {

using TActionConnexion = std::function<void(TCvCustomBoiteDeDialogue&, QLineEdit&)>;

// A reader with a fixed answer: whatever the machine's keyboard does, Lire gives back the state
// chosen at construction, and an empty optional plays a state that can't be read.
class LecteurVerrMajConnexion : public ILecteurVerrMaj {
 public:
  explicit LecteurVerrMajConnexion(std::optional<TEtatVerrMaj> AEtat) : FEtat(AEtat) {}
  std::optional<TEtatVerrMaj> Lire() override { return FEtat; }

 private:
  std::optional<TEtatVerrMaj> FEtat;
};

// Every test gets its own skin service, registered under IGestionSkin before any dialog is opened.
class DialogueConnexion : public ::testing::Test {
 protected:
  DialogueConnexion() {
    // Comes first: widgets and timers need the Qt application to exist.
    essai::ApplicationQt();
    FGestion = Nouveau<TGestionSkinAdminServeur>();
    FSkin.Ajouter(IGestionSkin::IID, FGestion);
  }

  // Runs the dialog for "Serveur A" with AAction run inside the box; true
  // when the action ran.
  bool Saisir(const TActionConnexion& AAction, bool& AValide, UString& AMotDePasse) {
    bool LVu = false;
    // Queued before the dialog opens, because the call below blocks until the box closes. The zero
    // delay makes it fire from the box's own modal loop, when the box is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* LBoite = dynamic_cast<TCvCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
      if (!LBoite) return;
      auto* LEdit = LBoite->findChild<QLineEdit*>(QStringLiteral("EditMotDePasse"));
      if (!LEdit) return;
      // Set before the action runs, so an ASSERT that cuts the action short still counts as a box
      // seen; such an ASSERT leaves only the action, and the cancel below then closes the box.
      LVu = true;
      AAction(*LBoite, *LEdit);
      // A box the action left open must not hang the test.
      if (LBoite->isVisible()) LBoite->SetModalResult(mrCancel);
    });
    AValide = SaisirMotDePasseSuperviseur(nullptr, u"Serveur A", AMotDePasse);
    return LVu;
  }

  // Returns void because ASSERT_NE needs it. A missing button ends this function alone; the caller
  // carries on.
  static void Cliquer(TCvCustomBoiteDeDialogue& ABoite, const char* ANom) {
    QWidget* LBouton = ABoite.findChild<QWidget*>(QString::fromLatin1(ANom));
    ASSERT_NE(LBouton, nullptr) << ANom;
    QTest::mouseClick(LBouton, Qt::LeftButton);
  }

  // Kept beside the registration so that a test can compare the box's skin data with that of this
  // same object.
  IPtr<TGestionSkinAdminServeur> FGestion;
  TInscriptionExtensions FSkin;
};

TEST_F(DialogueConnexion, ValiderRendLeTexteSaisiAnnulerRendFauxEtRien) {
  struct TCas {
    const char* Nom;
    std::function<void(TCvCustomBoiteDeDialogue&, QLineEdit&)> Fermer;
    bool Valide;
  };
  // Each outcome is reached once by its button and once by a key sent to the edit, so Return and
  // Escape must work from where the user types.
  const TCas LCas[] = {
      {"bouton Valider", [](TCvCustomBoiteDeDialogue& b, QLineEdit&) { Cliquer(b, "BtnValider"); },
       true},
      {"Entrée dans la saisie",
       [](TCvCustomBoiteDeDialogue&, QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }, true},
      {"bouton Annuler", [](TCvCustomBoiteDeDialogue& b, QLineEdit&) { Cliquer(b, "BtnAnnuler"); },
       false},
      {"Échap",
       [](TCvCustomBoiteDeDialogue&, QLineEdit& e) { QTest::keyClick(&e, Qt::Key_Escape); }, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Not empty at the start, so the cancelled cases show that the old value is cleared and not
    // merely left alone.
    UString LMotDePasse = u"valeur d'avant";
    bool LValide = !c.Valide;
    EXPECT_TRUE(Saisir(
        [&](TCvCustomBoiteDeDialogue& ABoite, QLineEdit& AEdit) {
          EXPECT_EQ(AEdit.echoMode(), QLineEdit::Password);
          // Checked on its own, as the keys below are sent straight to the edit and would arrive
          // without the focus.
          EXPECT_EQ(ABoite.focusWidget(), &AEdit);
          auto* LServeur = ABoite.findChild<TCustomLabel*>(QStringLiteral("LabelServeur"));
          ASSERT_NE(LServeur, nullptr);
          EXPECT_NE(LServeur->Caption().find(u"Serveur A"), UString::npos);
          EXPECT_EQ(ABoite.GetCvSkinData(), FGestion->GetSkinData(1)) << "the dialogs' skin";
          QTest::keyClicks(&AEdit, QStringLiteral("Mot d"));
          // Carries its character as text with no known key code, so the edit must take it from
          // the text. The three pieces make "Mot dé passe".
          QTest::sendKeyEvent(QTest::Click, &AEdit, Qt::Key_unknown, QStringLiteral("é"),
                              Qt::NoModifier);
          QTest::keyClicks(&AEdit, QStringLiteral(" passe"));
          c.Fermer(ABoite, AEdit);
        },
        LValide, LMotDePasse));
    EXPECT_EQ(LValide, c.Valide);
    EXPECT_EQ(LMotDePasse, c.Valide ? UString(u"Mot dé passe") : UString());
  }
}

// The typed text leaves the edit (overwritten, then emptied) while the box
// still exists, whichever way the box closed.
TEST_F(DialogueConnexion, LaSaisieEstEcraseePuisVideeAvantQueLaBoiteDisparaisse) {
  for (const char* LBouton : {"BtnValider", "BtnAnnuler"}) {
    SCOPED_TRACE(LBouton);
    std::vector<QString> LTextes;
    // The number of text changes seen when the edit is destroyed; still empty if it never is.
    std::optional<size_t> LAuDetruire;
    UString LMotDePasse;
    bool LValide = false;
    EXPECT_TRUE(Saisir(
        [&](TCvCustomBoiteDeDialogue& ABoite, QLineEdit& AEdit) {
          // The records are locals of the test, so they outlive the box and can be read after it
          // has gone.
          QObject::connect(&AEdit, &QLineEdit::textChanged,
                           [&](const QString& t) { LTextes.push_back(t); });
          QObject::connect(&AEdit, &QObject::destroyed, [&] { LAuDetruire = LTextes.size(); });
          QTest::keyClicks(&AEdit, QStringLiteral("abc"));
          Cliquer(ABoite, LBouton);
        },
        LValide, LMotDePasse));
    ASSERT_TRUE(LAuDetruire.has_value()) << "the edit is freed with the box";
    ASSERT_EQ(*LAuDetruire, LTextes.size());
    // Typing gives "a", "ab" and "abc" (indexes 0 to 2), the overwriting is index 3 and the
    // emptying index 4.
    ASSERT_EQ(LTextes.size(), 5u);
    EXPECT_EQ(LTextes[2], QStringLiteral("abc"));
    EXPECT_EQ(LTextes[3].size(), 3) << "overwritten at its length";
    EXPECT_NE(LTextes[3], QStringLiteral("abc"));
    EXPECT_TRUE(LTextes[4].isEmpty());
  }
}

TEST_F(DialogueConnexion, LAvertissementVerrMajSuitLeClavier) {
  struct TCas {
    const char* Nom;
    std::optional<TEtatVerrMaj> Etat;
    bool Visible;
  };
  // An unknown state counts as not locked: the warning shows only when the lock is known to be on.
  const TCas LCas[] = {
      {"verrouillé", TEtatVerrMaj{true, false}, true},
      {"non verrouillé", TEtatVerrMaj{false, false}, false},
      {"inconnu", std::nullopt, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    UString LMotDePasse;
    bool LValide = false;
    EXPECT_TRUE(Saisir(
        [&](TCvCustomBoiteDeDialogue& ABoite, QLineEdit&) {
          auto* LLabel = ABoite.findChild<TCvLabelVerrMaj*>(QStringLiteral("LabelVerrMaj"));
          ASSERT_NE(LLabel, nullptr);
          EXPECT_FALSE(LLabel->isVisible()) << "unknown offscreen";
          LLabel->SetLecteur(std::make_unique<LecteurVerrMajConnexion>(c.Etat));
          // Applies the new reader's state at once. The visibility is checked inside the action
          // because a label is visible only while its box is shown.
          LLabel->MAJVisibilite();
          EXPECT_EQ(LLabel->isVisible(), c.Visible);
          Cliquer(ABoite, "BtnAnnuler");
        },
        LValide, LMotDePasse));
  }
}

}  // namespace
}  // namespace tessaron
