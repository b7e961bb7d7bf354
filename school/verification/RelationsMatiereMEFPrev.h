// What the forecast verifiers ask of a subject-per-MEF relation.
#pragma once

#include <cstdint>

namespace tessaron {

class TBaseXiSco;

// Usable for the forecast (what carries the forecast's structures):
// active, establishment durations above zero, a MEF with a level, and no
// daughters; a daughter carries its own, a mother with daughters none.
bool EstRelationMatiereMEFUtilisable(TBaseXiSco* ABase, uint32_t ARelation);

}  // namespace tessaron
