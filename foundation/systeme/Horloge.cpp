// The real clock over std::chrono::steady_clock (CLOCK_MONOTONIC, the clock of
// ppoll's timeouts), and the clock in use.
#include "foundation/systeme/Horloge.h"

#include <poll.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace {

std::atomic<IHorloge*>& HorlogeEnPlace() {
  static std::atomic<IHorloge*> s{&HorlogeReelle()};
  return s;
}

// A timerfd armed relative to now: the deadline's distance on the clock
// becomes the same distance on the monotonic one.
class TReveilTimerfd : public IHorloge::IReveil {
 public:
  explicit TReveilTimerfd(IHorloge& AHorloge) : FHorloge(AHorloge) {
    FDescripteur = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (FDescripteur < 0) {
      const int LErreur = errno;
      throw EOSError(Format(RS_BoucleMessagesErreurSysteme,
                            {UString(u"timerfd_create"), DepuisUtf8(std::strerror(LErreur))}));
    }
  }
  ~TReveilTimerfd() override { ::close(FDescripteur); }
  int Descripteur() const override { return FDescripteur; }
  void Armer(TInstant AEcheance) override {
    uint64_t LTops;
    while (::read(FDescripteur, &LTops, sizeof LTops) < 0 && errno == EINTR) {
    }
    itimerspec LReglage{};
    if (AEcheance != KInstantJamais) {
      // One nanosecond at least: a zero value would disarm it.
      const TInstant LReste = std::max(AEcheance - FHorloge.Maintenant(), TInstant(1));
      LReglage.it_value.tv_sec = static_cast<time_t>(LReste.count() / 1'000'000'000);
      LReglage.it_value.tv_nsec = static_cast<long>(LReste.count() % 1'000'000'000);
    }
    ::timerfd_settime(FDescripteur, 0, &LReglage, nullptr);
  }

 private:
  IHorloge& FHorloge;
  int FDescripteur = -1;
};

}  // namespace

std::unique_ptr<IHorloge::IReveil> IHorloge::CreerReveil() {
  return std::make_unique<TReveilTimerfd>(*this);
}

TInstant THorlogeReelle::Maintenant() {
  return std::chrono::duration_cast<TInstant>(std::chrono::steady_clock::now().time_since_epoch());
}

bool THorlogeReelle::Attendre(int ADescripteur, TInstant AEcheance) {
  for (;;) {
    pollfd LAttente{ADescripteur, POLLIN, 0};
    timespec LDelai{};
    timespec* LLimite = nullptr;
    if (AEcheance != KInstantJamais) {
      const TInstant LReste = AEcheance - Maintenant();
      if (LReste <= TInstant::zero()) return true;
      LDelai.tv_sec = static_cast<time_t>(LReste.count() / 1'000'000'000);
      LDelai.tv_nsec = static_cast<long>(LReste.count() % 1'000'000'000);
      LLimite = &LDelai;
    }
    // Zero: the delay ran out; the next turn finds the deadline passed.
    const int n = ::ppoll(&LAttente, 1, LLimite, nullptr);
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

THorlogeReelle& HorlogeReelle() {
  static THorlogeReelle s;
  return s;
}

IHorloge& HorlogeCourante() {
  return *HorlogeEnPlace().load(std::memory_order_acquire);
}

TSubstitutionHorloge::TSubstitutionHorloge(IHorloge& AHorloge)
    : FPrecedente(HorlogeEnPlace().exchange(&AHorloge, std::memory_order_acq_rel)) {}

TSubstitutionHorloge::~TSubstitutionHorloge() {
  HorlogeEnPlace().store(FPrecedente, std::memory_order_release);
}

}  // namespace tessaron
