// How a grade came to be: created by a user (0), or one of the three
// predefined grades. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationGrade : uint8_t {
  OCG_Utilisateur,
  OCG_Pre_PEGC,
  OCG_Pre_AGREGE,
  OCG_Pre_AE
};
TS_DECRIRE_ENUM(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

}  // namespace tessaron
