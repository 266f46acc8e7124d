// Computations on the points and paths of drawing calls.
#pragma once

#include <span>

#include "voxmod/drawing.h"
#include "writer/point16.h"

namespace voxmod {

constexpr Point ClampPoint16(Point point) {
  return Widen(ClampTo16Bits(point));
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
