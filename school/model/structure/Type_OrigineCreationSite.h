// How a site came to be: created by a user (0) or the principal site (1).
// Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationSite : uint8_t { OCS_Utilisateur, OCS_Pre_Principal };
TS_DECRIRE_ENUM(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

}  // namespace tessaron
