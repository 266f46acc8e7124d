// The character attributes of a run: size, angle, scale, shear, boldness and start point.
//
// A font's numbers come from the document and may be anything. Every answer here is finite and lies
// in the range that the printer accepts.
#pragma once

#include <cstdint>

#include "voxmod/font.h"

namespace voxmod {

// A run, as far as its attributes depend on it. The first code stands for all, because a vertical
// run is first cut into pieces of one code width.
struct TextStyle {
  const FontDesc& font;
  int16_t resolution;
  uint16_t firstCode;
  bool vertical;
};

// The dots per inch in which characters are sized.
int16_t TextResolution(const DevMode& devMode);
// The record must have text.
TextStyle StyleOf(const TextOutRecord& record, const DevMode& devMode, bool vertical);

// At least 1.
uint16_t GetFontPixelHeight(const FontDesc& font, int16_t resolution);
float GetBoldValue(const FontDesc& font);
// Degrees, counter-clockwise.
float GetTextAngle(const TextStyle& style);
float GetItalicShear(const TextStyle& style);
float GetItalicShearY(const TextStyle& style);
float GetCharScaleX(const TextStyle& style);
float GetCharScaleY(const TextStyle& style);
// Exactly 1 for a font that is neither condensed nor expanded.
float GetHorizontalScale(const FontDesc& font, const DevMode& devMode);
// Where the cursor goes for a run whose first character has this origin.
Point GetTextStartPoint(const TextStyle& style, Point origin);

// How far the characters may lean out of the run's box, to either side.
uint16_t GetOverhang(const TextStyle& style);

// Truncates, and stops at the ends of the 32-bit range.
Point Moved(Point point, double dx, double dy);

}  // namespace voxmod
