// The kind of a questionnaire's respondent. Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreRepondantQuestionnaire : uint8_t { GRQ_Eleve, GRQ_Responsable };
TS_DECRIRE_ENUM(TypeGenreRepondantQuestionnaire, GRQ_Eleve, GRQ_Responsable)

}  // namespace tessaron
