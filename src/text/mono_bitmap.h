// Bitmaps of one bit per pixel: the top row first, and in each byte the leftmost pixel highest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "pdl/image/bitmap.h"

namespace voxmod {

struct BitmapSize {
  uint32_t width = 0;
  uint32_t height = 0;

  constexpr bool IsEmpty() const { return width == 0 || height == 0; }

  friend constexpr bool operator==(BitmapSize, BitmapSize) = default;
};

// `alignment` is the number of bytes that a row is a multiple of.
constexpr size_t GetMonoRowStride(uint32_t width, size_t alignment) {
  return AlignedRowSize(width, alignment);
}

constexpr size_t GetMonoBitmapSize(BitmapSize size, size_t alignment) {
  return GetMonoRowStride(size.width, alignment) * size.height;
}

// Views rows that it does not own.
struct MonoBitmap {
  std::span<const uint8_t> Row(size_t row) const {
    const size_t stride = GetMonoRowStride(size.width, alignment);
    return {bits + row * stride, stride};
  }

  const uint8_t* bits = nullptr;
  BitmapSize size;
  size_t alignment = 1;
};

// Both truncate. The second answers no side of 0, unless the factor is 1.
BitmapSize MultiplySize(BitmapSize size, double factor);
BitmapSize ScaleBitmapSize(BitmapSize size, double factor);

// Scales `source` to `size` by the nearest pixel, and fills `rows` with the result's rows from
// `firstRow` on. Neither size may be empty.
void ScaleMonoBitmap(const MonoBitmap& source, BitmapSize size, size_t alignment,
                     std::span<uint8_t> rows, size_t firstRow = 0);

enum class QuarterTurn { Clockwise, CounterClockwise };

// The result's rows are whole bytes.
std::vector<uint8_t> RotateMonoBitmap(const MonoBitmap& source, QuarterTurn turn);

}  // namespace voxmod
