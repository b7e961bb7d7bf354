// The text of a resource substitution map (TSubstitutionRessources), for
// traces: one line per relation still in the base and group of weeks that
// another resource takes,
// "#<relation> = Cours <course> <kind> : #<resource> (<name>) --> #<replacing>
// (<name>) sur <weeks>", teachers' names masked.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/timetable/Type_SubstitutionRessources.h"

namespace tessaron {

class TBaseXiSco;

// In the map's order of relations; the weeks of the filter whole when one
// resource replaces them all, else one line per group of weeks of one value.
std::vector<UString> ToStrings(const TSubstitutionRessources& ASubstitution, TBaseXiSco& ABase);

}  // namespace tessaron
