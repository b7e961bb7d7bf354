// The console's sorted mapping of unsigned 32-bit keys to texts: the shell
// lists its inactivity delays with it (seconds to labels such as "3 min")
// and walks them in key order to fill a menu. Texts compare code unit by
// code unit, case-sensitive; an absent key reads as the empty text. The
// mapping itself (copy-on-write arrays, reused slots, iterators that keep
// what they saw) is foundation/noyau/Mappings.h.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Mappings.h"

namespace tessaron {

using MappingCardinalString = _TEMPLATE_MAPPING<uint32_t, UString>;

}  // namespace tessaron
