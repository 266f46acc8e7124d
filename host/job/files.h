// Input files, file names as UTF-8 text on every system, and the forms of text that input holds.

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voxprint {

std::filesystem::path PathFromUtf8(std::string_view name);
std::string PathToUtf8(const std::filesystem::path& path);
// The text must be well-formed, as that of a JSON document is.
std::u16string WideFromUtf8(std::string_view text);

// The length of the well-formed UTF-8 character at the start of `text`, or 0 where none begins:
// each character in its shortest form, no surrogate, nothing beyond U+10FFFF.
size_t Utf8CharacterLength(std::string_view text);
bool IsUtf8(std::string_view text);

// Two hexadecimal digits for each byte, or nothing when the text is not that.
std::optional<std::vector<uint8_t>> BytesFromHex(std::string_view digits);

// Throws a JobError that names the file and the reason.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace voxprint
