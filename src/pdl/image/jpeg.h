// The little that the module reads of a JPEG stream (ITU-T T.81) before it passes it on.
#pragma once

#include <cstdint>
#include <span>

#include "pdl/image/stretch.h"
#include "voxmod/drawing.h"
#include "writer/raster.h"

namespace voxmod {

bool IsJPEG(CApiSurface* surface);

// What the start-of-frame segment says. Without one, the size is 0 and the pixels are RGB.
struct JpegFrame {
  uint16_t bitsPerPixel = 24;  // 8 for a gray picture.
  uint16_t width = 0;
  uint16_t height = 0;
};

JpegFrame GetBitsPerComponent(std::span<const uint8_t> stream);

// The stream without the bytes that follow its end-of-image marker.
std::span<const uint8_t> ValidateJPEGData(std::span<const uint8_t> stream);

// Where the whole picture lies, and the units in which that can be said to the printer.
struct JpegLayout {
  Stretch x;
  Stretch y;
  Size16 unit;
};

}  // namespace voxmod
