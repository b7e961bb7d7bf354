// Message loop over epoll: an eventfd wakes the owner for posted work, one
// timerfd is armed at the earliest timer deadline, and a signalfd reads the
// stop signals. The queue is the only state shared between threads.
#include "foundation/systeme/BoucleMessages.h"

#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

std::atomic<TBoucleMessages*> GPrincipale{nullptr};

int64_t Maintenant() {
  timespec t;
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

[[noreturn]] void ErreurSysteme(const char* AAppel) {
  int LErreur = errno;
  throw EOSError(Format(RS_BoucleMessagesErreurSysteme,
                        {U(AAppel), DepuisUtf8(std::strerror(LErreur))}));
}

void Fermer(int& AFd) {
  if (AFd >= 0) ::close(AFd);
  AFd = -1;
}

}  // namespace

struct TBoucleMessages::TEtat {
  struct TMessage {
    TTravail Travail;
    bool Quitter = false;
  };
  struct TTimer {
    int64_t Intervalle;  // nanoseconds
    int64_t Echeance;    // CLOCK_MONOTONIC, nanoseconds
    std::shared_ptr<TTravail> SurTop;  // kept alive while a tick runs
  };

  int Epoll = -1;
  int Evenement = -1;
  int Minuterie = -1;
  int Signaux = -1;
  sigset_t SignauxDebloques;  // stop signals that were not blocked before listening

  // The process-wide default loop belongs to the main thread, whoever creates it.
  bool DuThreadPrincipal = false;
  std::thread::id Proprietaire = std::this_thread::get_id();
  bool Enregistree = false;
  TBoucleMessages* Precedente = nullptr;

  std::mutex Verrou;
  std::deque<TMessage> File;  // under Verrou
  // True while the owner may be about to sleep in epoll_wait: only then does a
  // post pay for a write to the eventfd.
  std::atomic<bool> Endormi{false};
  std::atomic<bool> Termine{false};

  TSurInactivite SurInactivite;
  TSurQuitter SurQuitter;
  std::map<TIdTimer, TTimer> Timers;
  TIdTimer DernierTimer = 0;

  TEtat() {
    sigemptyset(&SignauxDebloques);
    try {
      Epoll = ::epoll_create1(EPOLL_CLOEXEC);
      if (Epoll < 0) ErreurSysteme("epoll_create1");
      Evenement = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
      if (Evenement < 0) ErreurSysteme("eventfd");
      Minuterie = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
      if (Minuterie < 0) ErreurSysteme("timerfd_create");
      Surveiller(Evenement);
      Surveiller(Minuterie);
    } catch (...) {
      FermerTout();
      throw;
    }
  }
  ~TEtat() { FermerTout(); }

  void FermerTout() {
    Fermer(Signaux);
    Fermer(Minuterie);
    Fermer(Evenement);
    Fermer(Epoll);
  }

  void Surveiller(int AFd) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.fd = AFd;
    if (::epoll_ctl(Epoll, EPOLL_CTL_ADD, AFd, &ev) != 0) ErreurSysteme("epoll_ctl");
  }

  void VerifierProprietaire() const {
    bool LProprietaire = DuThreadPrincipal ? EstThreadPrincipal()
                                           : std::this_thread::get_id() == Proprietaire;
    if (!LProprietaire) throw EInvalidOperation(Charger(RS_BoucleMessagesAutreThread));
  }

  void Empiler(TMessage AMessage) {
    {
      std::lock_guard LVerrou(Verrou);
      File.push_back(std::move(AMessage));
    }
    // The owner raises Endormi before its last look at the queue (under the
    // same lock): either that look sees this message, or this load sees the
    // flag and the write wakes it. The first poster to see it does the write.
    if (Endormi.load() && Endormi.exchange(false)) {
      uint64_t LUn = 1;
      // EAGAIN means the counter is saturated: the owner wakes anyway.
      while (::write(Evenement, &LUn, sizeof LUn) < 0 && errno == EINTR) {
      }
    }
  }

  void ViderEvenement() {
    uint64_t LValeur;
    while (::read(Evenement, &LValeur, sizeof LValeur) < 0 && errno == EINTR) {
    }
  }

  // Every stop signal waiting becomes a quit message.
  void LireSignaux() {
    if (Signaux < 0) return;
    signalfd_siginfo LInfo;
    for (;;) {
      ssize_t n = ::read(Signaux, &LInfo, sizeof LInfo);
      if (n == static_cast<ssize_t>(sizeof LInfo)) {
        Empiler({{}, true});
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      return;
    }
  }

  bool FileNonVide() {
    std::lock_guard LVerrou(Verrou);
    return !File.empty();
  }

  // Posted work first; stop signals are read only when none waits (a quit
  // message, like the platform's, comes after the work already queued).
  bool RienDePoste() {
    if (FileNonVide()) return false;
    LireSignaux();
    return !FileNonVide();
  }

  std::map<TIdTimer, TTimer>::iterator TimerEchu(int64_t AMaintenant) {
    auto LPremier = Timers.end();
    for (auto it = Timers.begin(); it != Timers.end(); ++it)
      if (it->second.Echeance <= AMaintenant &&
          (LPremier == Timers.end() || it->second.Echeance < LPremier->second.Echeance))
        LPremier = it;
    return LPremier;
  }

  void ArmerMinuterie() {
    int64_t LEcheance = std::numeric_limits<int64_t>::max();
    for (const auto& [id, t] : Timers) LEcheance = std::min(LEcheance, t.Echeance);
    itimerspec LValeur{};  // all zero: disarmed
    if (LEcheance != std::numeric_limits<int64_t>::max()) {
      if (LEcheance <= 0) LEcheance = 1;
      LValeur.it_value.tv_sec = static_cast<time_t>(LEcheance / 1'000'000'000);
      LValeur.it_value.tv_nsec = static_cast<long>(LEcheance % 1'000'000'000);
    }
    if (::timerfd_settime(Minuterie, TFD_TIMER_ABSTIME, &LValeur, nullptr) != 0)
      ErreurSysteme("timerfd_settime");
  }
};

TBoucleMessages::TBoucleMessages() : F(std::make_unique<TEtat>()) {
  if (EstThreadPrincipal()) {
    F->Precedente = GPrincipale.exchange(this);
    F->Enregistree = true;
  }
}

TBoucleMessages::TBoucleMessages(TPrincipaleParDefaut) : F(std::make_unique<TEtat>()) {
  F->DuThreadPrincipal = true;
}

TBoucleMessages::~TBoucleMessages() {
  if (F->Enregistree) {
    TBoucleMessages* LMoi = this;
    GPrincipale.compare_exchange_strong(LMoi, F->Precedente);
  }
  if (F->Signaux >= 0) {
    try {
      EcouterSignauxArret(false);
    } catch (...) {
      // Closing the descriptors below is all that is left to do.
    }
  }
}

TBoucleMessages& TBoucleMessages::Principale() {
  if (TBoucleMessages* p = GPrincipale.load()) return *p;
  // Never destroyed: threads may still post to it while the program ends.
  static TBoucleMessages* LParDefaut = new TBoucleMessages(TPrincipaleParDefaut{});
  return *LParDefaut;
}

void TBoucleMessages::Poster(TTravail ATravail) {
  if (!ATravail) return;
  F->Empiler({std::move(ATravail), false});
}

void TBoucleMessages::Quitter() { F->Empiler({{}, true}); }

bool TBoucleMessages::EstTermine() const { return F->Termine.load(); }

bool TBoucleMessages::FileVide() {
  F->VerifierProprietaire();
  return F->RienDePoste() && F->TimerEchu(Maintenant()) == F->Timers.end();
}

bool TBoucleMessages::TraiterMessage() {
  F->VerifierProprietaire();
  TEtat::TMessage LMessage;
  bool LTrouve = false;
  if (!F->FileNonVide()) F->LireSignaux();
  {
    std::lock_guard LVerrou(F->Verrou);
    if (!F->File.empty()) {
      LMessage = std::move(F->File.front());
      F->File.pop_front();
      LTrouve = true;
    }
  }
  if (LTrouve) {
    if (!LMessage.Quitter) {
      LMessage.Travail();
      return true;
    }
    F->Termine = true;
    if (F->SurQuitter) {
      TSurQuitter LGestionnaire = F->SurQuitter;  // the handler may replace itself
      LGestionnaire();
    }
    return true;
  }
  int64_t LMaintenant = Maintenant();
  auto it = F->TimerEchu(LMaintenant);
  if (it == F->Timers.end()) return false;
  it->second.Echeance = LMaintenant + it->second.Intervalle;
  std::shared_ptr<TTravail> LSurTop = it->second.SurTop;
  F->ArmerMinuterie();
  if (*LSurTop) (*LSurTop)();
  return true;
}

void TBoucleMessages::TraiterUnMessage() {
  if (TraiterMessage()) return;
  bool LFini = true;
  if (F->SurInactivite) {
    TSurInactivite LGestionnaire = F->SurInactivite;  // the handler may replace itself
    LGestionnaire(LFini);
  }
  if (LFini) AttendreMessage();
}

void TBoucleMessages::AttendreMessage() {
  F->VerifierProprietaire();
  struct TReveil {
    std::atomic<bool>& Endormi;
    ~TReveil() { Endormi = false; }
  } LReveil{F->Endormi};
  for (;;) {
    F->ViderEvenement();
    F->Endormi = true;
    if (!FileVide()) return;
    epoll_event LEvenements[4];
    int n = ::epoll_wait(F->Epoll, LEvenements, 4, -1);
    F->Endormi = false;
    if (n < 0) {
      if (errno == EINTR) continue;
      ErreurSysteme("epoll_wait");
    }
    for (int i = 0; i < n; ++i)
      if (LEvenements[i].data.fd == F->Minuterie) {
        uint64_t LExpirations;
        while (::read(F->Minuterie, &LExpirations, sizeof LExpirations) < 0 && errno == EINTR) {
        }
      }
  }
}

TBoucleMessages::TSurInactivite TBoucleMessages::SetSurInactivite(TSurInactivite AGestionnaire) {
  F->VerifierProprietaire();
  return std::exchange(F->SurInactivite, std::move(AGestionnaire));
}

TBoucleMessages::TSurQuitter TBoucleMessages::SetSurQuitter(TSurQuitter AGestionnaire) {
  F->VerifierProprietaire();
  return std::exchange(F->SurQuitter, std::move(AGestionnaire));
}

TBoucleMessages::TIdTimer TBoucleMessages::CreerTimer(uint32_t AIntervalle, TTravail ASurTop) {
  F->VerifierProprietaire();
  int64_t LIntervalle = int64_t(std::max<uint32_t>(AIntervalle, 1)) * 1'000'000;
  TIdTimer LId;
  do {
    LId = ++F->DernierTimer;
  } while (LId == 0 || F->Timers.count(LId));
  F->Timers[LId] = {LIntervalle, Maintenant() + LIntervalle,
                    std::make_shared<TTravail>(std::move(ASurTop))};
  try {
    F->ArmerMinuterie();
  } catch (...) {
    F->Timers.erase(LId);
    throw;
  }
  return LId;
}

void TBoucleMessages::LibererTimer(TIdTimer ATimer) {
  F->VerifierProprietaire();
  if (F->Timers.erase(ATimer)) F->ArmerMinuterie();
}

void TBoucleMessages::EcouterSignauxArret(bool AEcouter) {
  F->VerifierProprietaire();
  sigset_t LArret;
  sigemptyset(&LArret);
  sigaddset(&LArret, SIGTERM);
  sigaddset(&LArret, SIGINT);
  if (AEcouter) {
    if (F->Signaux >= 0) return;
    sigset_t LAvant;
    if (int r = ::pthread_sigmask(SIG_BLOCK, &LArret, &LAvant); r != 0) {
      errno = r;
      ErreurSysteme("pthread_sigmask");
    }
    sigemptyset(&F->SignauxDebloques);
    for (int s : {SIGTERM, SIGINT})
      if (!sigismember(&LAvant, s)) sigaddset(&F->SignauxDebloques, s);
    int LFd = ::signalfd(-1, &LArret, SFD_NONBLOCK | SFD_CLOEXEC);
    try {
      if (LFd < 0) ErreurSysteme("signalfd");
      F->Surveiller(LFd);
    } catch (...) {
      if (LFd >= 0) ::close(LFd);
      ::pthread_sigmask(SIG_UNBLOCK, &F->SignauxDebloques, nullptr);
      throw;
    }
    F->Signaux = LFd;
    return;
  }
  if (F->Signaux < 0) return;
  // Signals already sent still count as stop requests; none is left pending
  // to kill the process once unblocked.
  F->LireSignaux();
  ::epoll_ctl(F->Epoll, EPOLL_CTL_DEL, F->Signaux, nullptr);
  Fermer(F->Signaux);
  ::pthread_sigmask(SIG_UNBLOCK, &F->SignauxDebloques, nullptr);
}

bool TBoucleMessages::EcouteSignauxArret() const { return F->Signaux >= 0; }

void AttendreEnTraitantMessages(uint32_t AMillisecondes) {
  AttendreEnTraitantMessages(AMillisecondes, TBoucleMessages::Principale());
}

void AttendreEnTraitantMessages(uint32_t AMillisecondes, TBoucleMessages& ABoucle) {
  if (AMillisecondes == 0) return;
  // The end is taken before the timer starts, so the tick that wakes the loop
  // always comes at or after it.
  int64_t LFin = Maintenant() + int64_t(AMillisecondes) * 1'000'000;
  TBoucleMessages::TIdTimer LTimer = ABoucle.CreerTimer(AMillisecondes, {});
  struct TLiberation {
    TBoucleMessages& Boucle;
    TBoucleMessages::TIdTimer Timer;
    ~TLiberation() {
      try {
        Boucle.LibererTimer(Timer);
      } catch (...) {
        // Only a failed re-arming of the timerfd can land here; a stale tick is harmless.
      }
    }
  } LLiberation{ABoucle, LTimer};
  while (!ABoucle.EstTermine() && Maintenant() < LFin) ABoucle.TraiterUnMessage();
}

}  // namespace tessaron
