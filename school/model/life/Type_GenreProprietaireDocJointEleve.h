// The kind of the person who owns a pupil's document (the administration has no table). Stored as
// its ordinal; the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreProprietaireDocJointEleve : uint8_t {
  GPDJE_Administratif,
  GPDJE_Professeur,
  GPDJE_Personnel,
  GPDJE_Responsable,
  GPDJE_MaitreDeStage
};
TS_DECRIRE_ENUM(TypeGenreProprietaireDocJointEleve, GPDJE_Administratif, GPDJE_Professeur,
                GPDJE_Personnel, GPDJE_Responsable, GPDJE_MaitreDeStage)

}  // namespace tessaron
