// A writer process killed during its full writes of a base file, at fixed
// fractions of the time of one write: the base is never free for another
// process while it writes, and what remains is always a whole base, the
// former one or a later one. The same writes under every failing call and
// every power cut are walked in database/tests/PannesEcritureTest.cpp; this
// test is the one that kills a real process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/SectionsEssai.h"

namespace tessaron {
namespace {

using essai::ArticlesDeGeneration;
using essai::MessagesResultat;
using essai::NouvelleDonnee;
using essai::TDonneeEssai;
using essai::TFichierNetBaseEssai;
using essai::TNetBaseEssai;
using essai::TNetDonneeEssai;
using ::testing::HasSubstr;

using TBaseEcrite = essai::TConteneurEssai;

class EcrivainTue : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    FAnciens = TFichierReseau::GetParametresRetentative();
    TFichierReseau::SetParametresRetentative({3, 10});
    FBase = CheminU("base.ess");
  }
  void TearDown() override {
    TFichierReseau::SetParametresRetentative(FAnciens);
    DossierEssai::TearDown();
  }

  // A base file with tables A (ANombre articles of generation AGeneration)
  // and B (empty), left closed.
  void CreerBase(int32_t ANombre, int32_t AGeneration) {
    TBaseEcrite t(FBase);
    t.Conteneur->FParametre = u"réglages";
    t.Ajouter(u"A", ArticlesDeGeneration(ANombre, AGeneration));
    t.Ajouter(u"B");
    t.CreerFichier();
    t.Ecrire();
  }

  UString FBase;
  TParametresRetentative FAnciens;
};

TEST_F(EcrivainTue, UnEcrivainTueNeLaissePasDeBaseIncomplete) {
  constexpr int32_t KArticles = 2000;
  CreerBase(KArticles, 0);
  // The kills fall at fixed fractions of one full write, over two writes.
  std::chrono::microseconds LDureeEcriture;
  {
    TBaseEcrite t(FBase);
    t.Ajouter(u"A", ArticlesDeGeneration(KArticles, 0));
    t.Ajouter(u"B");
    t.Ouvrir(GOF_LectureEcritureExclusive);
    const auto LDebut = std::chrono::steady_clock::now();
    t.Ecrire();
    LDureeEcriture = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - LDebut);
  }
  constexpr int KQuarts = 8;  // delays of 0/4 to 7/4 of a write
  int32_t LGeneration = 0;
  int LInterrompus = 0;
  for (int LIteration = 0; LIteration < 2 * KQuarts; ++LIteration) {
    const std::chrono::microseconds LDelai = LDureeEcriture * (LIteration / 2) / 4;
    int LTube[2];
    ASSERT_EQ(::pipe(LTube), 0);
    const pid_t LPid = ::fork();
    ASSERT_GE(LPid, 0);
    if (LPid == 0) {
      // The writer: each full write holds one generation in every article.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(LTube[0]);
      int LCode = 0;
      try {
        TBaseEcrite t(FBase);
        TNetDonneeEssai* a = t.Ajouter(u"A");
        t.Ajouter(u"B");
        t.Ouvrir(GOF_LectureEcritureExclusive);
        IPtr<IErreur> e = t.Lire();
        char c = 'o';
        (void)!::write(LTube[1], &c, 1);
        for (int32_t g = a->FArticles.front().first % 100000 + 1; g < 100000; ++g) {
          a->FArticles = ArticlesDeGeneration(KArticles, g);
          t.Conteneur->Ecrire(nullptr, nullptr, e);
          (void)!::write(LTube[1], "w", 1);
        }
      } catch (...) {
        LCode = 1;
      }
      ::_exit(LCode);
    }
    ::close(LTube[1]);
    char c = 0;
    ASSERT_EQ(::read(LTube[0], &c, 1), 1);
    // Every other round waits for one complete write first, so that the
    // generations advance however slow the machine is; both kinds of round
    // kill at each delay.
    if (LIteration % 2 == 1) {
      ASSERT_EQ(::read(LTube[0], &c, 1), 1);
    }
    // While it writes, the base is never free for another process.
    const auto LFin = std::chrono::steady_clock::now() + LDelai;
    while (std::chrono::steady_clock::now() < LFin) {
      try {
        TFichierReseau::CreerFichier(FBase, GOF_LectureSeule, {}, false, false, false);
        ADD_FAILURE() << "the base was free during a write";
        break;
      } catch (const EFOpenError& x) {
        ASSERT_THAT(VersUtf8(x.Message()), HasSubstr("utilisé par un autre processus"));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::kill(LPid, SIGKILL);
    int LEtat = 0;
    ::waitpid(LPid, &LEtat, 0);
    ::close(LTube[0]);
    if (WIFSIGNALED(LEtat)) ++LInterrompus;

    // Either the former or a later complete base.
    TBaseEcrite r(FBase);
    TNetDonneeEssai* a = r.Ajouter(u"A");
    r.Ajouter(u"B");
    r.Ouvrir();
    ASSERT_FALSE(r.Lire()) << "iteration " << LIteration;
    ASSERT_EQ(a->FArticles.size(), static_cast<size_t>(KArticles));
    const int32_t g = a->FArticles.front().first % 100000;
    ASSERT_EQ(a->FArticles, ArticlesDeGeneration(KArticles, g)) << "iteration " << LIteration;
    ASSERT_GE(g, LGeneration);
    LGeneration = g;
  }
  EXPECT_GT(LInterrompus, 0);
  EXPECT_GT(LGeneration, 0);
}

}  // namespace
}  // namespace tessaron
