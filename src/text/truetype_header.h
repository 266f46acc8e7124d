// The header of a TrueType soft font: the descriptor, a "GT" segment, a "GC" segment and the null
// segment.
//
// "GT" is a font file cut down to the tables that scale and hint. Its directory always has as many
// entries as the format has tables: first those that the font has, then fillers, and last an empty
// "gdir", which tells the printer that the glyphs come as characters. Checksums are 0, and tables
// are not padded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/byte_order.h"
#include "voxmod/font.h"

namespace voxmod {

class CPclXLPrinter;

// The value is also the class of the font's glyph records.
enum class HeaderFormat : uint8_t { MetricsInHeader = 0, MetricsInGlyphs = 1, Vertical = 2 };

bool IsHeaderTable(TableTag tag, HeaderFormat format);

// It views the source's bytes, and so lasts for one drawing call.
class TrueTypeHeader {
 public:
  TrueTypeHeader(CApiTrueTypeSource& source, HeaderFormat format);

  HeaderFormat Format() const { return m_nFormat; }
  // Empty for a table that the header does not carry.
  ByteView Table(TableTag tag) const;
  size_t GetGTSegmentSize() const;
  size_t GetFontHeaderSize() const;

  // From BeginFontHeader to EndFontHeader; nothing when the printer has the header.
  void SendTrueTypeHeader(CPclXLPrinter& printer, CApiFontObj& font) const;

 private:
  struct FontTable {
    TableTag tag;
    ByteView bytes;
  };

  std::vector<uint8_t> BuildSfntHeader() const;
  std::vector<uint8_t> BuildDirectory() const;

  HeaderFormat m_nFormat;
  uint32_t m_nVersion;
  std::vector<FontTable> m_Tables;  // In the font's order.
};

// Galley characters: a blank stands in for any of the first 256 codes that the font lacks.
std::vector<uint8_t> BuildGCSegment();

// For HeaderFormat::Vertical; each is empty when the font has nothing to put into it. "VE" lists
// the half-width glyphs, which are not turned, and "VT" pairs glyphs with their vertical forms.
std::vector<uint8_t> BuildVESegment(CApiFontObj& font);
std::vector<uint8_t> BuildVTSegment(CApiFontObj& font);

}  // namespace voxmod
