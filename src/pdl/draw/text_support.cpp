// The plain graphics around a run of text: its background and its clip.
#include <algorithm>

#include "common/records.h"
#include "common/resolution.h"
#include "pdl/draw/geometry.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr int32_t kNoClipId = -1;

// A page layout of the core overrules the document's orientation, for every later reader too.
void OrientByLayout(CApiPageLayout* layout, const JobSettings& job, DevMode& devMode) {
  if (layout == nullptr || !layout->IsActive() || job.pagesPerSheet != 1) return;
  const uint32_t size = layout->GetSizeWord();
  const auto low = static_cast<uint16_t>(size);
  const auto high = static_cast<uint16_t>(size >> 16);
  if (low == high) return;
  devMode.dmOrientation = low < high ? PageOrientation::Landscape : PageOrientation::Portrait;
}

bool HasTurnedLimits(CApiDriverCore& core, const JobSettings& job, PageOrientation orientation) {
  if (job.pagesPerSheet <= 1) {
    return orientation == PageOrientation::Landscape && !job.unturnedLayout;
  }
  if (job.booklet.IsLaidOutByHost()) return false;
  const bool liesAsTheText = job.turnedPageOrder == OrEmpty(core.GetTextContext()).turned;
  return orientation == (liesAsTheText ? PageOrientation::Landscape : PageOrientation::Portrait);
}

}  // namespace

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

void CPdlPclXL::IntersectClip(const Rect& box, ClipRegion region) {
  m_pPrinter->NewPath();
  m_pPrinter->RectanglePath(box);
  m_pPrinter->SetClipIntersect(kNoClipId, region);
  m_ClipPathCache.clear();
}

bool CPdlPclXL::RoundTextRegion(Rect& rect) {
  CApiDriverSettings& settings = SettingsOf(*m_pDriverCore);
  DevMode* devMode = settings.GetDevMode();
  const JobSettings* job = settings.GetJobSettings();
  if (devMode == nullptr || job == nullptr) return false;
  OrientByLayout(m_pDriverCore->GetPageLayout(), *job, *devMode);

  const PageGeometry* geometry = settings.GetPageGeometry();
  if (geometry == nullptr) return false;
  const bool turned = HasTurnedLimits(*m_pDriverCore, *job, devMode->dmOrientation);
  const PageGeometry::Limits limits = turned ? geometry->turned : geometry->normal;
  const int32_t scale =
      devMode->dmPrintQuality == kFineResolution ? kFineResolution / kUsualResolution : 1;
  const int32_t right = limits.x * scale;
  const int32_t bottom = limits.y * scale;
  rect = {std::clamp(rect.left, 0, right), std::clamp(rect.top, 0, bottom),
          std::clamp(rect.right, 0, right), std::clamp(rect.bottom, 0, bottom)};
  return true;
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
