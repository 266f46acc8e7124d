// The stamp that one class of devices wants on each job's name: "Report-143015-261219-042", which
// is the time and date of submission and a running number that is stored for the printer.
#pragma once

#include <string>
#include <string_view>

#include "voxmod/driver_core.h"

namespace voxmod {

// With `bump` the running number advances first. An empty name becomes "Unknown", without a stamp.
std::string AppendJobStamp(std::string_view name, CApiDriverCore& core, bool bump = true);

}  // namespace voxmod
