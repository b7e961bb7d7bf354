// The kinds of event a pupil's dossier holds. Stored as its ordinal; the base gives each value its
// table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreElementDossier : uint8_t {
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication,
  GE_ConvocationVS,
  GE_AbsenceRepas,
  GE_AbsenceInternat,
  GE_PassageInfirmerie
};
TS_DECRIRE_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition,
                GE_Sanction, GE_Communication, GE_ConvocationVS, GE_AbsenceRepas,
                GE_AbsenceInternat, GE_PassageInfirmerie)

}  // namespace tessaron
