// The part of the page that the printer can mark, to which clip rectangles are cut.
#include <algorithm>

#include "common/records.h"
#include "common/resolution.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

// A page layout of the core overrules the document's orientation, for every later reader too.
void OrientByLayout(CApiPageLayout* layout, const JobSettings& job, DevMode& devMode) {
  if (layout == nullptr || !layout->IsActive() || job.pagesPerSheet != 1) return;
  const uint32_t size = layout->GetSizeWord();
  const auto low = static_cast<uint16_t>(size);
  const auto high = static_cast<uint16_t>(size >> 16);
  // Equal halves leave the orientation alone. A size word of 0x00030002 has 2 in its low half and
  // 3 in its high half, which makes it landscape.
  if (low == high) return;
  devMode.dmOrientation = low < high ? PageOrientation::Landscape : PageOrientation::Portrait;
}

// With one page per sheet, landscape alone decides unless the layout is unturned. With several, a
// booklet laid out by the host is never turned; otherwise landscape has the turned limits when
// page order and text agree, and portrait has them when they differ.
bool HasTurnedLimits(CApiDriverCore& core, const JobSettings& job, PageOrientation orientation) {
  if (job.pagesPerSheet <= 1) {
    return orientation == PageOrientation::Landscape && !job.unturnedLayout;
  }
  if (job.booklet.IsLaidOutByHost()) return false;
  const bool liesAsTheText = job.turnedPageOrder == OrEmpty(core.GetTextContext()).turned;
  return orientation == (liesAsTheText ? PageOrientation::Landscape : PageOrientation::Portrait);
}

}  // namespace

bool CPdlPclXL::RoundTextRegion(Rect& rect) {
  CApiDriverSettings& settings = SettingsOf(*m_pDriverCore);
  DevMode* devMode = settings.GetDevMode();
  const JobSettings* job = settings.GetJobSettings();
  if (devMode == nullptr || job == nullptr) return false;
  // This must come before the limits are chosen, since it may change the orientation they depend
  // on. The change stays even if the geometry is missing and the call fails.
  OrientByLayout(m_pDriverCore->GetPageLayout(), *job, *devMode);

  const PageGeometry* geometry = settings.GetPageGeometry();
  if (geometry == nullptr) return false;
  const bool turned = HasTurnedLimits(*m_pDriverCore, *job, devMode->dmOrientation);
  const PageGeometry::Limits limits = turned ? geometry->turned : geometry->normal;
  const int32_t scale =
      SessionResolution(*devMode) == kFineResolution ? kFineResolution / kUsualResolution : 1;
  const int32_t right = limits.x * scale;
  const int32_t bottom = limits.y * scale;
  // A rectangle wholly outside collapses onto the edge: with a right limit of 100, sides at 120
  // and 150 both become 100. On failure the rectangle is left as it was.
  rect = {std::clamp(rect.left, 0, right), std::clamp(rect.top, 0, bottom),
          std::clamp(rect.right, 0, right), std::clamp(rect.bottom, 0, bottom)};
  return true;
}

}  // namespace voxmod
