// The actions on a state of a pupil's meal absence that the meal service
// takes: toggle, remove or add a state.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/life/TableSco_AbsenceRepas.h"

namespace tessaron {

// Toggle, remove or add a state.
enum TypeGenreActionEtatAbsenceRepas : uint8_t { tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute };
TS_DECRIRE_ENUM(TypeGenreActionEtatAbsenceRepas, tGEAR_Change, tGEAR_Enleve, tGEAR_Ajoute)

}  // namespace tessaron
