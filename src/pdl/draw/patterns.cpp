// Hatch and pattern brushes as raster patterns. One is defined anew for each use: the writer sends
// it only when the printer has no equal one.
#include "pdl/draw/patterns.h"

#include <algorithm>

#include "common/records.h"
#include "common/resolution.h"
#include "common/saturate.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "pdl/draw/geometry.h"
#include "pdl/image/bands.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// The side of the square hatch in pixels: a scale of 1 gives 8, a scale of 3 gives 24.
int32_t HatchSize(uint32_t patternScale) {
  constexpr uint32_t kFinestHatch = 8;
  return static_cast<int32_t>(kFinestHatch * patternScale);
}

bool FitsInStream(const Bitmap& bitmap) {
  return bitmap.Width() <= UINT16_MAX && bitmap.Height() <= UINT16_MAX;
}

// The product is taken in 64 bits and then cut to the 16-bit range: 300 times 300 becomes 65535,
// and a length of 0 becomes 1.
uint16_t Enlarged(int32_t length, int64_t scale) {
  return std::max<uint16_t>(Saturate<uint16_t>(length * scale), 1);
}

}  // namespace

// Size, planes and bit count must match what HatchBitmapOf asks for, so both calls need the same
// scale, this one first.
bool RenderHatch(CApiBrush& brush, uint32_t patternScale) {
  const int32_t size = HatchSize(patternScale);
  return brush.RenderHatch(size, size, /*flags=*/0, /*planes=*/1, /*bitCount=*/1);
}

std::optional<Bitmap> HatchBitmapOf(CApiBrush& brush, uint32_t patternScale,
                                    CApiRenderHelper* helper) {
  const int32_t size = HatchSize(patternScale);
  const auto* header = brush.GetHatchBitmap(/*planes=*/1, /*bitCount=*/1, size, size, /*flags=*/0);
  return header != nullptr ? Bitmap::OfBrush(brush, *header, helper) : std::nullopt;
}

std::optional<Bitmap> PatternBitmapOf(CApiBrush& brush, const LogBrush& logBrush,
                                      CApiRenderHelper* helper) {
  // For this style lbHatch holds the address of a bitmap header instead of a hatch number, so the
  // caller must have checked the style. Zero means no bitmap.
  const auto* header = reinterpret_cast<const BitmapInfoHeader*>(logBrush.lbHatch);
  return header != nullptr ? Bitmap::OfBrush(brush, *header, helper) : std::nullopt;
}

void CPdlPclXL::SendDIBPattern(PaintSource source, uint16_t patternId, CApiBrush& brush,
                               const std::optional<Bitmap>& bitmap) {
  TraceScope trace("CPdlPclXL::SendDIBPattern");
  if (!bitmap || !FitsInStream(*bitmap)) {
    DebugPrint("CPdlPclXL::SendDIBPattern(): Warning - The brush's bitmap cannot be sent!\n");
    // The pen or brush is set to null, so that what follows is not painted with the one set
    // before.
    source == PaintSource::Pen ? m_pPrinter->SetNullPen() : m_pPrinter->SetNullBrush();
    return;
  }
  const Size size{bitmap->Width(), bitmap->Height()};
  const ImageFormat format = ImageFormat::Stored(*bitmap, JobColorSpace());
  // The order matters: the pattern needs its colours, and the pen or brush refers to the pattern
  // by its id.
  SendImageColors(*bitmap, format);
  SendPattern(patternId, *bitmap, format, size);

  Point origin{};
  brush.GetOrigin(&origin);
  origin = ClampPoint16(origin);
  if (IsLandscapePage(*m_pDriverCore)) ++origin.x;
  SendPatternOBJ(source, patternId, origin, size, !brush.IsFixedSizePattern());
}

void CPdlPclXL::SendPattern(uint16_t patternId, const Bitmap& bitmap, const ImageFormat& format,
                            Size destination) {
  // The data is encoded up front, and only the finished block is sent between the begin and end
  // operators.
  const PatternBlock block = EncodePattern(bitmap, format);
  m_pPrinter->BeginRastPattern(format.Raster({bitmap.Width(), bitmap.Height()}, destination),
                               patternId);
  m_pPrinter->ReadRastPattern(block.header, block.data);
  m_pPrinter->EndRastPattern();
}

void CPdlPclXL::SendPatternOBJ(PaintSource source, uint16_t patternId, Point origin, Size size,
                               bool scaled) {
  const int64_t dotsPerInch = SessionResolution(DevModeOf(*m_pDriverCore));
  // Multiplying before dividing keeps fractions: half the usual resolution with a pattern scale of
  // 3 gives 1, where dividing first would give 0. The lower bound of 1 stops a tile from shrinking
  // below its bitmap. An 8 by 8 bitmap at scale 2 gets a tile of 16 by 16, and a pattern of fixed
  // size keeps its own.
  const int64_t scale =
      scaled ? std::max<int64_t>(dotsPerInch * GetPatternScale() / kUsualResolution, 1) : 1;
  const Size16 tile{Enlarged(size.width, scale), Enlarged(size.height, scale)};
  if (source == PaintSource::Pen) {
    m_pPrinter->SetPatternPen(patternId, origin, tile);
  } else {
    m_pPrinter->SetPatternBrush(patternId, origin, tile);
  }
}

}  // namespace voxmod
