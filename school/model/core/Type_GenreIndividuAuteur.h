// The kind of the author of a record (the administration has no table). Stored as its ordinal; the
// base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreIndividuAuteur : uint8_t {
  GIA_Administratif,
  GIA_Inspecteur,
  GIA_Personnel,
  GIA_Professeur,
  GIA_ProfesseurHistorique,
  GIA_PersonnelHistorique
};
TS_DECRIRE_ENUM(TypeGenreIndividuAuteur, GIA_Administratif, GIA_Inspecteur, GIA_Personnel,
                GIA_Professeur, GIA_ProfesseurHistorique, GIA_PersonnelHistorique)

}  // namespace tessaron
