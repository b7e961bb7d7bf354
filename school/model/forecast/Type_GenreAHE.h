// The kind of an AHE entry: hours of the school or of the academy. Stored
// as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreAHE : uint8_t { Etablissement, Academie };
TS_DECRIRE_ENUM(TypeGenreAHE, Etablissement, Academie)

}  // namespace tessaron
