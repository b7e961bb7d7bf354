// The form of a course entry precision. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeFormePrecision : uint8_t {
  fpRessourcePrimaire,
  fpRessourceExclusive,
  fpClasseAPartager,
  fpClassePartiePredefinie
};
TS_DECRIRE_ENUM(TypeFormePrecision, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager,
                fpClassePartiePredefinie)

}  // namespace tessaron
