// How a service modality of a post came to be: created by a user (0), or
// the predefined full time, shared time and half time. Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationModaliteService : uint8_t {
  OCMS_Utilisateur,
  OCMS_Pre_TempsPlein,
  OCMS_Pre_TempsPartage,
  OCMS_Pre_MiTemps
};
TS_DECRIRE_ENUM(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein,
                OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

}  // namespace tessaron
