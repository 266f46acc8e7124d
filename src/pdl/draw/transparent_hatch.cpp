// A hatch through whose gaps the page shows is painted twice: ANDed to the page in black on white,
// which clears its lines, and then ORed in its own colour on black.
#include <utility>

#include "common/trace.h"
#include "pdl/draw/objects.h"
#include "pdl/draw/patterns.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/image/colors.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Sets an adjustment to 0 for as long as it lives.
class ZeroScope {
 public:
  explicit ZeroScope(int32_t& value) : m_nValue(value), m_nSaved(std::exchange(value, 0)) {}
  ZeroScope(const ZeroScope&) = delete;
  ZeroScope& operator=(const ZeroScope&) = delete;
  ~ZeroScope() { m_nValue = m_nSaved; }

 private:
  int32_t& m_nValue;
  int32_t m_nSaved;
};

}  // namespace

void CPdlPclXL::EmitFillPathTransparent(const FillPathRecord& record) {
  TraceScope trace("CPdlPclXL::EmitFillPathTransparent");
  const LogBrush* logBrush = LogBrushOf(record.brush);
  if (logBrush == nullptr) return;
  CApiBrush& brush = *record.brush;
  if (brush.IsHatch() && !RenderHatch(brush, GetPatternScale())) return;
  const std::optional<Bitmap> hatch =
      logBrush->lbStyle == BrushStyle::DibPattern
          ? PatternBitmapOf(brush, *logBrush, m_pRenderHelper)
          : HatchBitmapOf(brush, GetPatternScale(), m_pRenderHelper);
  if (!hatch) return;

  SendClipRegion(record.clip);
  m_pPrinter->SetFillMode(FillModeOf(record.fillFlags));
  const auto paint = [&](uint8_t rop3, const Bitmap& pattern) {
    m_pPrinter->SetROP(rop3);
    SendDIBPattern(PaintSource::Brush, HatchPatternId(*logBrush), brush, pattern);
    m_pPrinter->SetNullPen();
    m_pPrinter->NewPath();
    SendSubPath(record.path);
    m_pPrinter->PaintPath();
  };
  // A pattern of more than two colours has no gaps.
  if (hatch->Format() != PixelFormat::Indexed1) {
    paint(kRopPaint, *hatch);
    return;
  }

  // Brightness and contrast are for the lines alone. In the black and white of the two masks they
  // would tint the gaps.
  Color ink = hatch->Colors().front();
  if (IsMonochrome()) {
    const uint8_t gray = TransferGrayBrightContrast(GrayOf(ink));
    ink = {gray, gray, gray};
  }
  const ZeroScope noBrightness(m_nGrayBright);
  const ZeroScope noContrast(m_nGrayContrast);
  paint(kRopPaintAndPage, hatch->WithPalette({kBlack, kWhite}));
  paint(kRopPaintOrPage, hatch->WithPalette({ink, kBlack}));
}

}  // namespace voxmod
