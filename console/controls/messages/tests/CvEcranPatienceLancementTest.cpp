// Programs launched for real (/bin/sh), with and without a waiting object,
// and waits ended by the clock of the test.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/messages/CvEcranPatienceLancement.h"
#include "console/controls/messages/CvFenetresDesactivees.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

// A loop of the test's own (on the real clock) and the console's waiting
// object over it.
class LancementEssai : public ::testing::Test {
 protected:
  LancementEssai() { essai::ApplicationQt(); }
  TBoucleMessages Boucle;
  // Declared after Boucle, which it is built over: members are destroyed in reverse order, so the
  // loop outlives it.
  IPtr<TAttenteRetourAsynchroneConsole> Attente = Nouveau<TAttenteRetourAsynchroneConsole>(Boucle);
};

// Runs AScript through sh -c. The word after the script becomes $0, so the first entry of AAutres
// is $1 in the script.
bool LancerSh(const char16_t* AScript, uint32_t& ACode, IAttenteRetourAsynchrone* AAttente,
              uint32_t ADelai, UStringView ARepertoire = {}, std::vector<UString> AAutres = {}) {
  std::vector<UString> LParametres{u"-c", AScript, u"sh"};
  for (UString& a : AAutres) LParametres.push_back(std::move(a));
  return ExecuterEtAttendre(u"/bin/sh", LParametres, ARepertoire, u"open", 1, ACode, nullptr,
                            AAttente, ADelai);
}

// The delay is an upper limit: a program that ends sooner gives its own exit code at once, with or
// without a waiting object. Starting LCode at 99 shows that the call really wrote the 3.
TEST_F(LancementEssai, UnProgrammeFiniDansLeDelaiDonneSonCode) {
  for (const bool LAvecObjet : {false, true}) {
    SCOPED_TRACE(LAvecObjet);
    uint32_t LCode = 99;
    EXPECT_TRUE(LancerSh(u"exit 3", LCode, LAvecObjet ? Attente.get() : nullptr, 60000));
    EXPECT_EQ(LCode, 3u);
    EXPECT_FALSE(Attente->FenetresDesactivees());
  }
}

TEST_F(LancementEssai, LesArgumentsArriventTelsQuelsDansLeRepertoireDonne) {
  QTemporaryDir LDossier;
  ASSERT_TRUE(LDossier.isValid());
  // If a shell read this text on the way, it would split it at the semicolon and run the touch,
  // creating the file "pirate" in the working directory. Finding the text unchanged in "sortie"
  // and no such file shows that it travelled as one argument.
  const UString LArgument = u"a;b $(touch pirate) `id` 'c' \"d\" *";
  uint32_t LCode = 99;
  ASSERT_TRUE(LancerSh(u"printf %s \"$1\" > sortie", LCode, Attente.get(), KDelaiInfini,
                       DepuisQString(LDossier.path()), {LArgument}));
  EXPECT_EQ(LCode, 0u);
  QFile LSortie(LDossier.filePath("sortie"));
  ASSERT_TRUE(LSortie.open(QIODevice::ReadOnly));
  EXPECT_EQ(DepuisQString(QString::fromUtf8(LSortie.readAll())), LArgument);
  EXPECT_FALSE(QFile::exists(LDossier.filePath("pirate")));
}

// Covers two verbs that are refused for an existing program, a program that does not exist and an
// empty name. The delay is infinite, so a call that waited after a failed launch would never
// return.
TEST_F(LancementEssai, UnLancementImpossibleDonneFauxEtLeCodeZero) {
  struct TCas {
    const char16_t* Fichier;
    const char16_t* Verbe;
  };
  for (const TCas& c : {TCas{u"/bin/sh", u"runas"}, TCas{u"/bin/sh", u"explore"},
                        TCas{u"/inexistant/programme", u"open"}, TCas{u"", u""}}) {
    for (const bool LAvecObjet : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << VersUtf8(c.Fichier) << " " << VersUtf8(c.Verbe) << " " << LAvecObjet);
      uint32_t LCode = 99;
      EXPECT_FALSE(ExecuterEtAttendre(c.Fichier, {u"-c", u"exit 3"}, {}, c.Verbe, 1, LCode, nullptr,
                                      LAvecObjet ? Attente.get() : nullptr, KDelaiInfini));
      EXPECT_EQ(LCode, 0u);
      EXPECT_FALSE(Attente->FenetresDesactivees());
    }
  }
}

TEST_F(LancementEssai, SansObjetUnDelaiNulSurUnProgrammeEnCoursDonneFaux) {
  uint32_t LCode = 99;
  // Without an object, a delay already over gives false and code 0, not KCodeSortieDelaiDepasse.
  EXPECT_FALSE(LancerSh(u"sleep 2", LCode, nullptr, 0));
  EXPECT_EQ(LCode, 0u);
}

// The 5 seconds pass on the test's clock, so nothing really waits that long. The main thread is
// held inside the launch, which is why a second thread has to move the time.
TEST_F(LancementEssai, AvecObjetLeDelaiPasseSurLHorlogeTueLeProgramme) {
  essai::THorlogeEssai LHorloge;
  TSubstitutionHorloge LSubstitution(LHorloge);
  QWidget LFenetre;
  LFenetre.show();
  bool LActivePendant = true;
  // Once the waiting thread sleeps towards its deadline: is the window
  // disabled (read on the main thread, in a wait step), then the time passes.
  std::thread LTemps([&] {
    // Time may advance only once the wait is asleep; moved earlier, it would pass before the
    // deadline was set.
    ASSERT_TRUE(LHorloge.AttendreSommeil(1));
    EXPECT_EQ(LHorloge.ProchaineEcheance(), 5000ms);
    std::promise<bool> LActive;
    // Widgets belong to the main thread, so the state is read there by a posted step and brought
    // back through the promise.
    Boucle.Poster([&] { LActive.set_value(LFenetre.isEnabled()); });
    LActivePendant = LActive.get_future().get();
    LHorloge.Avancer(5001ms);
  });
  uint32_t LCode = 99;
  // With exec, sleep takes the place of the shell, so ending the launched process ends sleep
  // itself.
  const bool r = LancerSh(u"exec sleep 1000", LCode, Attente.get(), 5000);
  // Joined before LActivePendant is read, since the other thread writes it.
  LTemps.join();
  EXPECT_FALSE(r);
  EXPECT_EQ(LCode, KCodeSortieDelaiDepasse);
  EXPECT_FALSE(LActivePendant);
  EXPECT_TRUE(LFenetre.isEnabled());
}

TEST_F(LancementEssai, UneInterruptionRendLesFenetresEtPropageLErreur) {
  QWidget LFenetre;
  LFenetre.show();
  // Cancelled before the launch, so the wait finds the interruption as soon as it starts. The
  // error must come out as EAbort, with the windows enabled again and the code left at 0.
  Attente->Annuler();
  uint32_t LCode = 99;
  EXPECT_THROW(LancerSh(u"exec sleep 1000", LCode, Attente.get(), 0), EAbort);
  EXPECT_EQ(LCode, 0u);
  EXPECT_TRUE(LFenetre.isEnabled());
  EXPECT_FALSE(Attente->FenetresDesactivees());
}

// The file manager is a receiver of the test: its one-argument slot
// setSource takes the URL the shell would open.
TEST(OuvrirDansExplorateur, DonneLeDossierCanoniqueAuGestionnaireDeFichiers) {
  essai::ApplicationQt();
  QTemporaryDir LDossier;
  ASSERT_TRUE(LDossier.isValid());
  ASSERT_TRUE(QDir(LDossier.path()).mkdir("sous"));
  QTextBrowser LGestionnaire;
  QDesktopServices::setUrlHandler("file", &LGestionnaire, "setSource");
  // The detour through ".." and the final slash must both be gone from the URL. The expected path
  // is made canonical too, because the temporary directory may itself lie behind a symbolic link.
  OuvrirDansExplorateur(DepuisQString(LDossier.path() + "/sous/../sous/"));
  // Removed before LGestionnaire is destroyed at the end of the test, so no handler points to a
  // dead receiver.
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(LGestionnaire.source(),
            QUrl::fromLocalFile(QDir(LDossier.path()).canonicalPath() + "/sous"));
}

// Only the windows a call disabled come back; one freed meanwhile is
// skipped.
TEST(FenetresDesactivees, SeulesCellesDesactiveesParLAppelReviennent) {
  essai::ApplicationQt();
  QWidget LGardee, LDejaInactive, LActive;
  // Held by pointer so that it can be freed between Desactiver and Reactiver.
  auto LLiberee = std::make_unique<QWidget>();
  for (QWidget* w : {&LGardee, &LDejaInactive, &LActive, LLiberee.get()}) w->show();
  // Disabled before the call, so it is not among the windows Desactiver changes and must stay
  // disabled after Reactiver.
  LDejaInactive.setEnabled(false);
  TFenetresDesactivees LFenetres;
  LFenetres.Desactiver(&LGardee);
  EXPECT_TRUE(LGardee.isEnabled());
  EXPECT_FALSE(LActive.isEnabled());
  EXPECT_FALSE(LLiberee->isEnabled());
  LLiberee.reset();
  LFenetres.Reactiver();
  EXPECT_TRUE(LActive.isEnabled());
  EXPECT_FALSE(LDejaInactive.isEnabled());
  EXPECT_TRUE(LFenetres.Vide());
}

}  // namespace
}  // namespace tessaron
