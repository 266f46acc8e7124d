// Paths. Each operator leaves the cached current point where the printer's cursor stands, or unset
// where that is not certain: short lines are sent as steps from it.
#include <algorithm>
#include <array>
#include <utility>

#include "common/records.h"
#include "common/text.h"
#include "common/trace.h"
#include "writer/line_clipper.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Lines of up to this many points are tried as steps of one byte.
constexpr size_t kMaxByteSteps = 95;

bool IsPdfDocument(CApiDriverCore& core) {
  return ContainsIgnoringCase(DocumentNameOf(core), u".pdf");
}

}  // namespace

void CPclXLPrinter::NewPath() {
  Operator(Op::NewPath);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::PaintPath() {
  Operator(Op::PaintPath);
}

void CPclXLPrinter::CloseSubPath() {
  Operator(Op::CloseSubPath);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SetCursor(Point point) {
  const Point16 clamped = ClampTo16Bits(point);
  if (!m_State.CheckAndSetCursor(Widen(clamped))) return;
  AttrSInt16XY(Attr::Point, clamped);
  Operator(Op::SetCursor);
}

void CPclXLPrinter::SetCursor32(Point point) {
  if (!m_State.CheckAndSetCursor(point)) return;
  AttrUInt32XY(Attr::Point, static_cast<uint32_t>(point.x), static_cast<uint32_t>(point.y));
  Operator(Op::SetCursor);
}

void CPclXLPrinter::SetCursorRel(Point16 step) {
  AttrSInt16XY(Attr::Point, step);
  Operator(Op::SetCursorRel);
  m_State.MoveCursorRel(step.x, step.y);
  m_State.subPathDrawn = false;
}

void CPclXLPrinter::LinePath(std::span<const Point16> points) {
  if (points.empty()) return;
  if (!SendAsByteSteps(points)) SendPoints(Op::LinePath, points);
  m_State.DrawTo(points.back());
}

// Sends nothing and answers false unless every step fits.
bool CPclXLPrinter::SendAsByteSteps(std::span<const Point16> points) {
  if (points.size() > kMaxByteSteps || !m_State.currentPoint) return false;

  std::array<int8_t, 2 * kMaxByteSteps> steps;
  size_t length = 0;
  Point previous = *m_State.currentPoint;
  for (const Point16 point : points) {
    const int64_t dx = int64_t{point.x} - previous.x;
    const int64_t dy = int64_t{point.y} - previous.y;
    if (!std::in_range<int8_t>(dx) || !std::in_range<int8_t>(dy)) return false;
    steps[length++] = static_cast<int8_t>(dx);
    steps[length++] = static_cast<int8_t>(dy);
    previous = Widen(point);
  }
  AttrUInt16(Attr::NumberOfPoints, static_cast<uint16_t>(points.size()));
  AttrUByte(Attr::PointType, DataType::SByte);
  Operator(Op::LineRelPath, std::as_bytes(std::span(steps).first(length)));
  return true;
}

void CPclXLPrinter::SendPoints(Op op, std::span<const Point16> points) {
  while (!points.empty()) {
    const auto piece = points.first(std::min(points.size(), kMaxCount));
    AttrUInt16(Attr::NumberOfPoints, static_cast<uint16_t>(piece.size()));
    AttrUByte(Attr::PointType, DataType::SInt16);
    Operator(op, std::as_bytes(piece));
    points = points.subspan(piece.size());
  }
}

void CPclXLPrinter::LineRelPath(std::span<const Point16> steps) {
  SendPoints(Op::LineRelPath, steps);
  for (const Point16 step : steps) m_State.DrawBy(step);
}

void CPclXLPrinter::LinePathPoint(Point16 end) {
  AttrSInt16XY(Attr::EndPoint, end);
  Operator(Op::LinePath);
  m_State.DrawTo(end);
}

void CPclXLPrinter::LineRelPathPoint(Point16 step) {
  AttrSInt16XY(Attr::EndPoint, step);
  Operator(Op::LineRelPath);
  m_State.DrawBy(step);
}

void CPclXLPrinter::BezierPath(Point16 control1, Point16 control2, Point16 end) {
  SendBezier(Op::BezierPath, control1, control2, end);
  m_State.DrawTo(end);
}

void CPclXLPrinter::BezierRelPath(Point16 control1, Point16 control2, Point16 end) {
  SendBezier(Op::BezierRelPath, control1, control2, end);
  // A printer may count each point from the one before or all three from the start of the curve.
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SendBezier(Op op, Point16 control1, Point16 control2, Point16 end) {
  AttrSInt16XY(Attr::ControlPoint1, control1);
  AttrSInt16XY(Attr::ControlPoint2, control2);
  AttrSInt16XY(Attr::EndPoint, end);
  Operator(op);
}

void CPclXLPrinter::RectanglePath(const Rect& box) {
  SendShape(Op::RectanglePath, box);
}
void CPclXLPrinter::EllipsePath(const Rect& box) {
  SendShape(Op::EllipsePath, box);
}
void CPclXLPrinter::Rectangle(const Rect& box) {
  SendShape(Op::Rectangle, box);
}

void CPclXLPrinter::SendShape(Op op, const Rect& box) {
  AttrSInt16Box(Attr::BoundingBox, box);
  Operator(op);
  m_State.DrawTo(ClampTo16Bits(Point{box.left, box.top}));
}

void CPclXLPrinter::ArcPath(const Rect& box, Point start, Point end) {
  SendArc(Op::ArcPath, box, start, end);
  // An arc is an open sub-path, which a line may continue or close.
  m_SubPathStart = start;
  m_CurrentPoint = end;
}

void CPclXLPrinter::ChordPath(const Rect& box, Point start, Point end) {
  SendArc(Op::ChordPath, box, start, end);
}

void CPclXLPrinter::PiePath(const Rect& box, Point start, Point end) {
  SendArc(Op::PiePath, box, start, end);
}

void CPclXLPrinter::SendArc(Op op, const Rect& box, Point start, Point end) {
  AttrSInt16Box(Attr::BoundingBox, box);
  AttrSInt16XY(Attr::StartPoint, ClampTo16Bits(start));
  AttrSInt16XY(Attr::EndPoint, ClampTo16Bits(end));
  Operator(op);
  m_State.DrawTo(ClampTo16Bits(end));
}

void CPclXLPrinter::SetCursorL(Point point) {
  m_SubPathStart = m_CurrentPoint = point;
  SetCursor(point);
}

void CPclXLPrinter::LinePathL(std::span<const Point> points) {
  DebugPrint("CPclXLPrinter::LinePathL  NumberOfPoints = %d", points.size());
  if (points.empty()) return;
  ClipLineSegments(std::exchange(m_CurrentPoint, points.back()), points, m_ClippedLine);

  const std::span<const Point16> line = m_ClippedLine;
  if (line.empty()) return;
  const bool startsAtCursor = m_State.currentPoint == Widen(line.front());
  // PDF viewers draw their dots as lines of no length. Other documents are spared those.
  const bool isDot = startsAtCursor && line.size() == 1 && IsPdfDocument(*m_pDriverCore);
  LinePath(startsAtCursor && !isDot ? line.subspan(1) : line);
}

void CPclXLPrinter::BezierPathL(Point control1, Point control2, Point end) {
  BezierPath(ClampTo16Bits(control1), ClampTo16Bits(control2), ClampTo16Bits(end));
  m_CurrentPoint = end;
}

// The printer would close straight across the range, so the closing line is clipped like any other.
void CPclXLPrinter::CloseSubPathL() {
  LinePathL(std::array{m_CurrentPoint, m_SubPathStart});
  CloseSubPath();
}

}  // namespace voxmod
