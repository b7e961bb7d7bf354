// How a teacher status came to be: created by a user (0), or the predefined
// provisional or permanent status. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationStatutProfesseur : uint8_t {
  OCST_Utilisateur,
  OCST_Pre_Provisoire,
  OCST_Pre_Definitif
};
TS_DECRIRE_ENUM(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire,
                OCST_Pre_Definitif)

}  // namespace tessaron
