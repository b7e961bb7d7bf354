// Message loop: order under nested pumping, wake-up by other threads, timers,
// quit, stop signals (in forked children) and the wait that keeps handling messages.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

class Boucle : public ::testing::Test {
 protected:
  TBoucleMessages FBoucle;  // the main loop of the test
  std::vector<std::string> FOrdre;

  std::function<void()> Noter(std::string ANom) {
    return [this, ANom] { FOrdre.push_back(ANom); };
  }
  void ToutTraiter() {
    while (FBoucle.TraiterMessage()) {
    }
  }
};

TEST_F(Boucle, LaBoucleDuThreadPrincipalEstLaPrincipaleLeTempsDeSaVie) {
  EXPECT_EQ(&TBoucleMessages::Principale(), &FBoucle);
  {
    TBoucleMessages LInterieure;
    EXPECT_EQ(&TBoucleMessages::Principale(), &LInterieure);
  }
  EXPECT_EQ(&TBoucleMessages::Principale(), &FBoucle);
}

TEST_F(Boucle, LesTravauxImbriquesGardentLOrdreDesPostes) {
  // A's handler pumps the loop while it waits for B: the nested turns take the
  // next messages in order, and what they post goes after what was there.
  bool LBTraite = false;
  FBoucle.Poster([&] {
    FOrdre.push_back("A+");
    FBoucle.Poster(Noter("D"));
    while (!LBTraite) FBoucle.TraiterUnMessage();
    FOrdre.push_back("A-");
  });
  FBoucle.Poster([&] {
    FOrdre.push_back("B");
    LBTraite = true;
  });
  FBoucle.Poster(Noter("C"));
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"A+", "B", "A-", "C", "D"}));
  EXPECT_TRUE(FBoucle.FileVide());
}

TEST_F(Boucle, UneExceptionDuTravailRemonteSansLeRejouer) {
  FBoucle.Poster([] { throw EListError(u"échec"); });
  FBoucle.Poster(Noter("suivant"));
  EXPECT_THROW(FBoucle.TraiterMessage(), EListError);
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"suivant"}));
}

TEST_F(Boucle, UnPosteDUnAutreThreadReveilleLaBoucleEndormie) {
  // The idle handler runs once, the loop sleeps (no timer exists), and the
  // worker's post alone wakes it.
  std::promise<void> LEndormie;
  int LPassesInactives = 0;
  FBoucle.SetSurInactivite([&](bool& AFini) {
    if (++LPassesInactives == 1) LEndormie.set_value();
    EXPECT_TRUE(AFini);
  });
  std::atomic<bool> LTraite{false};
  std::thread LTravailleur([&] {
    LEndormie.get_future().wait();
    std::this_thread::sleep_for(50ms);  // leaves the loop time to reach epoll_wait
    FBoucle.Poster([&] { LTraite = true; });
  });
  FBoucle.TraiterUnMessage();  // idle pass, then asleep until the post
  LTravailleur.join();
  EXPECT_EQ(LPassesInactives, 1);
  EXPECT_FALSE(LTraite);
  EXPECT_FALSE(FBoucle.FileVide());
  FBoucle.TraiterUnMessage();
  EXPECT_TRUE(LTraite);
  EXPECT_EQ(LPassesInactives, 1);
}

TEST_F(Boucle, LesPostesDePlusieursThreadsArriventTousDansLeurOrdre) {
  constexpr int NbThreads = 4, NbPostes = 2000;
  std::vector<int> LDernier(NbThreads, -1);
  int LRecus = 0;
  bool LOrdreGarde = true;
  std::vector<std::thread> LThreads;
  for (int t = 0; t < NbThreads; ++t)
    LThreads.emplace_back([&, t] {
      for (int i = 0; i < NbPostes; ++i)
        FBoucle.Poster([&, t, i] {
          LOrdreGarde = LOrdreGarde && LDernier[t] == i - 1;
          LDernier[t] = i;
          ++LRecus;
        });
    });
  while (LRecus < NbThreads * NbPostes) FBoucle.TraiterUnMessage();
  for (auto& t : LThreads) t.join();
  EXPECT_TRUE(LOrdreGarde);
}

TEST_F(Boucle, LeGestionnaireInactifPeutDemanderUneAutrePasse) {
  int LPasses = 0;
  FBoucle.SetSurInactivite([&](bool& AFini) {
    ++LPasses;
    AFini = false;
  });
  for (int i = 0; i < 3; ++i) FBoucle.TraiterUnMessage();  // never sleeps
  EXPECT_EQ(LPasses, 3);
  auto LPrecedent = FBoucle.SetSurInactivite({});
  EXPECT_TRUE(LPrecedent);
}

TEST_F(Boucle, QuitterTermineApresLesTravauxDejaPostes) {
  int LQuitter = 0;
  FBoucle.SetSurQuitter([&] { ++LQuitter; });
  FBoucle.Poster(Noter("avant"));
  std::thread([&] { FBoucle.Quitter(); }).join();
  FBoucle.Poster(Noter("après"));
  EXPECT_TRUE(FBoucle.TraiterMessage());
  EXPECT_FALSE(FBoucle.EstTermine());
  EXPECT_TRUE(FBoucle.TraiterMessage());
  EXPECT_TRUE(FBoucle.EstTermine());
  EXPECT_EQ(LQuitter, 1);
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"avant"}));
  EXPECT_FALSE(FBoucle.FileVide());  // later work stays queued
}

TEST_F(Boucle, LesTimersPassentApresLesTravauxPostesEtSArretentQuandLiberes) {
  TBoucleMessages::TIdTimer LTimer = 0;
  int LTops = 0;
  LTimer = FBoucle.CreerTimer(1, [&] {
    ++LTops;
    FOrdre.push_back("top");
    if (LTops == 3) FBoucle.LibererTimer(LTimer);  // freed by its own tick
  });
  std::this_thread::sleep_for(5ms);  // the timer is due
  FBoucle.Poster(Noter("poste"));
  EXPECT_FALSE(FBoucle.FileVide());
  FBoucle.TraiterMessage();
  FBoucle.TraiterMessage();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"poste", "top"}));
  while (LTops < 3) FBoucle.TraiterUnMessage();  // sleeps until each tick
  std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(FBoucle.FileVide());
  EXPECT_FALSE(FBoucle.TraiterMessage());
  FBoucle.LibererTimer(LTimer);  // already freed: ignored
  EXPECT_EQ(LTops, 3);
}

TEST_F(Boucle, SeulLeThreadProprietaireTraiteLesMessages) {
  std::thread([&] {
    EXPECT_THROW(FBoucle.TraiterMessage(), EInvalidOperation);
    EXPECT_THROW(FBoucle.FileVide(), EInvalidOperation);
    EXPECT_THROW(FBoucle.CreerTimer(10, {}), EInvalidOperation);
    EXPECT_THROW(AttendreEnTraitantMessages(10), EInvalidOperation);
  }).join();
}

TEST_F(Boucle, AttendreEnTraitantMessagesTraiteLesMessagesEtDortEntreEux) {
  int LPassesInactives = 0;
  FBoucle.SetSurInactivite([&](bool&) { ++LPassesInactives; });
  FBoucle.Poster(Noter("pendant"));
  auto LDebut = std::chrono::steady_clock::now();
  AttendreEnTraitantMessages(100);
  EXPECT_GE(std::chrono::steady_clock::now() - LDebut, 100ms);
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"pendant"}));
  // Asleep between the post and the timer's tick: one idle pass, maybe two,
  // never a spin.
  EXPECT_GE(LPassesInactives, 1);
  EXPECT_LE(LPassesInactives, 3);
  // Its timer is gone.
  std::this_thread::sleep_for(120ms);
  EXPECT_TRUE(FBoucle.FileVide());
}

TEST_F(Boucle, AttendreEnTraitantMessagesFinitQuandLaBoucleSeTermine) {
  FBoucle.Poster([&] { FBoucle.Quitter(); });
  auto LDebut = std::chrono::steady_clock::now();
  AttendreEnTraitantMessages(60'000);
  EXPECT_TRUE(FBoucle.EstTermine());
  EXPECT_LT(std::chrono::steady_clock::now() - LDebut, 30s);
}

TEST_F(Boucle, AttendreZeroNeBloquePas) {
  AttendreEnTraitantMessages(0);
  EXPECT_TRUE(FBoucle.FileVide());
}

// Runs AEnfant in a forked child and returns its exit status (-1 when it did
// not exit normally). The child ends with _exit: nothing of the test runner
// runs twice.
int DansUnEnfant(const std::function<int(int AEcriture)>& AEnfant,
                 const std::function<void(pid_t, int ALecture)>& AParent) {
  int LTube[2];
  if (::pipe(LTube) != 0) return -2;
  pid_t LPid = ::fork();
  if (LPid == 0) {
    ::close(LTube[0]);
    int LCode = 99;
    try {
      LCode = AEnfant(LTube[1]);
    } catch (...) {
    }
    ::_exit(LCode);
  }
  ::close(LTube[1]);
  AParent(LPid, LTube[0]);
  ::close(LTube[0]);
  int LStatut = 0;
  ::waitpid(LPid, &LStatut, 0);
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : -1;
}

void Ecrire(int AFd, char c) { (void)!::write(AFd, &c, 1); }
char Lire(int AFd) {
  char c = 0;
  return ::read(AFd, &c, 1) == 1 ? c : 0;
}

TEST(BoucleSignaux, SigtermEtSigintPostentLeMessageQuitter) {
  for (int LSignal : {SIGTERM, SIGINT}) {
    int LCode = DansUnEnfant(
        [](int AEcriture) {
          TBoucleMessages LBoucle;
          int LQuitter = 0;
          LBoucle.SetSurQuitter([&] { ++LQuitter; });
          LBoucle.EcouterSignauxArret(true);
          Ecrire(AEcriture, 'P');
          while (!LBoucle.EstTermine()) LBoucle.TraiterUnMessage();
          LBoucle.EcouterSignauxArret(false);
          return LQuitter == 1 ? 0 : 1;
        },
        [&](pid_t APid, int ALecture) {
          ASSERT_EQ(Lire(ALecture), 'P');
          ::kill(APid, LSignal);
        });
    EXPECT_EQ(LCode, 0) << "signal " << LSignal;
  }
}

TEST(BoucleSignaux, ArreterDEcouterConsommeLesSignauxEnAttenteEtRendLeMasque) {
  int LCode = DansUnEnfant(
      [](int) {
        TBoucleMessages LBoucle;
        sigset_t LAvant, LApres;
        ::pthread_sigmask(SIG_BLOCK, nullptr, &LAvant);
        LBoucle.EcouterSignauxArret(true);
        ::raise(SIGTERM);  // pending: blocked while listened to
        LBoucle.EcouterSignauxArret(false);  // must not let it kill the process
        ::pthread_sigmask(SIG_BLOCK, nullptr, &LApres);
        if (sigismember(&LApres, SIGTERM) != sigismember(&LAvant, SIGTERM)) return 2;
        LBoucle.TraiterMessage();  // the signal became a quit message
        return LBoucle.EstTermine() ? 0 : 1;
      },
      [](pid_t, int) {});
  EXPECT_EQ(LCode, 0);
}

}  // namespace
}  // namespace tessaron
