// A printer model as a value, for the lists of models that are treated apart.
#pragma once

#include <cstdint>

#include "voxmod/model.h"

namespace voxmod {

struct ModelId {
  uint32_t modelClass;
  uint32_t code;

  friend constexpr bool operator==(const ModelId&, const ModelId&) = default;
};

constexpr ModelId ModelIdOf(const MdBase& model) {
  return {model.modelClass, model.ModelCode()};
}

}  // namespace voxmod
