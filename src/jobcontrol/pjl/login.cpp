// The PJL lines that say whose account pays for a job, and that log its user in.
//
// Each text has up to three sources. In a user's context that user's stored value comes first, and
// outside one the value stored for the printer; the text in the printer's settings stands in for
// either. No text is ever traced.
#include <span>
#include <string>
#include <vector>

#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/str_cipher.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The user's value and the printer's have the same name.
constexpr std::string_view kAccountCode = "VqJobAccountClient";
constexpr std::string_view kLoginId = "VqUserLoginIDClient";
constexpr std::string_view kLoginPassword = "VqUserLoginPassClient";

constexpr size_t kMaxAccountCodeSize = 15;
constexpr size_t kEncipheredPasswordSize = 130;
constexpr size_t kThirdLoginId = 2;

bool IsInUserContext(CApiDriverCore& core) {
  return SettingsOf(core).IsUserContext() || SettingsOf(core).IsUserContext2();
}

// From Windows 8 on the browser prints from a sandbox that hides the user's values, so the
// printer's may serve although the job runs in a user's context.
bool IsSandboxedBrowser() {
  return IsHostProcess(u"iexplore.exe") && CPDLInit::IsWindows8OrLater();
}

std::vector<uint8_t> PrinterValue(CApiDriverCore& core, std::string_view name) {
  return ReadStoredValue(SettingsOf(core), &CApiDriverSettings::ReadPrinterData,
                         CopyNarrowToWide(name).c_str());
}

bool HasAccount(const CPDLInit& init, CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  return device.jobAccounting &&
         (!FieldText(device.accountCode).empty() || init.IsUseJobAccountClient(core));
}

std::string TakeAccountCode(const CPDLInit& init, CApiDriverCore& core, bool mindsSandbox) {
  const DeviceSettings& device = DeviceOf(core);
  std::vector<uint8_t> value;
  bool asksPrinter = true;
  if (IsInUserContext(core)) {
    value = init.GetJobAccountID(core, kAccountCode);
    asksPrinter =
        value.empty() && mindsSandbox && IsSandboxedBrowser() && !init.IsUseJobAccountClient(core);
    CPDLInit::DiscardHandedOverPrinterName();
  }
  if (asksPrinter && device.usePrinterAccountCode != 0) value = PrinterValue(core, kAccountCode);

  const std::string code =
      value.empty() ? std::string(FieldText(device.accountCode)) : StoredText(value);
  return code.substr(0, kMaxAccountCodeSize);
}

// Which of the printer's values may stand in for a login value of the user.
enum class PrinterLogin { Never, OutsideUserContext, AlsoInSandbox };

std::vector<uint8_t> StoredLoginValue(const CPDLInit& init, CApiDriverCore& core,
                                      std::string_view name, PrinterLogin printer) {
  if (IsInUserContext(core)) {
    std::vector<uint8_t> value = init.GetUserReg(core, name);
    if (!value.empty() || printer != PrinterLogin::AlsoInSandbox || !IsSandboxedBrowser() ||
        init.IsUseUserLoginClient(core)) {
      return value;
    }
  }
  return printer != PrinterLogin::Never ? PrinterValue(core, name) : std::vector<uint8_t>();
}

bool HasPlainLoginValues(const DeviceSettings& device) {
  return device.plainLoginValues[0] != 0 || device.plainLoginValues[1] != 0;
}

// A model of an unknown login variant has no texts in the printer's settings.
bool HasKnownLoginVariant(const MdBase& model) {
  return model.loginVariant <= 1;
}

std::string LoginId(const CPDLInit& init, CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const DeviceSettings& device = DeviceOf(core);
  PrinterLogin printer =
      model.thirdLoginId != 0 ? PrinterLogin::AlsoInSandbox : PrinterLogin::OutsideUserContext;
  if (HasPlainLoginValues(device)) printer = PrinterLogin::Never;

  const std::vector<uint8_t> value = StoredLoginValue(init, core, kLoginId, printer);
  if (!value.empty()) return StoredText(value);
  if (model.thirdLoginId != 0) return std::string(FieldText(device.loginIds[kThirdLoginId]));
  if (!HasKnownLoginVariant(model)) return {};
  return std::string(FieldText(device.loginIds[model.loginVariant]));
}

std::string LoginPassword(const CPDLInit& init, CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const DeviceSettings& device = DeviceOf(core);
  const std::vector<uint8_t> value = StoredLoginValue(
      init, core, kLoginPassword,
      model.loginVariant == 1 ? PrinterLogin::AlsoInSandbox : PrinterLogin::OutsideUserContext);
  if (!value.empty()) {
    return HasPlainLoginValues(device) ? StoredText(value)
                                       : DecipherStoredText(value, kEncipheredPasswordSize);
  }
  if (!HasKnownLoginVariant(model)) return {};
  return std::string(FieldText(device.loginPasswords[model.loginVariant]));
}

}  // namespace

void CPDLInit::SendPJL_ZJOBMANAGERCODE(CApiDriverCore& core) const {
  const MdBase& model = ModelOf(core);
  if (!model.jobAccounting || !model.quotedAccountCode || !HasAccount(*this, core)) return;
  PjlWriter(core).SetQuoted("ZJOBMANAGERCODE", TakeAccountCode(*this, core, /*mindsSandbox=*/true),
                            TextRule::Code);
}

void CPDLInit::SendPJL_MJOBMANAGERCODE(CApiDriverCore& core) const {
  if (ModelOf(core).quotedAccountCode || !HasAccount(*this, core)) return;
  PjlWriter(core).Set("MJOBMANAGERCODE", TakeAccountCode(*this, core, /*mindsSandbox=*/false),
                      LineEnd::CrLf, TextRule::Code);
}

Login CPDLInit::GetUserLoginValues(CApiDriverCore& core) const {
  return {LoginId(*this, core).substr(0, Login::kMaxTextSize),
          LoginPassword(*this, core).substr(0, Login::kMaxTextSize)};
}

void CPDLInit::SendPJL_LOGIN(CApiDriverCore& core) const {
  const DeviceSettings& device = DeviceOf(core);
  if (device.loginClient == 0 || device.secondCommentSwitch != 0) return;
  const Login login = GetUserLoginValues(core);
  PjlWriter pjl(core);
  pjl.SetQuoted("ZLOGINID", login.id, TextRule::EscapedCode);
  pjl.SetQuoted("ZLOGINPWD", login.password, TextRule::EscapedCode);
}

}  // namespace voxmod
