// Transfers of pixels between bitmaps. They scale by taking the nearest pixel, mirror where the
// destination's size is negative, and leave out what lies outside either bitmap.

#pragma once

#include "drawing/bitmap.h"

namespace voxprint {

struct Transfer {
  BitmapView source;
  Area sourceArea;
  Area destination;  // In the pixels of the target.
};

// For two bitmaps of one format.
void CopyPixels(const Transfer& transfer, const BitmapView& target);

// Combines source, target and a solid brush by a raster operation.
void CombinePixels(const Transfer& transfer, const BitmapView& target, RasterOp rop, Color brush);

// Sets the bits of a 1-bit target for white. With `halftone` grays become an ordered pattern that
// is anchored to the page, on which the target lies at `origin`; without it, black or white.
void ThresholdPixels(const Transfer& transfer, const BitmapView& target, Point origin,
                     bool halftone);

}  // namespace voxprint
