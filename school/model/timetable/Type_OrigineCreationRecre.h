// How a break came to be: created by a user (0), or the predefined morning
// or afternoon break. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationRecre : uint8_t { OCR_Utilisateur, OCR_Matin, OCR_ApresMidi };
TS_DECRIRE_ENUM(TypeOrigineCreationRecre, OCR_Utilisateur, OCR_Matin, OCR_ApresMidi)

}  // namespace tessaron
