// The way to the core's records and stored values.
//
// A record that the core does not supply reads as one in which nothing is set, so a reader needs no
// test of its own. Where absence means more than that, or to change a record, ask SettingsOf(core).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "voxmod/driver_core.h"

namespace voxmod {

template <typename Record>
const Record& OrEmpty(const Record* record) {
  static constexpr Record kEmpty{};
  return record != nullptr ? *record : kEmpty;
}

// The slots see to it that no work begins for a core without a settings object.
inline CApiDriverSettings& SettingsOf(CApiDriverCore& core) {
  return *core.GetSettings();
}

inline const MdBase& ModelOf(CApiDriverCore& core) {
  return OrEmpty(SettingsOf(core).GetModelRecord());
}
inline const DeviceSettings& DeviceOf(CApiDriverCore& core) {
  return OrEmpty(SettingsOf(core).GetDeviceSettings());
}
inline const JobSettings& JobOf(CApiDriverCore& core) {
  return OrEmpty(SettingsOf(core).GetJobSettings());
}
inline const DevMode& DevModeOf(CApiDriverCore& core) {
  return OrEmpty(SettingsOf(core).GetDevMode());
}
inline const OutputSettings& OutputOf(CApiDriverCore& core) {
  return OrEmpty(SettingsOf(core).GetOutputSettings());
}
inline const PageState& PageStateOf(CApiDriverCore& core) {
  return OrEmpty(core.GetPageState());
}
inline std::u16string_view DocumentNameOf(CApiDriverCore& core) {
  return CoreText(core.GetDocumentName());
}

// An entry of one of the model's tables, or null.
template <typename Entry>
const Entry* ModelEntry(CApiDriverSettings& settings, ModelItem item, uint32_t index) {
  return static_cast<const Entry*>(settings.GetModelData(item, index));
}

inline ExtensionRecord* ExtensionRecordOf(CApiDriverSettings& settings, RecordId id) {
  return static_cast<ExtensionRecord*>(settings.GetSettingsRecord(id, 0));
}

constexpr Language LanguageOf(uint16_t languageCode) {
  return static_cast<Language>(languageCode);
}

// The language code of the user interface, unless the printer's settings name another.
inline uint16_t UiLanguageCode(CApiDriverSettings& settings) {
  const DeviceSettings& device = OrEmpty(settings.GetDeviceSettings());
  return device.overridesLanguage != 0 ? static_cast<uint16_t>(device.language)
                                       : settings.GetUILanguage();
}

// A text of the core's string table, of which no more than `Capacity` characters are taken.
template <uint32_t Capacity>
std::u16string LoadCoreText(CApiDriverSettings& settings, uint32_t id) {
  char16_t text[Capacity] = {};
  settings.LoadCoreString(id, text, Capacity);
  return std::u16string(FieldText(text));
}

// CApiDriverSettings::ReadPrinterData, GetPrinterValue or QueryValue.
using ValueReader = bool (CApiDriverSettings::*)(const char16_t*, void*, uint32_t*);

// The bytes of a value stored for the printer; empty when it is absent or cannot be read.
inline std::vector<uint8_t> ReadStoredValue(CApiDriverSettings& settings, ValueReader read,
                                            const char16_t* name) {
  uint32_t size = 0;
  (settings.*read)(name, nullptr, &size);
  std::vector<uint8_t> value(size);
  if (size == 0 || !(settings.*read)(name, value.data(), &size) || size > value.size()) return {};
  value.resize(size);
  return value;
}

inline void WriteText(CApiDriverCore& core, std::string_view text) {
  if (!text.empty()) core.Write(text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace voxmod
