// The core's string table, in English whatever the language of the user interface.

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace voxprint {

// The texts of the dialogs and of the notice sheet.
std::optional<std::u16string_view> FindString(uint32_t id);

}  // namespace voxprint
