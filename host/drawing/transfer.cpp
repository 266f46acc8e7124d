#include "drawing/transfer.h"

#include <cstdlib>

namespace voxprint {
namespace {

// Bayer's matrix: the order in which the pixels of a cell turn white as a gray gets lighter.
constexpr uint32_t kCellSide = 8;
constexpr uint8_t kHalftoneOrder[kCellSide][kCellSide] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21},
};
constexpr int kLevelsPerStep = 256 / (kCellSide * kCellSide);
constexpr int kMiddleGray = 128;

// With the module's own weights, so that a picture keeps its tones when it is halftoned.
int GrayOf(Color color) {
  return (5 * color.red + 9 * color.green + 2 * color.blue) / 16;
}

int HalftoneThreshold(uint32_t x, uint32_t y) {
  return kHalftoneOrder[y % kCellSide][x % kCellSide] * kLevelsPerStep + kLevelsPerStep / 2;
}

// Bit i of the operation is the result for the brush, source and target bits that spell i.
uint32_t ApplyRop(uint8_t rop3, uint32_t brush, uint32_t source, uint32_t target) {
  uint32_t result = 0;
  for (int i = 0; i < 8; ++i) {
    if ((rop3 >> i & 1) == 0) continue;
    result |= ((i & 4) != 0 ? brush : ~brush) & ((i & 2) != 0 ? source : ~source) &
              ((i & 1) != 0 ? target : ~target);
  }
  return result;
}

// The source position under the centre of a destination pixel, along one axis.
int64_t SourcePosition(int32_t position, int32_t start, int32_t length, int32_t sourceStart,
                       int32_t sourceLength) {
  const int64_t step = length < 0 ? int64_t{start} - 1 - position : int64_t{position} - start;
  return sourceStart + (2 * step + 1) * sourceLength / (2 * std::abs(int64_t{length}));
}

// Calls visit(x, y, sourceX, sourceY) for each target pixel that has a source pixel.
template <class Visit>
void ForEachPixel(const Transfer& transfer, const BitmapView& target, Visit visit) {
  const Area& from = transfer.sourceArea;
  const Area& to = transfer.destination;
  if (from.width < 1 || from.height < 1) return;
  const Rect covered = Intersection(CoveredRect(to), target.Bounds());
  for (int32_t y = covered.top; y < covered.bottom; ++y) {
    const int64_t sourceY = SourcePosition(y, to.y, to.height, from.y, from.height);
    if (sourceY < 0 || sourceY >= transfer.source.size.height) continue;
    for (int32_t x = covered.left; x < covered.right; ++x) {
      const int64_t sourceX = SourcePosition(x, to.x, to.width, from.x, from.width);
      if (sourceX < 0 || sourceX >= transfer.source.size.width) continue;
      visit(x, y, static_cast<int32_t>(sourceX), static_cast<int32_t>(sourceY));
    }
  }
}

}  // namespace

void CopyPixels(const Transfer& transfer, const BitmapView& target) {
  ForEachPixel(transfer, target, [&](int32_t x, int32_t y, int32_t sourceX, int32_t sourceY) {
    const uint32_t value = ReadPixel(transfer.source.Row(sourceY), sourceX, target.bitCount);
    WritePixel(target.Row(y), x, target.bitCount, value);
  });
}

void CombinePixels(const Transfer& transfer, const BitmapView& target, RasterOp rop, Color brush) {
  ForEachPixel(transfer, target, [&](int32_t x, int32_t y, int32_t sourceX, int32_t sourceY) {
    const uint32_t result =
        ApplyRop(rop.Rop3(), PackColor(brush), PackColor(transfer.source.ColorAt(sourceX, sourceY)),
                 PackColor(target.ColorAt(x, y)));
    WritePixel(target.Row(y), x, target.bitCount, target.ValueOf(UnpackColor(result)));
  });
}

void ThresholdPixels(const Transfer& transfer, const BitmapView& target, Point origin,
                     bool halftone) {
  const auto left = static_cast<uint32_t>(origin.x);
  const auto top = static_cast<uint32_t>(origin.y);
  ForEachPixel(transfer, target, [&](int32_t x, int32_t y, int32_t sourceX, int32_t sourceY) {
    const int threshold = halftone ? HalftoneThreshold(left + x, top + y) : kMiddleGray;
    const bool white = GrayOf(transfer.source.ColorAt(sourceX, sourceY)) >= threshold;
    WritePixel(target.Row(y), x, 1, white ? 1 : 0);
  });
}

}  // namespace voxprint
