// The name rules of the groups that need no base: the current group's name
// that an old (history) group's name holds before its date.
#pragma once

#include "foundation/noyau/Chaine.h"

namespace tessaron {

// True for a valid date written dd/mm/yyyy: days against the month, 29
// February in leap years only, four-digit years from 1900.
bool EstDateJJMMAAAA(UStringView ATexte);

// The part of ANom before its first "_" followed by a valid dd/mm/yyyy date
// with at least one character before it; empty when there is none.
UString NomAvantSuffixeDate(UStringView ANom);

}  // namespace tessaron
