// Readers of TrueType tables and outlines. These bytes come from the document: no count, offset or
// length in them is believed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/byte_order.h"
#include "voxmod/font.h"

namespace voxmod {

// No real font comes near this with any table that the module reads or sends.
inline constexpr size_t kMaxTableSize = size_t{4} << 20;

// Empty when the font lacks the table, or it is too long.
std::vector<uint8_t> ReadFontTable(CApiFontObj& font, TableTag tag);

// From the table "maxp". The second allocates nothing for a table of the usual size.
std::optional<uint16_t> GlyphCountOf(ByteView maxp);
std::optional<uint16_t> ReadGlyphCount(CApiFontObj& font);

// Whether a table "head" is whole, and has an em that outlines can be scaled by.
bool IsSoundFontHead(ByteView head);

struct GlyphMetrics {
  uint16_t advance;
  uint16_t leftBearing;  // Signed, but only ever copied.
};

// A view of the table "hmtx": an advance and a bearing for each of the first glyphs, then bearings
// alone for those that share the last advance.
class HorizontalMetrics {
 public:
  // Nothing unless the tables hold the metrics of all `glyphCount` glyphs.
  static std::optional<HorizontalMetrics> Of(ByteView hhea, ByteView hmtx, uint16_t glyphCount);

  GlyphMetrics Get(uint16_t glyphIndex) const;

 private:
  HorizontalMetrics(ByteView hmtx, size_t pairCount) : m_Table(hmtx), m_nPairCount(pairCount) {}

  ByteView m_Table;
  size_t m_nPairCount;
};

// The glyphs that an outline is composed of, in order; none for a simple or empty one. Nothing when
// the outline does not hold all that it announces.
std::optional<std::vector<uint16_t>> ReadComponents(ByteView outline);

}  // namespace voxmod
