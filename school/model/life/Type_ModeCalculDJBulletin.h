// How an absence's half-day count for the report card was obtained.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// DJBrute: the half-days touched; DJCalculee: in proportion of the absent
// places; Personnalise: entered by a user.
enum TypeModeCalculDJBulletin : uint8_t { DJBrute, DJCalculee, Personnalise };
TS_DECRIRE_ENUM(TypeModeCalculDJBulletin, DJBrute, DJCalculee, Personnalise)

}  // namespace tessaron
