#include "pdl/page/page_origin.h"

#include <algorithm>

#include "common/records.h"
#include "common/resolution.h"
#include "common/saturate.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

struct Distances {
  int16_t margin;
  double flap;
};

constexpr Distances kAt600Dpi = {100, 1417.3228346456692};
constexpr CodeValue<int16_t, Distances> kAtOtherResolutions[] = {
    {300, {50, 708.6614173228346}},
    {1200, {200, 2834.6456692913384}},
};

Distances DistancesAt(int16_t dpi) {
  return ValueOf(kAtOtherResolutions, dpi).value_or(kAt600Dpi);
}

// The core's own conversion can leave the margin a dot or two short.
int32_t SnapToMargin(int32_t coordinate, int16_t margin) {
  constexpr int32_t kTolerance = 2;
  return coordinate >= margin - kTolerance && coordinate < margin ? margin : coordinate;
}

bool CountsFlapAsSheet(CApiDriverCore& core) {
  return LacksJapaneseEnvelopes(core) && HasEnvelopeFlap(DevModeOf(core).dmPaperSize);
}

// The coordinate that runs away from the flap; null when the flap lies at the far end.
int32_t Point::*FlapAxis(CApiDriverCore& core, uint8_t orientation, EnvelopeRule rule) {
  if (orientation == kPortrait) return &Point::y;
  const bool reversed = rule == EnvelopeRule::ByModel && IsReverseEnvelopeModel(core);
  return orientation == (reversed ? kReverseLandscape : kLandscape) ? &Point::x : nullptr;
}

std::optional<Point> OriginFromCore(CApiDriverCore& core, uint8_t orientation) {
  Point origin{};
  if (!SettingsOf(core).GetPageOriginRecord(&origin, PageStateOf(core).orientationIndex)) {
    return std::nullopt;
  }
  return AdjustPageOrigin(core, origin, orientation);
}

// An envelope with its flap at the far end keeps the origin with which a page starts.
std::optional<Point> OwnOrigin(CApiDriverCore& core, uint8_t orientation, EnvelopeRule rule) {
  const int16_t margin = GetDefaultPageOrigin(core);
  Point origin = {margin, margin};
  if (!CountsFlapAsSheet(core)) return origin;

  const auto axis = FlapAxis(core, orientation, rule);
  if (axis == nullptr) return std::nullopt;
  origin.*axis = AddEnvelopeShift(SessionResolution(DevModeOf(core)), margin);
  return origin;
}

}  // namespace

int16_t GetDefaultPageOrigin(CApiDriverCore& core) {
  return DistancesAt(SessionResolution(DevModeOf(core))).margin;
}

int16_t GetEnvelopeShift(int16_t dpi) {
  return static_cast<int16_t>(DistancesAt(dpi).flap);
}

int16_t AddEnvelopeShift(int16_t dpi, int16_t value) {
  return Saturate<int16_t>(value + DistancesAt(dpi).flap);
}

bool IsReverseEnvelopeModel(CApiDriverCore& core) {
  constexpr ModelId kModels[] = {{2, 89}, {2, 90}, {2, 92}, {2, 93}, {2, 96},
                                 {2, 98}, {3, 58}, {3, 59}, {3, 60}};
  return IsOneOf(ModelIdOf(ModelOf(core)), kModels);
}

bool LacksJapaneseEnvelopes(CApiDriverCore& core) {
  return !ModelOf(core).KnowsJapaneseEnvelopes();
}

std::optional<Point> AdjustPageOrigin(CApiDriverCore& core, Point origin, uint8_t orientation) {
  if (SettingsOf(core).GetJobSettings() == nullptr || FormOf(core) == nullptr) return std::nullopt;

  const int16_t margin = GetDefaultPageOrigin(core);
  origin = {SnapToMargin(origin.x, margin), SnapToMargin(origin.y, margin)};
  if (!CountsFlapAsSheet(core)) return origin;

  if (const auto axis = FlapAxis(core, orientation, EnvelopeRule::ByModel)) {
    origin.*axis = std::min<int32_t>(origin.*axis, INT16_MAX) +
                   GetEnvelopeShift(SessionResolution(DevModeOf(core)));
  }
  return origin;
}

void CPdlPclXL::SendPageOrigin(EnvelopeRule rule) {
  std::optional<Point> origin = OriginFromCore(*m_pDriverCore, m_nPageOrientation);
  if (!origin) origin = OwnOrigin(*m_pDriverCore, m_nPageOrientation, rule);
  if (origin) m_pPrinter->SetPageOrigin(*origin);
}

}  // namespace voxmod
