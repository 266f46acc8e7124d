// What the two printer lines share of holding a job in the printer.
#pragma once

#include <cstddef>
#include <string_view>

namespace voxmod {

class CApiDriverCore;

// Of a model that takes long access codes. The others take four digits.
inline constexpr size_t kMaxAccessCodeSize = 32;

// The lines of the job's hold mode, if that is one which keeps the job in a storage option.
void SendStorageHold(CApiDriverCore& core, std::string_view accessCode);

}  // namespace voxmod
