// Rectangle arithmetic.

#pragma once

#include <algorithm>

#include "voxmod/drawing.h"

namespace voxprint {

// The host speaks the boundary's vocabulary throughout.
using namespace voxmod;

// All that a printer's coordinates can reach of a page.
inline constexpr Rect kLargestPage{0, 0, INT16_MAX, INT16_MAX};

constexpr bool IsEmpty(const Rect& rect) {
  return rect.left >= rect.right || rect.top >= rect.bottom;
}

constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// The smallest rectangle around both. An empty rectangle adds nothing.
constexpr Rect Enclosure(const Rect& a, const Rect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

constexpr int32_t SaturatedSum(int32_t a, int32_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

// The pixels that an area covers, mirrored or not.
constexpr Rect CoveredRect(const Area& area) {
  const int32_t x = SaturatedSum(area.x, area.width);
  const int32_t y = SaturatedSum(area.y, area.height);
  return {std::min(area.x, x), std::min(area.y, y), std::max(area.x, x), std::max(area.y, y)};
}

}  // namespace voxprint
