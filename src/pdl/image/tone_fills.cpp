// Brightness and contrast laid over what is already drawn, by combining it with a gray fill.
#include <cstdlib>

#include "common/records.h"
#include "common/saturate.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr int32_t kLeastSeenPercent = 3;
constexpr double kLevelsPerPercent = 2.55;

}  // namespace

void CPdlPclXL::SendBrightnessFill(int32_t brightness, const Rect& rect) {
  if (std::abs(int64_t{brightness}) < kLeastSeenPercent) return;
  const auto levels = Saturate<uint8_t>(std::abs(brightness * kLevelsPerPercent));
  // The printer takes a gray level only in the gray colour space.
  SendColorSpace(ColorSpace::Gray);
  m_pPrinter->SetGrayBrush(static_cast<uint8_t>(UINT8_MAX - levels));
  m_pPrinter->SetROP(brightness < 0 ? kRopPaintAndPage : kRopNotPaintOrPage);
  SendRectPaint(rect);
}

void CPdlPclXL::SendContrastFill(int32_t contrast, const Rect& rect) {
  if (contrast > 0) SendBrightnessFill(contrast, rect);
}

void CPdlPclXL::FillInBrightContrast() {
  CApiDriverCore& core = *m_pDriverCore;
  Size page{};
  SettingsOf(core).GetPageSizePixels(PageStateOf(core).orientationIndex, &page);
  m_pPrinter->NewPath();
  SendColorSpace(ColorSpace::Gray);
  m_pPrinter->SetNullPen();
  m_pPrinter->SetClipToPage();
  m_pPrinter->SetFillMode(FillMode::NonZeroWinding);
  SendBrightnessFill(JobOf(core).brightness, {0, 0, page.width, page.height});
}

}  // namespace voxmod
