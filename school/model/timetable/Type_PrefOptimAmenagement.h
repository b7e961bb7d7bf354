// How the optimisation should preferably arrange a resource's courses: no
// preference (0), in the morning, in the afternoon, spread over the week or
// condensed. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypePrefAmenagementOptim : uint8_t {
  paoAucune,
  paoMatin,
  paoAprem,
  paoRepartir,
  paoCondenser
};
TS_DECRIRE_ENUM(TypePrefAmenagementOptim, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

}  // namespace tessaron
