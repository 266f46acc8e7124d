/*
 * Reads the binary form of a TrueType glyph into points and flattens these into closed polylines.
 * ReadShape handles both kinds of glyph: a simple one holds its own points, while a compound one
 * names other glyphs, which are read by recursion, transformed and appended. ReadGlyphShape starts
 * the count of components that bounds this recursion. FlattenShape then splits the points at their
 * end marks, which ReadSimpleShape has set, and replaces each curve by short lines.
 */
#include "text/glyph_shape.h"

#include <bit>
#include <cmath>

#include "text/font_reader.h"

namespace voxprint {
namespace {

constexpr size_t kBoxSize = 8;
// Counted over the whole tree of nested components, not for each level.
constexpr size_t kMaxComponents = 64;
constexpr size_t kMaxPoints = UINT16_MAX;
// Scales are fixed-point numbers with 14 fractional bits: 0x6000 is 1.5.
constexpr double kUnitScale = 1 << 14;

// The bit-fields mirror the flag byte from its lowest bit upwards, so their order and widths must
// not change.
struct PointFlags {
  uint8_t onCurve : 1;
  uint8_t shortX : 1;
  uint8_t shortY : 1;
  uint8_t repeats : 1;
  uint8_t sameX : 1;  // With a short step this is its sign, as is the next.
  uint8_t sameY : 1;
  uint8_t : 2;
};

struct ComponentFlags {
  uint16_t wordArguments : 1;
  uint16_t hasOffset : 1;  // Otherwise the arguments number two points that are to coincide.
  uint16_t : 1;
  uint16_t oneScale : 1;
  uint16_t : 1;
  uint16_t moreFollow : 1;
  uint16_t twoScales : 1;
  uint16_t matrix : 1;
  uint16_t : 8;
};

// A short step is one byte without a sign. A long one is a signed word, or takes no bytes at all
// when the coordinate stays the same.
int ReadStep(FontReader& reader, bool isShort, bool isSame) {
  if (isShort) return reader.Read<uint8_t>() * (isSame ? 1 : -1);
  return isSame ? 0 : reader.Read<int16_t>();
}

GlyphShape ReadSimpleShape(FontReader& reader, int contours) {
  GlyphShape shape;
  for (int contour = 0; contour < contours; ++contour) {
    const size_t lastPoint = reader.Read<uint16_t>();
    // Ends of 3 and 7 make 4 and then 8 points. A second end of 3 would be below 4 and is refused,
    // so each contour has at least one point.
    if (lastPoint < shape.size()) throw BadFont("a glyph's contours are out of order");
    shape.resize(lastPoint + 1);
    shape.back().endsContour = true;
  }
  if (shape.empty()) return shape;
  // Skips the instructions, whose length comes first.
  reader.Take(reader.Read<uint16_t>());

  std::vector<PointFlags> flags;
  while (flags.size() < shape.size()) {
    const auto next = std::bit_cast<PointFlags>(reader.Read<uint8_t>());
    // A repeat count of 3 stands for four equal flags in all. A run may go past the last point;
    // the surplus is ignored.
    flags.insert(flags.end(), 1 + (next.repeats ? reader.Read<uint8_t>() : 0), next);
  }
  Vertex place{};
  for (size_t i = 0; i < shape.size(); ++i) {
    shape[i].onCurve = flags[i].onCurve;
    // Steps add up from point to point. All x steps come before the first y step, hence two loops.
    shape[i].place.x = place.x += ReadStep(reader, flags[i].shortX, flags[i].sameX);
  }
  for (size_t i = 0; i < shape.size(); ++i) {
    shape[i].place.y = place.y += ReadStep(reader, flags[i].shortY, flags[i].sameY);
  }
  return shape;
}

int ReadArgument(FontReader& reader, ComponentFlags flags) {
  // Point numbers have no sign, but offsets do.
  if (!flags.hasOffset)
    return flags.wordArguments ? reader.Read<uint16_t>() : reader.Read<uint8_t>();
  return flags.wordArguments ? reader.Read<int16_t>() : reader.Read<int8_t>();
}

Matrix ReadMatrix(FontReader& reader, ComponentFlags flags) {
  // The callers use braces, which fix the order of the reads from left to right.
  const auto next = [&reader] { return reader.Read<int16_t>() / kUnitScale; };
  if (flags.oneScale) {
    const double scale = next();
    return {.m11 = scale, .m22 = scale};
  }
  if (flags.twoScales) return {.m11 = next(), .m22 = next()};
  return flags.matrix ? Matrix{next(), next(), next(), next()} : Matrix{};
}

Vertex PlaceOf(const GlyphShape& shape, size_t point) {
  if (point >= shape.size()) throw BadFont("a glyph is anchored to a point that it lacks");
  return shape[point].place;
}

GlyphShape ReadShape(const GlyphSource& source, uint16_t glyphIndex, size_t& componentCount) {
  const std::span<const uint8_t> bytes = source(glyphIndex);
  // A glyph without ink, such as a space, has no bytes.
  if (bytes.empty()) return {};
  FontReader reader(bytes);
  const auto contours = reader.Read<int16_t>();
  reader.Take(kBoxSize);
  if (contours >= 0) return ReadSimpleShape(reader, contours);

  GlyphShape whole;
  ComponentFlags flags{};
  do {
    // The counter is shared by all levels, so a glyph that contains itself ends here rather than
    // exhausting the stack.
    if (++componentCount > kMaxComponents || whole.size() > kMaxPoints) {
      throw BadFont("a glyph has too many components");
    }
    flags = std::bit_cast<ComponentFlags>(reader.Read<uint16_t>());
    GlyphShape part = ReadShape(source, reader.Read<uint16_t>(), componentCount);
    const int first = ReadArgument(reader, flags);
    const int second = ReadArgument(reader, flags);
    const Matrix matrix = ReadMatrix(reader, flags);
    const Vertex to = flags.hasOffset ? Vertex{1.0 * first, 1.0 * second} : PlaceOf(whole, first);
    // The part's anchor is transformed before it is compared. If it lands on (30, 50) and is to
    // meet (100, 200), the whole part moves by (70, 150).
    const Vertex from = flags.hasOffset ? Vertex{} : matrix.Apply(PlaceOf(part, second));
    for (ShapePoint& point : part) {
      const Vertex place = matrix.Apply(point.place);
      point.place = {place.x + to.x - from.x, place.y + to.y - from.y};
    }
    whole.insert(whole.end(), part.begin(), part.end());
  } while (flags.moreFollow);
  return whole;
}

// Between two control points lies an implied point of the curve.
Polyline FlattenContour(std::span<const ShapePoint> contour, const Matrix& toPixels) {
  Polyline line;
  for (size_t i = 0; i < contour.size(); ++i) {
    const Vertex here = toPixels.Apply(contour[i].place);
    if (contour[i].onCurve) {
      line.push_back(here);
      continue;
    }
    // The curve runs to a neighbour that lies on it, but only halfway to another control point.
    const auto endTowards = [&](size_t neighbour) {
      const ShapePoint& point = contour[neighbour % contour.size()];
      return Between(here, toPixels.Apply(point.place), point.onCurve ? 1 : 0.5);
    };
    // Adding the size first keeps the index from going below zero at the first point.
    const Vertex start = endTowards(i + contour.size() - 1);
    const Vertex end = endTowards(i + 1);
    const int pieces = PiecesFor(Distance(start, here) + Distance(here, end));
    // Piece 0 is left out because the neighbour before already ends at that place, or the closing
    // line reaches it.
    for (int piece = 1; piece <= pieces; ++piece) {
      const double t = static_cast<double>(piece) / pieces;
      line.push_back(Between(Between(start, here, t), Between(here, end, t), t));
    }
  }
  line.push_back(line.front());
  return line;
}

}  // namespace

GlyphShape ReadGlyphShape(const GlyphSource& source, uint16_t glyphIndex) {
  size_t componentCount = 0;
  return ReadShape(source, glyphIndex, componentCount);
}

Outline FlattenShape(const GlyphShape& shape, const Matrix& toPixels) {
  Outline outline;
  for (auto first = shape.begin(); first != shape.end();) {
    // Relies on the last point of the shape carrying an end mark; without it this would step past
    // the end.
    const auto end = std::ranges::find_if(first, shape.end(), &ShapePoint::endsContour) + 1;
    outline.push_back(FlattenContour({first, end}, toPixels));
    first = end;
  }
  return outline;
}

}  // namespace voxprint
