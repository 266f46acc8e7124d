// Plays a whole job file through the module.

#pragma once

#include <cstddef>
#include <functional>

#include "core/core.h"
#include "job/json.h"
#include "voxmod/pdl.h"

namespace voxprint {

// Called after each page.
using Progress = std::function<void(size_t pagesDone, size_t pageCount)>;

// Fills the core from everything in the job file but the drawing calls.
void ReadSetup(JsonNode root, Core& core);

// Throws JobError at the first call that is not valid, and soon after a write to `sink` has failed.
void PlayJob(JsonNode root, CApiPDL& pdl, ByteSink& sink, const Progress& progress);

}  // namespace voxprint
