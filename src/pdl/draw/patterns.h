// The bitmaps of hatch and pattern brushes.
#pragma once

#include <cstdint>
#include <optional>

#include "pdl/image/bitmap.h"
#include "voxmod/drawing.h"

namespace voxmod {

constexpr uint16_t HatchPatternId(const LogBrush& brush) {
  constexpr uint16_t kFirstHatchId = 0xC000;
  return static_cast<uint16_t>(kFirstHatchId + brush.lbHatch);
}

// Has the core draw the brush's hatch for a pattern scale.
bool RenderHatch(CApiBrush& brush, uint32_t patternScale);
// What it has drawn: the lines are colour 0 and the gaps colour 1.
std::optional<Bitmap> HatchBitmapOf(CApiBrush& brush, uint32_t patternScale,
                                    CApiRenderHelper* helper);

// The bitmap of a brush whose style is DibPattern.
std::optional<Bitmap> PatternBitmapOf(CApiBrush& brush, const LogBrush& logBrush,
                                      CApiRenderHelper* helper);

}  // namespace voxmod
