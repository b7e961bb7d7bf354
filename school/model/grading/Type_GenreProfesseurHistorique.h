// Whether a history record names a current teacher or a former one. Stored as its ordinal; the base
// gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreProfesseurHistorique : uint8_t { PH_Professeur, PH_ProfesseurHistorique };
TS_DECRIRE_ENUM(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)

}  // namespace tessaron
