// The questions that decide on whole groups of lines. Each call asks the core again.
#include <string>

#include "common/records.h"
#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr uint32_t kFirstFeatureSet = 2;

bool IsOnUnlessZero(CApiDriverCore& core, const char* name) {
  uint32_t value = 0;
  uint32_t size = sizeof(value);
  const std::string key = CopyWideToNarrow(kSharedFilesKey);
  return !core.ReadRegistryValue(PredefinedKey::LocalMachine, key.c_str(), name, &value, &size) ||
         value != 0;
}

}  // namespace

bool CPDLInit::IsVortapine(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  if (settings.HasVortapineOverride()) return settings.GetVortapineOverride();
  return IsOnUnlessZero(core, "IsVortapine") && !ModelOf(core).commandLanguageOff;
}

bool CPDLInit::IsUnicodeModel(CApiDriverCore& core) {
  return IsOnUnlessZero(core, "IsUnicodeModel");
}

bool CPDLInit::TakesUtf8Names(CApiDriverCore& core) {
  return ModelOf(core).utf8Names && IsUnicodeModel(core);
}

bool CPDLInit::IsFeatureSetListed(CApiDriverCore& core, std::string_view library) {
  CApiDriverSettings& settings = SettingsOf(core);
  if (settings.GetFormatter() == nullptr) return false;

  for (uint32_t number = kFirstFeatureSet;; ++number) {
    const std::u16string name = u"FeatureSet" + CopyNarrowToWide(std::to_string(number));
    FeatureSet record{};
    if (!settings.ReadFeatureSet(name.c_str(), &record)) return false;
    if (FieldText(record.library) == library) return true;
  }
}

bool CPDLInit::IsUseJobAccountClient(CApiDriverCore& core) const {
  return DeviceOf(core).jobAccounting && !GetJobAccountID(core, "VqUseJobAccountClient").empty();
}

bool CPDLInit::IsUseUserLoginClient(CApiDriverCore& core) const {
  const DeviceSettings& device = DeviceOf(core);
  return device.loginClient != 0 && !device.jobAccounting &&
         !GetJobAccountID(core, "VqUseUserLoginClient").empty();
}

bool CPDLInit::IsWindows8OrLater() {
  return SystemVersion().IsAtLeast(6, 2);
}

}  // namespace voxmod
