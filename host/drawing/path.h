// A path, and the steps that build its records:
//
//   Path path;
//   path.MoveTo({0, 0}).LineTo({100, 0}).LineTo({100, 100}).Close();

#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

#include "drawing/geometry.h"

namespace voxprint {

class Path : public Implementation<CApiPath> {
 public:
  // Keeps the storage, so that a path that is used again allocates nothing.
  Path& Clear();

  // Lines that follow one another share a record, with the move before them; so do curves.
  Path& MoveTo(Point point);
  Path& LineTo(Point point);
  Path& LinesTo(std::span<const Point> points);
  Path& CurveTo(Point control1, Point control2, Point end);
  Path& Close();

  // A closed sub-path of four corners, clockwise from the top left.
  Path& Box(const Rect& box);
  Path& Ellipse(const Rect& box);
  // These run counter-clockwise along the box's ellipse, from the ray through `start` to the ray
  // through `end`.
  Path& Arc(const Rect& box, Point start, Point end);
  Path& Chord(const Rect& box, Point start, Point end);
  Path& Pie(const Rect& box, Point start, Point end);

  // Adds a record as it is given, well-formed or not. The last record is marked as such by itself.
  Path& AddRecord(uint32_t flags, std::span<const Point> points);
  Path& AddRecord(uint32_t flags, std::initializer_list<Point> points);

  // Holds every point, control point and ellipse.
  Rect Bounds() const;
  // Null for an empty path.
  const PathRecord* Records() const;

  void Rewind() override {}
  PathRecord* GetFirstRecord() override;

 private:
  PathRecord& LastRecord();
  void AddPoints(std::span<const Point> points);
  Path& AddSegments(uint32_t kind, std::span<const Point> points);
  Path& AddArcRecord(uint32_t kind, const Rect& box, Point start, Point end);

  std::vector<std::byte> m_Records;
  size_t m_nLastRecord = 0;  // Its offset.
};

}  // namespace voxprint
