// Computations on the points, rectangles and paths of drawing calls.
#pragma once

#include <algorithm>
#include <span>

#include "voxmod/drawing.h"
#include "writer/point16.h"

namespace voxmod {

constexpr Point ClampPoint16(Point point) {
  return Widen(ClampTo16Bits(point));
}

constexpr Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

constexpr bool IsEmpty(const Rect& rect) {
  return rect.left >= rect.right || rect.top >= rect.bottom;
}

constexpr bool Contains(const Rect& outer, const Rect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// The box with these two corners, as far as the stream can carry it.
constexpr Rect BoxOf(Point corner, Point opposite) {
  const Point first = ClampPoint16(corner);
  const Point second = ClampPoint16(opposite);
  return {first.x, first.y, second.x, second.y};
}

// The direction of a step in degrees, counter-clockwise on the page from the positive x axis.
float GetAngle(double dx, double dy);

struct ArcEnds {
  Point start;
  Point end;
};

// Where the rays from the centre of `box` through the two points meet its ellipse. The box comes
// from BoxOf and has both a width and a height.
ArcEnds ProjectOntoEllipse(const Rect& box, const ArcEnds& rays);

bool IsHorzVertLineOnly(std::span<const Point> points);
// False for an empty path.
bool IsHorzVertLineOnly(CApiPath& path);

// Whether the path is one closed rectangle with its sides along the axes.
bool IsRectangle(CApiPath& path);

}  // namespace voxmod
