// How a group came to be: created by a user (0), the empty group (1), or a
// group kept in the history to preserve the school-life product's marks (2).
// Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationGroupe : uint8_t {
  OCGr_Utilisateur,
  OCGr_Vide,
  OCGr_Hist_ConservationNotesMv
};
TS_DECRIRE_ENUM(TypeOrigineCreationGroupe, OCGr_Utilisateur, OCGr_Vide,
                OCGr_Hist_ConservationNotesMv)

}  // namespace tessaron
