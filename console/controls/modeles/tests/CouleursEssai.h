// Helpers of the colour tests: colours written as red-green-blue, as the
// tables of colours give them.
#pragma once

#include <cstdint>

#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron::essai {

// 0xRRGGBB in the platform form 0x00BBGGRR.
constexpr TColor Rvb(uint32_t ARvb) {
  return static_cast<TColor>(((ARvb >> 16) & 0xFF) | (ARvb & 0xFF00) | ((ARvb & 0xFF) << 16));
}

}  // namespace tessaron::essai
