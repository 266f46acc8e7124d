// Access to the pixels of a device-independent bitmap: rows from the bottom up, each a multiple of
// four bytes; the leftmost pixel in the high bits of a byte; wider pixels little-endian.

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "drawing/geometry.h"
#include "voxmod/render_helper.h"

namespace voxprint {

inline constexpr std::array<uint16_t, 6> kBitCounts = {1, 4, 8, 16, 24, 32};

// The red, green and blue masks that stand in the colour table of a BitFields bitmap.
using ChannelMasks = std::array<uint32_t, 3>;
inline constexpr ChannelMasks kRgb565Masks = {0xF800, 0x07E0, 0x001F};
inline constexpr ChannelMasks kBgr888Masks = {0x0000FF, 0x00FF00, 0xFF0000};

constexpr bool IsIndexed(uint32_t bitCount) {
  return bitCount <= 8;
}

constexpr size_t RowSize(int32_t width, uint32_t bitCount) {
  return (static_cast<size_t>(width) * bitCount + 31) / 32 * 4;
}

// Red in the low byte.
constexpr uint32_t PackColor(Color color) {
  return color.red | color.green << 8 | color.blue << 16;
}

constexpr Color UnpackColor(uint32_t value) {
  return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
          static_cast<uint8_t>(value >> 16)};
}

PixelLayout LayoutOf(uint32_t bitCount, BitmapCompression compression, const void* masks);

uint32_t ReadPixel(const uint8_t* row, size_t x, uint32_t bitCount);
void WritePixel(uint8_t* row, size_t x, uint32_t bitCount, uint32_t value);

// Does not own the bits. Positions count from the top left and must lie within the size.
struct BitmapView {
  // Nothing for a null surface, one without bits, a JPEG stream or an unknown bit count.
  static std::optional<BitmapView> Of(CApiSurface* surface);

  Rect Bounds() const { return {0, 0, size.width, size.height}; }
  uint8_t* Row(int32_t y) const { return bits + static_cast<size_t>(size.height - 1 - y) * stride; }
  Color ColorAt(int32_t x, int32_t y) const;
  // The pixel value that comes closest to a colour.
  uint32_t ValueOf(Color color) const;
  void SetRow(int32_t y, std::span<const Color> colors) const;

  uint8_t* bits;
  size_t stride;
  Size size;
  uint16_t bitCount;
  PixelLayout layout;
  std::span<const PaletteEntry> palette;  // Empty unless the pixels are indexed.
};

}  // namespace voxprint
