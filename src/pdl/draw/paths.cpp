// Turns the core's path records into the printer's path operators.
#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/draw/objects.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr size_t kPointsPerCurve = 3;
constexpr size_t kEllipsePoints = 2;
constexpr size_t kArcPoints = 5;
constexpr uint32_t kArcFlags = FLAG_PATH_PIE | FLAG_PATH_ARC | FLAG_PATH_CHORD;

// Sends the records of one path. A line or curve needs a sub-path of this same path to continue:
// without one the printer reports an error, or joins it to whatever was sent before.
class PathSender {
 public:
  explicit PathSender(CPclXLPrinter& printer) : m_Printer(printer) {}

  // False for a figure with the wrong number of points.
  bool Send(const PathRecord& record) {
    const std::span<const Point> points = PointsOf(record);
    const bool begins = record.Has(FLAG_PATH_BEGINSUBPATH) && !points.empty();
    if (begins) BeginSubPath(points.front());

    if (record.Has(FLAG_PATH_BEZIERS)) {
      SendCurves(points.subspan(begins ? 1 : 0));
    } else if (record.Has(FLAG_PATH_ELLIPSE)) {
      if (points.size() != kEllipsePoints) return false;
      m_Printer.EllipsePath(BoxOf(points[0], points[1]));
      m_bInSubPath = false;
    } else if (record.Has(kArcFlags)) {
      if (points.size() != kArcPoints) return false;
      SendArc(record, BoxOf(points[0], points[1]), {points[2], points[3]});
    } else {
      SendLines(points.subspan(begins ? 1 : 0));
    }
    if (record.Has(FLAG_PATH_CLOSEFIGURE) && m_bInSubPath) m_Printer.CloseSubPathL();
    return true;
  }

 private:
  void BeginSubPath(Point start) {
    m_Printer.SetCursorL(start);
    MoveOnTo(start);
  }

  void MoveOnTo(Point point) {
    m_LastPoint = point;
    m_bHasPoint = m_bInSubPath = true;
  }

  // Prepares for a run through `points`: it starts at the last point before it, or at its own
  // first.
  void ContinueThrough(std::span<const Point> points) {
    if (!m_bInSubPath) BeginSubPath(m_bHasPoint ? m_LastPoint : points.front());
    MoveOnTo(points.back());
  }

  void SendLines(std::span<const Point> points) {
    if (points.empty()) return;
    ContinueThrough(points);
    m_Printer.LinePathL(points);
  }

  void SendCurves(std::span<const Point> points) {
    if (points.empty() || points.size() % kPointsPerCurve != 0) return;
    ContinueThrough(points);
    for (size_t i = 0; i < points.size(); i += kPointsPerCurve) {
      m_Printer.BezierPathL(points[i], points[i + 1], points[i + 2]);
    }
  }

  // An arc is a sub-path that may go on. A pie and a chord are closed, like an ellipse.
  void SendArc(const PathRecord& record, const Rect& box, const ArcEnds& rays) {
    m_bInSubPath = false;
    if (box.left == box.right || box.top == box.bottom) return;

    const ArcEnds ends = ProjectOntoEllipse(box, rays);
    if (record.Has(FLAG_PATH_PIE)) {
      m_Printer.PiePath(box, ends.start, ends.end);
    } else if (record.Has(FLAG_PATH_ARC)) {
      m_Printer.ArcPath(box, ends.start, ends.end);
      MoveOnTo(ends.end);
    } else {
      m_Printer.ChordPath(box, ends.start, ends.end);
    }
  }

  CPclXLPrinter& m_Printer;
  Point m_LastPoint{};
  bool m_bHasPoint = false;
  bool m_bInSubPath = false;
};

}  // namespace

bool CPdlPclXL::SendSubPath(CApiPath* path) {
  return SendPath(RewindToFirstRecord(path));
}

bool CPdlPclXL::SendPath(const PathRecord* first) {
  TraceScope trace("CPdlPclXL::SendPath");
  PathSender sender(*m_pPrinter);
  for (const PathRecord* record = first; record != nullptr; record = record->Next()) {
    if (!sender.Send(*record)) {
      DebugPrint("CPdlPclXL::SendPath(): Warning - A figure has %u points!\n", record->count);
      return false;
    }
  }
  return first != nullptr;
}

void CPdlPclXL::SendLinePath(std::span<const Point> points) {
  if (points.empty()) return;
  m_pPrinter->SetCursorL(points.front());
  if (points.size() > 1) m_pPrinter->LinePathL(points.subspan(1));
}

void CPdlPclXL::SendRectPath(std::span<const Rect> rects) {
  for (const Rect& rect : rects) m_pPrinter->RectanglePath(rect);
}

}  // namespace voxmod
