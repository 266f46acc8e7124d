#include "jobcontrol/core/names.h"

#include "common/records.h"
#include "jobcontrol/core/strings.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

// Under HKEY_LOCAL_MACHINE.
struct LogonRecord {
  const char* key;
  const char* value;
};

constexpr LogonRecord kNtLogon = {R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)",
                                  "DefaultUserName"};
constexpr LogonRecord kNetworkLogon = {R"(Network\Logon)", "username"};

// With their terminators. A longer text fails the read.
constexpr uint32_t kMaxLogonNameSize = 31;
constexpr uint32_t kMaxDomainSize = 256;

template <uint32_t Capacity>
std::string ReadLogonText(CApiDriverCore& core, const LogonRecord& record) {
  char text[Capacity] = {};
  uint32_t size = Capacity;
  if (!core.ReadRegistryValue(PredefinedKey::LocalMachine, record.key, record.value, text, &size)) {
    return {};
  }
  return std::string(FieldText(text));
}

}  // namespace

std::string_view CustomJobName(const JobName& name) {
  const std::string_view custom = FieldText(name.custom);
  return custom.empty() ? FieldText(name.secondCustom) : custom;
}

std::string LogonName(CApiDriverCore& core, bool isNt) {
  return ReadLogonText<kMaxLogonNameSize>(core, isNt ? kNtLogon : kNetworkLogon);
}

std::string LogonDomain(CApiDriverCore& core) {
  return ReadLogonText<kMaxDomainSize>(core, {kNtLogon.key, "DefaultDomainName"});
}

std::string AccountName(CApiDriverCore& core, uint32_t codePage) {
  const UserNameResult account = GetPlatform().UserName(UserNameForm::Account);
  if (account.Succeeded()) return WideToMultiByte(account.name, codePage);
  return std::string(ModelOf(core).deviceClass == DeviceClass::StampedJobName ? kUnknownName
                                                                              : kNoUserName);
}

}  // namespace voxmod
