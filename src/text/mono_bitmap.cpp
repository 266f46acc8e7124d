#include "text/mono_bitmap.h"

#include <algorithm>

#include "common/saturate.h"

namespace voxmod {
namespace {

void SetPixelBit(std::span<uint8_t> row, size_t x) {
  row[x / 8] |= BitOfPixel(x);
}

void ScaleRow(std::span<const uint8_t> from, uint32_t fromWidth, std::span<uint8_t> to,
              uint32_t toWidth) {
  std::ranges::fill(to, 0);
  if (fromWidth == toWidth) {
    std::ranges::copy(from.first(GetMonoRowStride(toWidth, 1)), to.begin());
    return;
  }
  for (size_t x = 0; x < toWidth; ++x) {
    if (IsPixelSet(from, x * fromWidth / toWidth)) SetPixelBit(to, x);
  }
}

}  // namespace

BitmapSize MultiplySize(BitmapSize size, double factor) {
  return {Saturate<uint32_t>(size.width * factor), Saturate<uint32_t>(size.height * factor)};
}

BitmapSize ScaleBitmapSize(BitmapSize size, double factor) {
  if (factor == 1) return size;
  const BitmapSize scaled = MultiplySize(size, factor);
  return {std::max(scaled.width, 1U), std::max(scaled.height, 1U)};
}

void ScaleMonoBitmap(const MonoBitmap& source, BitmapSize size, size_t alignment,
                     std::span<uint8_t> rows, size_t firstRow) {
  const size_t stride = GetMonoRowStride(size.width, alignment);
  const auto sourceRow = [&](size_t y) {
    return (firstRow + y) * source.size.height / size.height;
  };
  for (size_t y = 0; y < rows.size() / stride; ++y) {
    const std::span<uint8_t> row = rows.subspan(y * stride, stride);
    if (y != 0 && sourceRow(y) == sourceRow(y - 1)) {
      std::ranges::copy(rows.subspan((y - 1) * stride, stride), row.begin());
    } else {
      ScaleRow(source.Row(sourceRow(y)), source.size.width, row, size.width);
    }
  }
}

std::vector<uint8_t> RotateMonoBitmap(const MonoBitmap& source, QuarterTurn turn) {
  const auto [width, height] = source.size;
  const size_t stride = GetMonoRowStride(height, 1);
  const bool clockwise = turn == QuarterTurn::Clockwise;
  std::vector<uint8_t> turned(stride * width);
  for (size_t y = 0; y < height; ++y) {
    for (size_t x = 0; x < width; ++x) {
      if (!IsPixelSet(source.Row(y), x)) continue;
      const size_t row = clockwise ? x : width - 1 - x;
      SetPixelBit(std::span(turned).subspan(row * stride), clockwise ? height - 1 - y : y);
    }
  }
  return turned;
}

}  // namespace voxmod
