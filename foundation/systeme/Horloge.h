// The time of the message loops: what time it is, and how a loop sleeps until
// its next timer is due or until its wake-up descriptor becomes readable. The
// real clock is the system's monotonic one; a test puts its own in place, one
// whose time moves only when the test says, so that timers and idle waits do
// not depend on the speed of the machine.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace tessaron {

// An instant of a clock: the time elapsed since the clock's own origin.
using TInstant = std::chrono::nanoseconds;
// The deadline of a wait that only its descriptor ends.
inline constexpr TInstant KInstantJamais = TInstant::max();

class IHorloge {
 public:
  virtual ~IHorloge() = default;
  // Never goes back. Any thread.
  virtual TInstant Maintenant() = 0;
  // Returns once ADescripteur is readable or the clock has reached AEcheance,
  // at once when either already holds; false with errno set when the wait
  // itself fails. Any thread; each waits on its own descriptor.
  virtual bool Attendre(int ADescripteur, TInstant AEcheance) = 0;

  // For a loop that sleeps in another's wait (the console's toolkit polls
  // descriptors): a descriptor that becomes readable once the clock reaches
  // the deadline last armed. Owner thread of the loop.
  class IReveil {
   public:
    virtual ~IReveil() = default;
    virtual int Descripteur() const = 0;
    // Clears the descriptor and arms it for AEcheance (KInstantJamais: never;
    // a deadline already reached makes it readable at once).
    virtual void Armer(TInstant AEcheance) = 0;
  };
  // The base: a timerfd of the system's monotonic clock, armed for the time
  // left until the deadline on this clock. Raises EOSError when none can be made.
  virtual std::unique_ptr<IReveil> CreerReveil();
};

// The steady clock of the system; waits sleep in ppoll.
class THorlogeReelle : public IHorloge {
 public:
  TInstant Maintenant() override;
  bool Attendre(int ADescripteur, TInstant AEcheance) override;
};

// The process's real clock.
THorlogeReelle& HorlogeReelle();

// The clock that loops created from now on take: the real one unless a test
// put its own in place.
IHorloge& HorlogeCourante();

// Puts AHorloge in place for its lifetime (tests; a loop keeps the clock it
// was created with, which must outlive it).
class TSubstitutionHorloge {
 public:
  explicit TSubstitutionHorloge(IHorloge& AHorloge);
  ~TSubstitutionHorloge();
  TSubstitutionHorloge(const TSubstitutionHorloge&) = delete;
  TSubstitutionHorloge& operator=(const TSubstitutionHorloge&) = delete;

 private:
  IHorloge* FPrecedente;
};

}  // namespace tessaron
