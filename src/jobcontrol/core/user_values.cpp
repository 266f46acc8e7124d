#include "jobcontrol/core/user_values.h"

#include <algorithm>
#include <optional>

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr std::u16string_view kBaseKey = u"SOFTWARE\\Brivane Selo";
// In the base key: the printer for which the user interface has handed values over to this job.
constexpr std::u16string_view kHandOverValue = u"PrinterName";
constexpr size_t kMaxHandOverSize = 520;

constexpr uint32_t kMaxNameSize = 260;
constexpr uint32_t kMaxPathSize = kBaseKey.size() + 1 + kMaxNameSize;

constexpr const char16_t* kReadRetryMessage = u"CPDLInit::GetJobAccountID - wszModuleName: %s\n";
constexpr const char16_t* kDeleteRetryMessage = u"CPDLInit::DeleteUserReg() - wszModuleName: %s\n";

bool IsSpoolerCompanionHost() {
  return CPDLInit::IsSplwow64Host() || IsHostProcess(u"printisolationhost.exe");
}

// With a `retryMessage`, a key that does not open is traced, and in the spooler's companion
// processes looked for in the hive of the user who is printing.
std::unique_ptr<RegistryKey> OpenUserKey(std::u16string_view path, KeyAccess access,
                                         const char16_t* retryMessage = nullptr) {
  Platform& platform = GetPlatform();
  std::unique_ptr<RegistryKey> key = platform.OpenKey(RegistryHive::CurrentUser, path, access);
  if (key || retryMessage == nullptr) return key;

  DebugPrintW(retryMessage, ToLowerAscii(platform.ProcessPath()));
  if (!IsSpoolerCompanionHost()) return nullptr;
  return platform.OpenKey(RegistryHive::ImpersonatedUser, path, access);
}

std::optional<std::u16string> HandedOverPrinterName(const RegistryKey& baseKey) {
  const auto value = baseKey.ReadValue(kHandOverValue);
  if (!value || value->size() > kMaxHandOverSize) return std::nullopt;
  return StoredWideText(*value);
}

std::string NarrowKeyPath(CApiDriverSettings& settings, std::string printerName) {
  settings.NormalizePrinterName(printerName.data());
  printerName = StoredText(BytesOf(printerName));
  // A backslash would begin another key.
  std::ranges::replace(printerName, '\\', ',');
  return CopyWideToNarrow(kBaseKey) + '\\' + printerName;
}

std::optional<std::vector<uint8_t>> ReadUnderAlternateName(CApiDriverSettings& settings,
                                                           std::string_view name,
                                                           const char16_t* retryMessage) {
  if (!HasAlternatePrinterName(settings)) return std::nullopt;
  const auto key =
      OpenUserKey(PrinterKeyPath(settings, CoreText(settings.GetAlternatePrinterName())),
                  KeyAccess::Read, retryMessage);
  if (!key) return std::nullopt;

  char16_t wideName[kMaxNameSize] = {};
  settings.MultiByteToWideName(std::string(name).c_str(), wideName, kMaxNameSize);
  return key->ReadValue(FieldText(wideName));
}

}  // namespace

std::u16string PrinterKeyPath(CApiDriverSettings& settings, std::u16string_view printerName) {
  char name[kMaxNameSize] = {};
  settings.WideToMultiByte(std::u16string(printerName).c_str(), name, kMaxNameSize);
  const std::string narrowPath = NarrowKeyPath(settings, std::string(FieldText(name)));
  char16_t path[kMaxPathSize] = {};
  settings.MultiByteToWide(narrowPath.c_str(), path, kMaxPathSize);
  return std::u16string(FieldText(path));
}

bool HasAlternatePrinterName(CApiDriverSettings& settings) {
  return CoreText(settings.GetAlternatePrinterName()) != CoreText(settings.GetPrinterName());
}

bool CPDLInit::IsSplwow64Host() {
  return IsHostProcess(u"splwow64.exe");
}

std::u16string CPDLInit::UserKeyPath(CApiDriverCore& core, std::u16string_view printerName) const {
  return CopyString(NarrowKeyPath(SettingsOf(core), CopyString(printerName)));
}

std::vector<uint8_t> CPDLInit::ReadUserValue(CApiDriverCore& core, std::string_view name,
                                             const char16_t* retryMessage) const {
  const auto baseKey = OpenUserKey(kBaseKey, KeyAccess::Read);
  if (!baseKey) return {};

  std::u16string printerName(CoreText(SettingsOf(core).GetPrinterName()));
  if (IsSplwow64Host()) printerName = HandedOverPrinterName(*baseKey).value_or(printerName);

  const auto key = OpenUserKey(UserKeyPath(core, printerName), KeyAccess::Read, retryMessage);
  auto value = key ? key->ReadValue(CopyString(name)) : std::nullopt;
  if (!value) value = ReadUnderAlternateName(SettingsOf(core), name, retryMessage);
  return value.value_or(std::vector<uint8_t>());
}

std::vector<uint8_t> CPDLInit::GetJobAccountID(CApiDriverCore& core, std::string_view name) const {
  return ReadUserValue(core, name, kReadRetryMessage);
}

std::vector<uint8_t> CPDLInit::GetUserReg(CApiDriverCore& core, std::string_view name) const {
  return ReadUserValue(core, name, nullptr);
}

bool CPDLInit::DeleteUserReg(CApiDriverCore& core, std::string_view name) const {
  DebugPrint("Enter CPrinterData::DeleteUserReg\n");
  const auto baseKey = OpenUserKey(kBaseKey, KeyAccess::Read, kDeleteRetryMessage);
  const auto printerName = baseKey ? HandedOverPrinterName(*baseKey) : std::nullopt;
  if (!printerName) return false;

  const auto key =
      OpenUserKey(UserKeyPath(core, *printerName), KeyAccess::Modify, kDeleteRetryMessage);
  const bool deleted = key && key->DeleteValue(CopyString(name));
  DebugPrint("Out CPrinterData::DeleteUserReg\n");
  return deleted;
}

void CPDLInit::DiscardUserValue(CApiDriverCore& core, std::string_view name) const {
  if (!DeleteUserReg(core, name)) SettingsOf(core).DeleteUserValue(CopyString(name).c_str());
}

bool CPDLInit::DeleteRegValue(std::u16string_view subkey, std::u16string_view name) {
  const auto key = OpenUserKey(subkey, KeyAccess::Create);
  return key && key->DeleteValue(name);
}

void CPDLInit::DiscardHandedOverPrinterName() {
  DeleteRegValue(kBaseKey, kHandOverValue);
}

}  // namespace voxmod
