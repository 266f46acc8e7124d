// The PJL lines that frame a job and name it on the printer's panel.
#include <optional>
#include <string>

#include "common/records.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr int kTimeoutSeconds = 300;

// False when the job has no such line.
bool SendJobLine(CApiDriverCore& core, std::string_view command,
                 const std::optional<std::string>& name) {
  if (!name || ModelOf(core).deviceClass == DeviceClass::NoJobLines) return false;
  PjlWriter(core).QuotedCommand(command, *name);
  return true;
}

void SendReadyDisplay(CApiDriverCore& core, std::string_view text) {
  PjlWriter(core).QuotedCommand("RDYMSG DISPLAY", text);
}

std::string PanelUserName(CApiDriverCore& core) {
  const std::string_view name = FieldText(DeviceOf(core).userName);
  if (!name.empty()) return std::string(name);
  const MdBase& model = ModelOf(core);
  if (model.logonUserName) return LogonName(core);
  return model.accountUserName ? AccountName(core, kAnsiCodePage) : "";
}

}  // namespace

// The Universal Exit Language: it ends whatever language the printer is reading.
void CPDLInit::SendUEL(CApiDriverCore& core) {
  WriteText(core, "\x1B%-12345X");
}

void CPDLInit::SendPJL_ENTERLANGUAGE(CApiDriverCore& core) {
  PjlWriter(core).Command("ENTER LANGUAGE", "PCLXL");
}

void CPDLInit::SendPJL_TIMEOUT(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.deviceClass != DeviceClass::NoErrorReport && !model.noTimeout) {
    PjlWriter(core).SetNumber("TIMEOUT", kTimeoutSeconds);
  }
}

void CPDLInit::SendPJL_JOBNAME(CApiDriverCore& core) {
  SendJobLine(core, "JOB NAME", EncodedJobName(core));
}

void CPDLInit::SendPJL_RDYMSG(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const DeviceSettings& device = DeviceOf(core);
  if (!model.HasReadyDisplay() || !device.readyMessage) return;

  std::string text;
  switch (device.readyMessageSource) {
    case ReadyMessageSource::UserName:
      text = PanelUserName(core);
      break;
    case ReadyMessageSource::SecondUserText:
      text = FieldText(device.secondUserText);
      break;
    default:
      text = ModifyJobName(core);
  }
  if (model.wideReadyMessage || IsAsciiUTF8(text)) SendReadyDisplay(core, text);
}

void CPDLInit::SendPJL_EOJ(CApiDriverCore& core) {
  if (SendJobLine(core, "EOJ NAME", EncodedJobName(core)) && ModelOf(core).HasReadyDisplay()) {
    SendReadyDisplay(core, "");
  }
}

}  // namespace voxmod
