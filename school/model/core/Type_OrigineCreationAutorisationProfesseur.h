// How a teachers' rights profile came to be: created by a user (0), or one
// of the two predefined profiles (the first is the default profile of new
// teachers). Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationAutorisationProfesseur : uint8_t {
  OCAPr_Utilisateur,
  OCAPr_Pre_Profil1,
  OCAPr_Pre_Profil2
};
TS_DECRIRE_ENUM(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1,
                OCAPr_Pre_Profil2)

}  // namespace tessaron
