/*
 * Answers each request for a page surface with null.
 */
#include "drawing/page_surface.h"

namespace voxprint {

OwnedSurface CreatePageSurface(Size, bool) noexcept {
  return nullptr;
}

}  // namespace voxprint
