// The calendar time (the wall clock): the date and time of day that journals,
// file names, stored dates and schedules show. Every read of it goes through
// the clock in use, so that a test can put one of its own in place and fix
// the date. It may jump when the system's time is set: measuring durations
// and timers take the monotonic clock of foundation/systeme/Horloge.h.
#pragma once

#include <time.h>

#include <chrono>
#include <ctime>

namespace tessaron {

// An instant of the calendar: time since 1 January 1970 UTC.
using TInstantMural = std::chrono::system_clock::time_point;

class IHorlogeMurale {
 public:
  virtual ~IHorlogeMurale() = default;
  // What time it is. Any thread.
  virtual TInstantMural Maintenant() = 0;
};

// The system's calendar time (CLOCK_REALTIME).
class THorlogeMuraleReelle : public IHorlogeMurale {
 public:
  TInstantMural Maintenant() override;
};

// The wall clock in use: the real one unless a test put its own in place.
IHorlogeMurale& HorlogeMurale();

// The clock in use's time as time(nullptr) gives it: whole seconds since 1970.
std::time_t SecondesMurales();
// The clock in use's time as clock_gettime(CLOCK_REALTIME) gives it.
timespec InstantMural();

// Puts AHorloge in place for its lifetime (tests; set up before the threads
// that read the time start, and nested in the order of their scopes).
class TSubstitutionHorlogeMurale {
 public:
  explicit TSubstitutionHorlogeMurale(IHorlogeMurale& AHorloge);
  ~TSubstitutionHorlogeMurale();
  TSubstitutionHorlogeMurale(const TSubstitutionHorlogeMurale&) = delete;
  TSubstitutionHorlogeMurale& operator=(const TSubstitutionHorlogeMurale&) = delete;

 private:
  IHorlogeMurale* FPrecedente;
};

}  // namespace tessaron
