// The kind of event a school-life convocation is about (a behaviour has no event). Stored as its
// ordinal; the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreConvocationVieScolaire : uint8_t {
  CVS_Retard,
  CVS_Absence,
  CVS_Observation,
  CVS_Punition,
  CVS_Comportement
};
TS_DECRIRE_ENUM(TypeGenreConvocationVieScolaire, CVS_Retard, CVS_Absence, CVS_Observation,
                CVS_Punition, CVS_Comportement)

}  // namespace tessaron
