// Where a teacher's element is filed: a text book or a progression dossier. Stored as its ordinal;
// the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreClasseurEdition : uint8_t { GCE_CahierDeTexte, GCE_Progression };
TS_DECRIRE_ENUM(TypeGenreClasseurEdition, GCE_CahierDeTexte, GCE_Progression)

}  // namespace tessaron
