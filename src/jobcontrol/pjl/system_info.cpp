// The PJL block that reports the host, the driver and the main job settings, as the core has
// gathered them. Unlike all others, its lines end with a line feed alone.
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "common/records.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kMaxTextSize = 254;

std::string YesNo(uint32_t flag) {
  return flag != 0 ? "YES" : "NO";
}

std::string OnOff(uint32_t flag) {
  return flag != 0 ? "ON" : "OFF";
}

std::string Percent(int32_t percent) {
  return std::to_string(percent) + '%';
}

// Drops the fraction. What is no number, or too large for one, counts as 0.
std::string GutterWidth(float share) {
  constexpr auto kLimit = static_cast<float>(std::numeric_limits<int32_t>::max());
  const float percent = share * 100;
  return Percent(std::abs(percent) < kLimit ? static_cast<int32_t>(percent) : 0);
}

}  // namespace

void CPDLInit::SendPJL_SystemInfo(CApiDriverCore& core) const {
  const SystemInfo& info = OrEmpty(SettingsOf(core).GetSystemInfo());
  const auto text = [this](const SystemInfo::Text& field) {
    return std::string(CutText(CopyString(FieldText(field)), kMaxTextSize));
  };
  const std::pair<std::string_view, std::string> lines[] = {
      {"OSVERSION", text(info.osVersion)},
      {"SERVICEPACKS", text(info.servicePacks)},
      {"REGIONALSETTING", text(info.regionalSetting)},
      {"DRIVERVERSION", text(info.driverVersion)},
      {"PRINTERMODEL", text(info.printerModel)},
      {"SERVER", YesNo(info.server)},
      {"WORKSTATION", YesNo(info.workstation)},
      {"TOTALPHYSICALMEMORY", text(info.totalPhysicalMemory)},
      {"AVAILPHYSICALMEMORY", text(info.availablePhysicalMemory)},
      {"IEVERSION", text(info.browserVersion)},
      {"USERMODEDRIVER", YesNo(info.userModeDriver)},
      {"KERNELMODEDRIVER", YesNo(info.kernelModeDriver)},
      {"PRINTINGPORT", text(info.printingPort)},
      {"PDLSELECTION", text(info.pdlSelection)},
      {"GDIMODE", OnOff(info.gdiMode)},
      {"PAGESIZE", text(info.pageSize)},
      {"PRINTSIZE", text(info.printSize)},
      {"PAGEORIENTATION", text(info.pageOrientation)},
      {"PAGEROTATED", OnOff(info.pageRotated)},
      {"PAGESPERSHEET", std::to_string(info.pagesPerSheet)},
      {"SCALING", Percent(info.scalingPercent)},
      {"DUPLEX", OnOff(info.duplex)},
      {"BOOKLETMODE", OnOff(info.bookletMode)},
      {"GUTTERWIDTH_LE", GutterWidth(info.longEdgeGutter)},
      {"GUTTERWIDTH_SE", GutterWidth(info.shortEdgeGutter)},
      {"REDUCEIMAGETOFIT", OnOff(info.reduceImageToFit)},
      {"DOWNLOADTTFBITMAP", OnOff(info.downloadBitmaps)},
      {"DOWNLOADTTFOUTLINE", OnOff(info.downloadOutlines)},
      {"DISABLEDEVICEFONT", OnOff(info.disableDeviceFonts)},
      {"PRINTTEXTASBLACK", OnOff(info.printTextAsBlack)},
      {"MIRRORPRINTING", OnOff(info.mirrorPrinting)},
      {"OUTPUTCOPIES", std::to_string(info.outputCopies)},
      {"COLLATE", OnOff(info.collate)},
      {"REVERSEORDER", OnOff(info.reverseOrder)},
      {"WATERMARK", OnOff(info.watermark)},
      {"PROLOGEPILOG", OnOff(info.prologEpilog)},
  };

  PjlWriter pjl(core);
  for (const auto& [variable, value] : lines) pjl.Set(variable, value, LineEnd::Lf);
}

}  // namespace voxmod
