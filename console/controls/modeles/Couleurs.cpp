#include "console/controls/modeles/Couleurs.h"

#include <array>

namespace tessaron {

namespace {

constexpr TColor RVB(uint32_t ARvb) {
  return static_cast<TColor>(((ARvb >> 16) & 0xFF) | (ARvb & 0xFF00) | ((ARvb & 0xFF) << 16));
}

// The platform's default system colours by index, as red-green-blue.
constexpr std::array<TColor, 31> KCouleursSysteme{
    RVB(0xC8C8C8),  // 0 scroll bar
    RVB(0x000000),  // 1 desktop
    RVB(0x99B4D1),  // 2 active caption
    RVB(0xBFCDDB),  // 3 inactive caption
    RVB(0xF0F0F0),  // 4 menu
    RVB(0xFFFFFF),  // 5 window
    RVB(0x646464),  // 6 window frame
    RVB(0x000000),  // 7 menu text
    RVB(0x000000),  // 8 window text
    RVB(0x000000),  // 9 caption text
    RVB(0xB4B4B4),  // 10 active border
    RVB(0xF4F7FC),  // 11 inactive border
    RVB(0xABABAB),  // 12 application workspace
    RVB(0x3399FF),  // 13 highlight
    RVB(0xFFFFFF),  // 14 highlight text
    RVB(0xF0F0F0),  // 15 button face
    RVB(0xA0A0A0),  // 16 button shadow
    RVB(0x6D6D6D),  // 17 grey text
    RVB(0x000000),  // 18 button text
    RVB(0x000000),  // 19 inactive caption text
    RVB(0xFFFFFF),  // 20 button highlight
    RVB(0x696969),  // 21 3D dark shadow
    RVB(0xE3E3E3),  // 22 3D light
    RVB(0x000000),  // 23 tooltip text
    RVB(0xFFFFE1),  // 24 tooltip background
    RVB(0x000000),  // 25 (none)
    RVB(0x0066CC),  // 26 hot-tracked item
    RVB(0xB9D1EA),  // 27 active caption gradient
    RVB(0xD7E4F2),  // 28 inactive caption gradient
    RVB(0x3399FF),  // 29 menu highlight
    RVB(0xF0F0F0),  // 30 menu bar
};

}  // namespace

TColor CouleurSysteme(TColor AColor) {
  if (!EstCouleurSysteme(AColor)) return AColor;
  uint32_t LIndex = static_cast<uint32_t>(AColor) & 0xFF;
  return LIndex < KCouleursSysteme.size() ? KCouleursSysteme[LIndex] : clBlack;
}

}  // namespace tessaron
