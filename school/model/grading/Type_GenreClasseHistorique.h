// Whether a history record names a current class or a former one. Stored as its ordinal; the base
// gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreClasseHistorique : uint8_t { CH_Classe, CH_ClasseHistorique };
TS_DECRIRE_ENUM(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)

}  // namespace tessaron
