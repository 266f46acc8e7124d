// The walk over the core's list of driver extensions.
#pragma once

#include <vector>

#include "voxmod/driver_core.h"
#include "voxmod/extension.h"

namespace voxmod {

// The extensions that take part in the job, in order and without the list's null entries. None
// does when the list has fewer than two entries.
std::vector<CApiDriverExtension*> ExtensionsOf(CApiDriverCore& core);

// The first of those that supports the capability, or null. The later ones are not asked.
CApiDriverExtension* FindExtension(CApiDriverCore& core, Capability capability);

}  // namespace voxmod
