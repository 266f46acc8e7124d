// The PJL lines for those who watch a job: the message on the printer's panel, the status reports
// that the printer sends to a host (send mode), and the notice that it mails at the job's end.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kMaxMessageSize = 32;
constexpr uint32_t kDefaultPort = 9100;
constexpr size_t kMaxReportedNameSize = 79;

constexpr std::string_view kUserNoticeAddress = "VqJobEmailClient";
constexpr size_t kMaxNoticeAddressSize = 131;
constexpr size_t kMaxLongNoticeAddressSize = 259;
constexpr ModelId kLongNoticeAddressModels[] = {{3, 36}, {3, 42}, {3, 43}, {3, 54},
                                                {3, 55}, {3, 56}, {3, 57}};

// The panel has ASCII and the single-byte katakana.
bool IsPanelCharacter(uint8_t byte) {
  return (byte >= 32 && byte <= 127) || (byte >= 160 && byte <= 223);
}

// "192168001010" becomes "192.168.001.010".
std::optional<std::string> DottedAddress(std::string_view digits) {
  constexpr size_t kGroupSize = 3;
  if (digits.size() != kGroupSize * Ipv4Address().size()) return std::nullopt;

  std::string dotted;
  for (; !digits.empty(); digits.remove_prefix(kGroupSize)) {
    const char* end = digits.data() + kGroupSize;
    uint8_t byte = 0;
    const std::from_chars_result read = std::from_chars(digits.data(), end, byte);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    if (!dotted.empty()) dotted += '.';
    dotted += digits.substr(0, kGroupSize);
  }
  return dotted;
}

std::string ReportedJobName(CApiDriverCore& core) {
  const JobName& name = JobOf(core).name;
  if (const std::string_view fixed = FieldText(name.fixed); !fixed.empty()) {
    return std::string(fixed);
  }
  if (name.useCustom) return SafeText(CustomJobName(name));
  const std::string document = WideToMultiByte(DocumentNameOf(core), kAnsiCodePage);
  return SafeText(CutText(document, kMaxReportedNameSize + 1));
}

}  // namespace

void CPDLInit::SendPJL_OPMSG(CApiDriverCore& core) {
  const std::string_view message =
      FieldText(JobOf(core).operatorMessage).substr(0, kMaxMessageSize);
  if (!message.empty() && std::ranges::all_of(BytesOf(message), IsPanelCharacter)) {
    PjlWriter(core).QuotedCommand("OPMSG DISPLAY", message);
  }
}

void CPDLInit::SendPJL_ZSENDADDR(CApiDriverCore& core) {
  if (!m_bSendMode) return;
  const std::optional<std::string> address = DottedAddress(FieldText(JobOf(core).sendMode.address));
  m_bSendMode = address.has_value();
  if (address) PjlWriter(core).SetQuoted("ZSENDADDR", *address);
}

void CPDLInit::SendPJL_ZSENDPORT(CApiDriverCore& core) const {
  const uint32_t port = JobOf(core).sendMode.port;
  if (m_bSendMode) {
    PjlWriter(core).SetNumber("ZSENDPORT", port != 0 ? port : kDefaultPort, LineEnd::CrLf);
  }
}

void CPDLInit::SendPJL_ZLOCKKEY(CApiDriverCore& core) const {
  if (m_bSendMode && JobOf(core).sendMode.lock) PjlWriter(core).Set("ZLOCKKEY", LockNumber());
}

void CPDLInit::SendPJL_SETJOBNAME(CApiDriverCore& core) const {
  if (m_bSendMode) {
    PjlWriter(core).SetQuoted("JOBNAME", CutText(ReportedJobName(core), kMaxReportedNameSize));
  }
}

void CPDLInit::SendPJL_USTATUSON(CApiDriverCore& core) const {
  if (!m_bSendMode) return;
  PjlWriter pjl(core);
  pjl.Command("USTATUS DEVICE", "ZSENDON");
  pjl.Command("USTATUS ZPAGESTAT", "ZSENDON");
  pjl.Command("USTATUS JOB", "ZSENDON");
}

// The reports on the device go on after the job.
void CPDLInit::SendPJL_USTATUSOFF(CApiDriverCore& core) const {
  if (!m_bSendMode || !JobOf(core).sendMode.on) return;
  PjlWriter pjl(core);
  pjl.Command("USTATUS JOB", "ZSENDOFF");
  pjl.Command("USTATUS ZPAGESTAT", "ZSENDOFF");
}

void CPDLInit::SendPJL_ZJOBFINISHNOTICE(CApiDriverCore& core) {
  UpdateModelInfo(&core);
  const DeviceSettings& device = DeviceOf(core);
  if (device.finishNotice == 0) return;

  const bool isLong = IsOneOf({m_nModelClass, m_nModelCode}, kLongNoticeAddressModels);
  std::string address =
      CopyString(isLong ? FieldText(device.longNoticeAddress) : FieldText(device.noticeAddress));
  if (device.noticeAddressFromUser != 0) {
    const std::vector<uint8_t> value = GetJobAccountID(core, kUserNoticeAddress);
    if (!value.empty()) address = StoredText(value);
  } else if (device.noticeAddressHandedOver != 0) {
    DiscardUserValue(core, kUserNoticeAddress);
  }

  // An address that is cut short could be someone else's.
  if (address.size() > (isLong ? kMaxLongNoticeAddressSize : kMaxNoticeAddressSize)) {
    address.clear();
  }
  PjlWriter(core).SetQuoted("ZJOBFINISHNOTICE", address);
}

void CPDLInit::SendPJL_ZJOBSUSPENDMODE(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  if (device.finishNotice != 0 && device.jobSuspend != 0) {
    PjlWriter(core).Set("ZJOBSUSPENDMODE", "ON");
  }
}

}  // namespace voxmod
