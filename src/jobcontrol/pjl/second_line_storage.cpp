// The PJL lines by which a model of the second printer line keeps a job, and the names under which
// it lists the job.
#include <string>
#include <vector>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pdl_init.h"
#include "jobcontrol/pjl/hold.h"

namespace voxmod {
namespace {

constexpr size_t kMaxNameSize = 16;

constexpr CodeName<ProcessMode> kProcessModes[] = {{ProcessMode::QuickPrint, "QUICKPRT"},
                                                   {ProcessMode::SharedData, "SHAREDDATA"},
                                                   {ProcessMode::PrivateData, "PRIVATEDATA"},
                                                   {ProcessMode::FormGallery, "FORMGALLERY"}};

// The printer's values that hold an access code, as a text in the clear.
constexpr CodeValue<HoldMode, const char16_t*> kAccessCodeValues[] = {
    {HoldMode::Store, u"JobJSId"}, {HoldMode::Private, u"JobId"}};

std::string ListedJobName(CApiDriverCore& core) {
  if (const JobName& name = JobOf(core).name; name.useCustom) {
    return std::string(CustomJobName(name));
  }
  return WideToMultiByte(CutText(DocumentNameOf(core), kMaxNameSize), kAnsiCodePage);
}

void SendNames(CApiDriverCore& core, bool inUtf8) {
  const auto send = [&](std::string_view variable, std::string_view name) {
    name = CutText(name, kMaxNameSize);
    PjlWriter(core).SetQuoted(variable,
                              inUtf8 ? CPDLInit::ConvertToUTF8(core, name) : std::string(name));
  };
  const std::string_view user = FieldText(DeviceOf(core).userName);
  send("USERNAME", user.empty() ? kNoUserName : user);
  send("JOBNAME", ListedJobName(core));
}

// Empty for a hold mode that takes no code.
std::string PrinterAccessCode(CApiDriverCore& core) {
  const auto name = ValueOf(kAccessCodeValues, JobOf(core).hold.mode);
  if (!name) return {};
  const std::vector<uint8_t> value =
      ReadStoredValue(SettingsOf(core), &CApiDriverSettings::ReadPrinterData, *name);
  return value.empty() ? DefaultAccessCode() : StoredText(value).substr(0, kMaxAccessCodeSize);
}

}  // namespace

void CPDLInit::SendPJL_MJOBPROCESS(CApiDriverCore& core) {
  const ProcessWord process = JobOf(core).process;
  PjlWriter(core).Set("MJOBPROCESS",
                      process.on ? NameOf(kProcessModes, process.mode, "OFF") : "OFF");
  SendPJL_USERNAMEJOBNAME(core);
  if (process.on && process.mode == ProcessMode::PrivateData) SendPJL_MBOX(core);
}

void CPDLInit::SendPJL_USERNAMEJOBNAME(CApiDriverCore& core) {
  SendNames(core, /*inUtf8=*/false);
}

// The mailbox is all that protects private data, so its text counts as a code.
void CPDLInit::SendPJL_MBOX(CApiDriverCore& core) {
  PjlWriter(core).Set("MBOX", FieldText(JobOf(core).mailboxName), LineEnd::CrLf, TextRule::Code);
}

// The hold block of the main line, for a model of the second that has a storage device.
void CPDLInit::SendPJL_JobStorageM(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  PjlWriter pjl(core);
  if (job.hold.on && DeviceOf(core).firstStorage) {
    SendStorageHold(core, PrinterAccessCode(core));
  } else if (job.process.on) {
    const ProcessMode mode = job.process.mode;
    const bool taken = mode == ProcessMode::PrivateData || mode == ProcessMode::FormGallery;
    pjl.Set("MJOBPROCESS", taken ? NameOf(kProcessModes, mode) : "OFF");
    if (mode == ProcessMode::PrivateData) SendPJL_MBOX(core);
  }
  SendNames(core, TakesUtf8Names(core));
  pjl.SetNumber("QTY", DevModeOf(core).dmCopies, LineEnd::CrLf);
}

}  // namespace voxmod
