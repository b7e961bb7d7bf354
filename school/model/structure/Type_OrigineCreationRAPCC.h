// How a relation of an alternation, a calendar period and a calendar came to
// be: created by a user (0), the predefined relation of the empty
// alternation with the whole-year period and no calendar, the other
// predefined relations of the empty alternation, or the relations that the
// calendar services make. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationRAPCC : uint8_t {
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
TS_DECRIRE_ENUM(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide,
                OCRAPCC_Pre_AltVidePeAnnuelle, OCRAPCC_Pre_AltVidePeriode,
                OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
                OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

}  // namespace tessaron
