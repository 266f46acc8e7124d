// The PJL lines that log the user in to a print-management system.
//
// The system's client is a library in the driver's directory. Without it no line is written, though
// only a few models ask it for anything. Neither the login ID nor the password is ever traced.
#include <memory>
#include <string>
#include <vector>

#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/str_cipher.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/core/user_values.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// In characters, of every wide text that is exchanged with the client.
constexpr uint32_t kTextCapacity = 260;

// These take the password from the client, and all others from the job.
constexpr ModelId kClientPasswordModels[] = {{2, 18}, {2, 21}};

constexpr std::string_view kVeltClientSwitch = "VqUseVeltClient";
constexpr size_t kMaxVeltIdSize = 321;

// The object is destroyed first, while its code is still loaded.
struct LoginClient {
  std::unique_ptr<Library> library;
  std::unique_ptr<CApiLoginClient, ObjectDestroyer> object;
};

// Has no object unless the user is to be logged in.
LoginClient OpenLoginClient(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  const DeviceSettings& device = DeviceOf(core);
  CApiDllNameFormatter* formatter = settings.GetFormatter();
  if (formatter == nullptr || device.clientLibrary == 0) return {};

  char16_t buffer[kTextCapacity] = {};
  formatter->FormatDllName(u"JYPC60_%s.dll", buffer, kTextCapacity);
  const std::u16string name(FieldText(buffer));

  LoginClient client;
  client.library =
      GetPlatform().OpenLibrary(std::u16string(CoreText(settings.GetDriverDirectory())) + name);
  if (!client.library) return {};
  if (auto* getClass =
          client.library->Find<std::remove_pointer_t<LoginClientFactory>>("GetClass")) {
    client.object.reset(getClass(name.c_str()));
  }
  if (device.clientLogin == 0) return {};
  return client;
}

// Empty where the printer is set up to take the job's values.
std::vector<uint8_t> UserValue(const CPDLInit& init, CApiDriverCore& core, std::string_view name) {
  if (DeviceOf(core).clientValuesFromJob != 0) return {};
  return init.GetJobAccountID(core, name);
}

std::string ClientId(const CPDLInit& init, CApiDriverCore& core) {
  const std::vector<uint8_t> value = UserValue(init, core, "VqROSKUserID");
  if (!value.empty()) return StoredText(value);
  return WideToMultiByte(FieldText(JobOf(core).clientLoginId), kUtf8CodePage);
}

std::string ClientPassword(const CPDLInit& init, CApiDriverCore& core, CApiLoginClient& client) {
  const bool asksClient = IsOneOf(ModelIdOf(ModelOf(core)), kClientPasswordModels);
  if (asksClient) {
    client.SetValue(LoginValue::PolicyPath, CPDLInit::CreatePolicyManagerKey(core).c_str());
  }

  const std::vector<uint8_t> value = UserValue(init, core, "VqROSKPassword");
  if (!value.empty()) return StoredText(value);
  if (!asksClient) return DecipherStoredText(JobOf(core).clientPassword);

  // One more than the client is told of, so that a full buffer is still terminated.
  char16_t buffer[kTextCapacity + 1] = {};
  uint32_t size = kTextCapacity;
  return init.CopyString(CoreText(client.GetValue(LoginValue::Password, buffer, &size)));
}

std::string SiteServer(const CPDLInit& init, CApiDriverCore& core) {
  const std::vector<uint8_t> value =
      ReadStoredValue(SettingsOf(core), &CApiDriverSettings::QueryValue, u"VqTavSiteServerHost");
  const std::u16string wide = StoredWideText(value).substr(0, kTextCapacity - 1);
  if (!value.empty()) DebugPrintW(u"PDLInit::SendPJL_SETVELT2 - wszSiteServerIP = %s\n", wide);
  std::string server = init.CopyString(wide);
  DebugPrint("PDLInit::SendPJL_SETVELT2 - szSiteServerIP = %s\n", server);
  return server;
}

std::string VeltLoginName(const CPDLInit& init, CApiDriverCore& core) {
  const std::string name =
      init.IsVeltClientUsed(core)
          ? StoredText(init.GetUserReg(core, "VqVeltIDClient")).substr(0, kMaxVeltIdSize)
          : init.CopyString(FieldText(DeviceOf(core).clientLoginName));
  return name.empty() ? LogonName(core) + '@' + LogonDomain(core) : name;
}

}  // namespace

void CPDLInit::SendPJL_SETVELT2(CApiDriverCore& core) const {
  const LoginClient client = OpenLoginClient(core);
  if (!client.object) return;

  const Login login = {ClientId(*this, core).substr(0, Login::kMaxTextSize),
                       ClientPassword(*this, core, *client.object).substr(0, Login::kMaxTextSize)};
  PjlWriter pjl(core);
  pjl.SetQuoted("ZLOGINID", login.id, TextRule::EscapedCode);
  pjl.SetQuoted("ZLOGINPWD", login.password, TextRule::VerbatimCode);
  if (DeviceOf(core).siteServer != 0) pjl.SetQuoted("SITESERVERIP", SiteServer(*this, core));
}

// Where the user logs in to the printer itself, this line names nobody.
void CPDLInit::SendPJL_VELTLOGINID(CApiDriverCore& core) const {
  const LoginClient client = OpenLoginClient(core);
  if (!client.object) return;
  PjlWriter(core).SetQuoted("VELTLOGINID",
                            DeviceOf(core).loginClient != 0 ? "" : VeltLoginName(*this, core));
}

std::u16string CPDLInit::CreatePolicyManagerKey(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  std::u16string key = PrinterKeyPath(settings, CoreText(settings.GetPrinterName()));
  if (!GetPlatform().OpenKey(RegistryHive::CurrentUser, key, KeyAccess::Create) &&
      HasAlternatePrinterName(settings)) {
    key = PrinterKeyPath(settings, CoreText(settings.GetAlternatePrinterName()));
  }

  char16_t path[kTextCapacity] = {};
  settings.CopyWideString((u"HKEY_CURRENT_USER\\" + key + u"\\PolicyManager").c_str(), path,
                          kTextCapacity);
  return std::u16string(FieldText(path));
}

bool CPDLInit::IsVeltClientUsed(CApiDriverCore& core) const {
  if (DeviceOf(core).clientLogin == 0 || GetJobAccountID(core, kVeltClientSwitch).empty()) {
    return false;
  }
  DiscardUserValue(core, kVeltClientSwitch);
  return true;
}

}  // namespace voxmod
