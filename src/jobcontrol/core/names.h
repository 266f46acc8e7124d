// The sources of the names that several lines carry. Their answers are not checked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "voxmod/driver_core.h"

namespace voxmod {

inline constexpr std::string_view kUnknownName = "Unknown";
inline constexpr std::string_view kNoUserName = "No UserName";

// The custom job name, or the second one when that is empty.
std::string_view CustomJobName(const JobName& name);

// The name in the logon record of an NT system, or of another. Empty when it cannot be read.
std::string LogonName(CApiDriverCore& core, bool isNt = true);

// The domain in the logon record of an NT system. Empty when it cannot be read.
std::string LogonDomain(CApiDriverCore& core);

// The account of the user who is printing, or the model's text for an unknown one.
std::string AccountName(CApiDriverCore& core, uint32_t codePage);

}  // namespace voxmod
