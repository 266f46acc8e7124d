// The PJL lines that say who printed the job, and under which name.
#include <optional>

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr size_t kMaxAccountNameSize = 259;

std::string JobUserName(CApiDriverCore& core) {
  if (const std::string_view name = FieldText(DeviceOf(core).userName); !name.empty()) {
    return std::string(name);
  }
  const MdBase& model = ModelOf(core);
  if (model.logonUserName) return LogonName(core, SystemVersion().isNt);
  if (model.accountUserName) {
    return std::string(CutText(AccountName(core, kUtf8CodePage), kMaxAccountNameSize));
  }
  return std::string(kNoUserName);
}

// The domain, a backslash and the account.
std::optional<std::u16string> QualifiedUserName() {
  const UserNameResult dns = GetPlatform().UserName(UserNameForm::DnsDomain);
  if (dns.Succeeded()) return dns.name;

  if (dns.error == kErrorNoneMapped) {
    const UserNameResult sam = GetPlatform().UserName(UserNameForm::SamCompatible);
    if (sam.Succeeded()) return sam.name;
    DebugPrint("    *** Cannot retrieve domain name. Error1 = %d, Error2 = %d\n", dns.error,
               sam.error);
  } else if (dns.error == kErrorMoreData) {
    DebugPrint("    *** Cannot retrieve domain name. Error = %d.\n", dns.error);
  } else {
    DebugPrint("    *** Cannot retrieve domain name. Error = %d\n", dns.error);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CPDLInit::EncodedJobName(CApiDriverCore& core) {
  std::string name = ModifyJobName(core);
  if (!TakesUtf8Names(core)) return name;

  const JobSettings* job = SettingsOf(core).GetJobSettings();
  if (job == nullptr) return std::nullopt;
  const bool isUtf8 = m_nCodePage != 0 || job->name.useCustom || m_bUtf8JobName;
  return isUtf8 ? name : ConvertToUTF8(core, name);
}

void CPDLInit::SendPJL_JobStorageJOBNAME(CApiDriverCore& core) {
  std::optional<std::string> name = EncodedJobName(core);
  if (!name) return;
  // The device's suffix need not be UTF-8. The way there and back replaces what is malformed.
  if (m_bUtf8JobName && TakesUtf8Names(core)) {
    name = WideToMultiByte(MultiByteToWide(*name, kUtf8CodePage), kUtf8CodePage);
  }
  PjlWriter(core).SetQuoted("JOBNAME", *name);
}

void CPDLInit::SendPJL_JobStorageUSERNAME(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  if (device.useWideUserName != 0 && device.printManagementClient == 0) {
    SendPJL_WideUSERNAME(core);
  } else {
    PjlWriter(core).SetQuoted("USERNAME", JobUserName(core));
  }
}

void CPDLInit::SendPJL_WideUSERNAME(CApiDriverCore& core) {
  PjlWriter(core).SetQuoted("USERNAME",
                            WideToMultiByte(FieldText(DeviceOf(core).wideUserName), kUtf8CodePage));
}

void CPDLInit::SendPJL_DOMAINNAME(CApiDriverCore& core) {
  const std::optional<std::u16string> user = QualifiedUserName();
  if (!user) return;
  const size_t backslash = user->find(u'\\');
  if (backslash == std::u16string::npos) {
    DebugPrint("    *** No domain name retrieved. \n");
    return;
  }

  std::string domain = WideToMultiByte(user->substr(0, backslash), kAnsiCodePage);
  if (TakesUtf8Names(core)) domain = ConvertToUTF8(core, domain);
  PjlWriter(core).Comment("USERDOMAIN:" + SafeText(domain) + ";");
}

}  // namespace voxmod
