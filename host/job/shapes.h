// The points, rectangles, colours and paths of a job file.

#pragma once

#include <vector>

#include "drawing/geometry.h"
#include "drawing/path.h"
#include "job/json.h"

namespace voxprint {

// The range of GDI's device coordinates. Two of them add up without overflow.
inline constexpr int32_t kMaxCoordinate = 1 << 27;

Point ReadPoint(JsonNode node);  // [x, y]
Rect ReadRect(JsonNode node);    // [left, top, right, bottom]
Area ReadArea(JsonNode node);    // [x, y, width, height]
Color ReadColor(JsonNode node);  // "#rrggbb"

// These replace the contents of their second argument and keep its storage.
void ReadPolyline(JsonNode node, std::vector<Point>& points);  // [x, y, x, y, ...]
void ReadRects(JsonNode node, std::vector<Rect>& rects);
void ReadPath(JsonNode node, Path& path);

}  // namespace voxprint
