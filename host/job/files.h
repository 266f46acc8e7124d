// Input files, and file names as UTF-8 text on every system.

#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace voxprint {

std::filesystem::path PathFromUtf8(std::string_view name);
std::string PathToUtf8(const std::filesystem::path& path);
// The text must be well-formed, as that of a JSON document is.
std::u16string WideFromUtf8(std::string_view text);

// Throws a JobError that names the file and the reason.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path);

}  // namespace voxprint
