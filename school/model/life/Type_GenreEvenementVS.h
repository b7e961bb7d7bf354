// The kinds of school-life event a pupil's document can be attached to. Stored as its ordinal; the
// base gives each value its table.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeGenreEvenementVS : uint8_t {
  GEVS_DossierVS,
  GEVS_Stage,
  GEVS_SuiviStage,
  GEVS_Punition,
  GEVS_Sanction,
  GEVS_Dispense,
  GEVS_OrientationEleve,
  GEVS_AbsenceEleve,
  GEVS_Retard,
  GEVS_MemoEleve
};
TS_DECRIRE_ENUM(TypeGenreEvenementVS, GEVS_DossierVS, GEVS_Stage, GEVS_SuiviStage, GEVS_Punition,
                GEVS_Sanction, GEVS_Dispense, GEVS_OrientationEleve, GEVS_AbsenceEleve, GEVS_Retard,
                GEVS_MemoEleve)

}  // namespace tessaron
