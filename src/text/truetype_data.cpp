// An outline begins with its number of contours, which is negative for a composite, and its box.
//
// A simple one goes on with the last point of each contour, its instructions, a flag byte for each
// point, and the coordinates whose sizes the flags give. A composite goes on with its components,
// and instructions if the last component says so.
#include "text/truetype_data.h"

#include <algorithm>
#include <array>
#include <bit>

namespace voxmod {
namespace {

constexpr size_t kWord = sizeof(uint16_t);
constexpr size_t kOutlineHeadSize = 10;
constexpr size_t kMetricPairSize = 4;

// Laid over a flag byte by bit_cast, so the first field must be the lowest bit and the order of
// the fields is fixed.
struct PointFlags {
  uint8_t onCurve : 1;
  uint8_t shortX : 1;
  uint8_t shortY : 1;
  uint8_t repeats : 1;  // The next byte counts further points with these flags.
  uint8_t sameX : 1;    // With a short coordinate this is its sign, as is the next.
  uint8_t sameY : 1;
  uint8_t : 2;
};

struct ComponentFlags {
  uint16_t wordArguments : 1;  // Bit 0.
  uint16_t : 2;
  uint16_t oneScale : 1;  // Bit 3.
  uint16_t : 1;
  uint16_t moreFollow : 1;  // Bit 5.
  uint16_t twoScales : 1;
  uint16_t matrix : 1;
  uint16_t instructions : 1;  // Bit 8.
  uint16_t : 7;
};

size_t CoordinateSize(bool isShort, bool isSame) {
  // Tested first, since for a short coordinate the other flag is a sign. Otherwise that flag means
  // that the value repeats and takes no bytes.
  if (isShort) return 1;
  return isSame ? 0 : kWord;
}

size_t ComponentSize(ComponentFlags flags) {
  // Flags and glyph index, then two arguments of a word or a byte each, then up to four scale
  // words. Word arguments with a full matrix take 4 + 4 + 8 = 16 bytes; byte arguments without a
  // scale take 6.
  const size_t size = 2 * kWord + (flags.wordArguments ? 2 * kWord : kWord);
  if (flags.oneScale) return size + kWord;
  if (flags.twoScales) return size + 2 * kWord;
  return flags.matrix ? size + 4 * kWord : size;
}

// The offset behind the instructions whose length stands at `offset`.
std::optional<size_t> SkipInstructions(ByteView outline, size_t offset) {
  const std::optional<uint16_t> length = outline.BigEndian<uint16_t>(offset);
  if (!length || !outline.Contains(offset + kWord, *length)) return std::nullopt;
  return offset + kWord + *length;
}

std::optional<size_t> CountPoints(ByteView outline, size_t contours) {
  size_t count = 0;
  for (size_t contour = 0; contour < contours; ++contour) {
    const auto lastPoint = outline.BigEndian<uint16_t>(kOutlineHeadSize + contour * kWord);
    // Points run on from contour to contour, so the last points must rise: 3 and 7 make 8 points,
    // while 3 and 3 are refused because the second contour would have none.
    if (!lastPoint || *lastPoint < count) return std::nullopt;
    count = *lastPoint + size_t{1};
  }
  return count;
}

bool IsWholeSimpleOutline(ByteView outline, size_t contours) {
  if (contours == 0) return true;
  const std::optional<size_t> points = CountPoints(outline, contours);
  const auto flagsOffset = SkipInstructions(outline, kOutlineHeadSize + contours * kWord);
  if (!points || !flagsOffset) return false;

  size_t offset = *flagsOffset;
  size_t flagged = 0;
  size_t coordinateBytes = 0;
  // Each pass uses up at least one byte, so the loop ends with the data, however many points are
  // announced.
  while (flagged < *points && offset < outline.Size()) {
    const auto flags = std::bit_cast<PointFlags>(outline.Byte(offset++).value_or(0));
    // A repeat byte of 3 stands for 4 points in all.
    const size_t count = 1 + (flags.repeats ? outline.Byte(offset++).value_or(0) : 0);
    flagged += count;
    coordinateBytes += count * (CoordinateSize(flags.shortX, flags.sameX) +
                                CoordinateSize(flags.shortY, flags.sameY));
  }
  // A repeat count that overshoots the points is refused. Bytes left over behind the coordinates
  // are allowed.
  return flagged == *points && outline.Contains(offset, coordinateBytes);
}

std::optional<std::vector<uint16_t>> ReadComposite(ByteView outline) {
  std::vector<uint16_t> components;
  size_t offset = kOutlineHeadSize;
  ComponentFlags flags{};
  do {
    flags = std::bit_cast<ComponentFlags>(outline.BigEndian<uint16_t>(offset).value_or(0));
    const std::optional<ByteView> component = outline.Slice(offset, ComponentSize(flags));
    if (!component) return std::nullopt;
    components.push_back(component->BigEndian<uint16_t>(kWord).value_or(0));
    // Moves on by 6 bytes or more each time, so moreFollow cannot keep the loop going past the
    // end.
    offset += component->Size();
  } while (flags.moreFollow);

  if (flags.instructions && !SkipInstructions(outline, offset)) return std::nullopt;
  return components;
}

}  // namespace

std::vector<uint8_t> ReadFontTable(CApiFontObj& font, TableTag tag) {
  CApiFontFile* file = font.GetFontFile();
  const uint32_t size = file != nullptr ? font.GetFontTable(file, tag, nullptr, 0) : 0;
  // The call without a buffer gives the size, which is capped before memory is taken for it.
  if (size == 0 || size > kMaxTableSize) return {};
  std::vector<uint8_t> table(size);
  if (font.GetFontTable(file, tag, table.data(), size) != size) return {};
  return table;
}

std::optional<uint16_t> GlyphCountOf(ByteView maxp) {
  constexpr size_t kGlyphCountOffset = 4;
  return maxp.BigEndian<uint16_t>(kGlyphCountOffset);
}

std::optional<uint16_t> ReadGlyphCount(CApiFontObj& font) {
  constexpr TableTag kMaxp = MakeTableTag("maxp");
  constexpr uint32_t kUsualSize = 32;
  CApiFontFile* file = font.GetFontFile();
  if (file == nullptr) return std::nullopt;

  std::array<uint8_t, kUsualSize> table{};
  const uint32_t size = font.GetFontTable(file, kMaxp, table.data(), kUsualSize);
  // A longer table is read again in full; a size of 0 gives an empty view and thus no count.
  if (size <= kUsualSize) return GlyphCountOf(ByteView(std::span(table).first(size)));
  return GlyphCountOf(ByteView(ReadFontTable(font, kMaxp)));
}

bool IsSoundFontHead(ByteView head) {
  constexpr size_t kHeadSize = 54;
  constexpr size_t kUnitsPerEmOffset = 18;
  constexpr uint16_t kMinUnitsPerEm = 16;
  constexpr uint16_t kMaxUnitsPerEm = 16384;
  const uint16_t unitsPerEm = head.BigEndian<uint16_t>(kUnitsPerEmOffset).value_or(0);
  return head.Size() >= kHeadSize && unitsPerEm >= kMinUnitsPerEm && unitsPerEm <= kMaxUnitsPerEm;
}

std::optional<HorizontalMetrics> HorizontalMetrics::Of(ByteView hhea, ByteView hmtx,
                                                       uint16_t glyphCount) {
  constexpr size_t kPairCountOffset = 34;
  const size_t pairs = hhea.BigEndian<uint16_t>(kPairCountOffset).value_or(0);
  // Taking the maximum first keeps the unsigned difference from wrapping when there are more pairs
  // than glyphs. With 10 glyphs and 4 pairs the table needs 4 * 4 + 6 * 2 = 28 bytes.
  const size_t loneBearings = std::max<size_t>(glyphCount, pairs) - pairs;
  // Get subtracts 1 from the number of pairs, so a table without pairs is refused.
  if (pairs == 0 || hmtx.Size() < pairs * kMetricPairSize + loneBearings * kWord) {
    return std::nullopt;
  }
  return HorizontalMetrics(hmtx, pairs);
}

GlyphMetrics HorizontalMetrics::Get(uint16_t glyphIndex) const {
  // With 4 pairs, glyph 6 takes the advance of pair 3 at byte 12 and its own bearing at byte (4 +
  // 6) * 2 = 20, the third behind the pairs.
  const size_t advanceAt = std::min<size_t>(glyphIndex, m_nPairCount - 1) * kMetricPairSize;
  const size_t bearingAt =
      glyphIndex < m_nPairCount ? advanceAt + kWord : (m_nPairCount + glyphIndex) * kWord;
  return {m_Table.BigEndian<uint16_t>(advanceAt).value_or(0),
          m_Table.BigEndian<uint16_t>(bearingAt).value_or(0)};
}

std::optional<std::vector<uint16_t>> ReadComponents(ByteView outline) {
  // A glyph without an outline, such as a blank, is valid; an outline of 1 to 9 bytes is not.
  if (outline.Size() == 0) return std::vector<uint16_t>();
  if (outline.Size() < kOutlineHeadSize) return std::nullopt;
  const int16_t contours = outline.BigEndian<int16_t>(0).value_or(0);
  if (contours < 0) return ReadComposite(outline);
  if (!IsWholeSimpleOutline(outline, static_cast<size_t>(contours))) return std::nullopt;
  return std::vector<uint16_t>();
}

}  // namespace voxmod
