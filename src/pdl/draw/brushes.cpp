// What the printer's brush and pen paint with.
#include "pdl/draw/objects.h"
#include "pdl/draw/patterns.h"
#include "pdl/image/colors.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr uint16_t NextDIBPatternId(uint16_t id) {
  constexpr uint16_t kLastId = 0xFEF9;
  return id < kLastId ? id + 1 : 0;
}

}  // namespace

void CPdlPclXL::SendPenBrushStroke(CApiPen& pen) {
  if (IsPlainPen(pen)) {
    SetSolidColor(PaintSource::Pen, ColorOf(pen));
  } else {
    SendPen(pen.GetBrush(true));
  }
}

void CPdlPclXL::SendBrushSource(PaintSource source, CApiBrush* brush) {
  const LogBrush* logBrush = LogBrushOf(brush);
  if (logBrush == nullptr) return;

  switch (logBrush->lbStyle) {
    case BrushStyle::Solid:
      SetSolidColor(source, logBrush->lbColor);
      break;
    case BrushStyle::Hatched:
      if (!RenderHatch(*brush, GetPatternScale())) break;
      SendDIBPattern(source, HatchPatternId(*logBrush), *brush,
                     HatchBitmapOf(*brush, GetPatternScale(), m_pRenderHelper));
      break;
    case BrushStyle::DibPattern:
      m_nDIBPatternID = NextDIBPatternId(m_nDIBPatternID);
      SendDIBPattern(source, m_nDIBPatternID, *brush,
                     PatternBitmapOf(*brush, *logBrush, m_pRenderHelper));
      break;
  }
}

void CPdlPclXL::SetSolidColor(PaintSource source, Color color) {
  SendColorSpace(JobColorSpace());
  const bool isPen = source == PaintSource::Pen;
  if (IsMonochrome()) {
    const uint8_t gray = TransferGrayBrightContrast(GrayOf(color));
    isPen ? m_pPrinter->SetGrayPen(gray) : m_pPrinter->SetGrayBrush(gray);
    return;
  }
  if (IsLookingForColor()) m_bColorUsed = !IsGray(color);
  isPen ? m_pPrinter->SetRGBPen(color) : m_pPrinter->SetRGBBrush(color);
}

void CPdlPclXL::SendFillBrush(CApiBrush* brush) {
  SendBrush(brush);
  m_pPrinter->SetNullPen();
}

}  // namespace voxmod
