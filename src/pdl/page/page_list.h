// What the core's page descriptors say about the course of a job.
#pragma once

#include <cstdint>

#include "common/records.h"

namespace voxmod {

// An entry of the page list; null when there is no list or it ends earlier.
inline const PageDescriptor* PageListEntry(CApiDriverCore& core, uint32_t index) {
  const PageDescriptor* entry = core.GetPageList();
  for (; entry != nullptr && index != 0; --index) entry = entry->lastEntry ? nullptr : entry + 1;
  return entry;
}

// Whether the second pass of a manual-duplex job goes to the printer as a job of its own.
inline bool SplitsDuplexPasses(CApiDriverCore& core) {
  return JobOf(core).duplex.manual && ModelOf(core).manualDuplex;
}

}  // namespace voxmod
