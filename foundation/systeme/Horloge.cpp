// The real clock over std::chrono::steady_clock (CLOCK_MONOTONIC, the clock of
// ppoll's timeouts), and the clock in use.
#include "foundation/systeme/Horloge.h"

#include <poll.h>
#include <time.h>

#include <atomic>
#include <cerrno>

namespace tessaron {

namespace {

std::atomic<IHorloge*>& HorlogeEnPlace() {
  static std::atomic<IHorloge*> s{&HorlogeReelle()};
  return s;
}

}  // namespace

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

IHorloge& HorlogeCourante() { return *HorlogeEnPlace().load(std::memory_order_acquire); }

TSubstitutionHorloge::TSubstitutionHorloge(IHorloge& AHorloge)
    : FPrecedente(HorlogeEnPlace().exchange(&AHorloge, std::memory_order_acq_rel)) {}

TSubstitutionHorloge::~TSubstitutionHorloge() {
  HorlogeEnPlace().store(FPrecedente, std::memory_order_release);
}

}  // namespace tessaron
