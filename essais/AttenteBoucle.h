// Waiting on a main loop in a test: the loop pumps its messages until a
// condition holds, bounded by a timer of its own, so that a test that fails
// fails, never hangs.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/systeme/BoucleMessages.h"

namespace tessaron::essai {

// Pumps ABoucle until ACondition holds or AMillisecondes have passed on its
// timers; whether ACondition holds.
inline bool AttendreBoucle(TBoucleMessages& ABoucle, const std::function<bool()>& ACondition,
                           uint32_t AMillisecondes = 10000) {
  bool LEchue = false;
  const auto t = ABoucle.CreerTimer(AMillisecondes, [&] { LEchue = true; });
  while (!ACondition() && !LEchue) ABoucle.TraiterUnMessage();
  ABoucle.LibererTimer(t);
  return ACondition();
}

}  // namespace tessaron::essai
