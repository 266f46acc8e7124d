// The two bitmap slots, which choose a transfer's road to the printer: a plain fill, a JPEG stream
// passed through, an image cut on the host, or a whole image that the printer clips.
#include "common/trace.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/image/blit.h"
#include "pdl/image/jpeg.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Makes the white of a source transparent for the length of one transfer that asks for it.
class TransparentSourceScope {
 public:
  // Only a flagged transfer turns transparency on, yet the destructor sets the opaque mode in both
  // cases, also when the transfer returns early.
  TransparentSourceScope(CPclXLPrinter& printer, BltFlags flags) : m_Printer(printer) {
    if (flags.transparentSource != 0) m_Printer.SetSourceTxMode(TxMode::Transparent);
  }
  // A copy would set the opaque mode on its own destruction, while the transfer was still being
  // sent.
  TransparentSourceScope(const TransparentSourceScope&) = delete;
  TransparentSourceScope& operator=(const TransparentSourceScope&) = delete;
  ~TransparentSourceScope() { m_Printer.SetSourceTxMode(TxMode::Opaque); }

 private:
  CPclXLPrinter& m_Printer;
};

// A null surface passes, since a plain fill has none. Negative positions and sizes are turned
// away, but a size of 0 passes.
bool HasWork(RasterOp rop, CApiSurface* surface, const Area& source) {
  if (rop.Rop3() == kRopKeepPage) return false;
  if (source.x < 0 || source.y < 0 || source.width < 0 || source.height < 0) return false;
  if (surface != nullptr && surface->GetBits() == nullptr) {
    DebugPrint(" *** CreateDIBSection() failed!\n");
    return false;
  }
  return true;
}

// For 200 source pixels, 600 device pixels pass and 500 do not. The test of the count comes first,
// so the remainder never divides by 0. A mirrored length of -600 passes too, as its remainder is
// 0.
bool IsWholeMultiple(int32_t length, int32_t count) {
  return count > 0 && length % count == 0;
}

}  // namespace

uint32_t CPdlPclXL::EmitBitBlt(uint32_t /*context*/, const BltRecord* record) {
  TraceScope trace("CPdlPclXL::EmitBitBlt");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr || !HasWork(record->rop, record->source, SourceAreaOf(*record))) {
      return kEmitDone;
    }
    m_pPrinter->NewPath();
    SendBrush(record->brush);
    // Lives until the lambda returns, so the mode holds for all that SendBitBlt sends.
    const TransparentSourceScope transparency(*m_pPrinter, record->flags);
    return SendBitBlt(*record);
  });
}

uint32_t CPdlPclXL::EmitStretchBlt(uint32_t /*context*/, const StretchBltRecord* record) {
  TraceScope trace("CPdlPclXL::EmitStretchBlt");
  return RunDrawingSlot([&] {
    BeginDrawing();
    if (record == nullptr || !HasWork(record->rop, record->source, record->sourceArea)) {
      return kEmitDone;
    }
    m_pPrinter->NewPath();
    SendBrush(record->brush);
    const TransparentSourceScope transparency(*m_pPrinter, record->flags);
    SendROP(record->rop);
    return SendStretchBlt(*record);
  });
}

uint32_t CPdlPclXL::SendBitBlt(const BltRecord& record) {
  const uint8_t rop3 = record.rop.Rop3();
  // This comes before the solid colour, so that a black or white fill without a brush still ends
  // up with its own colour.
  if (record.brush == nullptr && rop3 >= kRopPaint) m_pPrinter->SetNullBrush();
  const bool isSolid = rop3 == kRopBlackness || rop3 == kRopWhiteness;
  if (isSolid) SetSolidColor(PaintSource::Brush, rop3 == kRopBlackness ? kBlack : kWhite);
  m_pPrinter->SetNullPen();
  // A black or white fill becomes an ordinary brush paint, because the brush already has the
  // wanted colour.
  SendROP(isSolid ? RasterOp::FromRop3(kRopPaint) : record.rop);

  // Beyond this branch the record has a source, which the JPEG test and the image roads need.
  if (isSolid || record.source == nullptr) {
    SendClipRegion(record.clip);
    SendRectPaint(BoundsOf(record.destination));
    return kEmitDone;
  }
  if (IsJPEG(record.source)) {
    EmitJPEGBlt(record);
    return kEmitDone;
  }
  // With a single clip rectangle the picture is cut on the host, so the printer's own clip is
  // opened to the page first. Without one the printer gets the clip region and the whole image.
  if (const std::optional<Rect> clip = BltClipRect(record.destination, record.clip)) {
    m_pPrinter->SetClipToPage();
    return BitBltClip(record, *clip);
  }
  SendClipRegion(record.clip);
  // Both the foreground and the background operation must match; one alone does not make the image
  // count as text.
  const TextImageScope text(
      *this, rop3 == kRopPaintThroughWhite && record.backRop.Rop3() == kRopPaintThroughWhite);
  SendImage(record.source, SourceAreaOf(record), record.destination);
  return kEmitDone;
}

uint32_t CPdlPclXL::SendStretchBlt(const StretchBltRecord& record) {
  if (IsJPEG(record.source)) {
    EmitJPEGBlt(record);
    return kEmitDone;
  }
  const Area& source = record.sourceArea;
  const Area& destination = record.destination;
  const std::optional<Rect> clip = BltClipRect(destination, record.clip);
  const bool isMirrored = destination.width < 0 || destination.height < 0;
  // One evenly scaled axis is enough: 100 x 100 pixels drawn at 300 x 250 qualify through their
  // width. Such an image is sent whole under a clip rectangle, unless m_bNoBltShortcut forbids it.
  const bool scalesEvenly = IsWholeMultiple(destination.width, source.width) ||
                            IsWholeMultiple(destination.height, source.height);
  // Mirrored monochrome pictures take this road even when there is a clip rectangle, so they never
  // reach StretchBltClip.
  if (!clip || (isMirrored && IsMonochrome())) {
    SendClipRegionCheckInner(record.clip, ClipRegion::Interior, destination);
  } else if (scalesEvenly && !m_bNoBltShortcut) {
    m_pPrinter->SetClipRectangle(ClipRegion::Interior, *clip);
  } else {
    m_pPrinter->SetClipToPage();
    return StretchBltClip(record, *clip);
  }
  SendImage(record.source, source, destination);
  return kEmitDone;
}

std::optional<Rect> CPdlPclXL::BltClipRect(const Area& destination, CApiClip* clip) const {
  if (m_pRenderHelper == nullptr) return std::nullopt;
  const Rect* rect = m_pRenderHelper->GetBltClipRect(&destination, clip);
  // The rectangle is copied, so callers do not depend on how long the helper keeps its own. An
  // empty answer sends them to the clip region instead.
  return rect != nullptr ? std::optional(*rect) : std::nullopt;
}

}  // namespace voxmod
