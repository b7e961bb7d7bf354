// Sets of cardinals written as lists in the tests.
#pragma once

#include <initializer_list>

#include "foundation/noyau/Ensembles.h"

namespace tessaron::essai {

inline TypeEnsembleCardinal Ens(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal r;
  r.Assign(AValeurs);
  return r;
}

}  // namespace tessaron::essai
