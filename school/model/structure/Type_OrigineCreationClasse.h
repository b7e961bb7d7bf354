// How a class came to be: created by a user (0) or the empty class. Stored
// as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationClasse : uint8_t { OCCL_Utilisateur, OCCL_Vide };
TS_DECRIRE_ENUM(TypeOrigineCreationClasse, OCCL_Utilisateur, OCCL_Vide)

}  // namespace tessaron
