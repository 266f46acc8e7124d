/*
 * Projects the rays of an arc onto an ellipse and tests whether points and paths keep to the axes.
 * ProjectOntoEllipse passes each ray to ProjectRay, which squashes the longer side of the box to
 * get a circle, finds the point at the angle from GetAngle and stretches it back. The path tests
 * walk the core's records and keep nothing between calls, though IsRectangle rewinds its path.
 */
#include "pdl/draw/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/saturate.h"
#include "pdl/draw/objects.h"

namespace voxmod {
namespace {

constexpr double kDegreesPerRadian = 57.29578;
constexpr double kRadiansPerDegree = 0.017453;

// Halves go away from zero.
int32_t Round(double value) {
  return Saturate<int32_t>(std::round(value));
}

// One axis of an ellipse's box, squashed so that the ellipse becomes a circle.
class SquashedAxis {
 public:
  // The axis runs from `low` to `high`, and the other one has `otherLength`.
  SquashedAxis(int32_t low, int32_t high, int32_t otherLength) {
    const int32_t length = high - low;
    // Only the longer axis is scaled: a box 200 wide and 100 high gives x a squash of 0.5 and a
    // stretch of 2, while y keeps 1 for both.
    if (length > otherLength) {
      m_fSquash = static_cast<float>(otherLength) / static_cast<float>(length);
      m_fStretch = static_cast<float>(length) / static_cast<float>(otherLength);
    }
    const int32_t middle = (low + high) / 2;
    m_nCenter = Round(Squash(middle));
  }

  float Squash(int32_t value) const { return static_cast<float>(value) * m_fSquash; }
  float OffsetOf(int32_t value) const { return Squash(value) - static_cast<float>(m_nCenter); }
  int32_t ValueAt(double offset) const {
    // Rounding comes before stretching, so with a stretch of 2 the results are 2 apart and two
    // close rays can end on one point.
    return Round(static_cast<float>(Round(offset + m_nCenter)) * m_fStretch);
  }

 private:
  float m_fSquash = 1;
  float m_fStretch = 1;
  int32_t m_nCenter = 0;
};

Point ProjectRay(const Rect& box, Point ray) {
  const int32_t width = box.right - box.left;
  const int32_t height = box.bottom - box.top;
  const SquashedAxis x(box.left, box.right, height);
  const SquashedAxis y(box.top, box.bottom, width);
  const double radius = std::trunc(std::abs(x.Squash(width) / 2));

  const float dy = y.OffsetOf(ray.y);
  const double angle = GetAngle(x.OffsetOf(ray.x), dy) * kRadiansPerDegree;
  const double rise = std::sin(angle) * radius;
  // Page y grows downwards, so a ray above the centre has a positive sine but needs a negative
  // offset.
  return {x.ValueAt(std::cos(angle) * radius), y.ValueAt(dy < 0 ? -rise : std::abs(rise))};
}

// The printer takes any point of the stream's range for a ray, except the centre itself.
bool IsRayOf(const Rect& box, Point point) {
  // The range test comes first, so that doubling cannot overflow. Doubling keeps a centre such as
  // 2.5, between 0 and 5, exact.
  return FitsIn16Bits(point) &&
         (2 * point.x != box.left + box.right || 2 * point.y != box.top + box.bottom);
}

bool IsAlongAnAxis(Point from, Point to) {
  return from.x == to.x || from.y == to.y;
}

}  // namespace

// Steps of (1, -1), (-1, -1), (-1, 1) and (1, 1) give 45, 135, 225 and 315. A step of no length
// gives 0.
float GetAngle(double dx, double dy) {
  if (dx == 0) {
    if (dy == 0) return 0;
    return dy < 0 ? 90 : 270;
  }
  const double slope = std::atan(std::abs(dy) / std::abs(dx)) * kDegreesPerRadian;
  if (dy <= 0) return static_cast<float>(dx > 0 ? slope : 180 - slope);
  return static_cast<float>(dx < 0 ? 180 + slope : 360 - slope);
}

ArcEnds ProjectOntoEllipse(const Rect& box, const ArcEnds& rays) {
  const ArcEnds ends{ProjectRay(box, rays.start), ProjectRay(box, rays.end)};
  // Equal ends mean the whole ellipse, which a sliver must not become through rounding.
  const bool roundedTogether = ends.start == ends.end && rays.start != rays.end;
  return roundedTogether && IsRayOf(box, rays.start) && IsRayOf(box, rays.end) ? rays : ends;
}

bool IsHorzVertLineOnly(std::span<const Point> points) {
  // Fewer than two points hold no diagonal and pass, as do repeated points.
  const auto isDiagonal = [](Point from, Point to) { return !IsAlongAnAxis(from, to); };
  return std::ranges::adjacent_find(points, isDiagonal) == points.end();
}

bool IsHorzVertLineOnly(CApiPath& path) {
  const Point* start = nullptr;
  const Point* current = nullptr;
  const PathRecord* const first = path.GetFirstRecord();
  for (const PathRecord* record = first; record != nullptr; record = record->Next()) {
    if (record->Has(FLAG_PATH_BEZIERS | FLAG_PATH_ELLIPSE)) return false;

    if (const std::span<const Point> points = PointsOf(*record); !points.empty()) {
      // The first point of a sub-path becomes its own predecessor, so the joint test below holds
      // for it.
      if (record->Has(FLAG_PATH_BEGINSUBPATH) || start == nullptr) start = current = points.data();
      if (!IsAlongAnAxis(*current, points.front()) || !IsHorzVertLineOnly(points)) return false;
      current = &points.back();
    }
    // Closing draws a line back to the start, which must be straight too, and the next record goes
    // on from there.
    if (record->Has(FLAG_PATH_CLOSEFIGURE) && start != nullptr) {
      if (!IsAlongAnAxis(*current, *start)) return false;
      current = start;
    }
  }
  return first != nullptr;
}

bool IsRectangle(CApiPath& path) {
  const PathRecord* record = RewindToFirstRecord(&path);
  if (record == nullptr || record->Next() != nullptr || !record->Has(FLAG_PATH_CLOSEFIGURE)) {
    return false;
  }
  const std::span<const Point> p = PointsOf(*record);
  if (p.size() != 4 && (p.size() != 5 || p[4] != p[0])) return false;
  // The first side may be vertical, as in (0,0), (0,5), (9,5), (9,0), or horizontal. A rectangle
  // without width or height passes as well.
  return (p[0].x == p[1].x && p[2].x == p[3].x && p[1].y == p[2].y && p[0].y == p[3].y) ||
         (p[0].y == p[1].y && p[2].y == p[3].y && p[1].x == p[2].x && p[0].x == p[3].x);
}

}  // namespace voxmod
