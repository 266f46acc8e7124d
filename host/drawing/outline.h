// Paths as polygons, and the pixels that those cover. A pixel is covered when its centre is inside.

#pragma once

#include <functional>
#include <vector>

#include "drawing/geometry.h"

namespace voxprint {

struct Vertex {
  double x;
  double y;
};

// A sub-path with its curves cut into straight pieces. A closed one ends with its first vertex.
using Polyline = std::vector<Vertex>;
using Outline = std::vector<Polyline>;

enum class FillRule { EvenOdd, NonZero };

double Distance(Vertex a, Vertex b);
// The place that lies the fraction `t` of the way from `a` to `b`.
Vertex Between(Vertex a, Vertex b, double t);
// The gap between a curve and its chords shrinks with the square of their number, so this many
// keep it to a fraction of a pixel for any curve that fits on a page.
int PiecesFor(double length);

// Malformed records are left out.
Outline FlattenPath(const PathRecord* first);

// What a solid round pen covers along the lines, to be filled by the non-zero rule.
Outline WidenOutline(const Outline& lines, double width);

// Hands over each run of covered pixels within `window` as a rectangle one pixel high, from the
// top down and from left to right.
void ScanOutline(const Outline& outline, FillRule rule, const Rect& window,
                 const std::function<void(const Rect&)>& onRun);

}  // namespace voxprint
