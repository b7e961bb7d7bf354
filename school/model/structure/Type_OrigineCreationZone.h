// How a zone came to be: created by a user (0), or one of the six
// predefined zones. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationZone : uint8_t {
  OCZ_Utilisateur,
  OCZ_Pre_PRAcademie,
  OCZ_Pre_Etranger,
  OCZ_Pre_PUAcademie,
  OCZ_Pre_PUHorsAcademie,
  OCZ_Pre_PUHorsSecteur,
  OCZ_Pre_PUSecteur
};
TS_DECRIRE_ENUM(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger,
                OCZ_Pre_PUAcademie, OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur,
                OCZ_Pre_PUSecteur)

}  // namespace tessaron
