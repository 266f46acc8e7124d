/*
 * Builds a path as one block of bytes in which each record's header is followed directly by its
 * points. Steps either open a new record or extend the last one, and just the last one carries the
 * end flag. The last record is remembered by offset because growing the block may move it; for the
 * same reason, a record pointer handed out earlier does not survive another step.
 */
#include "drawing/path.h"

#include <array>

namespace voxprint {
namespace {

constexpr uint32_t kLines = 0;
constexpr uint32_t kArcKinds = FLAG_PATH_ARC | FLAG_PATH_CHORD | FLAG_PATH_PIE;
constexpr uint32_t kBoxCorners = 2;

// The comparison is exact, so a move that has been closed no longer counts and later segments
// start a new record.
bool IsBareMove(const PathRecord& record) {
  return record.flags == (FLAG_PATH_BEGINSUBPATH | FLAG_PATH_END_FIGURE) && record.count == 1;
}

// The close flag is not masked out, so a closed record never matches and is never extended.
bool IsOpenRunOf(const PathRecord& record, uint32_t kind) {
  return (record.flags & ~(FLAG_PATH_BEGINSUBPATH | FLAG_PATH_END_FIGURE)) == kind;
}

}  // namespace

Path& Path::Clear() {
  // m_nLastRecord keeps its old value, which is not read while the block is empty.
  m_Records.clear();
  return *this;
}

Path& Path::MoveTo(Point point) {
  return AddRecord(FLAG_PATH_BEGINSUBPATH, {point});
}

Path& Path::LineTo(Point point) {
  return LinesTo({&point, 1});
}

Path& Path::LinesTo(std::span<const Point> points) {
  return AddSegments(kLines, points);
}

Path& Path::CurveTo(Point control1, Point control2, Point end) {
  return AddSegments(FLAG_PATH_BEZIERS, std::array{control1, control2, end});
}

Path& Path::Close() {
  if (!m_Records.empty()) LastRecord().flags |= FLAG_PATH_CLOSEFIGURE;
  return *this;
}

Path& Path::Box(const Rect& box) {
  return AddRecord(
      FLAG_PATH_BEGINSUBPATH | FLAG_PATH_CLOSEFIGURE,
      {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
}

Path& Path::Ellipse(const Rect& box) {
  return AddRecord(FLAG_PATH_ELLIPSE, {{box.left, box.top}, {box.right, box.bottom}});
}

Path& Path::Arc(const Rect& box, Point start, Point end) {
  return AddArcRecord(FLAG_PATH_ARC, box, start, end);
}

Path& Path::Chord(const Rect& box, Point start, Point end) {
  return AddArcRecord(FLAG_PATH_CHORD, box, start, end);
}

Path& Path::Pie(const Rect& box, Point start, Point end) {
  return AddArcRecord(FLAG_PATH_PIE, box, start, end);
}

Path& Path::AddRecord(uint32_t flags, std::span<const Point> points) {
  // This must come before m_nLastRecord moves on, or two records would claim to be the last.
  if (!m_Records.empty()) LastRecord().flags &= ~FLAG_PATH_END_FIGURE;
  m_nLastRecord = m_Records.size();
  m_Records.resize(m_nLastRecord + sizeof(PathRecord));
  LastRecord() = {flags | FLAG_PATH_END_FIGURE, 0};
  AddPoints(points);
  return *this;
}

Path& Path::AddRecord(uint32_t flags, std::initializer_list<Point> points) {
  return AddRecord(flags, std::span(points.begin(), points.size()));
}

Rect Path::Bounds() const {
  Rect bounds{};
  for (const PathRecord* record = Records(); record != nullptr; record = record->Next()) {
    // The start and end of an arc only give directions.
    const uint32_t count =
        record->Has(kArcKinds) ? std::min(record->count, kBoxCorners) : record->count;
    // An arc record has five points but only the first two, the corners of its box, count here.
    for (const Point& point : std::span(record->Points(), count)) {
      bounds = Enclosure(bounds, CoveredRect({point.x, point.y, 1, 1}));
    }
  }
  return bounds;
}

const PathRecord* Path::Records() const {
  return m_Records.empty() ? nullptr : reinterpret_cast<const PathRecord*>(m_Records.data());
}

PathRecord* Path::GetFirstRecord() {
  return m_Records.empty() ? nullptr : reinterpret_cast<PathRecord*>(m_Records.data());
}

PathRecord& Path::LastRecord() {
  return *reinterpret_cast<PathRecord*>(&m_Records[m_nLastRecord]);
}

void Path::AddPoints(std::span<const Point> points) {
  const std::span<const std::byte> bytes = std::as_bytes(points);
  m_Records.insert(m_Records.end(), bytes.begin(), bytes.end());
  // The record is looked up again after the insertion, which may have moved it.
  LastRecord().count += static_cast<uint32_t>(points.size());
}

Path& Path::AddSegments(uint32_t kind, std::span<const Point> points) {
  if (m_Records.empty() || !(IsBareMove(LastRecord()) || IsOpenRunOf(LastRecord(), kind))) {
    return AddRecord(kind, points);
  }
  // A move followed by two curves becomes one record of 1 + 3 + 3 = 7 points. For lines the kind
  // is 0 and the flags stay as they are.
  LastRecord().flags |= kind;
  AddPoints(points);
  return *this;
}

Path& Path::AddArcRecord(uint32_t kind, const Rect& box, Point start, Point end) {
  return AddRecord(kind, {{box.left, box.top}, {box.right, box.bottom}, start, end, end});
}

}  // namespace voxprint
