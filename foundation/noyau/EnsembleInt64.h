// Sorted sets of signed 64-bit numbers, with the value semantics, merges,
// filters and iterators of every sorted set (Ensembles.h).
#pragma once

#include <cstdint>

#include "foundation/noyau/Ensembles.h"

namespace tessaron {

using TypeEnsembleInt64 = TypeEnsemble<int64_t>;

}  // namespace tessaron
