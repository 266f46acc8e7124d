// A transfer whose source has been checked, and the pictures that are made from one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "pdl/image/bands.h"
#include "pdl/image/bitmap.h"
#include "pdl/image/stretch.h"
#include "voxmod/drawing.h"
#include "voxmod/render_helper.h"

namespace voxmod {

// Every source pixel of `x` and `y` lies within the bitmap.
struct Blit {
  // Cuts the source to the surface's bitmap and moves the destination to match. Answers nothing
  // when no pixel is left.
  static std::optional<Blit> Of(CApiSurface* surface, const Area& source, const Area& destination,
                                CApiRenderHelper* helper);

  bool IsMirrored() const { return x.mirrored || y.mirrored; }

  CApiSurface* surface;
  Bitmap bitmap;
  Stretch x;
  Stretch y;
};

// The source of a transfer that does not scale.
Area SourceAreaOf(const BltRecord& record);

struct ImageStyle {
  ImageFormat format;
  bool jpeg;
};

// An indexed bitmap keeps its pixel values where its rows can be taken from their start, except
// that 8 bits are as short, and need no palette, as gray levels.
ImageFormat ImageFormatOf(const Blit& blit, ColorSpace space);

// Pixels for one image, whose numbers fit the stream.
struct Picture {
  Size size;
  Area destination;
  // Lines that last until the next call. Those asked for first are the most, and only they may
  // need memory.
  std::function<Bitmap(int32_t firstLine, int32_t lines)> lines;
};

// The picture whose pixels are those of `bitmap`, which must outlive it.
Picture PictureOf(const Bitmap& bitmap, const Area& destination);

}  // namespace voxmod
