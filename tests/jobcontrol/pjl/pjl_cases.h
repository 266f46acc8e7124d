// What the tests of the PJL lines share: expected lines, and the values of the user.
#pragma once

#include <gmock/gmock.h>

#include "common/text.h"
#include "jobcontrol/core/str_cipher.h"
#include "support/settings_cases.h"

namespace voxmod::test {

// A line for each setting. A setting that the printer gets with a blank at its end shows it here.
inline std::string Set(std::initializer_list<std::string_view> settings) {
  std::string lines;
  for (const std::string_view setting : settings)
    lines += "@PJL SET " + std::string(setting) + "\r\n";
  return lines;
}

inline std::string Set(std::string_view setting) {
  return Set({setting});
}

inline constexpr std::u16string_view kUserKey = u"SOFTWARE\\Brivane Selo";
inline constexpr std::u16string_view kUserPrinterKey = u"SOFTWARE\\Brivane Selo\\Laser";

inline void SetUserValue(FakePlatform& platform, std::u16string_view name, Bytes value) {
  platform.SetValue(RegistryHive::CurrentUser, kUserPrinterKey, name, std::move(value));
}

inline bool HasUserValue(const FakePlatform& platform, std::u16string_view name) {
  return platform.HasValue(RegistryHive::CurrentUser, kUserPrinterKey, name);
}

inline void HandOverPrinterName(FakePlatform& platform) {
  platform.SetWideText(RegistryHive::CurrentUser, kUserKey, u"PrinterName", u"Laser");
}

inline bool IsPrinterNameHandedOver(const FakePlatform& platform) {
  return platform.HasValue(RegistryHive::CurrentUser, kUserKey, u"PrinterName");
}

inline Bytes Enciphered(std::string_view text, size_t size) {
  return CStrCipher().Encode(text, size).value();
}

inline void Hold(JobSettings& job, HoldMode mode) {
  job.hold.on = true;
  job.hold.mode = mode;
}

inline void Staple(JobSettings& job, StaplePosition position) {
  job.staple = StapleWord{position, true, true, 0};
}

inline void Punch(JobSettings& job, PunchSetting setting) {
  job.punch = PunchWord{setting, true, true};
}

// The formatter of a driver whose brand is "Test".
class TestBrand : public Implementation<CApiDllNameFormatter> {
 public:
  void FormatDllName(const char16_t* pattern, char16_t* name, uint32_t capacity) override {
    std::u16string text = pattern;
    name[text.replace(text.find(u"%s"), 2, u"Test").copy(name, capacity - 1)] = 0;
  }
};

}  // namespace voxmod::test
