// The object's life, its tie to the core, and what all drawing calls have in common.
#include "pdl/pdl_pcl_xl.h"

#include <algorithm>
#include <utility>

#include "common/records.h"
#include "common/resolution.h"
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

CPdlPclXL::CPdlPclXL() : m_pPrinter(std::make_unique<CPclXLPrinter>()) {}

CPdlPclXL::~CPdlPclXL() = default;

void CPdlPclXL::AttachCore(CApiDriverCore* core) {
  TraceScope trace("CPdlPclXL::AttachCore");
  m_pDriverCore = core;
  RunSlot([&] { m_pPrinter->Attach(*core); });
  RefreshCoreObject();
}

void CPdlPclXL::RefreshCoreObject() {
  m_pRenderHelper = m_pDriverCore != nullptr ? m_pDriverCore->GetRenderHelper() : nullptr;
}

uint32_t CPdlPclXL::EmitPassThrough(uint32_t /*context*/, const PassThroughRecord* record) {
  TraceScope trace("CPdlPclXL::EmitPassThrough");
  return RunDrawingSlot([&] {
    if (record == nullptr || (record->data == nullptr && record->length != 0)) return;
    const std::span<const uint8_t> data(record->data, record->length);
    const size_t countSize = record->countFirst ? sizeof(uint16_t) : 0;
    if (data.size() < countSize) return;

    BeginDrawing();
    m_pPrinter->PassThrough(data.subspan(countSize));
  });
}

uint32_t CPdlPclXL::SetNoBltShortcut() {
  m_bNoBltShortcut = true;
  return 1;
}

void CPdlPclXL::SetBrightContrast(int32_t brightness, int32_t contrast) {
  m_nGrayBright = brightness;
  m_nGrayContrast = contrast;
}

void CPdlPclXL::SendCursor(Point position) {
  // The wide form is unsigned, so it cannot say "left of the page" or "above it".
  const Point onPage{std::max(position.x, 0), std::max(position.y, 0)};
  const bool isWide = PageLimit() > INT16_MAX;
  if (isWide && position == onPage) {
    m_pPrinter->SetCursor32(position);
  } else if (isWide && std::max(position.x, position.y) > INT16_MAX) {
    m_pPrinter->SetCursor32(onPage);
    m_pPrinter->SetCursorRel(ClampTo16Bits(Point{position.x - onPage.x, position.y - onPage.y}));
  } else {
    m_pPrinter->SetCursor(position);
  }
}

// At the fine resolution a long page has more dots than a signed 16-bit coordinate can count.
int32_t CPdlPclXL::PageLimit() const {
  return SessionResolution(DevModeOf(*m_pDriverCore)) == kFineResolution ? UINT16_MAX : INT16_MAX;
}

void CPdlPclXL::PaintPendingStroke() {
  if (std::exchange(m_bStrokePending, false)) m_pPrinter->PaintPath();
}

void CPdlPclXL::BeginDrawing() {
  m_bPageBlank = false;
  PaintPendingStroke();
}

}  // namespace voxmod
