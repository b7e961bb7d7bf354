// How a teaching modality came to be: created by a user (0), the empty
// modality, or the predefined general course modality "CG". Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationModalite : uint8_t { OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG };
TS_DECRIRE_ENUM(TypeOrigineCreationModalite, OCMod_Utilisateur, OCMod_Vide, OCMod_Pre_CG)

}  // namespace tessaron
