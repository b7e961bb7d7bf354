// How an assignment modality of a post came to be: created by a user (0),
// or the predefined permanent post and replacement. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationModaliteAffectation : uint8_t {
  OCMA_Utilisateur,
  OCMA_Pre_PosteDefinitif,
  OCMA_Pre_Remplacement
};
TS_DECRIRE_ENUM(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif,
                OCMA_Pre_Remplacement)

}  // namespace tessaron
