// Filled rectangles and paths.
#include <algorithm>

#include "common/trace.h"
#include "pdl/draw/objects.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr size_t kBoxCorners = 4;

// Has at least one pixel each way before it is cut to what the printer can paint.
Rect PaintedRect(const Rect& rect) {
  const auto cut = [](int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT16_MAX));
  };
  return {cut(rect.left), cut(rect.top), cut(std::max<int64_t>(rect.right, int64_t{rect.left} + 1)),
          cut(std::max<int64_t>(rect.bottom, int64_t{rect.top} + 1))};
}

}  // namespace

uint32_t CPdlPclXL::EmitFillRect(uint32_t /*context*/, const FillRectRecord* record) {
  TraceScope trace("CPdlPclXL::EmitFillRect");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr) return;

    m_pPrinter->NewPath();
    m_pPrinter->SetROP(kDefaultRop);
    SendFillBrush(record->brush);
    SendClipRegion(record->clip);
    m_pPrinter->SetFillMode(FillMode::NonZeroWinding);
    SendRectPaint(ListOf(record->rects, record->count));
  });
}

uint32_t CPdlPclXL::EmitPatBlt(uint32_t /*context*/, const PatBltRecord* record) {
  TraceScope trace("CPdlPclXL::EmitPatBlt");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr) return;

    m_pPrinter->NewPath();
    Rect rect = record->rect;
    if (record->clip != nullptr && !record->clip->GetBounds(&rect)) return;
    if (!SendROP2To3(record->mix)) return;
    SendFillBrush(record->brush);
    SendClipRegion(record->clip);
    SendRectPaint(rect);
  });
}

uint32_t CPdlPclXL::EmitFillPath(uint32_t /*context*/, const FillPathRecord* record) {
  TraceScope trace("CPdlPclXL::EmitFillPath");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record != nullptr) FillPath(*record);
  });
}

void CPdlPclXL::FillPath(const FillPathRecord& record) {
  if (IsTransparentHatch(record.brush, record.mix, record.backMix)) {
    EmitFillPathTransparent(record);
    return;
  }
  m_pPrinter->NewPath();
  const bool needsMask = IsMonochrome() && m_pRenderHelper != nullptr && record.path != nullptr &&
                         m_pRenderHelper->NeedsRenderFill(record.clip, record.path);
  if (needsMask && FillPathByRender(record)) return;

  if (!SendBlackOrWhite(PaintSource::Brush, record.mix)) {
    if (!SendROP2To3(record.mix)) return;
    SendBrush(record.brush);
  }
  m_pPrinter->SetNullPen();
  SendClipRegion(record.clip);
  m_pPrinter->SetFillMode(FillModeOf(record.fillFlags));
  SendSubPath(record.path);
  m_pPrinter->PaintPath();
}

uint32_t CPdlPclXL::EmitScanLines(uint32_t /*context*/, const ScanLinesRecord* record) {
  TraceScope trace("CPdlPclXL::EmitScanLines");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr || !SendROP2To3(record->mix)) return;

    SendFillBrush(record->brush);
    SendClipRegion(record->clip);
    m_pPrinter->SetFillMode(FillModeOf(record->fillFlags));
    SendScanLines(record->boxes);
  });
}

bool CPdlPclXL::SendScanLines(CApiPath* boxes) {
  const PathRecord* const first = RewindToFirstRecord(boxes);
  for (const PathRecord* record = first; record != nullptr; record = record->Next()) {
    if (!record->Has(FLAG_PATH_BEGINSUBPATH) || record->count != kBoxCorners) continue;
    const std::span<const Point> corners = PointsOf(*record);
    m_pPrinter->Rectangle({corners[0].x, corners[0].y, corners[1].x, corners[2].y});
  }
  return first != nullptr;
}

void CPdlPclXL::SendRectPaint(std::span<const Rect> rects) {
  for (const Rect& rect : rects) m_pPrinter->Rectangle(PaintedRect(rect));
}

}  // namespace voxmod
