// How a teacher function came to be: created by a user (0), or one of the
// six predefined functions. Stored as its ordinal. Scoped: the staff
// functions' enumeration (EnumeresModele.h) has an OCFP_Utilisateur too.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum class TypeOrigineCreationFonctionProf : uint8_t {
  OCFP_Utilisateur,
  OCFP_Pre_Enseignement,
  OCFP_Pre_Direction,
  OCFP_Pre_Surveillant,
  OCFP_Pre_Education,
  OCFP_Pre_Documentation,
  OCFP_Pre_AssistEtr
};
TS_DECRIRE_ENUM(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement,
                OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education,
                OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

}  // namespace tessaron
