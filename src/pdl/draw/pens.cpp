// The line attributes of a pen: its caps, joins, dashes and width.
#include <algorithm>
#include <vector>

#include "common/records.h"
#include "common/resolution.h"
#include "common/saturate.h"
#include "common/table.h"
#include "pdl/draw/objects.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr CodeValue<PenCap, LineCap> kCaps[] = {
    {PenCap::Round, LineCap::Round},
    {PenCap::Square, LineCap::Square},
};

constexpr CodeValue<PenJoin, LineJoin> kJoins[] = {
    {PenJoin::Round, LineJoin::Round},
    {PenJoin::Bevel, LineJoin::Bevel},
};

// The dashes and gaps of the built-in styles, in fortieths of an inch.
constexpr float kDashUnitsPerInch = 40;
constexpr uint8_t kDash[] = {4, 2};
constexpr uint8_t kDot[] = {1, 2};
constexpr uint8_t kDashDot[] = {4, 2, 1, 2};
constexpr uint8_t kDashDotDot[] = {4, 2, 1, 2, 1, 2};

constexpr CodeValue<PenDash, std::span<const uint8_t>> kDashStyles[] = {
    {PenDash::Dash, kDash},
    {PenDash::Dot, kDot},
    {PenDash::DashDot, kDashDot},
    {PenDash::DashDotDot, kDashDotDot},
};

constexpr uint32_t kMaxPenWidth = 65530;

// The printer refuses a dash whose lengths are all 0.
uint16_t DashLength(double length) {
  return std::max<uint16_t>(Saturate<uint16_t>(length), 1);
}

std::vector<uint16_t> BuiltInDashes(PenDash dash, int16_t dotsPerInch) {
  const float unit = static_cast<float>(dotsPerInch) / kDashUnitsPerInch;
  std::vector<uint16_t> lengths;
  if (const auto* style = FindRow(kDashStyles, dash)) {
    for (const uint8_t units : style->value) lengths.push_back(DashLength(units * unit));
  }
  return lengths;
}

// Has the core lengthen the dashes of a pen that is too thin for the printer to show them.
void StretchThinDashes(CApiPen& pen, std::span<const uint32_t> entries,
                       const DeviceCapsRecord* caps) {
  constexpr uint64_t kThresholdPerPixel = 299;
  constexpr float kStretch = 2.4F;
  constexpr float kCosmeticStretch = 4.0F;
  const auto isShort = [](uint32_t length) { return length >= 1 && length <= 5; };

  if (caps == nullptr || pen.KeepsStyle()) return;
  if (caps->thinPenThreshold <= pen.GetWidth() * kThresholdPerPixel) return;
  if (!StyleOf(pen).geometric) {
    pen.SetStyleFactor(kStretch);
    pen.SetStyleFactor2(kCosmeticStretch);
  } else if (std::ranges::any_of(entries, isShort)) {
    pen.SetStyleFactor2(kStretch);
  }
}

std::vector<uint16_t> UserDashes(CApiPen& pen, const DeviceCapsRecord* caps) {
  constexpr uint32_t kMaxEntries = kMaxCount - 2;
  const auto entries = ListOf(pen.GetStyleEntries(), std::min(pen.GetStyleCount(), kMaxEntries));
  StretchThinDashes(pen, entries, caps);

  std::vector<uint16_t> lengths(entries.size());
  std::ranges::transform(entries, lengths.begin(), DashLength);
  if (StyleOf(pen).gapFirst && !lengths.empty()) {
    // The printer starts with a dash. One of no length goes first, and a gap of none keeps the
    // turn.
    lengths.insert(lengths.begin(), 0);
    lengths.push_back(0);
  }
  return lengths;
}

}  // namespace

void CPdlPclXL::SendLineCap(PenCap cap) {
  m_pPrinter->SetLineCap(ValueOf(kCaps, cap).value_or(LineCap::Butt));
}

void CPdlPclXL::SendLineJoin(PenJoin join) {
  m_pPrinter->SetLineJoin(ValueOf(kJoins, join).value_or(LineJoin::Miter));
}

void CPdlPclXL::SendLineDash(CApiPen& pen) {
  const PenDash dash = StyleOf(pen).dash;
  m_pPrinter->SetLineDash(dash == PenDash::UserStyle
                              ? UserDashes(pen, SettingsOf(*m_pDriverCore).GetDeviceCapsRecord())
                              : BuiltInDashes(dash, SessionResolution(DevModeOf(*m_pDriverCore))));
}

void CPdlPclXL::SendPenWidth(uint32_t width) {
  if (width > kMaxPenWidth) width = 0;
  const ThinLineOption option = JobOf(*m_pDriverCore).thinLines;
  if ((option == ThinLineOption::AllLines && width > 0) ||
      (option == ThinLineOption::AllHairlines && width == 1)) {
    --width;
  }
  m_pPrinter->SetPenWidth(static_cast<uint16_t>(width));
}

void CPdlPclXL::SendMiterLimit(float limit) {
  m_pPrinter->SetMiterLimit(Saturate<uint16_t>(limit));
}

void CPdlPclXL::SendLineShape(const PenStyle& style, uint32_t width, float miterLimit) {
  SendLineCap(style.cap);
  SendLineJoin(style.join);
  SendPenWidth(width);
  SendMiterLimit(miterLimit);
}

}  // namespace voxmod
