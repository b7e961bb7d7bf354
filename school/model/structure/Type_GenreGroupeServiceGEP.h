// Whether a national service is taught to a division (0) or to a group (1);
// the base gives each value its table. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreGroupeServiceGEP : uint8_t { EstUneDivisionGEP, EstUnGroupeGEP };
TS_DECRIRE_ENUM(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)

}  // namespace tessaron
