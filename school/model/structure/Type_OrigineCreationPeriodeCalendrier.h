// How a calendar period came to be: created by a user (0), the predefined
// whole-year period, or a trimester, semester or week made by the calendar
// services. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationPeriodeCalendrier : uint8_t {
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
TS_DECRIRE_ENUM(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete,
                OCPC_Expl_Trimestriel, OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

}  // namespace tessaron
