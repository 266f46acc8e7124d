// The writer's construction, its memory budget and the reset of its graphics state.
#include "writer/pcl_xl_printer.h"

#include <algorithm>

#include "voxmod/device_settings.h"

namespace voxmod {
namespace {

// Lines of up to this many points never allocate.
constexpr size_t kUsualLinePoints = 256;

// How much of each megabyte of the printer's memory the downloads may take, in half kilobytes.
struct MemoryShare {
  uint32_t maxMegabytes;
  uint32_t share;
  uint32_t shareBesideStorage;
};

constexpr uint64_t kShareUnit = 512;
constexpr MemoryShare kMemoryShares[] = {
    {4, 180, 180},  {8, 200, 200},  {16, 150, 100},         {20, 160, 100},
    {32, 170, 100}, {64, 180, 100}, {UINT32_MAX, 190, 200},
};

uint64_t MemoryBudgetOf(const DeviceSettings& device) {
  const uint32_t megabytes = device.memoryMegabytes;
  const MemoryShare& row =
      *std::ranges::lower_bound(kMemoryShares, megabytes, {}, &MemoryShare::maxMegabytes);
  return kShareUnit * megabytes * (device.secondStorage ? row.shareBesideStorage : row.share);
}

}  // namespace

CPclXLPrinter::CPclXLPrinter() {
  m_ClippedLine.reserve(kUsualLinePoints);
}

void CPclXLPrinter::Attach(CApiDriverCore& core) {
  m_pDriverCore = &core;
  CApiDriverSettings* settings = core.GetSettings();
  const DeviceSettings* device = settings ? settings->GetDeviceSettings() : nullptr;
  if (device) m_nMemoryBudget = MemoryBudgetOf(*device);
}

void CPclXLPrinter::ResetGraphicsState() {
  GraphicsStateCache fresh;
  fresh.palette = m_State.palette;
  fresh.dash.offset = m_State.dash.offset;
  m_State = fresh;
  ForgetFontSelection();
}

}  // namespace voxmod
