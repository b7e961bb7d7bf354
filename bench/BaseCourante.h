// The one live fixture among those that register objects in the
// process-wide locator for their life (the course tests' base,
// school/courses/tests/BaseCoursLocalEssai.h): two of them alive at once
// collide ("Doublons non autorisés") when the whole program runs in one
// process. BaseCourante<T>() makes T's fixture on first use and keeps it
// while T is asked for; asking for another type frees it first. A file's
// benchmarks run in a row, so each fixture is built once per run.
#pragma once

#include <memory>
#include <utility>

#include "bench/Nettoyages.h"

namespace tessaron::banc {

namespace base_courante {

struct TTenue {
  const void* Type = nullptr;
  std::shared_ptr<void> Base;
};

inline TTenue& Tenue() {
  static TTenue LTenue;
  return LTenue;
}

}  // namespace base_courante

template <class T, class... A>
T& BaseCourante(A&&... AArguments) {
  static const char KType = 0;
  base_courante::TTenue& t = base_courante::Tenue();
  if (t.Type != &KType) {
    // The previous fixture lets go of its registrations first.
    t.Base.reset();
    t.Type = nullptr;
    t.Base = std::make_shared<T>(std::forward<A>(AArguments)...);
    t.Type = &KType;
    static const bool LLiberee = ApresLesMesures([] {
      base_courante::Tenue().Base.reset();
      base_courante::Tenue().Type = nullptr;
    });
    (void)LLiberee;
  }
  return *static_cast<T*>(t.Base.get());
}

}  // namespace tessaron::banc
