// Colours as the printer gets them: their gray levels, and tables of them.
#pragma once

#include <array>
#include <cstdint>

#include "voxmod/windows_types.h"

namespace voxmod {

constexpr uint8_t GrayOf(Color color) {
  return static_cast<uint8_t>((5 * color.red + 9 * color.green + 2 * color.blue) / 16);
}

constexpr bool IsGray(Color color) {
  return color.red == color.green && color.green == color.blue;
}

// A colour for every value of a byte, so that no pixel can index past the end.
using ColorTable = std::array<Color, 256>;

// What brightness and contrast make of each gray level.
using GrayTable = std::array<uint8_t, 256>;
GrayTable MakeGrayTable(int32_t brightness, int32_t contrast);

}  // namespace voxmod
