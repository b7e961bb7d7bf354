// The kind of the row that a composition of the staging data names: a
// division or part of a division (0), or a group (1); the base gives each
// value its table. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreRelationRessourceGEP : uint8_t { tgr_ClassePartie, tgr_GroupeComposante };
TS_DECRIRE_ENUM(TypeGenreRelationRessourceGEP, tgr_ClassePartie, tgr_GroupeComposante)

}  // namespace tessaron
