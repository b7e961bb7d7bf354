// What a caller lets the deletion of a resource destroy, as the services'
// deletions take it: the kinds of dependent school-life data (grades,
// appreciations, evaluations, histories...) and the statuses of the courses
// that may go with the resource.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_Cours.h"

namespace tessaron {

enum TypeForcageDonneeBloquanteSR : uint8_t {
  FDBSR_Notes,
  FDBSR_Appreciations,
  FDBSR_Evaluations,
  FDBSR_Historiques,
  FDBSR_EvaluationsHistoriques,
  FDBSR_Exercices,
  FDBSR_PartitionSystem
};
TS_DECRIRE_ENUM(TypeForcageDonneeBloquanteSR, FDBSR_Notes, FDBSR_Appreciations, FDBSR_Evaluations,
                FDBSR_Historiques, FDBSR_EvaluationsHistoriques, FDBSR_Exercices,
                FDBSR_PartitionSystem)
// One byte, bit n for value n.
using TypesForcageDonneesBloquantesSR = TEnsemble<TypeForcageDonneeBloquanteSR, 0, 7>;

// A set of course statuses (one byte, bit = ordinal).
using TypeEnsembleStatut = TypeStatutsCours;

}  // namespace tessaron
