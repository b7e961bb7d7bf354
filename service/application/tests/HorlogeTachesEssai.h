// The time of scheduled tasks under a test's control: a main loop on a test
// clock, and the tasks' date-time read from the same clock, so that a test
// moves schedule and timer ticks together without waiting.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "essais/HorlogeEssai.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron::essai {

class THorlogeTaches {
 public:
  // ADateDebut: the local date-time at the clock's origin. Create it before
  // the tasks and free it after them.
  explicit THorlogeTaches(double ADateDebut)
      : FDateDebut(ADateDebut), FBoucle(FHorloge), FSource([this] { return Maintenant(); }) {}

  TDateTime Maintenant() {
    return TDateTime(FDateDebut + static_cast<double>(FHorloge.Maintenant().count()) / 86400e9);
  }
  // Handles every waiting message and due timer.
  void Traiter() {
    while (FBoucle.TraiterMessage()) {
    }
  }
  // Moves the time forward by AMs, APas ms at most at a time, handling what
  // falls due after each step.
  void Avancer(int64_t AMs, int64_t APas = 1000) {
    Traiter();
    while (AMs > 0) {
      const int64_t LPas = std::min(AMs, APas);
      FHorloge.Avancer(std::chrono::milliseconds(LPas));
      AMs -= LPas;
      Traiter();
    }
  }
  TBoucleMessages& Boucle() { return FBoucle; }

 private:
  double FDateDebut;
  THorlogeEssai FHorloge;
  TBoucleMessages FBoucle;
  TSourceMaintenantTaches FSource;
};

}  // namespace tessaron::essai
