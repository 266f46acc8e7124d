// The contours of a TrueType glyph. Its instructions are not run: at a printer's resolution the
// plain outline is good enough.

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "drawing/outline.h"

namespace voxprint {

struct Matrix {
  Vertex Apply(Vertex v) const { return {v.x * m11 + v.y * m21, v.x * m12 + v.y * m22}; }

  double m11 = 1;
  double m12 = 0;
  double m21 = 0;
  double m22 = 1;
};

// In font units, with y upwards.
struct ShapePoint {
  Vertex place{};
  bool onCurve = false;
  bool endsContour = false;
};
using GlyphShape = std::vector<ShapePoint>;

// Answers a glyph's bytes in the "glyf" table.
using GlyphSource = std::function<std::span<const uint8_t>(uint16_t glyphIndex)>;

// Throws BadFont for a glyph that is cut short or whose components have no end.
GlyphShape ReadGlyphShape(const GlyphSource& source, uint16_t glyphIndex);

Outline FlattenShape(const GlyphShape& shape, const Matrix& toPixels);

}  // namespace voxprint
