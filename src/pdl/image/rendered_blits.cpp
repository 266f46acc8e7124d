// Transfers that the core draws into one of its surfaces, from which they can be sent as an image.
#include <cstdlib>

#include "common/trace.h"
#include "pdl/draw/objects.h"
#include "pdl/image/blit.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

// The same size and mirroring, in the top left corner of a surface.
Area AtOrigin(const Area& area) {
  return {area.width < 0 ? -area.width : 0, area.height < 0 ? -area.height : 0, area.width,
          area.height};
}

bool IsImageSize(int64_t length) {
  return length != 0 && std::abs(length) <= UINT16_MAX;
}

}  // namespace

uint32_t CPdlPclXL::PDLStretchBlt(CApiSurface& target, const StretchBltRecord& record) {
  const BitmapInfoHeader* header = target.GetBitmapInfoHeader();
  uint8_t* bits = target.GetBits();
  if (m_pRenderHelper == nullptr || header == nullptr || bits == nullptr) return kEmitFailed;
  const SurfaceBlit blit{.source = record.source,
                         .sourceArea = record.sourceArea,
                         .bits = bits,
                         .stride = target.GetStride(),
                         .height = header->biHeight,
                         .colorTable = target.GetColorTable(),
                         .bitCount = header->biBitCount,
                         .destination = record.destination,
                         .rop = record.rop};
  return m_pRenderHelper->BlitSurfaces(&blit) ? kEmitDone : kEmitFailed;
}

uint32_t CPdlPclXL::PDLBitBlt(CApiSurface& target, const BltRecord& record) {
  return PDLStretchBlt(target, {record.source, record.brush, record.clip, SourceAreaOf(record),
                                record.destination, record.rop, record.flags});
}

uint32_t CPdlPclXL::StretchBltByRender(const StretchBltRecord& record) {
  TraceScope trace("CPdlPclXL::StretchBltByRender");
  return SendRendered(record.source, record.destination, [&](CApiSurface& target) {
    StretchBltRecord moved = record;
    moved.destination = AtOrigin(record.destination);
    return m_pRenderHelper->RenderStretchBlt(&target, &record) ||
           PDLStretchBlt(target, moved) == kEmitDone;
  });
}

uint32_t CPdlPclXL::BitBltByRender(const BltRecord& record) {
  TraceScope trace("CPdlPclXL::BitBltByRender");
  return SendRendered(record.source, record.destination, [&](CApiSurface& target) {
    BltRecord moved = record;
    moved.destination = AtOrigin(record.destination);
    return m_pRenderHelper->RenderBitBlt(&target, &record) || PDLBitBlt(target, moved) == kEmitDone;
  });
}

uint32_t CPdlPclXL::SendRendered(CApiSurface* source, const Area& destination,
                                 const std::function<bool(CApiSurface&)>& draw) {
  if (m_pRenderHelper == nullptr || !IsImageSize(destination.width) ||
      !IsImageSize(destination.height)) {
    return kEmitFailed;
  }
  const Rect bounds = BoundsOf(destination);
  const Area place{bounds.left, bounds.top, std::abs(destination.width),
                   std::abs(destination.height)};
  const HelperSurface target(m_pRenderHelper->CreateSurface(source, place.width, place.height),
                             {m_pRenderHelper});
  if (!target || !draw(*target)) return kEmitFailed;
  SendImage(target.get(), {0, 0, place.width, place.height}, place);
  return kEmitDone;
}

}  // namespace voxmod
