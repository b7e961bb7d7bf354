// The kind of the owner of a digital textbook. Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreProprietaireIManuel : uint8_t { PIM_Professeur, PIM_Eleve };
TS_DECRIRE_ENUM(TypeGenreProprietaireIManuel, PIM_Professeur, PIM_Eleve)

}  // namespace tessaron
