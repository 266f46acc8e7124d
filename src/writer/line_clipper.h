// Brings a polyline of 32-bit points into the 16-bit range of the stream.
//
// What lies outside the range is replaced by the range's border: a stretch outside contributes only
// the corners that it passes, so a closed outline stays closed and fills the same part of the page.
#pragma once

#include <span>
#include <vector>

#include "voxmod/windows_types.h"
#include "writer/point16.h"

namespace voxmod {

// Replaces the contents of `clipped` with the line from `start` through `points`. No point follows
// itself. The result is empty when the line stays outside and passes no corner.
void ClipLineSegments(Point start, std::span<const Point> points, std::vector<Point16>& clipped);

}  // namespace voxmod
