// How an establishment kind came to be: created by a user (0), the empty
// kind, or a predefined lower- or upper-secondary school. Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationGenreEtablissement : uint8_t {
  OCGE_Utilisateur,
  OCGE_Vide,
  OCGE_Pre_College,
  OCGE_Pre_Lycee
};
TS_DECRIRE_ENUM(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide,
                OCGE_Pre_College, OCGE_Pre_Lycee)

}  // namespace tessaron
