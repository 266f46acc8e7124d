// The plain graphics around a run of text: its background and its clip.
#include <algorithm>

#include "pdl/draw/geometry.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

void CPdlPclXL::SendTextRectFill(const TextOutRecord& record) {
  if (record.opaqueRect == nullptr || record.opaqueBrush == nullptr) return;
  if (!SendROP2To3(record.opaqueMix)) return;
  m_pPrinter->NewPath();
  SendFillBrush(record.opaqueBrush);
  m_pPrinter->SetFillMode(FillMode::NonZeroWinding);
  SendRectPaint(*record.opaqueRect);
}

void CPdlPclXL::SendTextRctBoundClip(const TextOutRecord& record, ClipRegion region,
                                     uint16_t overhang) {
  if (record.clip == nullptr || record.opaqueRect == nullptr) return;
  Rect box = BoxOf({record.box.left, record.box.top}, {record.box.right, record.box.bottom});
  box.left -= overhang;
  box.right += overhang;
  IntersectClip(box, region);
}

Rect CPdlPclXL::GetTextRegion(const TextOutRecord& record) {
  const Rect* clipRect = record.clip != nullptr ? record.clip->GetRectangle() : nullptr;
  Rect region = clipRect != nullptr ? *clipRect : record.box;
  RoundTextRegion(region);
  region.right = std::max(region.right, 0) - 1;
  region.bottom = std::max(region.bottom, 0) - 1;
  return region;
}

}  // namespace voxmod
