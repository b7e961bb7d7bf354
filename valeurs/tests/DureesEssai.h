// Durations of the tests, from minutes and seconds.
#pragma once

#include "valeurs/Duree.h"

namespace tessaron::essai {

inline TypeDuree Minutes(double m) {
  return TypeDuree(m / 1440);
}
inline TypeDuree Secondes(double s) {
  return TypeDuree(s / 86400);
}

}  // namespace tessaron::essai
