// Windows code pages: 1252 as Windows converts it, the others through iconv. The code page is a
// real one, never kAnsiCodePage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace voxmod::posix {

std::optional<std::string> ToNarrow(uint32_t codePage, std::u16string_view text);
std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text);
bool IsLeadByte(uint32_t codePage, uint8_t byte);

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

}  // namespace voxmod::posix
