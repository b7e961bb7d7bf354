// The kind of a forecast duration: taught to the whole class (0), to the
// class split in two (1) or to a reduced group (2). Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreDureePrev : uint8_t { gdpClasse, gdpDedoublee, gdpReduite };
TS_DECRIRE_ENUM(TypeGenreDureePrev, gdpClasse, gdpDedoublee, gdpReduite)
// A set of those kinds.
using TypeGenresDureePrev = TEnsemble<TypeGenreDureePrev, 0, 2>;

}  // namespace tessaron
