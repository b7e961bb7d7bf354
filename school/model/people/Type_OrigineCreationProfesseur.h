// How a teacher came to be: created by a user (0), the empty teacher or the
// teacher not yet designated. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationProfesseur : uint8_t { OCPr_Utilisateur, OCPr_Vide, OCPr_Pre_NonDesigne };
TS_DECRIRE_ENUM(TypeOrigineCreationProfesseur, OCPr_Utilisateur, OCPr_Vide, OCPr_Pre_NonDesigne)

}  // namespace tessaron
