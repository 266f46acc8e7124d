/*
 * Turns paths into polygons and polygons into runs of pixels. FlattenPath replaces ovals, arcs and
 * curves by short straight lines, WidenOutline makes the area that a round pen covers along such
 * lines, and ScanOutline reports what lies inside an outline as rectangles one row high. A pixel
 * belongs to the shape if its centre does, which is where the halves come from. The scan joins the
 * last point of a line to its first; widening does not.
 */
#include "drawing/outline.h"

#include <cmath>
#include <numbers>
#include <span>

namespace voxprint {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr size_t kEllipsePoints = 2;
constexpr size_t kArcPoints = 5;

Vertex ToVertex(Point point) {
  return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

// Angles run counter-clockwise on the page, and are those of the circle that the oval is
// stretched from.
struct Oval {
  // The corners may come in any order.
  static Oval InBox(Point corner1, Point corner2) {
    const Vertex a = ToVertex(corner1);
    const Vertex b = ToVertex(corner2);
    return {Between(a, b, 0.5), std::abs(b.x - a.x) / 2, std::abs(b.y - a.y) / 2};
  }

  // Multiplying each side by the other radius undoes the stretch without a division, so a flat
  // oval does no harm. With radii 20 and 10, a point 10 to the right and 5 up gives atan2(100,
  // 100), or 45 degrees.
  double AngleTowards(Point point) const {
    return std::atan2((centre.y - point.y) * radiusX, (point.x - centre.x) * radiusY);
  }

  // Gives both ends, so one point more than there are pieces. The sweep must not be negative,
  // because PiecesFor takes a square root.
  Polyline Trace(double start, double sweep) const {
    const int pieces = PiecesFor(sweep * std::max(radiusX, radiusY));
    Polyline line;
    for (int i = 0; i <= pieces; ++i) {
      const double angle = start + sweep * i / pieces;
      // The sine is subtracted because y grows downwards.
      line.push_back({centre.x + radiusX * std::cos(angle), centre.y - radiusY * std::sin(angle)});
    }
    return line;
  }

  Vertex centre;
  double radiusX;
  double radiusY;
};

void CloseLine(Polyline& line) {
  line.push_back(line.front());
}

// The first two points are corners of the box. The next two only give the directions of start and
// end, and need not lie on the oval.
Polyline FlattenArc(const PathRecord& record) {
  const Point* points = record.Points();
  const Oval oval = Oval::InBox(points[0], points[1]);
  const double start = oval.AngleTowards(points[2]);
  const double sweep = oval.AngleTowards(points[3]) - start;
  // The difference of two angles can be negative: from 170 to -170 degrees it is -340, and a full
  // turn more makes it 20. Equal directions give the whole oval.
  Polyline line = oval.Trace(start, sweep > 0 ? sweep : sweep + kFullTurn);
  if (record.Has(FLAG_PATH_PIE)) line.push_back(oval.centre);
  // A pie closes through its centre and a chord directly. An arc stays open, so that a pen draws
  // no line between its ends.
  if (!record.Has(FLAG_PATH_ARC)) CloseLine(line);
  return line;
}

// Each three points make one Bézier curve that starts where the line ends, so the line must not be
// empty. One or two points left over are ignored.
void AddCurves(Polyline& line, std::span<const Point> points) {
  for (; points.size() >= 3; points = points.subspan(3)) {
    // A copy, because push_back can move the line's points.
    const Vertex a = line.back();
    const Vertex b = ToVertex(points[0]);
    const Vertex c = ToVertex(points[1]);
    const Vertex d = ToVertex(points[2]);
    // The way along the control points is never shorter than the curve.
    const int pieces = PiecesFor(Distance(a, b) + Distance(b, c) + Distance(c, d));
    for (int i = 1; i <= pieces; ++i) {
      const double t = static_cast<double>(i) / pieces;
      const Vertex middle = Between(b, c, t);
      line.push_back(
          Between(Between(Between(a, b, t), middle, t), Between(middle, Between(c, d, t), t), t));
    }
  }
}

void AddRecord(Outline& outline, const PathRecord& record) {
  std::span points(record.Points(), record.count);
  if (record.Has(FLAG_PATH_ELLIPSE)) {
    if (points.size() != kEllipsePoints) return;
    outline.push_back(Oval::InBox(points[0], points[1]).Trace(0, kFullTurn));
    return;
  }
  if (record.Has(FLAG_PATH_ARC | FLAG_PATH_CHORD | FLAG_PATH_PIE)) {
    if (points.size() == kArcPoints) outline.push_back(FlattenArc(record));
    return;
  }
  if (points.empty()) return;
  // Without a begin flag the points continue the last sub-path; if there is none, one is started
  // so that back() is valid.
  if (record.Has(FLAG_PATH_BEGINSUBPATH) || outline.empty()) {
    outline.push_back({ToVertex(points.front())});
    points = points.subspan(1);
  }
  if (record.Has(FLAG_PATH_BEZIERS)) {
    AddCurves(outline.back(), points);
  } else {
    for (const Point& point : points) outline.back().push_back(ToVertex(point));
  }
}

// Runs counter-clockwise, like an oval, so that the two never cancel where they overlap.
Polyline BandAlong(Vertex from, Vertex to, double radius) {
  // The offset is at right angles to the line and as long as the radius. From (0, 0) to (10, 0)
  // with radius 2 it is (0, 2). The ends must differ, or this divides by zero.
  const double scale = radius / Distance(from, to);
  const double dx = (from.y - to.y) * scale;
  const double dy = (to.x - from.x) * scale;
  return {{from.x + dx, from.y + dy},
          {to.x + dx, to.y + dy},
          {to.x - dx, to.y - dy},
          {from.x - dx, from.y - dy}};
}

// A side of a polygon, turned so that top has the smaller y; direction is 1 if it originally ran
// down the page and -1 if up.
struct Edge {
  Vertex top;
  Vertex bottom;
  int direction;
  double crossing = 0;  // Where it meets the row that is being scanned.
};

// In the order in which the scan reaches them.
std::vector<Edge> EdgesOf(const Outline& outline) {
  std::vector<Edge> edges;
  for (const Polyline& line : outline) {
    for (size_t i = 0; i < line.size(); ++i) {
      const Vertex from = line[i];
      // The remainder leads from the last point back to the first. Level sides and single points
      // give no edge.
      const Vertex to = line[(i + 1) % line.size()];
      if (from.y < to.y) edges.push_back({from, to, 1});
      if (from.y > to.y) edges.push_back({to, from, -1});
    }
  }
  std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.top.y; });
  return edges;
}

// The first pixel whose centre is not before `position`.
int32_t PixelFrom(double position, int32_t low, int32_t high) {
  // 2.5 gives pixel 2 and 2.6 gives pixel 3. Clamping comes before the cast, which could not hold
  // a very large value.
  return static_cast<int32_t>(std::clamp<double>(std::ceil(position - 0.5), low, high));
}

// Expects the edges from left to right. Crossings at 2, 4, 6 and 8 with directions 1, 1, -1, -1
// give one run from 2 to 8 under NonZero, and otherwise two, 2 to 4 and 6 to 8.
void ScanRow(std::span<const Edge> crossed, FillRule rule, const Rect& row,
             const std::function<void(const Rect&)>& onRun) {
  int winding = 0;
  Rect run = row;
  for (const Edge& edge : crossed) {
    const int32_t x = PixelFrom(edge.crossing, row.left, row.right);
    if (winding == 0) run.left = x;
    winding = rule == FillRule::NonZero ? winding + edge.direction : 1 - winding;
    run.right = x;
    if (winding == 0 && !IsEmpty(run)) onRun(run);
  }
}

}  // namespace

double Distance(Vertex a, Vertex b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

Vertex Between(Vertex a, Vertex b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Grows with the square root of the length: 100 pixels take 24 pieces.
int PiecesFor(double length) {
  constexpr double kMaxPieces = 1024;
  return static_cast<int>(std::min(4 + 2 * std::sqrt(length), kMaxPieces));
}

Outline FlattenPath(const PathRecord* first) {
  Outline outline;
  for (const PathRecord* record = first; record != nullptr; record = record->Next()) {
    AddRecord(outline, *record);
    // A record with an unfit number of points adds nothing, so the outline can still be empty
    // here.
    if (record->Has(FLAG_PATH_CLOSEFIGURE) && !outline.empty()) {
      CloseLine(outline.back());
      // What follows without a move starts a new sub-path at the same point.
      outline.push_back({outline.back().front()});
    }
  }
  return outline;
}

// A circle at every point gives round ends and joins, and bands fill the stretches between. The
// shapes overlap, so the result has to be scanned with NonZero; the other rule would leave holes.
Outline WidenOutline(const Outline& lines, double width) {
  const double radius = width / 2;
  Outline covered;
  for (const Polyline& line : lines) {
    // Skips lone points, such as FlattenPath leaves after a closed figure.
    if (line.size() < 2) continue;
    for (size_t i = 0; i < line.size(); ++i) {
      covered.push_back(Oval{line[i], radius, radius}.Trace(0, kFullTurn));
      if (i > 0 && Distance(line[i - 1], line[i]) > 0) {
        covered.push_back(BandAlong(line[i - 1], line[i], radius));
      }
    }
  }
  return covered;
}

void ScanOutline(const Outline& outline, FillRule rule, const Rect& window,
                 const std::function<void(const Rect&)>& onRun) {
  const std::vector<Edge> edges = EdgesOf(outline);
  if (edges.empty() || IsEmpty(window)) return;
  auto next = edges.begin();
  std::vector<Edge> crossed;
  for (int32_t y = PixelFrom(next->top.y, window.top, window.bottom);
       y < window.bottom && (next != edges.end() || !crossed.empty()); ++y) {
    const double centre = y + 0.5;
    // An edge counts from its top up to but not including its bottom, so a corner shared by two
    // edges on one side is crossed once. Edges that begin above the window all enter at its first
    // row, and those already past are dropped next.
    for (; next != edges.end() && next->top.y <= centre; ++next) crossed.push_back(*next);
    std::erase_if(crossed, [centre](const Edge& edge) { return edge.bottom.y <= centre; });
    for (Edge& edge : crossed) {
      const double t = (centre - edge.top.y) / (edge.bottom.y - edge.top.y);
      edge.crossing = Between(edge.top, edge.bottom, t).x;
    }
    // Edges can change places from one row to the next, so the order is made anew for ScanRow.
    std::ranges::sort(crossed, {}, &Edge::crossing);
    ScanRow(crossed, rule, {window.left, y, window.right, y + 1}, onRun);
  }
}

}  // namespace voxprint
