// The ghost state of a class part: a real part (0), a ghost that the whole
// class can stand for, or a ghost because all its sisters are always
// together. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeFantomitudePartie : uint8_t {
  fPartieNonFantome,
  fPartieFantomeSubstituableClasse,
  fPartieFantomeCarToutesSoeursEnsembles
};
TS_DECRIRE_ENUM(TypeFantomitudePartie, fPartieNonFantome, fPartieFantomeSubstituableClasse,
                fPartieFantomeCarToutesSoeursEnsembles)

}  // namespace tessaron
