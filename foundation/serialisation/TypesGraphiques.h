// The display's plain value types, shared by the school model, the text
// conversions and the console's drawing.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// A colour as 0x00BBGGRR (red in the low byte).
using TColor = int32_t;

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TEnsemble<TFontStyle, fsBold, fsStrikeOut>;

}  // namespace tessaron
