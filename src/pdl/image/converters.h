// The pixel-format converters: from a bitmap's rows to the gray, RGB or indexed rows that the
// printer takes. They keep no state, allocate nothing and use integers only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "pdl/image/bitmap.h"

namespace voxmod {

// Converts a bitmap into rows of `rowSize` bytes, the top line first. Each is filled up with zeros.
using RowConvertFunc = void (*)(const Bitmap& bitmap, std::span<uint8_t> rows, size_t rowSize);

// To one gray level for each pixel, or to its red, green and blue.
RowConvertFunc GrayConverterOf(PixelFormat format);
RowConvertFunc RgbConverterOf(PixelFormat format);

// Copies pixel number `column` of a row, as it is, to number `position` of another.
using PixelFetchFunc = void (*)(std::span<const uint8_t> row, size_t column,
                                std::span<uint8_t> result, size_t position);

PixelFetchFunc FetcherOf(PixelFormat format);

// Copies `bits` bits of a row from `firstBit` on to the start of `result`, which is filled up with
// zeros.
void CutImageLeftSide(std::span<const uint8_t> row, size_t firstBit, size_t bits,
                      std::span<uint8_t> result);

// Whether a pixel is not a gray: of rows of red, green and blue bytes, or of an indexed bitmap.
bool IsColorBitmapDirect(std::span<const uint8_t> rows, int32_t width, size_t rowSize);
bool IsColorBitmapIndexed(const Bitmap& bitmap);

}  // namespace voxmod
