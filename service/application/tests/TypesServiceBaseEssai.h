// The records of the tests' small base, named in the namespace of the
// generated service interfaces.
#pragma once

#include "essais/NetBaseEssai.h"

namespace tessaron {
using essai::TypeClasseNB;
using essai::TypeEleveNB;
}  // namespace tessaron
