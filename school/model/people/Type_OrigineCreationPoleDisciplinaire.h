// How a disciplinary pole came to be: created by a user (0), the empty pole,
// or one of the three poles of a new base. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique
};
TS_DECRIRE_ENUM(TypeOrigineCreationPoleDisciplinaire, OCPD_Utilisateur, OCPD_Vide,
                OCPD_Expl_Artistique, OCPD_Expl_Litteraire, OCPD_Expl_Scientifique)

}  // namespace tessaron
