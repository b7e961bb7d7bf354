// A clock for tests: its time moves only when the test advances it, so that
// timers fall due exactly when the test says. A wait (a loop asleep) returns
// when its descriptor becomes readable or when an advance reaches its
// deadline; the test can wait until a loop is asleep and read the deadline it
// sleeps towards, in place of sleeping and hoping it got there.
#pragma once

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

#include "foundation/systeme/Horloge.h"

namespace tessaron::essai {

class THorlogeEssai : public IHorloge {
 public:
  explicit THorlogeEssai(TInstant ADebut = TInstant::zero()) : FMaintenant(ADebut) {}

  TInstant Maintenant() override {
    std::lock_guard LVerrou(FVerrou);
    return FMaintenant;
  }

  bool Attendre(int ADescripteur, TInstant AEcheance) override {
    // Each wait has an eventfd of its own that an advance reaching its
    // deadline makes readable.
    const int LReveil = ::eventfd(0, EFD_CLOEXEC);
    if (LReveil < 0) return false;
    std::list<TAttente>::iterator LAttente;
    {
      std::lock_guard LVerrou(FVerrou);
      if (FMaintenant >= AEcheance) {
        ::close(LReveil);
        return true;
      }
      LAttente = FAttentes.insert(FAttentes.end(), {AEcheance, LReveil, false});
      ++FSommeils;
    }
    FEndormies.notify_all();
    pollfd LDescripteurs[2] = {{ADescripteur, POLLIN, 0}, {LReveil, POLLIN, 0}};
    int n;
    do n = ::poll(LDescripteurs, 2, -1);
    while (n < 0 && errno == EINTR);
    const int LErreur = errno;
    {
      std::lock_guard LVerrou(FVerrou);
      FAttentes.erase(LAttente);
    }
    ::close(LReveil);
    errno = LErreur;
    return n > 0;
  }

  // A wake descriptor (an eventfd) that an advance reaching its deadline
  // makes readable: a loop sleeping in another's wait wakes as if it slept
  // in Attendre, though such a sleep is not counted.
  std::unique_ptr<IReveil> CreerReveil() override { return std::make_unique<TReveil>(*this); }

  // Moves the time forward and wakes the waits whose deadline it reaches.
  void Avancer(TInstant ADuree) {
    std::lock_guard LVerrou(FVerrou);
    FMaintenant += ADuree;
    for (TAttente& a : FAttentes)
      if (!a.Reveillee && a.Echeance <= FMaintenant) {
        const uint64_t LUn = 1;
        (void)!::write(a.Reveil, &LUn, sizeof LUn);
        a.Reveillee = true;
      }
  }

  // Blocks until the ANumero-th sleep of this clock (from 1, counting the
  // waits that did not return at once) has begun: that loop is asleep until
  // the test wakes it. False when that takes longer than a minute of real
  // time: the loop never went to sleep, and the test fails rather than hangs.
  bool AttendreSommeil(size_t ANumero) {
    std::unique_lock LVerrou(FVerrou);
    return FEndormies.wait_for(LVerrou, std::chrono::minutes(1),
                               [&] { return FSommeils >= ANumero; });
  }

  // The sleeps begun so far.
  size_t Sommeils() {
    std::lock_guard LVerrou(FVerrou);
    return FSommeils;
  }

  // The earliest deadline of the waits asleep that no advance has woken yet
  // (KInstantJamais when none has one).
  TInstant ProchaineEcheance() {
    std::lock_guard LVerrou(FVerrou);
    TInstant r = KInstantJamais;
    for (const TAttente& a : FAttentes)
      if (!a.Reveillee) r = std::min(r, a.Echeance);
    return r;
  }

 private:
  struct TAttente {
    TInstant Echeance;
    int Reveil;
    bool Reveillee;
  };
  class TReveil : public IReveil {
   public:
    explicit TReveil(THorlogeEssai& AHorloge)
        : FHorloge(AHorloge), FDescripteur(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
      std::lock_guard LVerrou(FHorloge.FVerrou);
      FAttente =
          FHorloge.FAttentes.insert(FHorloge.FAttentes.end(), {KInstantJamais, FDescripteur, true});
    }
    ~TReveil() override {
      {
        std::lock_guard LVerrou(FHorloge.FVerrou);
        FHorloge.FAttentes.erase(FAttente);
      }
      ::close(FDescripteur);
    }
    int Descripteur() const override { return FDescripteur; }
    void Armer(TInstant AEcheance) override {
      std::lock_guard LVerrou(FHorloge.FVerrou);
      uint64_t LValeur;
      (void)!::read(FDescripteur, &LValeur, sizeof LValeur);
      FAttente->Echeance = AEcheance;
      FAttente->Reveillee = AEcheance == KInstantJamais;
      if (!FAttente->Reveillee && AEcheance <= FHorloge.FMaintenant) {
        const uint64_t LUn = 1;
        (void)!::write(FDescripteur, &LUn, sizeof LUn);
        FAttente->Reveillee = true;
      }
    }

   private:
    THorlogeEssai& FHorloge;
    int FDescripteur;
    std::list<TAttente>::iterator FAttente;
  };

  std::mutex FVerrou;
  std::condition_variable FEndormies;
  TInstant FMaintenant;           // under FVerrou
  std::list<TAttente> FAttentes;  // under FVerrou
  size_t FSommeils = 0;           // under FVerrou
};

}  // namespace tessaron::essai
