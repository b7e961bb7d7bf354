// The records of the tests' small base, named in the namespace of the
// generated service interfaces of the benchmarks.
#pragma once

#include "essais/NetBaseEssai.h"

namespace tessaron {
using essai::TypeClasseNB;
}  // namespace tessaron
