// How a post nature came to be: created by a user (0), or one of the
// predefined BMP, CH, PEPS and SNB. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationNatureSupport : uint8_t {
  OCNS_Utilisateur,
  OCNS_Pre_BMP,
  OCNS_Pre_CH,
  OCNS_Pre_PEPS,
  OCNS_Pre_SNB
};
TS_DECRIRE_ENUM(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH,
                OCNS_Pre_PEPS, OCNS_Pre_SNB)

}  // namespace tessaron
