// Coordinates as the stream carries them: 16 bits, where the driver core's have 32.
#pragma once

#include <cstdint>
#include <utility>

#include "common/saturate.h"
#include "voxmod/windows_types.h"

namespace voxmod {

// Converts points between the 32-bit coordinates of the driver and the 16-bit ones of the stream.
// A caller can ask whether a point fits or clamp it regardless, and Widen goes back without loss.
struct Point16 {
  int16_t x = 0;
  int16_t y = 0;

  friend constexpr bool operator==(Point16, Point16) = default;
};

struct Size16 {
  uint16_t width = 0;
  uint16_t height = 0;

  friend constexpr bool operator==(Size16, Size16) = default;
};

// Both axes must lie within -32768 to 32767, so {32767, 0} passes and {32768, 0} fails.
constexpr bool FitsIn16Bits(Point point) {
  return std::in_range<int16_t>(point.x) && std::in_range<int16_t>(point.y);
}

constexpr int16_t ClampTo16Bits(int32_t value) {
  return Saturate<int16_t>(value);
}

constexpr Point16 ClampTo16Bits(Point point) {
  return {ClampTo16Bits(point.x), ClampTo16Bits(point.y)};
}

constexpr Point Widen(Point16 point) {
  return {point.x, point.y};
}

}  // namespace voxmod
