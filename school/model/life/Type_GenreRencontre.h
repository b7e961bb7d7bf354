// The kind of element whose unavailabilities for meetings a record holds. Stored as its ordinal;
// the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreRencontre : uint8_t {
  GR_Aucun,
  GR_Session,
  GR_Professeur,
  GR_Responsable,
  GR_Rencontre
};
TS_DECRIRE_ENUM(TypeGenreRencontre, GR_Aucun, GR_Session, GR_Professeur, GR_Responsable,
                GR_Rencontre)

}  // namespace tessaron
