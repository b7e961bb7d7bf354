// Message loop: an eventfd wakes the owner for posted work and a signalfd reads
// the stop signals, both gathered in one epoll set with the watched
// descriptors, on which the loop's clock sleeps until the earliest timer
// deadline. On the real clock the sleep is itself a harvest of the set
// (epoll_pwait2 with the time left): what wakes the loop is already taken
// when it returns, and the eventfd is read only once a harvest saw it
// written. The queue is the only state shared between threads. Watched
// descriptors are one-shot in the set: a readiness taken out of it is handled
// once, and the descriptor is silent until its owner arms it again; or
// edge-triggered and armed for good, their readinesses taken meanwhile
// handled together.
#include "foundation/systeme/BoucleMessages.h"

#include <pthread.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/Horloge.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

std::atomic<TBoucleMessages*> GPrincipale{nullptr};

// Readinesses taken from the set at a time.
constexpr int KRecolteMax = 64;

[[noreturn]] void ErreurSysteme(const char* AAppel) {
  int LErreur = errno;
  throw EOSError(
      Format(RS_BoucleMessagesErreurSysteme, {U(AAppel), DepuisUtf8(std::strerror(LErreur))}));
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
    TInstant Intervalle;
    TInstant Echeance;                 // on the loop's clock
    std::shared_ptr<TTravail> SurTop;  // kept alive while a tick runs
  };

  IHorloge& Horloge;
  int Epoll = -1;
  int Evenement = -1;
  int Signaux = -1;
  sigset_t SignauxDebloques;  // stop signals that were not blocked before listening

  // The process-wide default loop belongs to the main thread, whoever creates it.
  bool DuThreadPrincipal = false;
  std::thread::id Proprietaire = std::this_thread::get_id();
  bool Enregistree = false;
  TBoucleMessages* Precedente = nullptr;

  std::mutex Verrou;
  std::deque<TMessage> File;  // under Verrou
  // True while the owner may be about to sleep in its clock: only then does a
  // post pay for a write to the eventfd.
  std::atomic<bool> Endormi{false};
  std::atomic<bool> Termine{false};

  TSurInactivite SurInactivite;
  TSurQuitter SurQuitter;
  std::map<TIdTimer, TTimer> Timers;
  TIdTimer DernierTimer = 0;

  // Watched descriptors (owner thread only). The epoll data of a watch is its
  // key, from 2^32 up (the eventfd and the signalfd carry their descriptor),
  // never reused, so a readiness taken before a descriptor number was reused
  // never reaches the new watch.
  struct TSurveillance {
    int Descripteur = -1;
    std::shared_ptr<TSurDescripteur> SurPret;  // kept alive while it runs
    // Edge-triggered (EPOLLET): armed for good; the events it is watched
    // for, and those taken from the set and not yet handled (one entry in
    // Prets stands for all of them).
    bool EnContinu = false;
    uint32_t Evenements = 0;
    uint32_t EnAttente = 0;
  };
  std::map<uint64_t, TSurveillance> Surveillances;
  std::map<int, uint64_t> ClesDescripteurs;
  uint64_t DerniereCle = uint64_t(1) << 32;
  // Readiness taken out of the set, not yet handled: (key, events).
  std::deque<std::pair<uint64_t, uint32_t>> Prets;
  // Work waiting for the end of the batch in Prets (PosterApresLot).
  std::vector<TTravail> ApresLot;
  // The last harvest saw the signalfd readable.
  bool SignauxPrets = false;
  // A harvest saw the eventfd written since it was last read.
  bool EvenementPret = false;
  // The loop sleeps in epoll_pwait2 (the real clock), else in its clock's wait.
  const bool SommeilRecolte;
  // The host loop's wait and the clock's wake of its sleeps (made on demand).
  TAttenteHote AttenteHote;
  std::unique_ptr<IHorloge::IReveil> Reveil;
  uint64_t Traites = 0;  // messages and ticks handled (owner thread only)
  // Watches armed or added so far, and both counts when a harvest last
  // found no watch ready: until either moves, another harvest would most
  // likely find none either.
  uint64_t Armements = 0;
  uint64_t TraitesRecolteVide = ~uint64_t{0};
  uint64_t ArmementsRecolteVide = ~uint64_t{0};
  // Set by TraiterUnMessage for its own TraiterMessage, which may then skip
  // that harvest: when it finds nothing the loop sleeps, and the sleep is a
  // harvest too.
  bool SauterRecolteVide = false;

  explicit TEtat(IHorloge& AHorloge)
      : Horloge(AHorloge), SommeilRecolte(&AHorloge == &HorlogeReelle()) {
    sigemptyset(&SignauxDebloques);
    try {
      Epoll = ::epoll_create1(EPOLL_CLOEXEC);
      if (Epoll < 0) ErreurSysteme("epoll_create1");
      Evenement = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
      if (Evenement < 0) ErreurSysteme("eventfd");
      Surveiller(Evenement);
    } catch (...) {
      FermerTout();
      throw;
    }
  }
  ~TEtat() { FermerTout(); }

  void FermerTout() {
    Fermer(Signaux);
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
    bool LProprietaire =
        DuThreadPrincipal ? EstThreadPrincipal() : std::this_thread::get_id() == Proprietaire;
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

  void Reveiller() {
    uint64_t LUn = 1;
    while (::write(Evenement, &LUn, sizeof LUn) < 0 && errno == EINTR) {
    }
  }

  // Every stop signal waiting becomes a quit message. While descriptors are
  // watched, the harvest of the epoll set tells whether the signalfd is
  // readable, and it is read only then (AToujours: read it anyway): a read
  // that finds nothing is a system call per message.
  void LireSignaux(bool AToujours = false) {
    if (Signaux < 0) return;
    if (!AToujours && !Surveillances.empty() && !SignauxPrets) return;
    SignauxPrets = false;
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

  std::map<TIdTimer, TTimer>::iterator TimerEchu(TInstant AMaintenant) {
    auto LPremier = Timers.end();
    for (auto it = Timers.begin(); it != Timers.end(); ++it)
      if (it->second.Echeance <= AMaintenant &&
          (LPremier == Timers.end() || it->second.Echeance < LPremier->second.Echeance))
        LPremier = it;
    return LPremier;
  }

  // Takes the descriptors ready now out of the set, when none waits already
  // (ASauterSiVide: nor when the last harvest found none and nothing was
  // handled or armed since).
  void Recolter(bool ASauterSiVide = false) {
    if (!Prets.empty() || Surveillances.empty()) return;
    if (ASauterSiVide && Traites == TraitesRecolteVide && Armements == ArmementsRecolteVide) return;
    epoll_event LEvenements[KRecolteMax];
    int n;
    do n = ::epoll_wait(Epoll, LEvenements, KRecolteMax, 0);
    while (n < 0 && errno == EINTR);
    Ranger(LEvenements, n);
    if (Prets.empty()) {
      TraitesRecolteVide = Traites;
      ArmementsRecolteVide = Armements;
    }
  }

  // Sleeps in the set until something in it is ready or the clock reaches
  // AEcheance, and takes what is ready (Prets empty). A signal that
  // interrupts the wait ends it.
  void DormirEnRecoltant(TInstant AEcheance) {
    timespec LDelai{};
    const timespec* LLimite = nullptr;
    if (AEcheance != KInstantJamais) {
      const TInstant LReste = std::max(AEcheance - Horloge.Maintenant(), TInstant::zero());
      LDelai.tv_sec = static_cast<time_t>(LReste.count() / 1'000'000'000);
      LDelai.tv_nsec = static_cast<long>(LReste.count() % 1'000'000'000);
      LLimite = &LDelai;
    }
    epoll_event LEvenements[KRecolteMax];
    int n = ::epoll_pwait2(Epoll, LEvenements, KRecolteMax, LLimite, nullptr);
    if (n < 0 && errno == ENOSYS) {
      // Kernels before 5.11: milliseconds, rounded up so that a timer never
      // wakes the loop before it is due.
      int LMs = -1;
      if (LLimite) {
        const int64_t LNs = LDelai.tv_sec * int64_t{1'000'000'000} + LDelai.tv_nsec;
        LMs = static_cast<int>(std::min<int64_t>((LNs + 999'999) / 1'000'000, INT32_MAX));
      }
      n = ::epoll_wait(Epoll, LEvenements, KRecolteMax, LMs);
    }
    if (n < 0) {
      if (errno == EINTR) return;
      ErreurSysteme("epoll_pwait2");
    }
    Ranger(LEvenements, n);
  }

  // What a harvest took: watches into Prets, the eventfd and the signalfd
  // into their flags.
  void Ranger(const epoll_event* AEvenements, int n) {
    for (int k = 0; k < n; ++k) {
      const uint64_t LCle = AEvenements[k].data.u64;  // a packed field: copied out
      const uint32_t LEvenementsPrets = AEvenements[k].events;
      if (LCle >> 32 != 0) {
        auto s = Surveillances.find(LCle);
        if (s == Surveillances.end()) continue;
        if (!s->second.EnContinu) {
          Prets.emplace_back(LCle, LEvenementsPrets);
        } else {
          if (s->second.EnAttente == 0) Prets.emplace_back(LCle, 0);
          s->second.EnAttente |= LEvenementsPrets;
        }
      } else if (LCle == static_cast<uint64_t>(Evenement)) {
        EvenementPret = true;
      } else if (Signaux >= 0 && LCle == static_cast<uint64_t>(Signaux)) {
        SignauxPrets = true;
      }
    }
  }

  void Armer(int AOperation, int ADescripteur, uint64_t ACle, uint32_t AEvenements) {
    ++Armements;
    epoll_event ev{};
    ev.events = AEvenements & EPOLLET ? AEvenements : AEvenements | EPOLLONESHOT;
    ev.data.u64 = ACle;
    if (::epoll_ctl(Epoll, AOperation, ADescripteur, &ev) != 0) ErreurSysteme("epoll_ctl");
  }

  // Runs the work that waited for the end of the batch, as one message.
  void LancerApresLot() {
    std::vector<TTravail> LTravaux = std::move(ApresLot);
    ApresLot.clear();
    ++Traites;
    for (size_t k = 0; k < LTravaux.size(); ++k) {
      try {
        LTravaux[k]();
      } catch (...) {
        // What follows runs at the next turn, ahead of what came since.
        ApresLot.insert(ApresLot.begin(), std::make_move_iterator(LTravaux.begin() + k + 1),
                        std::make_move_iterator(LTravaux.end()));
        throw;
      }
    }
  }

  TInstant ProchaineEcheance() const {
    TInstant LEcheance = KInstantJamais;
    for (const auto& [id, t] : Timers) LEcheance = std::min(LEcheance, t.Echeance);
    return LEcheance;
  }
};

TBoucleMessages::TBoucleMessages(IHorloge& AHorloge) : F(std::make_unique<TEtat>(AHorloge)) {
  if (EstThreadPrincipal()) {
    F->Precedente = GPrincipale.exchange(this);
    F->Enregistree = true;
  }
}

TBoucleMessages::TBoucleMessages(IHorloge& AHorloge, TPrincipaleParDefaut)
    : F(std::make_unique<TEtat>(AHorloge)) {
  F->DuThreadPrincipal = true;
}

TBoucleMessages::~TBoucleMessages() {
  if (F->Enregistree) {
    TBoucleMessages* LMoi = this;
    GPrincipale.compare_exchange_strong(LMoi, F->Precedente);
  }
  if (F->Reveil) ::epoll_ctl(F->Epoll, EPOLL_CTL_DEL, F->Reveil->Descripteur(), nullptr);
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
  static TBoucleMessages* LParDefaut = new TBoucleMessages(HorlogeReelle(), TPrincipaleParDefaut{});
  return *LParDefaut;
}

IHorloge& TBoucleMessages::GetHorloge() const {
  return F->Horloge;
}

void TBoucleMessages::Poster(TTravail ATravail) {
  if (!ATravail) return;
  F->Empiler({std::move(ATravail), false});
}

void TBoucleMessages::Quitter() {
  F->Empiler({{}, true});
}

bool TBoucleMessages::EstTermine() const {
  return F->Termine.load();
}

bool TBoucleMessages::FileVide() {
  F->VerifierProprietaire();
  if (!F->RienDePoste()) return false;
  if (!F->ApresLot.empty()) return false;
  F->Recolter();
  return F->Prets.empty() && F->TimerEchu(F->Horloge.Maintenant()) == F->Timers.end();
}

bool TBoucleMessages::TraiterMessage() {
  F->VerifierProprietaire();
  const bool LSauterRecolteVide = std::exchange(F->SauterRecolteVide, false);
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
    ++F->Traites;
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
  for (;;) {
    if (F->Prets.empty()) {
      // The batch is over: what waited for its end runs before a new harvest.
      if (!F->ApresLot.empty()) {
        F->LancerApresLot();
        return true;
      }
      F->Recolter(LSauterRecolteVide);
      if (F->Prets.empty()) break;
    }
    const auto [LCle, LEvenements] = F->Prets.front();
    F->Prets.pop_front();
    auto s = F->Surveillances.find(LCle);
    if (s == F->Surveillances.end()) continue;  // no longer watched
    const uint32_t LPrets =
        s->second.EnContinu ? std::exchange(s->second.EnAttente, 0u) : LEvenements;
    ++F->Traites;
    std::shared_ptr<TSurDescripteur> LSurPret = s->second.SurPret;
    (*LSurPret)(LPrets);
    return true;
  }
  const TInstant LMaintenant = F->Horloge.Maintenant();
  auto it = F->TimerEchu(LMaintenant);
  if (it == F->Timers.end()) return false;
  // The next tick comes a whole interval after this one is handled: a late
  // loop gets one tick, never a burst of the missed ones.
  it->second.Echeance = LMaintenant + it->second.Intervalle;
  ++F->Traites;
  std::shared_ptr<TTravail> LSurTop = it->second.SurTop;
  if (*LSurTop) (*LSurTop)();
  return true;
}

void TBoucleMessages::TraiterUnMessage() {
  F->VerifierProprietaire();
  // The caller often asked FileVide just before: that harvest is not made
  // again when nothing moved since, as the sleep below harvests anyway.
  F->SauterRecolteVide = F->SommeilRecolte && !F->AttenteHote;
  if (TraiterMessage()) return;
  // The host runs the idle passes before it sleeps.
  if (F->AttenteHote) return AttendreMessage();
  bool LFini = true;
  const uint64_t LTraitesAvant = F->Traites;
  if (F->SurInactivite) {
    TSurInactivite LGestionnaire = F->SurInactivite;  // the handler may replace itself
    LGestionnaire(LFini);
  }
  // A loop nested in the idle handler may have handled what the caller waits
  // for, and with it the posts that would wake this one: the caller looks
  // again before anything sleeps.
  if (LFini && F->Traites == LTraitesAvant) AttendreMessage();
}

void TBoucleMessages::AttendreMessage() {
  F->VerifierProprietaire();
  if (F->AttenteHote) {
    // The host's loop runs this one's work while it waits: the wait ends
    // once something was handled there or is waiting here.
    if (!FileVide() || F->Termine) return;
    const uint64_t LTraitesAvant = F->Traites;
    TAttenteHote LAttente = F->AttenteHote;
    LAttente(
        [this, LTraitesAvant] { return F->Traites != LTraitesAvant || F->Termine || !FileVide(); });
    return;
  }
  struct TReveil {
    std::atomic<bool>& Endormi;
    ~TReveil() { Endormi = false; }
  } LReveil{F->Endormi};
  // A host's wake armed for a timer freed since would keep the set readable.
  if (F->Reveil) F->Reveil->Armer(KInstantJamais);
  if (F->SommeilRecolte) {
    // No harvest before the sleep: the sleep is one, and returns at once when
    // something is ready.
    for (;;) {
      if (std::exchange(F->EvenementPret, false)) F->ViderEvenement();
      F->Endormi = true;
      if (!F->RienDePoste() || !F->ApresLot.empty() || !F->Prets.empty() ||
          F->TimerEchu(F->Horloge.Maintenant()) != F->Timers.end())
        return;
      F->DormirEnRecoltant(F->ProchaineEcheance());
      F->Endormi = false;
    }
  }
  for (;;) {
    F->ViderEvenement();
    F->Endormi = true;
    if (!FileVide()) return;
    // The epoll set is readable once a post or a stop signal is waiting.
    const bool LAttendu = F->Horloge.Attendre(F->Epoll, F->ProchaineEcheance());
    F->Endormi = false;
    if (!LAttendu) ErreurSysteme("ppoll");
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
  const TInstant LIntervalle = std::chrono::milliseconds(std::max<uint32_t>(AIntervalle, 1));
  TIdTimer LId;
  do {
    LId = ++F->DernierTimer;
  } while (LId == 0 || F->Timers.count(LId));
  F->Timers[LId] = {LIntervalle, F->Horloge.Maintenant() + LIntervalle,
                    std::make_shared<TTravail>(std::move(ASurTop))};
  return LId;
}

void TBoucleMessages::LibererTimer(TIdTimer ATimer) {
  F->VerifierProprietaire();
  F->Timers.erase(ATimer);
}

void TBoucleMessages::SurveillerDescripteur(int ADescripteur, uint32_t AEvenements,
                                            TSurDescripteur ASurPret) {
  F->VerifierProprietaire();
  if (F->ClesDescripteurs.count(ADescripteur)) {
    errno = EEXIST;
    ErreurSysteme("epoll_ctl");
  }
  const uint64_t LCle = ++F->DerniereCle;
  F->Armer(EPOLL_CTL_ADD, ADescripteur, LCle, AEvenements);
  TEtat::TSurveillance& s = F->Surveillances[LCle];
  s.Descripteur = ADescripteur;
  s.SurPret = std::make_shared<TSurDescripteur>(std::move(ASurPret));
  s.EnContinu = (AEvenements & EPOLLET) != 0;
  s.Evenements = AEvenements;
  F->ClesDescripteurs[ADescripteur] = LCle;
}

void TBoucleMessages::ArmerDescripteur(int ADescripteur, uint32_t AEvenements) {
  F->VerifierProprietaire();
  auto it = F->ClesDescripteurs.find(ADescripteur);
  if (it == F->ClesDescripteurs.end() || AEvenements == 0) return;
  TEtat::TSurveillance& s = F->Surveillances[it->second];
  if (s.EnContinu) {
    // Armed already: only a change of the events is made.
    AEvenements |= EPOLLET;
    if (AEvenements == s.Evenements) return;
    s.Evenements = AEvenements;
  }
  F->Armer(EPOLL_CTL_MOD, ADescripteur, it->second, AEvenements);
}

void TBoucleMessages::CesserSurveillance(int ADescripteur) {
  F->VerifierProprietaire();
  auto it = F->ClesDescripteurs.find(ADescripteur);
  if (it == F->ClesDescripteurs.end()) return;
  ::epoll_ctl(F->Epoll, EPOLL_CTL_DEL, ADescripteur, nullptr);
  F->Surveillances.erase(it->second);
  F->ClesDescripteurs.erase(it);
}

void TBoucleMessages::PosterApresLot(TTravail ATravail) {
  F->VerifierProprietaire();
  if (ATravail) F->ApresLot.push_back(std::move(ATravail));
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
  F->LireSignaux(true);
  ::epoll_ctl(F->Epoll, EPOLL_CTL_DEL, F->Signaux, nullptr);
  Fermer(F->Signaux);
  ::pthread_sigmask(SIG_UNBLOCK, &F->SignauxDebloques, nullptr);
}

bool TBoucleMessages::EcouteSignauxArret() const {
  return F->Signaux >= 0;
}

int TBoucleMessages::DescripteurReveil() {
  F->VerifierProprietaire();
  if (!F->Reveil) {
    auto LReveil = F->Horloge.CreerReveil();
    F->Surveiller(LReveil->Descripteur());
    F->Reveil = std::move(LReveil);
  }
  return F->Epoll;
}

bool TBoucleMessages::PreparerSommeilHote() {
  DescripteurReveil();
  F->ViderEvenement();
  F->Reveil->Armer(KInstantJamais);
  // As in AttendreMessage: raised before the last look at the queue, so a
  // post either is seen by it or writes the eventfd.
  F->Endormi = true;
  if (!FileVide()) {
    F->Endormi = false;
    F->Reveiller();
    return false;
  }
  F->Reveil->Armer(F->ProchaineEcheance());
  return true;
}

size_t TBoucleMessages::TraiterMessagesEnAttente(size_t AMaximum) {
  DescripteurReveil();
  // Cleared first: a post from now on is either handled below or wakes the
  // host again (Endormi stays raised between passes).
  F->ViderEvenement();
  F->Reveil->Armer(KInstantJamais);
  F->Endormi = true;
  size_t n = 0;
  while (n < AMaximum && TraiterMessage()) ++n;
  if (n == AMaximum && !FileVide()) F->Reveiller();
  return n;
}

bool TBoucleMessages::TraiterInactivite(bool& AFini) {
  F->VerifierProprietaire();
  AFini = true;
  if (!F->SurInactivite) return false;
  TSurInactivite LGestionnaire = F->SurInactivite;  // the handler may replace itself
  LGestionnaire(AFini);
  return true;
}

bool TBoucleMessages::AttenteHoteInstallee() const {
  return static_cast<bool>(F->AttenteHote);
}

TBoucleMessages::TAttenteHote TBoucleMessages::SetAttenteHote(TAttenteHote AAttente) {
  F->VerifierProprietaire();
  return std::exchange(F->AttenteHote, std::move(AAttente));
}

void AttendreEnTraitantMessages(uint32_t AMillisecondes) {
  AttendreEnTraitantMessages(AMillisecondes, TBoucleMessages::Principale());
}

void AttendreEnTraitantMessages(uint32_t AMillisecondes, TBoucleMessages& ABoucle) {
  if (AMillisecondes == 0) return;
  IHorloge& LHorloge = ABoucle.GetHorloge();
  // The end is taken before the timer starts, so the tick that wakes the loop
  // always comes at or after it.
  const TInstant LFin = LHorloge.Maintenant() + std::chrono::milliseconds(AMillisecondes);
  TBoucleMessages::TIdTimer LTimer = ABoucle.CreerTimer(AMillisecondes, {});
  struct TLiberation {
    TBoucleMessages& Boucle;
    TBoucleMessages::TIdTimer Timer;
    ~TLiberation() { Boucle.LibererTimer(Timer); }
  } LLiberation{ABoucle, LTimer};
  while (!ABoucle.EstTermine() && LHorloge.Maintenant() < LFin) ABoucle.TraiterUnMessage();
}

}  // namespace tessaron
