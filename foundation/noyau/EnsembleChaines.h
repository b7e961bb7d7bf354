// Sorted sets of texts: the sorted set of Ensembles.h over UTF-16 texts, in
// ordinal order of their code units, case-sensitive ("B" < "a", a prefix
// before the longer text, the empty text first); equality is exact.
#pragma once

#include "foundation/noyau/Ensembles.h"

namespace tessaron {

using TypeEnsembleString = TypeEnsemble<UString>;

}  // namespace tessaron
