// Pictures for the image tests, and the way back from the images of a stream to pixels.
#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "drawing/surface.h"
#include "support/stream_reader.h"
#include "support/test_job.h"

namespace voxmod {

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Area& area, std::ostream* out);

namespace test {

// The top row first.
using Pixels = std::vector<std::vector<Color>>;

struct SourceKind {
  uint16_t bitCount;
  PixelLayout layout = PixelLayout::Rgb888;
};

inline constexpr SourceKind kSourceKinds[] = {
    {1}, {4}, {8}, {16}, {16, PixelLayout::Rgb565}, {24}, {32}, {32, PixelLayout::Bgr888}};

// Pixels without symmetry, in colours that a bitmap of this depth holds exactly.
Pixels Noise(Size size, uint16_t bitCount);
voxprint::Surface SurfaceOf(const Pixels& pixels, SourceKind kind = {24});

Pixels Crop(const Pixels& pixels, const Area& area);
// As a job of this colour mode prints them.
Pixels InMode(Pixels pixels, ColorMode mode);

Pixels PixelsOf(const StreamRaster& image);
// Where the cursor and the destination size put each image.
std::vector<Area> PlacesOf(const Stream& stream);

// Makes the call, expects it to be done, and answers what it wrote.
Stream DrawStretched(TestJob& job, CApiSurface& surface, const Area& source,
                     const Area& destination, CApiClip* clip = nullptr);
Stream DrawCopy(TestJob& job, CApiSurface& surface, Point source, const Area& destination,
                CApiClip* clip = nullptr);

}  // namespace test
}  // namespace voxmod
