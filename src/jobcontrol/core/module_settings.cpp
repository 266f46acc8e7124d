#include "jobcontrol/core/module_settings.h"

#include <algorithm>
#include <iterator>

#include "common/text.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

constexpr std::string_view kBuiltInCipherKey = "r7KqZ2vXm9TbL4";
constexpr uint8_t kBuiltInCipherMask[] = {
    0x5B, 0xC4, 0x1E, 0x97, 0x62, 0xAD, 0x38, 0xF1, 0x0C, 0x83, 0xDA, 0x47, 0xB9, 0x25, 0x7E, 0xE6,
    0x91, 0x3D, 0xC8, 0x54, 0xAF, 0x16, 0x6B, 0xD2, 0x49, 0xFC, 0x87, 0x2A, 0xE3, 0x70, 0xB5, 0x0F};
constexpr std::string_view kBuiltInAccessCode = "8361";
constexpr std::string_view kBuiltInLockNumber = "4729058";

bool IsDigit(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

bool IsLetterOrDigit(char16_t unit) {
  return IsDigit(unit) || (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

std::vector<uint8_t> ReadSetting(std::u16string_view name) {
  return ReadRegistryBytes(RegistryHive::LocalMachine, kSharedFilesKey, name)
      .value_or(std::vector<uint8_t>());
}

// The stored text must be as long as the built-in one.
std::string TextSetting(std::u16string_view name, bool (*isAllowed)(char16_t),
                        std::string_view builtIn) {
  const std::u16string text = StoredWideText(ReadSetting(name));
  const bool valid = text.size() == builtIn.size() && std::ranges::all_of(text, isAllowed);
  return valid ? CopyWideToNarrow(text) : std::string(builtIn);
}

}  // namespace

std::string CipherKey() {
  return TextSetting(u"CipherKey", IsLetterOrDigit, kBuiltInCipherKey);
}

std::vector<uint8_t> CipherMask() {
  std::vector<uint8_t> mask = ReadSetting(u"CipherMask");
  if (mask.size() == std::size(kBuiltInCipherMask)) return mask;
  return {std::begin(kBuiltInCipherMask), std::end(kBuiltInCipherMask)};
}

std::string DefaultAccessCode() {
  return TextSetting(u"DefaultAccessCode", IsDigit, kBuiltInAccessCode);
}

std::string LockNumber() {
  return TextSetting(u"LockNumber", IsDigit, kBuiltInLockNumber);
}

}  // namespace voxmod
