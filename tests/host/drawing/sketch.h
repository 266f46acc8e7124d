// Small bitmaps as rows of text: '#' is black, '.' white, 'r' red and 'b' blue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drawing/bitmap.h"
#include "drawing/surface.h"

namespace voxprint::test {

using Sketch = std::vector<std::string>;

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kBlue{0, 0, 255};
// The letters stand in the order of kSketchColors. The extra '?' sits one past the last colour,
// which is where a failed search for a colour ends up.
inline constexpr std::string_view kSketchLetters = "#.rb?";
inline constexpr std::array kSketchColors = {kBlack, kWhite, kRed, kBlue};

inline Surface SurfaceOf(const Sketch& sketch, uint16_t bitCount,
                         PixelLayout layout = PixelLayout::Rgb888) {
  std::vector<Color> pixels;
  for (const std::string& row : sketch) {
    // A letter must be one of the first four, because '?' or an unknown one would index past the
    // colours.
    for (const char letter : row) pixels.push_back(kSketchColors[kSketchLetters.find(letter)]);
  }
  // The first row gives the width, so a sketch needs at least one row and all rows must be equally
  // long.
  const Size size{static_cast<int32_t>(sketch[0].size()), static_cast<int32_t>(sketch.size())};
  return {size, bitCount, pixels, layout};
}

inline Sketch SketchOf(CApiSurface& surface) {
  const BitmapView view = BitmapView::Of(&surface).value();
  Sketch sketch(view.size.height);
  for (int32_t y = 0; y < view.size.height; ++y) {
    for (int32_t x = 0; x < view.size.width; ++x) {
      const auto color = std::ranges::find(kSketchColors, view.ColorAt(x, y));
      sketch[y] += kSketchLetters[color - kSketchColors.begin()];
    }
  }
  return sketch;
}

}  // namespace voxprint::test
