// Whether a history record names a current pupil or a former one. Stored as its ordinal; the base
// gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreEleveHistorique : uint8_t { EH_Eleve, EH_EleveHistorique };
TS_DECRIRE_ENUM(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)

}  // namespace tessaron
