// The kind of a participant in a council session. Stored as its ordinal; the base gives each value
// its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeParticipantConseil : uint8_t { PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel };
TS_DECRIRE_ENUM(TypeParticipantConseil, PC_Professeur, PC_Eleve, PC_Responsable, PC_Personnel)

}  // namespace tessaron
