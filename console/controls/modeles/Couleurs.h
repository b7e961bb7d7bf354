// The named colours of the display (0x00BBGGRR, red in the low byte) and the
// system colours as the platform numbers them: 0xFF000000 plus the index of
// the colour in the platform's list. A system colour becomes a real colour
// only through CouleurSysteme, from one table of the platform's defaults.
#pragma once

#include <cstdint>

#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLtGray = clSilver;
inline constexpr TColor clDkGray = clGray;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
// "No colour" and "the control's default colour": not colours to draw with.
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// A system colour of index AIndex.
constexpr TColor CouleurSystemeDIndex(uint8_t AIndex) {
  return static_cast<TColor>(0xFF000000u | AIndex);
}
inline constexpr TColor clSystemColor = CouleurSystemeDIndex(0);
inline constexpr TColor clScrollBar = CouleurSystemeDIndex(0);
inline constexpr TColor clBackground = CouleurSystemeDIndex(1);
inline constexpr TColor clActiveCaption = CouleurSystemeDIndex(2);
inline constexpr TColor clInactiveCaption = CouleurSystemeDIndex(3);
inline constexpr TColor clMenu = CouleurSystemeDIndex(4);
inline constexpr TColor clWindow = CouleurSystemeDIndex(5);
inline constexpr TColor clWindowFrame = CouleurSystemeDIndex(6);
inline constexpr TColor clMenuText = CouleurSystemeDIndex(7);
inline constexpr TColor clWindowText = CouleurSystemeDIndex(8);
inline constexpr TColor clCaptionText = CouleurSystemeDIndex(9);
inline constexpr TColor clActiveBorder = CouleurSystemeDIndex(10);
inline constexpr TColor clInactiveBorder = CouleurSystemeDIndex(11);
inline constexpr TColor clAppWorkSpace = CouleurSystemeDIndex(12);
inline constexpr TColor clHighlight = CouleurSystemeDIndex(13);
inline constexpr TColor clHighlightText = CouleurSystemeDIndex(14);
inline constexpr TColor clBtnFace = CouleurSystemeDIndex(15);
inline constexpr TColor clBtnShadow = CouleurSystemeDIndex(16);
inline constexpr TColor clGrayText = CouleurSystemeDIndex(17);
inline constexpr TColor clBtnText = CouleurSystemeDIndex(18);
inline constexpr TColor clInactiveCaptionText = CouleurSystemeDIndex(19);
inline constexpr TColor clBtnHighlight = CouleurSystemeDIndex(20);
inline constexpr TColor cl3DDkShadow = CouleurSystemeDIndex(21);
inline constexpr TColor cl3DLight = CouleurSystemeDIndex(22);
inline constexpr TColor clInfoText = CouleurSystemeDIndex(23);
inline constexpr TColor clInfoBk = CouleurSystemeDIndex(24);
inline constexpr TColor clHotLight = CouleurSystemeDIndex(26);
inline constexpr TColor clGradientActiveCaption = CouleurSystemeDIndex(27);
inline constexpr TColor clGradientInactiveCaption = CouleurSystemeDIndex(28);
inline constexpr TColor clMenuHighlight = CouleurSystemeDIndex(29);
inline constexpr TColor clMenuBar = CouleurSystemeDIndex(30);

// A system colour: its top byte is set (the value is negative).
constexpr bool EstCouleurSysteme(TColor AColor) {
  return AColor < 0;
}

// The real colour of AColor: a system colour becomes the platform's default
// for its index (black for an index the platform does not know); any other
// value is returned as it is.
TColor CouleurSysteme(TColor AColor);

}  // namespace tessaron
