/*
 * Makes test pictures, draws them through a job, and turns the written stream back into pixels and
 * places that a test can compare. Noise and SurfaceOf supply the input, Crop and InMode work out
 * the expected pixels, and PixelsOf and PlacesOf read the result. The draw helpers take the stream
 * out of the job after each call, so a job can be used for several calls in a row.
 */
#include "pdl/image/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace voxmod {

void PrintTo(const Color& color, std::ostream* out) {
  *out << +color.red << '/' << +color.green << '/' << +color.blue;
}

void PrintTo(const Area& area, std::ostream* out) {
  *out << area.width << " x " << area.height << " at " << area.x << ',' << area.y;
}

namespace test {

Pixels Noise(Size size, uint16_t bitCount) {
  // The depth is the seed, so a depth gives the same picture on every run.
  std::minstd_rand random(bitCount);
  const auto next = [&]() -> Color {
    const auto bits = static_cast<uint32_t>(random() >> 4);
    const auto byte = [bits](int shift) { return static_cast<uint8_t>(bits >> shift); };
    if (bitCount > 16) return {byte(0), byte(8), byte(16)};
    if (bitCount == 16) {
      // Spreads a 5-bit value over the whole byte: 31 becomes 255 and 16 becomes 131. Green is
      // just 0 or 255, which fields of five and of six bits both hold exactly.
      const auto widened = [](int value) { return static_cast<uint8_t>(value % 32 * 255 / 31); };
      return {widened(byte(0)), static_cast<uint8_t>(byte(8) % 2 * 255), widened(byte(16))};
    }
    // At most 2^bitCount colours arise, so a palette of this depth holds them all. Blue is the
    // index itself, which keeps them distinct even where red and green wrap around.
    const auto index = static_cast<uint8_t>(bits % (1U << bitCount));
    return {static_cast<uint8_t>(200 - index * 151), static_cast<uint8_t>(index * 77), index};
  };
  Pixels pixels(size.height, std::vector<Color>(size.width));
  for (auto& row : pixels) std::ranges::generate(row, next);
  return pixels;
}

voxprint::Surface SurfaceOf(const Pixels& pixels, SourceKind kind) {
  std::vector<Color> all;
  for (const auto& row : pixels) all.insert(all.end(), row.begin(), row.end());
  const Size size{static_cast<int32_t>(pixels[0].size()), static_cast<int32_t>(pixels.size())};
  return {size, kind.bitCount, all, kind.layout};
}

Pixels Crop(const Pixels& pixels, const Area& area) {
  Pixels part;
  for (int32_t y = area.y; y < area.y + area.height; ++y) {
    part.emplace_back(pixels[y].begin() + area.x, pixels[y].begin() + area.x + area.width);
  }
  return part;
}

Pixels InMode(Pixels pixels, ColorMode mode) {
  if (mode == ColorMode::Color) return pixels;
  for (auto& row : pixels) {
    for (Color& pixel : row) {
      // The weights add up to 16, so the shift by 4 keeps white at 255. Pure red gives 5 * 255 >>
      // 4 = 79.
      const auto gray =
          static_cast<uint8_t>((5 * pixel.red + 9 * pixel.green + 2 * pixel.blue) >> 4);
      pixel = {gray, gray, gray};
    }
  }
  return pixels;
}

Pixels PixelsOf(const StreamRaster& image) {
  const size_t bits = std::vector<size_t>{1, 4, 8}.at(image.begin.Integer("ColorDepth"));
  const auto width = static_cast<size_t>(image.width);
  Pixels pixels;
  for (const std::vector<uint8_t>& row : image.rows) {
    const bool indexed = !image.palette.empty();
    const size_t components = indexed ? image.palette.size() >> bits : row.size() / width;
    pixels.emplace_back();
    for (size_t x = 0; x < width; ++x) {
      // The leftmost pixel sits in the highest bits. At 4 bits, x = 1 reads byte 0 with a shift of
      // 0, the low half.
      const size_t index = row[x * bits / 8] >> (8 - bits - x * bits % 8) & ((1U << bits) - 1);
      const uint8_t* at = indexed ? &image.palette[index * components] : &row[x * components];
      // With one component the three positions are all 0, so a gray value fills red, green and
      // blue.
      pixels.back().push_back({at[0], at[components / 2], at[components - 1]});
    }
  }
  return pixels;
}

std::vector<Area> PlacesOf(const Stream& stream) {
  std::vector<Area> places;
  std::vector<int> cursor;
  for (const StreamOperator& op : stream.operators) {
    // The cursor outlives an image, so a relative move adds to the last position. An image before
    // the first SetCursor makes at() throw.
    if (op.name == "SetCursor") cursor = op.Integers("Point");
    if (op.name == "SetCursorRel") {
      std::ranges::transform(cursor, op.Integers("Point"), cursor.begin(), std::plus());
    }
    if (op.name != "BeginImage") continue;
    const std::vector<int> size = op.Integers("DestinationSize");
    places.push_back({cursor.at(0), cursor.at(1), size[0], size[1]});
  }
  return places;
}

Stream DrawStretched(TestJob& job, CApiSurface& surface, const Area& source,
                     const Area& destination, CApiClip* clip) {
  const StretchBltRecord record{&surface, nullptr, clip, source, destination, kSourceCopy, {}};
  EXPECT_EQ(job->EmitStretchBlt(0, &record), kEmitDone);
  return job.Take();
}

Stream DrawCopy(TestJob& job, CApiSurface& surface, Point source, const Area& destination,
                CApiClip* clip) {
  const BltRecord record{&surface, nullptr,     clip,        destination,
                         source,   kSourceCopy, kSourceCopy, {}};
  EXPECT_EQ(job->EmitBitBlt(0, &record), kEmitDone);
  return job.Take();
}

}  // namespace test
}  // namespace voxmod
