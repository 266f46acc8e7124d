// Paths that are too much for a monochrome printer. The core renders such a path into a 1-bit mask,
// and each run of pixels in it is sent as a rectangle one pixel high.
#include <utility>
#include <vector>

#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/draw/objects.h"
#include "pdl/image/bitmap.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr int32_t kPixelsPerByte = 8;
constexpr uint8_t kBlankPixels = 0xFF;

// All that SendRectPaint can reach.
constexpr Rect kPaintableArea{0, 0, INT16_MAX, INT16_MAX};

// Whether the surface has one bit for each pixel of `area`.
bool Covers(CApiSurface& mask, const Rect& area) {
  const BitmapInfoHeader* header = mask.GetBitmapInfoHeader();
  return header != nullptr && header->biBitCount == 1 && mask.GetBits() != nullptr &&
         header->biHeight >= int64_t{area.bottom} - area.top &&
         int64_t{mask.GetStride()} * kPixelsPerByte >= int64_t{area.right} - area.left;
}

// A surface of the render helper for the paintable part of a path's bounds.
class Mask {
 public:
  template <typename Record>
  Mask(CApiRenderHelper* helper, const Record& record)
      : m_pHelper(helper), m_Area(Intersection(record.bounds, kPaintableArea)) {
    if (helper != nullptr && !IsEmpty(m_Area)) {
      m_pSurface =
          HelperSurface(helper->CreateSurface(record.surface, Width(), Height()), {helper});
    }
  }

  bool IsUsable() const { return m_pSurface != nullptr && Covers(*m_pSurface, m_Area); }
  CApiSurface& GetSurface() const { return *m_pSurface; }
  const Rect& GetArea() const { return m_Area; }

  // Has the helper draw the record's path in black and without its clip. The path and the brush
  // are the core's, and are left as they were.
  template <typename Record>
  bool Render(Record record, CApiBrush* brush, bool (CApiRenderHelper::*render)(const Record*)) {
    PathRecord* first = RewindToFirstRecord(record.path);
    if (first == nullptr) return false;
    record.surface = m_pSurface.get();
    record.clip = nullptr;
    m_pHelper->OffsetPath(first, -m_Area.left, -m_Area.top);
    m_pHelper->FillSurface(m_pSurface.get(), kBlankPixels, Width(), Height());

    LogBrush* logBrush = LogBrushOf(brush);
    LogBrush saved{};
    if (logBrush != nullptr) {
      saved = std::exchange(*logBrush, {BrushStyle::Solid, kBlack, logBrush->lbHatch});
    }
    const bool rendered = (m_pHelper->*render)(&record);
    if (logBrush != nullptr) *logBrush = saved;

    m_pHelper->OffsetPath(record.path->GetFirstRecord(), m_Area.left, m_Area.top);
    return rendered;
  }

 private:
  int32_t Width() const { return m_Area.right - m_Area.left; }
  int32_t Height() const { return m_Area.bottom - m_Area.top; }

  CApiRenderHelper* m_pHelper;
  Rect m_Area;
  HelperSurface m_pSurface;
};

}  // namespace

bool CPdlPclXL::FillPathByRender(const FillPathRecord& record) {
  TraceScope trace("CPdlPclXL::FillPathByRender");
  Mask mask(m_pRenderHelper, record);
  if (!mask.IsUsable()) return false;
  const bool rendered = mask.Render(record, record.brush, &CApiRenderHelper::RenderPathMask);

  m_pPrinter->SetClipToPage();
  SendFillBrush(record.brush);
  const RasterOp rop{m_pRenderHelper->MixToRop(record.mix)};
  if (rendered) {
    SendImageScanLine(mask.GetSurface(), mask.GetArea(), record.clip, rop, MaskInk::ClearBits);
  }
  return true;
}

bool CPdlPclXL::StrokePathByRender(const StrokePathRecord& record) {
  TraceScope trace("CPdlPclXL::StrokePathByRender");
  Mask mask(m_pRenderHelper, record);
  if (!mask.IsUsable() || record.pen == nullptr) return false;
  CApiBrush* brush = IsPlainPen(*record.pen) ? nullptr : record.pen->GetBrush(true);
  const bool rendered = mask.Render(record, brush, &CApiRenderHelper::RenderStrokeMask);

  // The pen draws around each run, so it must add as little to it as it can.
  m_pPrinter->SetClipToPage();
  SendPenBrushStroke(*record.pen);
  m_pPrinter->SetNullBrush();
  m_pPrinter->SetPenWidth(0);
  m_pPrinter->SetLineDash({});
  const RasterOp rop{m_pRenderHelper->MixToRop(record.mix)};
  if (rendered) {
    SendImageScanLine(mask.GetSurface(), mask.GetArea(), record.clip, rop, MaskInk::ClearBits);
  }
  return true;
}

void CPdlPclXL::SendImageScanLine(CApiSurface& mask, const Rect& area, CApiClip* clip, RasterOp rop,
                                  MaskInk ink) {
  if (m_pRenderHelper == nullptr || IsEmpty(area) || !Covers(mask, area)) return;
  const auto stride = static_cast<uint32_t>(mask.GetStride());
  const size_t topRow = mask.GetBitmapInfoHeader()->biHeight - 1;
  const uint8_t* bits = mask.GetBits();
  std::vector<uint8_t> shifted(stride);

  const Rect* clipRects = nullptr;
  const int32_t clipCount = m_pRenderHelper->EnumClipRects(clip, &clipRects);
  if (clipCount < 0 || !SendROP(rop)) return;
  m_pPrinter->SetFillMode(FillMode::NonZeroWinding);

  for (const Rect& clipRect : clipCount == 0 ? ListOf(&area, 1) : ListOf(clipRects, clipCount)) {
    const Rect shown = Intersection(clipRect, area);
    if (IsEmpty(shown)) continue;
    for (int32_t y = shown.top; y < shown.bottom; ++y) {
      std::span<const uint8_t> row(bits + (topRow - (y - area.top)) * stride, stride);
      if (shown.left != area.left) {
        m_pRenderHelper->ShiftBits(1, shown.left - area.left, shown.right - area.left, row.data(),
                                   shifted.data(), stride);
        row = shifted;
      }
      SendRectOnePack({shown.left, y}, shown.right - shown.left, row, ink);
    }
  }
}

void CPdlPclXL::SendRectOnePack(Point start, int32_t count, std::span<const uint8_t> row,
                                MaskInk ink) {
  const auto isInk = [&](int32_t pixel) {
    return IsPixelSet(row, pixel) == (ink == MaskInk::SetBits);
  };
  for (int32_t pixel = 0; pixel < count; ++pixel) {
    if (!isInk(pixel)) continue;
    const int32_t first = pixel;
    while (pixel + 1 < count && isInk(pixel + 1)) ++pixel;
    // A run names its last pixel, not the one after it.
    SendRectPaint(Rect{start.x + first, start.y, start.x + pixel, start.y});
  }
}

}  // namespace voxmod
