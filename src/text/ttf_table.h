// TrueType tables and glyphs held in memory, as a font file would store them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/slot_array.h"
#include "voxmod/font.h"

namespace voxmod {

// One table under its tag, or one glyph under its index.
class TtfTable {
 public:
  void SetData(uint32_t tag, std::span<const uint8_t> bytes);

  uint32_t GetTag() const { return m_nTag; }
  std::span<const uint8_t> GetData() const { return std::span(m_Data).first(m_nLength); }
  // The sum of the data's big-endian 32-bit words.
  uint32_t GetChecksum() const;

 private:
  uint32_t m_nTag = 0;
  std::vector<uint8_t> m_Data;  // Filled up with zeros to whole words.
  size_t m_nLength = 0;
};

class CObjTtf {
 public:
  void AddTable(TableTag tag, std::span<const uint8_t> bytes);
  void AddGlyph(uint16_t glyphIndex, std::span<const uint8_t> bytes);

  // The data that was added first under this name; empty when there is none.
  std::span<const uint8_t> FindTable(TableTag tag) const;
  std::span<const uint8_t> FindGlyph(uint16_t glyphIndex) const;

  // In the order of adding; null past the end.
  const TtfTable* GetTable(size_t index) const;
  size_t GetGlyphCount() const { return m_Glyphs.GetCount(); }

 private:
  CSlotArray<TtfTable> m_Tables;
  CSlotArray<TtfTable> m_Glyphs;
};

}  // namespace voxmod
