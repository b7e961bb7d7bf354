// The kind of a person convened to a class council. Stored as its ordinal; the base gives each
// value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreConvocationConseil : uint8_t {
  GCC_President,
  GCC_Eleve,
  GCC_Responsable,
  GCC_AutrePersonnel
};
TS_DECRIRE_ENUM(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable,
                GCC_AutrePersonnel)

}  // namespace tessaron
