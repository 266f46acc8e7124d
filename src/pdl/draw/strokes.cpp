// Lines and outlines.
//
// Drawings consist of long runs of like strokes. Such a run is gathered in one path of the printer,
// which is painted when something else comes, with the graphics state that is in force by then. So
// nothing but further sub-paths may be sent while a stroke is pending.
#include <algorithm>
#include <optional>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/draw/objects.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Bounds the memory that one path takes in the printer.
constexpr uint32_t kMaxMergedStrokes = 99999;

bool IsInvisible(CApiPen& pen, const PenStyle& style) {
  const bool isNull = style.dash == PenDash::Null && style.reservedLow == 0 &&
                      style.cap == PenCap::Round && style.join == PenJoin::Round;
  return isNull || (pen.GetWidth() == 0 && ColorOf(pen) == kWhite);
}

bool ThinsStraightLines(CApiDriverCore& core) {
  return JobOf(core).thinLines == ThinLineOption::StraightHairlines;
}

uint32_t StrokeWidth(CApiDriverCore& core, CApiPen& pen, CApiPath* path) {
  const uint32_t width = pen.GetWidth();
  const bool isHairline =
      width == 1 && ThinsStraightLines(core) && path != nullptr && IsHorzVertLineOnly(*path);
  return isHairline ? 0 : width;
}

// Lines take a mix of 0 for black as well.
MixMode LineMix(MixMode mix) {
  return std::max(LowByteOf(mix), MixMode::Black);
}

FillPathRecord FillOf(const PathDrawRecord& both) {
  return {.surface = both.surface,
          .brush = both.brush,
          .clip = both.clip,
          .path = both.path,
          .bounds = both.bounds,
          .mix = both.mix,
          .backMix = both.backMix,
          .fillFlags = both.fillFlags};
}

StrokePathRecord StrokeOf(const PathDrawRecord& both) {
  return {.surface = both.surface,
          .clip = both.clip,
          .path = both.path,
          .pen = both.pen,
          .bounds = both.bounds,
          .miterLimit = both.miterLimit,
          .mix = both.mix,
          .backMix = both.backMix,
          .fillFlags = both.fillFlags};
}

}  // namespace

uint32_t CPdlPclXL::EmitLineTo(uint32_t /*context*/, const LineRecord* record) {
  TraceScope trace("CPdlPclXL::EmitLineTo");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record != nullptr) StrokeLine(*record);
  });
}

void CPdlPclXL::StrokeLine(const LineRecord& record) {
  m_pPrinter->NewPath();
  if (!SendBlackOrWhite(PaintSource::Pen, LineMix(record.mix))) {
    if (!SendROP2To3(record.mix)) return;
    SendPen(record.brush);
  }
  m_pPrinter->SetNullBrush();
  SendLineCap(PenCap::Flat);
  SendLineJoin(PenJoin::Miter);
  const std::span<const Point> points = ListOf(record.points, record.count);
  SendPenWidth(ThinsStraightLines(*m_pDriverCore) && IsHorzVertLineOnly(points) ? 0 : 1);
  SendClipRegion(record.clip);
  m_pPrinter->SetFillMode(FillMode::NonZeroWinding);
  m_pPrinter->SetLineDash({});
  SendLinePath(points);
  m_pPrinter->PaintPath();
}

uint32_t CPdlPclXL::EmitStrokePath(uint32_t /*context*/, const StrokePathRecord* record) {
  TraceScope trace("CPdlPclXL::EmitStrokePath");
  return RunDrawingSlot([&] {
    m_bPageBlank = false;
    if (record != nullptr) StrokePath(*record);
  });
}

void CPdlPclXL::StrokePath(const StrokePathRecord& record) {
  if (record.pen == nullptr) return;
  CApiPen& pen = *record.pen;
  const PenStyle style = StyleOf(pen);
  if (IsInvisible(pen, style) || !Rop3Of(record.mix)) return;

  const std::optional<Color> color = SolidColorOf(pen);
  const StrokeAttributes stroke{.color = color.value_or(kBlack),
                                .style = style,
                                .width = StrokeWidth(*m_pDriverCore, pen, record.path),
                                .mix = record.mix,
                                .miterLimit = record.miterLimit,
                                .grayBright = m_nGrayBright,
                                .grayContrast = m_nGrayContrast};
  // The core reuses the memory of its patterns and dash lists, so those never count as the same.
  const bool canMerge = record.clip == nullptr && color && style.dash != PenDash::UserStyle &&
                        !InvertsPage(record.mix);

  if (canMerge && m_bStrokePending && stroke == m_Stroke && m_nMergedStrokes < kMaxMergedStrokes) {
    ++m_nMergedStrokes;
    SendSubPath(record.path);
    return;
  }

  PaintPendingStroke();
  BeginStroke(record, stroke);
  if (!canMerge) {
    m_pPrinter->PaintPath();
    return;
  }
  m_Stroke = stroke;
  m_nMergedStrokes = 1;
  m_bStrokePending = true;
}

void CPdlPclXL::BeginStroke(const StrokePathRecord& record, const StrokeAttributes& stroke) {
  m_pPrinter->NewPath();
  if (!SendBlackOrWhite(PaintSource::Pen, LineMix(record.mix))) {
    SendROP2To3(record.mix);
    SendPenBrushStroke(*record.pen);
  }
  m_pPrinter->SetNullBrush();
  SendLineShape(stroke.style, stroke.width, record.miterLimit);
  SendClipRegion(record.clip);
  m_pPrinter->SetFillMode(FillMode::NonZeroWinding);
  SendSubPath(record.path);
  SendLineDash(*record.pen);
}

uint32_t CPdlPclXL::EmitStrokeAndFillPath(uint32_t /*context*/, const PathDrawRecord* record) {
  TraceScope trace("CPdlPclXL::EmitStrokeAndFillPath");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr) return;

    if (record->pen == nullptr || IsTransparentHatch(record->brush, record->mix, record->backMix)) {
      FillPath(FillOf(*record));
      StrokePath(StrokeOf(*record));
    } else {
      StrokeAndFillPath(*record);
    }
  });
}

void CPdlPclXL::StrokeAndFillPath(const PathDrawRecord& record) {
  CApiPen& pen = *record.pen;
  m_pPrinter->NewPath();
  if (!SendROP2To3(record.mix)) return;

  // A pattern brings its own colour space, and a new colour space may turn the other paint source
  // black. So with a pattern the path is painted twice, with one source each time.
  const bool paintsOnce = SolidColorOf(pen) && SolidColorOf(record.brush);
  if (paintsOnce) {
    SendPenBrushStroke(pen);
    SendBrush(record.brush);
  } else {
    SendFillBrush(record.brush);
  }
  SendLineShape(StyleOf(pen), StrokeWidth(*m_pDriverCore, pen, record.path), record.miterLimit);
  SendClipRegion(record.clip);
  m_pPrinter->SetFillMode(FillModeOf(record.fillFlags));
  SendSubPath(record.path);
  SendLineDash(pen);
  m_pPrinter->PaintPath();
  if (paintsOnce) return;

  SendPenBrushStroke(pen);
  m_pPrinter->SetNullBrush();
  m_pPrinter->PaintPath();
}

}  // namespace voxmod
