// Message loop: order under nested pumping, wake-up by other threads, timers,
// quit, stop signals (in forked children) and the wait that keeps handling
// messages. The loops run on the test clock: timers fall due when a test
// advances it, and a test waits until the loop is asleep before waking it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"

namespace tessaron {
namespace {

using namespace std::chrono_literals;

class Boucle : public ::testing::Test {
 protected:
  essai::THorlogeEssai FHorloge;
  TSubstitutionHorloge FSubstitution{FHorloge};
  TBoucleMessages FBoucle;  // the main loop of the test, on the test clock
  std::vector<std::string> FOrdre;

  std::function<void()> Noter(std::string ANom) {
    return [this, ANom] { FOrdre.push_back(ANom); };
  }
  void ToutTraiter() {
    while (FBoucle.TraiterMessage()) {
    }
  }
  // From another thread: waits for the loop's ANumero-th sleep, checks the
  // deadline it sleeps towards, and wakes it by bringing the time there. A
  // loop that sleeps towards another deadline, or none, is woken all the same
  // so that the test fails rather than hangs.
  void ReveillerA(size_t ANumero, TInstant AEcheance) {
    if (!FHorloge.AttendreSommeil(ANumero)) {
      ADD_FAILURE() << "the loop does not sleep";
      return;
    }
    const TInstant LEcheance = FHorloge.ProchaineEcheance();
    EXPECT_EQ(LEcheance, AEcheance);
    const bool LSansEcheance = LEcheance == KInstantJamais;
    FHorloge.Avancer((LSansEcheance ? AEcheance : std::max(AEcheance, LEcheance)) -
                     FHorloge.Maintenant());
    if (LSansEcheance) FBoucle.Poster([] {});
  }
};

TEST_F(Boucle, LaBoucleDuThreadPrincipalEstLaPrincipaleLeTempsDeSaVie) {
  EXPECT_EQ(&FBoucle.GetHorloge(), &FHorloge);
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
  // The idle handler runs once, the loop sleeps without a deadline (no timer
  // exists), and the worker's post alone wakes it.
  int LPassesInactives = 0;
  FBoucle.SetSurInactivite([&](bool& AFini) {
    ++LPassesInactives;
    EXPECT_TRUE(AFini);
  });
  std::atomic<bool> LTraite{false};
  std::thread LTravailleur([&] {
    EXPECT_TRUE(FHorloge.AttendreSommeil(1));
    EXPECT_EQ(FHorloge.ProchaineEcheance(), KInstantJamais);
    FBoucle.Poster([&] { LTraite = true; });
  });
  FBoucle.TraiterUnMessage();  // idle pass, then asleep until the post
  LTravailleur.join();
  EXPECT_EQ(LPassesInactives, 1);
  EXPECT_EQ(FHorloge.Sommeils(), 1u);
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
  for (int i = 0; i < 3; ++i) FBoucle.TraiterUnMessage();
  EXPECT_EQ(LPasses, 3);
  EXPECT_EQ(FHorloge.Sommeils(), 0u);
  auto LPrecedent = FBoucle.SetSurInactivite({});
  EXPECT_TRUE(LPrecedent);
}

TEST_F(Boucle, UneBoucleImbriqueeDansLInactiviteRendLaMainSansDormir) {
  // The idle handler pumps a nested loop that handles the post the caller
  // waits for: the caller must look again rather than sleep, since no other
  // post is coming to wake it.
  bool LAttendu = false;
  bool LImbrique = false;
  FBoucle.SetSurInactivite([&](bool&) {
    if (std::exchange(LImbrique, true)) return;
    FBoucle.Poster([&] { LAttendu = true; });
    while (!LAttendu) FBoucle.TraiterUnMessage();
  });
  // Should the loop sleep all the same, this wakes it: the test fails, never hangs.
  std::thread LSecours([&] {
    if (FHorloge.AttendreSommeil(1)) FBoucle.Poster([] {});
  });
  while (!LAttendu) FBoucle.TraiterUnMessage();
  const size_t LSommeils = FHorloge.Sommeils();
  FBoucle.TraiterUnMessage();  // now sleeps once, which lets the rescue go
  LSecours.join();
  EXPECT_EQ(LSommeils, 0u);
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
  const TInstant LDebut = FHorloge.Maintenant();
  TBoucleMessages::TIdTimer LTimer = 0;
  int LTops = 0;
  LTimer = FBoucle.CreerTimer(10, [&] {
    ++LTops;
    FOrdre.push_back("top");
    if (LTops == 3) FBoucle.LibererTimer(LTimer);  // freed by its own tick
  });
  FHorloge.Avancer(9ms);
  EXPECT_TRUE(FBoucle.FileVide());
  FHorloge.Avancer(1ms);  // due
  FBoucle.Poster(Noter("poste"));
  EXPECT_FALSE(FBoucle.FileVide());
  FBoucle.TraiterMessage();
  FBoucle.TraiterMessage();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"poste", "top"}));
  EXPECT_FALSE(FBoucle.TraiterMessage());  // one tick per period
  // The loop sleeps until each next tick, which a thread brings.
  std::thread LTemps([&] {
    ReveillerA(1, LDebut + 20ms);
    ReveillerA(2, LDebut + 30ms);
  });
  while (LTops < 3) FBoucle.TraiterUnMessage();
  LTemps.join();
  EXPECT_EQ(FHorloge.Sommeils(), 2u);
  FHorloge.Avancer(1h);
  EXPECT_TRUE(FBoucle.FileVide());
  EXPECT_FALSE(FBoucle.TraiterMessage());
  FBoucle.LibererTimer(LTimer);  // already freed: ignored
  EXPECT_EQ(LTops, 3);
}

TEST_F(Boucle, LesTimersDusPassentParEcheanceEtLeSuivantVientUnIntervalleApresLeTop) {
  FBoucle.CreerTimer(30, Noter("A"));
  FBoucle.CreerTimer(20, Noter("B"));
  FHorloge.Avancer(30ms);
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"B", "A"}));
  // A late loop gets one tick of each, not the ones it missed; the next comes
  // a whole interval after the tick was handled (B at 150, A at 160).
  FOrdre.clear();
  FHorloge.Avancer(100ms);
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"B", "A"}));
  FOrdre.clear();
  FHorloge.Avancer(19ms);
  EXPECT_TRUE(FBoucle.FileVide());
  FHorloge.Avancer(1ms);
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"B"}));
  FOrdre.clear();
  FHorloge.Avancer(10ms);
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"A"}));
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
  const TInstant LDebut = FHorloge.Maintenant();
  std::thread LAutre([&] {
    // Short of the end, the loop sleeps on; a post wakes it, and it sleeps
    // again towards the same end.
    if (!FHorloge.AttendreSommeil(1)) ADD_FAILURE() << "the loop does not sleep";
    EXPECT_EQ(FHorloge.ProchaineEcheance(), LDebut + 100ms);
    FHorloge.Avancer(99ms);
    FBoucle.Poster(Noter("réveil"));
    ReveillerA(2, LDebut + 100ms);
  });
  AttendreEnTraitantMessages(100);
  LAutre.join();
  EXPECT_EQ(FHorloge.Maintenant() - LDebut, 100ms);
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"pendant", "réveil"}));
  // One idle pass before each sleep, never a spin.
  EXPECT_EQ(LPassesInactives, 2);
  EXPECT_EQ(FHorloge.Sommeils(), 2u);
  // Its timer is gone.
  FHorloge.Avancer(1h);
  EXPECT_TRUE(FBoucle.FileVide());
}

TEST_F(Boucle, AttendreEnTraitantMessagesFinitQuandLaBoucleSeTermine) {
  FBoucle.Poster([&] { FBoucle.Quitter(); });
  const TInstant LDebut = FHorloge.Maintenant();
  AttendreEnTraitantMessages(60'000);
  EXPECT_TRUE(FBoucle.EstTermine());
  EXPECT_EQ(FHorloge.Maintenant(), LDebut);
  EXPECT_EQ(FHorloge.Sommeils(), 0u);
  FHorloge.Avancer(1min);
  EXPECT_TRUE(FBoucle.FileVide());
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

void Ecrire(int AFd, char c) {
  (void)!::write(AFd, &c, 1);
}
char Lire(int AFd) {
  char c = 0;
  return ::read(AFd, &c, 1) == 1 ? c : 0;
}

TEST(BoucleSignaux, SigtermEtSigintPostentLeMessageQuitter) {
  // With a watched descriptor too: the signalfd is then read when the
  // harvest of the set finds it readable.
  for (bool LSurveillance : {false, true})
    for (int LSignal : {SIGTERM, SIGINT}) {
      int LCode = DansUnEnfant(
          [LSurveillance](int AEcriture) {
            TBoucleMessages LBoucle;
            int LPaire[2];
            if (::socketpair(AF_UNIX, SOCK_STREAM, 0, LPaire) != 0) return 3;
            if (LSurveillance) LBoucle.SurveillerDescripteur(LPaire[0], EPOLLIN, [](uint32_t) {});
            int LQuitter = 0;
            LBoucle.SetSurQuitter([&] { ++LQuitter; });
            LBoucle.EcouterSignauxArret(true);
            Ecrire(AEcriture, 'P');
            while (!LBoucle.EstTermine()) LBoucle.TraiterUnMessage();
            LBoucle.EcouterSignauxArret(false);
            LBoucle.CesserSurveillance(LPaire[0]);
            return LQuitter == 1 ? 0 : 1;
          },
          [&](pid_t APid, int ALecture) {
            ASSERT_EQ(Lire(ALecture), 'P');
            ::kill(APid, LSignal);
          });
      EXPECT_EQ(LCode, 0) << "signal " << LSignal << (LSurveillance ? ", surveillance" : "");
    }
}

TEST(BoucleSignaux, ArreterDEcouterConsommeLesSignauxEnAttenteEtRendLeMasque) {
  int LCode = DansUnEnfant(
      [](int) {
        TBoucleMessages LBoucle;
        sigset_t LAvant, LApres;
        ::pthread_sigmask(SIG_BLOCK, nullptr, &LAvant);
        LBoucle.EcouterSignauxArret(true);
        ::raise(SIGTERM);                    // pending: blocked while listened to
        LBoucle.EcouterSignauxArret(false);  // must not let it kill the process
        ::pthread_sigmask(SIG_BLOCK, nullptr, &LApres);
        if (sigismember(&LApres, SIGTERM) != sigismember(&LAvant, SIGTERM)) return 2;
        LBoucle.TraiterMessage();  // the signal became a quit message
        return LBoucle.EstTermine() ? 0 : 1;
      },
      [](pid_t, int) {});
  EXPECT_EQ(LCode, 0);
}

// A connected pair of sockets whose first end the loop watches.
class BoucleDescripteurs : public Boucle {
 protected:
  void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, FPaire), 0); }
  void TearDown() override {
    FBoucle.CesserSurveillance(FPaire[0]);
    ::close(FPaire[0]);
    ::close(FPaire[1]);
  }
  void Envoyer(char c) { ASSERT_EQ(::send(FPaire[1], &c, 1, 0), 1); }
  int FPaire[2] = {-1, -1};
};

TEST_F(BoucleDescripteurs, UnDescripteurPretPasseApresLeTravailPosteEtUneFoisParArmement) {
  std::vector<uint32_t> LEvenements;
  FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [&](uint32_t e) {
    LEvenements.push_back(e);
    FOrdre.push_back("pret");
  });
  ToutTraiter();
  EXPECT_TRUE(LEvenements.empty());
  Envoyer('a');
  FBoucle.Poster(Noter("poste"));
  ToutTraiter();
  ASSERT_EQ(FOrdre, (std::vector<std::string>{"poste", "pret"}));
  EXPECT_TRUE(LEvenements[0] & EPOLLIN);
  // Still readable, but disarmed until armed again.
  Envoyer('b');
  ToutTraiter();
  EXPECT_EQ(LEvenements.size(), 1u);
  EXPECT_TRUE(FBoucle.FileVide());
  FBoucle.ArmerDescripteur(FPaire[0], EPOLLIN);
  ToutTraiter();
  EXPECT_EQ(LEvenements.size(), 2u);
}

// Edge-triggered: armed for good, each change reported once, and again from
// a loop nested in the handler; arming it again changes the events watched.
TEST_F(BoucleDescripteurs, UnDescripteurEnContinuSignaleChaqueChangementUneFois) {
  std::vector<uint32_t> LEvenements;
  int LProfondeur = 0, LImbriques = 0;
  bool LImbriquer = false;
  FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN | EPOLLET, [&](uint32_t e) {
    LEvenements.push_back(e);
    if (LProfondeur > 0) ++LImbriques;
    if (!std::exchange(LImbriquer, false)) return;
    ++LProfondeur;
    Envoyer('n');
    ToutTraiter();
    --LProfondeur;
  });
  Envoyer('a');
  ToutTraiter();
  ASSERT_EQ(LEvenements.size(), 1u);
  EXPECT_TRUE(LEvenements[0] & EPOLLIN);
  // Still readable, nothing armed: only a new byte is reported.
  ToutTraiter();
  EXPECT_EQ(LEvenements.size(), 1u);
  Envoyer('b');
  ToutTraiter();
  EXPECT_EQ(LEvenements.size(), 2u);
  LImbriquer = true;
  Envoyer('c');
  ToutTraiter();
  EXPECT_EQ(LEvenements.size(), 4u);
  EXPECT_EQ(LImbriques, 1);
  // The peer's end is watched once asked for.
  FBoucle.ArmerDescripteur(FPaire[0], EPOLLIN | EPOLLRDHUP);
  ::shutdown(FPaire[1], SHUT_WR);
  ToutTraiter();
  ASSERT_EQ(LEvenements.size(), 5u);
  EXPECT_TRUE(LEvenements[4] & EPOLLRDHUP);
}

TEST_F(BoucleDescripteurs, UnDescripteurPretReveilleLaBoucleEndormie) {
  bool LPret = false;
  FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [&](uint32_t) { LPret = true; });
  std::thread LAutre([&] {
    ASSERT_TRUE(FHorloge.AttendreSommeil(1));
    Envoyer('a');
  });
  FBoucle.TraiterUnMessage();  // sleeps, then takes the readiness
  if (!LPret) FBoucle.TraiterUnMessage();
  LAutre.join();
  EXPECT_TRUE(LPret);
}

TEST_F(BoucleDescripteurs, UnePretAbandonneeOuUnDescripteurDoubleNeSontPasTraites) {
  int LAutre[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, LAutre), 0);
  // Both ready and taken together; the first handler to run stops watching
  // the other and watches its number again for writing: the other's old
  // readiness is dropped, the new watch gets its own.
  std::vector<std::string> LAppels;
  bool LPremier = true;
  auto LSurveiller = [&](int AMoi, int ALui, std::string ANom) {
    FBoucle.SurveillerDescripteur(AMoi, EPOLLIN, [&, ALui, ANom](uint32_t) {
      LAppels.push_back(ANom);
      if (!std::exchange(LPremier, false)) return;
      FBoucle.CesserSurveillance(ALui);
      FBoucle.SurveillerDescripteur(ALui, EPOLLOUT, [&](uint32_t e) {
        EXPECT_TRUE(e & EPOLLOUT);
        LAppels.push_back("ecriture");
      });
    });
  };
  LSurveiller(FPaire[0], LAutre[0], "a");
  LSurveiller(LAutre[0], FPaire[0], "b");
  EXPECT_THROW(FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [](uint32_t) {}), EOSError);
  Envoyer('x');
  ASSERT_EQ(::send(LAutre[1], "y", 1, 0), 1);
  ToutTraiter();
  ASSERT_EQ(LAppels.size(), 2u);
  EXPECT_EQ(LAppels[1], "ecriture");
  FBoucle.CesserSurveillance(LAutre[0]);
  ::close(LAutre[0]);
  ::close(LAutre[1]);
  FBoucle.CesserSurveillance(FPaire[0]);
  FBoucle.CesserSurveillance(FPaire[0]);         // unknown: ignored
  FBoucle.ArmerDescripteur(FPaire[0], EPOLLIN);  // unknown: ignored
}

TEST_F(BoucleDescripteurs, LeTravailDeFinDeLotPasseApresToutLeLotEtAvantLaSuite) {
  int LAutres[2][2];
  for (auto& p : LAutres) ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, p), 0);
  const int LLus[3] = {FPaire[0], LAutres[0][0], LAutres[1][0]};
  const int LEcrits[3] = {FPaire[1], LAutres[0][1], LAutres[1][1]};
  bool LPremierLot = true;
  for (int k = 0; k < 3; ++k)
    FBoucle.SurveillerDescripteur(LLus[k], EPOLLIN, [&, k](uint32_t) {
      FOrdre.push_back("pret" + std::to_string(k));
      if (!LPremierLot) return;
      // Each handler of the batch asks; the first also posts work, which
      // runs before the rest of the batch.
      FBoucle.PosterApresLot(Noter("fin" + std::to_string(FOrdre.size())));
      if (FOrdre.size() == 1) FBoucle.Poster(Noter("poste"));
      // Ready again at once, but taken only by the next harvest.
      ASSERT_EQ(::send(LEcrits[k], "z", 1, 0), 1);
      FBoucle.ArmerDescripteur(LLus[k], EPOLLIN);
    });
  for (int e : LEcrits) ASSERT_EQ(::send(e, "a", 1, 0), 1);
  const auto LTimer = FBoucle.CreerTimer(10, Noter("top"));
  FHorloge.Avancer(10ms);
  while (FOrdre.size() < 7) {
    if (FOrdre.size() == 4) {
      // The batch is handled, its end work is not: the loop is not idle.
      LPremierLot = false;
      EXPECT_FALSE(FBoucle.FileVide());
    }
    ASSERT_TRUE(FBoucle.TraiterMessage());
  }
  // The three readinesses in the harvest's order (any), then the end work in
  // the order asked, before the next harvest and the due timer.
  std::vector<std::string> LPrets(FOrdre.begin(), FOrdre.end());
  EXPECT_EQ(LPrets[1], "poste");
  LPrets.erase(LPrets.begin() + 1);
  std::sort(LPrets.begin(), LPrets.begin() + 3);
  EXPECT_EQ(LPrets, (std::vector<std::string>{"pret0", "pret1", "pret2", "fin1", "fin3", "fin4"}));
  ToutTraiter();
  ASSERT_EQ(FOrdre.size(), 11u);
  EXPECT_EQ(FOrdre.back(), "top");
  FBoucle.LibererTimer(LTimer);
  for (auto& p : LAutres) {
    FBoucle.CesserSurveillance(p[0]);
    ::close(p[0]);
    ::close(p[1]);
  }
}

TEST_F(Boucle, LeTravailDeFinDeLotHorsLotPasseAuTourSuivantEtUneExceptionLaisseLaSuite) {
  FBoucle.PosterApresLot([] { throw EInvalidOperation(u"fin"); });
  FBoucle.PosterApresLot(Noter("apres"));
  FBoucle.PosterApresLot({});  // ignored
  FBoucle.Poster(Noter("poste"));
  EXPECT_FALSE(FBoucle.FileVide());
  ASSERT_TRUE(FBoucle.TraiterMessage());
  EXPECT_EQ(FOrdre, std::vector<std::string>{"poste"});
  EXPECT_THROW(FBoucle.TraiterMessage(), EInvalidOperation);
  EXPECT_FALSE(FBoucle.FileVide());
  ASSERT_TRUE(FBoucle.TraiterMessage());
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"poste", "apres"}));
  EXPECT_TRUE(FBoucle.FileVide());
  EXPECT_FALSE(FBoucle.TraiterMessage());
  std::thread([&] {
    EXPECT_THROW(FBoucle.PosterApresLot(Noter("autre")), EInvalidOperation);
  }).join();
}

TEST_F(BoucleDescripteurs, UnDescripteurNeSeSurveillePasDUnAutreThread) {
  std::thread([&] {
    EXPECT_THROW(FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [](uint32_t) {}),
                 EInvalidOperation);
  }).join();
}

// On the real clock the sleep is a harvest of the epoll set.
class BoucleReelle : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, FPaire), 0); }
  void TearDown() override {
    FBoucle.CesserSurveillance(FPaire[0]);
    ::close(FPaire[0]);
    ::close(FPaire[1]);
  }
  static std::chrono::nanoseconds CpuDuThread() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  }
  TBoucleMessages FBoucle{HorlogeReelle()};
  int FPaire[2] = {-1, -1};
};

TEST_F(BoucleReelle, CeQuiReveilleLeSommeilEstTraiteEtLaBoucleSeRendortSansTourner) {
  std::vector<std::string> LOrdre;
  uint32_t LEvenements = 0;
  FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [&](uint32_t e) {
    LEvenements = e;
    LOrdre.push_back("pret");
  });
  // Each comes while the loop sleeps: a post (which writes the eventfd), then
  // a readiness.
  std::thread LAutre([&] {
    std::this_thread::sleep_for(30ms);
    FBoucle.Poster([&] { LOrdre.push_back("poste"); });
    std::this_thread::sleep_for(30ms);
    ASSERT_EQ(::send(FPaire[1], "a", 1, 0), 1);
  });
  while (LOrdre.size() < 2) FBoucle.TraiterUnMessage();
  LAutre.join();
  EXPECT_EQ(LOrdre, (std::vector<std::string>{"poste", "pret"}));
  EXPECT_TRUE(LEvenements & EPOLLIN);
  // The written eventfd was read: the wait until the timer sleeps instead of
  // finding the set readable again and again.
  const auto LCpu0 = CpuDuThread();
  const auto LDebut = std::chrono::steady_clock::now();
  bool LTop = false;
  const auto LTimer = FBoucle.CreerTimer(200, [&] { LTop = true; });
  while (!LTop) FBoucle.TraiterUnMessage();
  FBoucle.LibererTimer(LTimer);
  EXPECT_GE(std::chrono::steady_clock::now() - LDebut, 200ms);
  EXPECT_LT(CpuDuThread() - LCpu0, 50ms);
  // Disarmed since its readiness: still readable, never handled again.
  EXPECT_EQ(LOrdre.size(), 2u);
}

TEST_F(BoucleReelle, UnePretVenueApresUneRecolteVideEstTraitee) {
  int LPrets = 0;
  FBoucle.SurveillerDescripteur(FPaire[0], EPOLLIN, [&](uint32_t) {
    char c;
    ASSERT_EQ(::recv(FPaire[0], &c, 1, 0), 1);
    ++LPrets;
  });
  // FileVide and TraiterMessage look at the set each time.
  EXPECT_TRUE(FBoucle.FileVide());
  ASSERT_EQ(::send(FPaire[1], "a", 1, 0), 1);
  EXPECT_FALSE(FBoucle.FileVide());
  EXPECT_TRUE(FBoucle.TraiterMessage());
  EXPECT_EQ(LPrets, 1);
  FBoucle.ArmerDescripteur(FPaire[0], EPOLLIN);
  EXPECT_TRUE(FBoucle.FileVide());
  ASSERT_EQ(::send(FPaire[1], "b", 1, 0), 1);
  EXPECT_TRUE(FBoucle.TraiterMessage());
  EXPECT_EQ(LPrets, 2);
  // TraiterUnMessage may leave that look to its sleep, which takes the
  // readiness at once.
  FBoucle.ArmerDescripteur(FPaire[0], EPOLLIN);
  EXPECT_TRUE(FBoucle.FileVide());
  ASSERT_EQ(::send(FPaire[1], "c", 1, 0), 1);
  bool LEchu = false;
  const auto LGarde = FBoucle.CreerTimer(10'000, [&] { LEchu = true; });
  while (LPrets < 3 && !LEchu) FBoucle.TraiterUnMessage();
  FBoucle.LibererTimer(LGarde);
  EXPECT_EQ(LPrets, 3);
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// The seam of a host loop that sleeps in its own poll: the test polls the
// wake descriptor as the console's toolkit does.
bool EstLisible(int ADescripteur) {
  pollfd p{ADescripteur, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

using BoucleHote = Boucle;

TEST_F(BoucleHote, LeDescripteurDeReveilSuitPostesTimersEtPasses) {
  const int LReveil = FBoucle.DescripteurReveil();
  ASSERT_TRUE(FBoucle.PreparerSommeilHote());
  EXPECT_FALSE(EstLisible(LReveil));
  // A post from another thread while the host sleeps makes it readable.
  std::thread([&] { FBoucle.Poster(Noter("poste")); }).join();
  EXPECT_TRUE(EstLisible(LReveil));
  EXPECT_EQ(FBoucle.TraiterMessagesEnAttente(10), 1u);
  EXPECT_FALSE(EstLisible(LReveil));
  // The next timer's deadline, on the loop's clock.
  const auto LTimer = FBoucle.CreerTimer(100, Noter("top"));
  ASSERT_TRUE(FBoucle.PreparerSommeilHote());
  FHorloge.Avancer(99ms);
  EXPECT_FALSE(EstLisible(LReveil));
  FHorloge.Avancer(1ms);
  EXPECT_TRUE(EstLisible(LReveil));
  EXPECT_EQ(FBoucle.TraiterMessagesEnAttente(10), 1u);
  EXPECT_FALSE(EstLisible(LReveil));
  // A freed timer leaves nothing armed.
  FBoucle.LibererTimer(LTimer);
  ASSERT_TRUE(FBoucle.PreparerSommeilHote());
  FHorloge.Avancer(1h);
  EXPECT_FALSE(EstLisible(LReveil));
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"poste", "top"}));
}

TEST_F(BoucleHote, UnePasseBorneeLaisseLeDescripteurLisibleEtPreparerRefuseLeSommeil) {
  const int LReveil = FBoucle.DescripteurReveil();
  for (int i = 0; i < 3; ++i) FBoucle.Poster(Noter(std::to_string(i)));
  EXPECT_FALSE(FBoucle.PreparerSommeilHote());
  EXPECT_TRUE(EstLisible(LReveil));
  EXPECT_EQ(FBoucle.TraiterMessagesEnAttente(2), 2u);
  EXPECT_TRUE(EstLisible(LReveil));
  EXPECT_EQ(FBoucle.TraiterMessagesEnAttente(2), 1u);
  EXPECT_TRUE(FBoucle.PreparerSommeilHote());
  EXPECT_FALSE(EstLisible(LReveil));
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"0", "1", "2"}));
}

// Installed, the host's wait replaces the sleep of TraiterUnMessage and
// AttendreMessage, and runs the idle passes in their place; it is handed
// a condition that holds once work was handled there or waits here.
TEST_F(BoucleHote, LAttenteDeLHoteRemplaceLeSommeil) {
  int LInactifs = 0;
  FBoucle.SetSurInactivite([&](bool&) { ++LInactifs; });
  std::vector<bool> LAvant, LApres;
  FBoucle.SetAttenteHote([&](const std::function<bool()>& ACondition) {
    LAvant.push_back(ACondition());
    FBoucle.TraiterMessagesEnAttente(1);  // what the host's pass does
    LApres.push_back(ACondition());
  });
  FBoucle.Poster(Noter("a"));
  FBoucle.TraiterUnMessage();  // handles "a", no wait
  EXPECT_TRUE(LAvant.empty());
  FBoucle.TraiterUnMessage();  // nothing: the host waits; nothing arrives
  FBoucle.SetAttenteHote([&](const std::function<bool()>& ACondition) {
    LAvant.push_back(ACondition());
    FBoucle.Poster(Noter("b"));
    LApres.push_back(ACondition());
  });
  FBoucle.AttendreMessage();
  EXPECT_EQ(LAvant, (std::vector<bool>{false, false}));
  EXPECT_EQ(LApres, (std::vector<bool>{false, true}));
  EXPECT_EQ(LInactifs, 0);
  FBoucle.SetAttenteHote({});
  ToutTraiter();
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"a", "b"}));
}

TEST(HorlogeReveil, LeReveilDeLHorlogeReelleSuitSonEcheance) {
  THorlogeReelle& LHorloge = HorlogeReelle();
  auto LReveil = LHorloge.CreerReveil();
  LReveil->Armer(KInstantJamais);
  EXPECT_FALSE(EstLisible(LReveil->Descripteur()));
  LReveil->Armer(LHorloge.Maintenant());
  pollfd p{LReveil->Descripteur(), POLLIN, 0};
  EXPECT_EQ(::poll(&p, 1, 10'000), 1);
  // Armed again: cleared until the new deadline.
  LReveil->Armer(LHorloge.Maintenant() + 1h);
  EXPECT_FALSE(EstLisible(LReveil->Descripteur()));
}

}  // namespace
}  // namespace tessaron
