// A page that the module can draw on with GDI. CMake picks page_surface_win32.cpp, or
// page_surface_none.cpp where there is no GDI.

#pragma once

#include <memory>

#include "drawing/geometry.h"

namespace voxprint {

using OwnedSurface = std::unique_ptr<CApiSurface, ObjectDestroyer>;

// A 24-bit page, or one of black and white; null without GDI or memory. The pixels are allocated
// when they or their handle are first asked for, by the header as it then stands.
OwnedSurface CreatePageSurface(Size size, bool color) noexcept;

}  // namespace voxprint
