// A pupil's memberships carried over a change of the school year's dates
// (the old year F0 to L0, the new F1 to L1): the class and class parts
// held at the old year's end carried on to the new one's end, those held
// at its start back to the new one's start (from the entry date), the days
// outside the new year left. Through the membership service; a part that
// cannot follow is reported with the dates it failed for, the others go on.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/Type_PartiesAvecDatesDEleve.h"

namespace tessaron {

class TBaseXiSco;

// ADisjoint: the two years share no day (the days left lose their grades
// in the way). Nothing for a number of no pupil.
std::vector<TypePartieAvecDates> AffecterPartiesEleveSurModificationAnnee(
    TBaseXiSco* ABase, uint32_t AEleve, bool ADisjoint, TDateTime AF0, TDateTime AF1, TDateTime AL0,
    TDateTime AL1);

}  // namespace tessaron
