/*
 * Checks a requested transfer and describes its pixels to the code that sends them. Blit::Of makes
 * a checked view of the surface, then cuts the horizontal and the vertical stretch against it
 * separately, so that later steps can read source pixels without testing their positions.
 * ImageFormatOf and PictureOf work on that checked result and copy no pixels.
 */
#include "pdl/image/blit.h"

#include <algorithm>
#include <cstdlib>

#include "common/trace.h"

namespace voxmod {
namespace {

// INT32_MIN has no positive counterpart in 32 bits, so it is raised to -INT32_MAX first and gives
// 2147483647.
int32_t Magnitude(int32_t value) {
  return std::abs(std::max(value, -INT32_MAX));
}

}  // namespace

std::optional<Blit> Blit::Of(CApiSurface* surface, const Area& source, const Area& destination,
                             CApiRenderHelper* helper) {
  if (surface == nullptr) return std::nullopt;
  const std::optional<Bitmap> bitmap = Bitmap::OfSurface(*surface, helper);
  if (!bitmap) return std::nullopt;
  const std::optional<Stretch> x =
      Stretch::Of(source.x, source.width, destination.x, destination.width)
          .CutToSource(bitmap->Width());
  const std::optional<Stretch> y =
      Stretch::Of(source.y, source.height, destination.y, destination.height)
          .CutToSource(bitmap->Height());
  // SourceOf runs only when both stretches exist; a difference from the request then means that
  // something was cut.
  if (!x || !y || SourceOf(*x, *y) != source) {
    DebugPrint("Of the source %d, %d, %d x %d, what lies outside the bitmap is dropped\n", source.x,
               source.y, source.width, source.height);
  }
  if (!x || !y) return std::nullopt;
  return Blit{surface, *bitmap, *x, *y};
}

Area SourceAreaOf(const BltRecord& record) {
  return {record.sourcePoint.x, record.sourcePoint.y, Magnitude(record.destination.width),
          Magnitude(record.destination.height)};
}

ImageFormat ImageFormatOf(const Blit& blit, ColorSpace space) {
  const PixelFormat format = blit.bitmap.Format();
  // With 4 bits per pixel, a source from column 3 goes as direct colour, while one from column 0
  // can stay indexed.
  const bool isCut = format != PixelFormat::Indexed1 && blit.x.from != 0;
  const bool isGrayBytes = format == PixelFormat::Indexed8 && space == ColorSpace::Gray;
  return isCut || isGrayBytes ? ImageFormat::Direct(space)
                              : ImageFormat::Stored(blit.bitmap, space);
}

Picture PictureOf(const Bitmap& bitmap, const Area& destination) {
  return {
      {bitmap.Width(), bitmap.Height()}, destination, [&bitmap](int32_t firstLine, int32_t lines) {
        return bitmap.Part({0, firstLine, bitmap.Width(), lines});
      }};
}

}  // namespace voxmod
