// How a subject-resource relaxation came to be: created by a user (0) or the
// predefined empty relaxation. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationRelationAssouplissementMatiereRessource : uint8_t {
  OCRAMR_Utilisateur,
  OCRAMR_Vide
};
TS_DECRIRE_ENUM(TypeOrigineCreationRelationAssouplissementMatiereRessource, OCRAMR_Utilisateur,
                OCRAMR_Vide)

}  // namespace tessaron
