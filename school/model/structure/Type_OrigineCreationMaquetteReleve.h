// How a grade-sheet layout came to be: created by a user (0) or the
// predefined "Standard" layout. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationMaquetteReleve : uint8_t { OCMR_Utilisateur, OCMR_Pre_Standard };
TS_DECRIRE_ENUM(TypeOrigineCreationMaquetteReleve, OCMR_Utilisateur, OCMR_Pre_Standard)

}  // namespace tessaron
