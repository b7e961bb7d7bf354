// The real wall clock over std::chrono::system_clock (CLOCK_REALTIME), and
// the wall clock in use.
#include "foundation/noyau/HorlogeMurale.h"

#include <atomic>

namespace tessaron {

namespace {

THorlogeMuraleReelle& HorlogeMuraleReelle() {
  static THorlogeMuraleReelle s;
  return s;
}

std::atomic<IHorlogeMurale*>& HorlogeMuraleEnPlace() {
  // Built on first use, so a clock read during another file's static initialisation already finds
  // the real one in place.
  static std::atomic<IHorlogeMurale*> s{&HorlogeMuraleReelle()};
  return s;
}

}  // namespace

TInstantMural THorlogeMuraleReelle::Maintenant() {
  return std::chrono::system_clock::now();
}

IHorlogeMurale& HorlogeMurale() {
  return *HorlogeMuraleEnPlace().load(std::memory_order_acquire);
}

std::time_t SecondesMurales() {
  using namespace std::chrono;
  // floor, not truncation: half a second before 1970 gives -1, not 0.
  return static_cast<std::time_t>(
      floor<seconds>(HorlogeMurale().Maintenant().time_since_epoch()).count());
}

timespec InstantMural() {
  using namespace std::chrono;
  const nanoseconds LDepuis1970 = HorlogeMurale().Maintenant().time_since_epoch();
  // Rounding down keeps tv_nsec in 0..999999999 even before 1970: -0.25 s becomes -1 s and
  // 750000000 ns.
  const seconds LSecondes = floor<seconds>(LDepuis1970);
  timespec r{};
  r.tv_sec = static_cast<time_t>(LSecondes.count());
  r.tv_nsec = static_cast<long>((LDepuis1970 - LSecondes).count());
  return r;
}

// The exchange installs AHorloge and fetches the clock to restore in one step; AHorloge is not
// owned and must outlive this object.
TSubstitutionHorlogeMurale::TSubstitutionHorlogeMurale(IHorlogeMurale& AHorloge)
    : FPrecedente(HorlogeMuraleEnPlace().exchange(&AHorloge, std::memory_order_acq_rel)) {}

TSubstitutionHorlogeMurale::~TSubstitutionHorlogeMurale() {
  HorlogeMuraleEnPlace().store(FPrecedente, std::memory_order_release);
}

}  // namespace tessaron
