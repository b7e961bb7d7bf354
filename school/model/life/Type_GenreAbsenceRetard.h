// The kind of a followed-up absence or lateness, which selects its table. Stored as its ordinal;
// the base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreAbsenceRetard : uint8_t {
  GAR_Absence,
  GAR_Retard,
  GAR_AbsenceRepas,
  GAR_AbsenceInternat
};
TS_DECRIRE_ENUM(TypeGenreAbsenceRetard, GAR_Absence, GAR_Retard, GAR_AbsenceRepas,
                GAR_AbsenceInternat)

}  // namespace tessaron
