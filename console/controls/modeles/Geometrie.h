// Whole-pixel points and rectangles as the platform's drawing takes them: a
// rectangle runs from (Left, Top) included to (Right, Bottom) excluded.
// Shared by the drawing layer, the skin's model and the controls.
#pragma once

#include <algorithm>
#include <cstdint>

namespace tessaron {

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(const TPoint& APoint) const {
    return APoint.X >= Left && APoint.X < Right && APoint.Y >= Top && APoint.Y < Bottom;
  }
  // Moved by (ADx, ADy).
  TRect Offset(int32_t ADx, int32_t ADy) const {
    return {Left + ADx, Top + ADy, Right + ADx, Bottom + ADy};
  }
  // Shrunk by ADx on the left and right and ADy at the top and bottom
  // (grown for negative values).
  TRect Inflate(int32_t ADx, int32_t ADy) const {
    return {Left - ADx, Top - ADy, Right + ADx, Bottom + ADy};
  }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The rectangle of that corner and size.
inline TRect Bounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  return {ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}

// The common part of two rectangles; an empty rectangle when none.
inline TRect Intersection(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  return r.IsEmpty() ? TRect{} : r;
}

}  // namespace tessaron
