// The kind of a teacher's post: principal (the default), secondary or
// frozen. Stored as its ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum class TypeSupport : uint8_t { Principal, Secondaire, Gele };
TS_DECRIRE_ENUM(TypeSupport, Principal, Secondaire, Gele)

}  // namespace tessaron
