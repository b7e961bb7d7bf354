// How a course label came to be: created by a user (0), or one of the
// predefined general course, tutorial and practical work. Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationLibelleCours : uint8_t {
  OCLC_Utilisateur,
  OCLC_Pre_General,
  OCLC_Pre_TD,
  OCLC_Pre_TP
};
TS_DECRIRE_ENUM(TypeOrigineCreationLibelleCours, OCLC_Utilisateur, OCLC_Pre_General, OCLC_Pre_TD,
                OCLC_Pre_TP)

}  // namespace tessaron
