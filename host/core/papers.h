// The papers of the stand-in printer model.

#pragma once

#include <span>
#include <string_view>

#include "voxmod/model.h"

namespace voxprint {

struct KnownPaper {
  voxmod::FormEntry form;
  std::u16string_view name;
};

// In the order of the model's form table.
std::span<const KnownPaper> KnownPapers();

// The place of a paper in that table, or the table's size for one that it lacks.
uint16_t FormIndexOf(voxmod::Paper paper);

}  // namespace voxprint
