// The values that the course services exchange with their callers: the
// date of effect of a change in its stored form, and the reasons for which
// the deletion of a course is refused (none: the course is deleted).
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/DateEffet.h"

namespace tessaron {

TS_DECRIRE_RECORD(TypeDateEffet,
                  (DebutDateEffet, FinDateEffet, AvecOubli, AdapterAmbiguites, PermetAction))

// RSC_Verrouille: the course lies in locked weeks; RSC_Droits: the caller may
// not change it; RSC_Reference: other records still need it; RSC_Autre: any
// other refusal of the service.
enum TypeRefusSuppressionCours : uint8_t { RSC_Verrouille, RSC_Droits, RSC_Reference, RSC_Autre };
TS_DECRIRE_ENUM(TypeRefusSuppressionCours, RSC_Verrouille, RSC_Droits, RSC_Reference, RSC_Autre)
using TypeRefusSuppressionsCours = TEnsemble<TypeRefusSuppressionCours, RSC_Verrouille, RSC_Autre>;

}  // namespace tessaron
