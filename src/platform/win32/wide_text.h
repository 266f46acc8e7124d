// The module's UTF-16 texts as the wchar_t texts of the Windows calls, and back.
#pragma once

#include <string>
#include <string_view>

namespace voxmod::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring ToWchar(std::u16string_view text) {
  return {text.begin(), text.end()};
}

inline std::u16string FromWchar(std::wstring_view text) {
  return {text.begin(), text.end()};
}

}  // namespace voxmod::win32
