// Transfers under a clip rectangle, of which only the visible part is converted and sent. A reduced
// picture is reduced here; an enlarged one travels at its own resolution.
#include <algorithm>
#include <vector>

#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/image/blit.h"
#include "pdl/image/converters.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Compares areas, not sides: 200 x 100 pixels drawn at 300 x 80 count as enlarged, since 24000 is
// more than 20000, although the height shrinks. Equal areas do not count.
bool IsSrcStretchToDst(const Blit& blit) {
  return blit.x.length * blit.y.length > blit.x.count * blit.y.count;
}

// Nothing when the destination does not even touch the clip. The area may be empty.
std::optional<Area> VisiblePart(const Blit& blit, const Rect& clip, int32_t pageLimit) {
  // The comparisons are strict, so a clip that shares just an edge with the destination gives an
  // empty area. SendVisiblePart reports that as done, but no contact at all as failed.
  const Rect bounds = BoundsOf(blit.x, blit.y);
  if (clip.right < bounds.left || clip.bottom < bounds.top || clip.left > bounds.right ||
      clip.top > bounds.bottom) {
    return std::nullopt;
  }
  const Rect shared = Intersection(clip, bounds);
  const int32_t left = std::clamp(shared.left, 0, pageLimit);
  const int32_t top = std::clamp(shared.top, 0, pageLimit);
  // The lower limit is the clamped left edge, not 0, so the width cannot become negative. With a
  // page limit of 5000, a span from 5100 to 5200 becomes 5000 to 5000, which is empty, and one
  // from -20 to 300 becomes 0 to 300.
  const int32_t right = std::clamp(shared.right, left, pageLimit);
  const int32_t bottom = std::clamp(shared.bottom, top, pageLimit);
  return Area{left, top, right - left, bottom - top};
}

// Takes the nearest source pixel for each device pixel of `area`, counting from the source's bottom
// left corner. `rows` keeps the pixels.
Bitmap ScaleBitmapImageBoundClip(const Blit& blit, const Area& area, std::vector<uint8_t>& rows) {
  const PixelFetchFunc fetch = FetcherOf(blit.bitmap.Format());
  const size_t rowSize = PaddedRowSize(area.width, blit.bitmap.BitCount());
  // Zeros matter when the buffer is used again: they clear the padding and the unused bits of each
  // row's last byte, which fetch leaves alone.
  rows.assign(rowSize * static_cast<size_t>(area.height), 0);
  for (int32_t i = 0; i < area.height; ++i) {
    const auto line = static_cast<int32_t>(blit.y.SampleFromLast(area.y + area.height - 1 - i));
    const std::span<const uint8_t> source = blit.bitmap.Row(line);
    const auto result = std::span(rows).subspan(static_cast<size_t>(i) * rowSize, rowSize);
    for (int32_t x = 0; x < area.width; ++x) {
      fetch(source, static_cast<size_t>(blit.x.SampleFromFirst(area.x + x)), result,
            static_cast<size_t>(x));
    }
  }
  return blit.bitmap.WithRows(rows, {area.width, area.height});
}

// The lambda owns the buffer that its bitmaps look into, so each call overwrites the lines of the
// one before. The blit is held by reference and must outlive the picture; the area is copied.
Picture ScaledPictureOf(const Blit& blit, const Area& visible) {
  const auto scale = [&blit, visible, rows = std::vector<uint8_t>()](int32_t firstLine,
                                                                     int32_t lines) mutable {
    return ScaleBitmapImageBoundClip(blit, {visible.x, visible.y + firstLine, visible.width, lines},
                                     rows);
  };
  return {{visible.width, visible.height}, visible, scale};
}

}  // namespace

uint32_t CPdlPclXL::StretchBltClip(const StretchBltRecord& record, const Rect& clip) {
  TraceScope trace("CPdlPclXL::StretchBltClip");
  const auto blit = Blit::Of(record.source, record.sourceArea, record.destination, m_pRenderHelper);
  // A source with no readable pixel inside its bitmap counts as done, not as a failure.
  return blit ? SendVisiblePart(*blit, clip) : kEmitDone;
}

uint32_t CPdlPclXL::BitBltClip(const BltRecord& record, const Rect& clip) {
  TraceScope trace("CPdlPclXL::BitBltClip");
  const auto blit =
      Blit::Of(record.source, SourceAreaOf(record), record.destination, m_pRenderHelper);
  return blit ? SendVisiblePart(*blit, clip) : kEmitDone;
}

uint32_t CPdlPclXL::SendVisiblePart(const Blit& blit, const Rect& clip) {
  const std::optional<Area> visible = VisiblePart(blit, clip, PageLimit());
  if (!visible) return kEmitFailed;
  if (IsEmpty(BoundsOf(*visible))) return kEmitDone;

  if (!IsMonochrome()) {
    SendImageBoundClipColor(blit, *visible);
    return kEmitDone;
  }
  // The core is not asked to render a mirrored picture.
  if (IsSrcStretchToDst(blit) || blit.IsMirrored()) {
    SendSrcImageBoundClip(blit, *visible);
    return kEmitDone;
  }
  return SendImageClip(blit, *visible) ? kEmitDone : kEmitFailed;
}

void CPdlPclXL::SendSrcImageBoundClip(const Blit& blit, const Area& visible) {
  m_pPrinter->SetClipRectangle(ClipRegion::Interior, BoundsOf(visible));
  SendImage(blit);
}

bool CPdlPclXL::SendImageClip(const Blit& blit, const Area& visible) {
  if (m_pRenderHelper == nullptr) return false;
  const size_t rowSize = PaddedRowSize(visible.width, 1);
  // The bitmap made below is only a view of these rows, so they must live until the bands have
  // been sent.
  std::vector<uint8_t> rows(rowSize * static_cast<size_t>(visible.height));
  const Area source = SourceOf(blit.x, blit.y);
  const Area destination = DestinationOf(blit.x, blit.y);
  const Rect bounds = BoundsOf(visible);
  // A refusal returns before anything has been sent for this picture.
  if (!m_pRenderHelper->RenderClippedMono(blit.surface, &source, &destination, &bounds, rows.data(),
                                          static_cast<uint32_t>(rowSize), true)) {
    return false;
  }
  const Bitmap rendered = Bitmap::BlackAndWhite(rows, {visible.width, visible.height});
  const ImageFormat format = ImageFormat::Stored(rendered, ColorSpace::Gray);
  SendTransferColors(rendered, format);
  SendCursor({visible.x, visible.y});
  SendPictureBands(PictureOf(rendered, visible), format);
  return true;
}

void CPdlPclXL::SendImageBoundClipColor(const Blit& blit, const Area& visible) {
  const Rect bounds = BoundsOf(visible);
  // Only this part is sent when the pixels are kept. The enlargement test and the style still look
  // at the whole blit.
  const Blit part{blit.surface, blit.bitmap, blit.x.Between(bounds.left, bounds.right),
                  blit.y.Between(bounds.top, bounds.bottom)};
  // A picture at its own size needs no scaler either.
  const bool keepsPixels =
      IsSrcStretchToDst(blit) || (blit.x.count == blit.x.length && blit.y.count == blit.y.length);
  // The style is chosen for the pixels that will really travel: source pixels if they are kept,
  // otherwise one for each visible device pixel.
  const Area pixels = keepsPixels ? SourceOf(part.x, part.y) : visible;
  const ImageStyle style = ImageStyleOf(blit, {pixels.width, pixels.height}, visible);
  if (style.jpeg) DebugPrint("CPdlPclXL::SendImageBoundClipColor XL_JPEG\n");

  if (!keepsPixels) {
    SendPicture(ScaledPictureOf(blit, visible), blit.bitmap, style);
    return;
  }
  // The kept source pixels can cover more than the visible area, for instance when its edge falls
  // inside an enlarged pixel. Only then is a clip needed to hide the surplus.
  if (BoundsOf(part.x, part.y) != bounds)
    m_pPrinter->SetClipRectangle(ClipRegion::Interior, bounds);
  SendTiles(part, style);
}

}  // namespace voxmod
