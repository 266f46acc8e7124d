// What the drawing calls remember from one call to the next, and hand to one another.
#pragma once

#include <cstdint>
#include <vector>

#include "voxmod/drawing.h"

namespace voxmod {

// Everything that decides how a stroke of one colour looks. Strokes that agree in it can be painted
// as one path.
struct StrokeAttributes {
  Color color = kBlack;  // Of the pen's brush, when it has one.
  PenStyle style{};
  uint32_t width = 0;
  MixMode mix = MixMode::CopyPen;
  float miterLimit = 0;
  int32_t grayBright = 0;
  int32_t grayContrast = 0;

  friend bool operator==(const StrokeAttributes&, const StrokeAttributes&) = default;
};

struct ClipPathRecord {
  uint32_t flags = 0;
  std::vector<Point> points;
};

// A copy of the path that was last sent as a clip, or nothing.
using ClipPathCache = std::vector<ClipPathRecord>;

// Which pixels of a 1-bit mask are painted.
enum class MaskInk : uint8_t { ClearBits, SetBits };

}  // namespace voxmod
