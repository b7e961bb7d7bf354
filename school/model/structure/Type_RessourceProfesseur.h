// The origin of a person of the national staging data: the national staff
// file (RP_Epp) or the establishment's own data (RP_Local). Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeRessourceProfesseur : uint8_t { RP_Epp, RP_Local };
TS_DECRIRE_ENUM(TypeRessourceProfesseur, RP_Epp, RP_Local)

}  // namespace tessaron
