// Cohen-Sutherland clipping, in arithmetic that holds for any two 32-bit points.
#include "writer/line_clipper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "common/trace.h"

namespace voxmod {
namespace {

// All four edges belong to the range.
constexpr Rect g_LineClipRect = {INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX};

struct Outcode {
  bool left;
  bool right;
  bool above;
  bool below;
};

struct Segment {
  Point from;
  Point to;
};

// Where a segment passes a corner of the range on the outside.
struct CornerHit {
  double distance = std::numeric_limits<double>::infinity();  // Squared, from the segment's start.
  std::optional<Point16> corner;
};

Outcode ClipOutcode(Point p) {
  return {.left = (p.x < g_LineClipRect.left),
          .right = (p.x > g_LineClipRect.right),
          .above = (p.y < g_LineClipRect.top),
          .below = (p.y > g_LineClipRect.bottom)};
}

// The y at which the segment meets the vertical line at `x`, if it does. The product is taken in
// integers, and from the nearer end, where it cannot overflow: in a double its rounding would make
// a long line through a corner miss both edges.
std::optional<double> CrossVertical(Segment s, int32_t x) {
  const int64_t run = int64_t{s.to.x} - s.from.x;
  const auto [low, high] = std::minmax(s.from.x, s.to.x);
  if (run == 0 || x < low || x > high) return std::nullopt;

  const auto runFrom = [x](Point p) { return int64_t{x} - p.x; };
  const Point nearer = std::abs(runFrom(s.from)) <= std::abs(runFrom(s.to)) ? s.from : s.to;
  const int64_t product = (int64_t{s.to.y} - s.from.y) * runFrom(nearer);
  const int64_t whole = nearer.y + product / run;
  return static_cast<double>(whole) + static_cast<double>(product % run) / static_cast<double>(run);
}

std::optional<double> CrossHorizontal(Segment s, int32_t y) {
  return CrossVertical({{s.from.y, s.from.x}, {s.to.y, s.to.x}}, y);
}

int32_t Rounded(double value) {
  return static_cast<int32_t>(std::floor(value + 0.5));
}

std::optional<Point> ClipToVerticalEdge(Segment s, int32_t x) {
  const std::optional<double> y = CrossVertical(s, x);
  if (!y || *y < g_LineClipRect.top || *y > g_LineClipRect.bottom) return std::nullopt;
  return Point{x, Rounded(*y)};
}

std::optional<Point> ClipToHorizontalEdge(Segment s, int32_t y) {
  const std::optional<double> x = CrossHorizontal(s, y);
  if (!x || *x < g_LineClipRect.left || *x > g_LineClipRect.right) return std::nullopt;
  return Point{Rounded(*x), y};
}

// Moves `end`, one of the segment's ends, along the segment into the range.
std::optional<Point> ClipEndPoint(Segment s, Point end) {
  if (FitsIn16Bits(end)) return end;

  const Outcode code = ClipOutcode(end);
  std::optional<Point> clipped;
  if (code.left) clipped = ClipToVerticalEdge(s, g_LineClipRect.left);
  if (code.right) clipped = ClipToVerticalEdge(s, g_LineClipRect.right);
  if (!clipped && code.above) clipped = ClipToHorizontalEdge(s, g_LineClipRect.top);
  if (!clipped && code.below) clipped = ClipToHorizontalEdge(s, g_LineClipRect.bottom);
  return clipped;
}

// The part of the segment that is inside the range, if any.
std::optional<Segment> ClipSegment(Segment s) {
  const std::optional<Point> from = ClipEndPoint(s, s.from);
  if (!from) return std::nullopt;
  const std::optional<Point> to = ClipEndPoint({*from, s.to}, s.to);
  if (!to) return std::nullopt;
  return Segment{*from, *to};
}

inline void AppendPoint16(std::vector<Point16>& list, Point16 point) {
  if (list.empty() || list.back() != point) list.push_back(point);
}

inline void AppendPoint32(std::vector<Point16>& list, Point point) {
  AppendPoint16(list, ClampTo16Bits(point));
}

CornerHit HitAt(Point crossing, Point start) {
  const double dx = static_cast<double>(crossing.x) - start.x;
  const double dy = static_cast<double>(crossing.y) - start.y;
  return {dx * dx + dy * dy, ClampTo16Bits(crossing)};
}

// A segment passes a corner where it meets the line of an edge at or beyond the edge's end.
CornerHit HitOnVertical(Segment s, int32_t x) {
  const std::optional<double> y = CrossVertical(s, x);
  if (!y || (*y > g_LineClipRect.top && *y < g_LineClipRect.bottom)) return {};
  return HitAt({x, static_cast<int32_t>(*y)}, s.from);
}

CornerHit HitOnHorizontal(Segment s, int32_t y) {
  const std::optional<double> x = CrossHorizontal(s, y);
  if (!x || (*x > g_LineClipRect.left && *x < g_LineClipRect.right)) return {};
  return HitAt({static_cast<int32_t>(*x), y}, s.from);
}

bool CompareCrossingDistance(const CornerHit& a, const CornerHit& b) {
  return a.distance < b.distance;
}

void AddOutsideCorners(std::vector<Point16>& list, Segment s) {
  std::array hits = {HitOnVertical(s, g_LineClipRect.left), HitOnVertical(s, g_LineClipRect.right),
                     HitOnHorizontal(s, g_LineClipRect.top),
                     HitOnHorizontal(s, g_LineClipRect.bottom)};
  std::ranges::sort(hits, CompareCrossingDistance);
  for (const CornerHit& hit : hits) {
    if (hit.corner) AppendPoint16(list, *hit.corner);
  }
}

void AddFarSegment(std::vector<Point16>& list, Segment s) {
  const std::optional<Segment> inside = ClipSegment(s);
  if (!inside) {
    AddOutsideCorners(list, s);
    return;
  }
  AddOutsideCorners(list, {s.from, inside->from});
  AppendPoint32(list, inside->from);
  AppendPoint32(list, inside->to);
  AddOutsideCorners(list, {inside->to, s.to});
}

}  // namespace

void ClipLineSegments(Point start, std::span<const Point> points, std::vector<Point16>& clipped) {
  DebugPrint("ClipLineSegments");
  clipped.clear();
  Point from = start;
  for (const Point to : points) {
    if (FitsIn16Bits(from) && FitsIn16Bits(to)) {
      AppendPoint32(clipped, from);
      AppendPoint32(clipped, to);
    } else {
      AddFarSegment(clipped, {from, to});
    }
    from = to;
  }
}

}  // namespace voxmod
