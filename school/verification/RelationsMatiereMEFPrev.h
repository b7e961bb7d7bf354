// What the forecast verifiers ask of a subject-per-MEF relation.
#pragma once

#include <cstdint>

namespace tessaron {

class TBaseXiSco;

// Usable for the forecast: active, establishment durations above zero, a
// MEF with a level, and its own mother (not a daughter).
bool EstRelationMatiereMEFUtilisable(TBaseXiSco* ABase, uint32_t ARelation);

}  // namespace tessaron
