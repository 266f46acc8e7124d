/*
 * Gathers the tables that a printer needs from a TrueType font and sends them as the header of a
 * soft font. The constructor collects views of the tables in m_Tables, and the size methods, the
 * directory and the sending loop all walk that list in the same order, which is what makes offsets
 * and sizes agree with the bytes sent. SendTrueTypeHeader alone talks to the printer. The
 * functions for "GC", "VE" and "VT" each return a finished segment, and the last two read their
 * tables from the font, not from the header.
 */
#include "text/truetype_header.h"

#include <algorithm>
#include <optional>
#include <span>

#include "text/soft_font.h"
#include "text/truetype_data.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr TableTag kGlyphDirectory = MakeTableTag("gdir");
// "gdir" counts here as a table of every format, so EntryCount includes its directory entry
// although m_Tables never holds it.
constexpr TableTag kCommonTables[] = {MakeTableTag("cvt "), MakeTableTag("fpgm"),
                                      MakeTableTag("head"), MakeTableTag("maxp"),
                                      MakeTableTag("prep"), kGlyphDirectory};
constexpr TableTag kHorizontalTables[] = {MakeTableTag("hhea"), MakeTableTag("hmtx")};
constexpr TableTag kVerticalTables[] = {MakeTableTag("vhea"), MakeTableTag("vmtx")};

constexpr size_t kSfntHeaderSize = 12;
constexpr size_t kDirectoryEntrySize = 16;
// Must equal the length of what BuildGCSegment returns, whose body is six words or 12 bytes,
// because GetFontHeaderSize adds it without building the segment.
constexpr size_t kGCSegmentSize = 18;
constexpr uint16_t kCharacterCount = 1024;
constexpr uint16_t kNoGlyph = 0xFFFF;

std::span<const TableTag> MetricTables(HeaderFormat format) {
  if (format == HeaderFormat::MetricsInGlyphs) return {};
  return format == HeaderFormat::Vertical ? kVerticalTables : kHorizontalTables;
}

size_t EntryCount(HeaderFormat format) {
  return std::size(kCommonTables) + MetricTables(format).size();
}

// Offsets count from the start of the sfnt header. With metrics in the header there are 8 entries,
// so the first table lies at 12 + 8 * 16 = 140; with metrics in the glyphs there are 6, and it
// lies at 108.
size_t FirstTableOffset(HeaderFormat format) {
  return kSfntHeaderSize + EntryCount(format) * kDirectoryEntrySize;
}

void AppendEntry(std::vector<uint8_t>& directory, TableTag tag, size_t offset, size_t length) {
  constexpr uint32_t kNoChecksum = 0;
  // The tag is written in the opposite byte order to the numbers, which puts its letters in
  // reading order when the first is in the lowest byte.
  AppendLittleEndian<uint32_t>(directory, tag);
  AppendBigEndian<uint32_t>(directory, kNoChecksum);
  AppendBigEndian<uint32_t>(directory, static_cast<uint32_t>(offset));
  AppendBigEndian<uint32_t>(directory, static_cast<uint32_t>(length));
}

// The pairs of glyphs in the first subtable of "mort", when that is a plain list of them.
std::optional<ByteView> FindGlyphPairs(ByteView mort) {
  constexpr size_t kFeatureCountOffset = 16;
  constexpr size_t kFirstFeatureOffset = 20;
  constexpr size_t kFeatureSize = 12;
  constexpr size_t kSubtableHeadSize = 8;
  constexpr size_t kLookupHeadSize = 12;
  constexpr uint16_t kSingleGlyphLookup = 6;
  constexpr size_t kPairSize = 4;
  // A word past the end reads as 0, so an empty or cut short table fails the format test below.
  // With one feature the lookup lies at 20 + 12 + 8 = 40 and its pairs begin at 52.
  const auto word = [mort](size_t offset) { return mort.BigEndian<uint16_t>(offset).value_or(0); };

  // A lookup begins with its format, the size of an entry and the number of entries.
  const size_t lookup =
      kFirstFeatureOffset + word(kFeatureCountOffset) * kFeatureSize + kSubtableHeadSize;
  if (word(lookup) != kSingleGlyphLookup || word(lookup + 2) != kPairSize) return std::nullopt;
  return mort.Slice(lookup + kLookupHeadSize, word(lookup + 4) * kPairSize);
}

}  // namespace

bool IsHeaderTable(TableTag tag, HeaderFormat format) {
  return std::ranges::count(kCommonTables, tag) + std::ranges::count(MetricTables(format), tag) !=
         0;
}

// A font's own "gdir" and a tag that comes again are passed over, as the directory has no entries
// for them.
TrueTypeHeader::TrueTypeHeader(CApiTrueTypeSource& source, HeaderFormat format)
    : m_nFormat(format), m_nVersion(source.GetVersion()) {
  TableTag tag = 0;
  uint32_t length = 0;
  for (uint32_t index = 0; index < UINT16_MAX && source.EnumTable(index, &tag, &length); ++index) {
    // Together with the next test this keeps m_Tables at least one shorter than EntryCount, which
    // BuildDirectory relies on to have a place for "gdir".
    if (!IsHeaderTable(tag, format) || tag == kGlyphDirectory) continue;
    if (std::ranges::count(m_Tables, tag, &FontTable::tag) != 0) continue;
    const uint8_t* bytes = source.GetTable(tag, &length);
    // A table that cannot be had or is too long is treated as one that the font lacks: Table gives
    // an empty view and the directory gets a filler.
    if (bytes != nullptr && length <= kMaxTableSize) {
      m_Tables.push_back({tag, ByteView({bytes, length})});
    }
  }
}

ByteView TrueTypeHeader::Table(TableTag tag) const {
  const auto table = std::ranges::find(m_Tables, tag, &FontTable::tag);
  return table != m_Tables.end() ? table->bytes : ByteView();
}

// This goes into the head of the "GT" segment, so it must match what is sent after that head: sfnt
// header, full directory with fillers, and unpadded tables. Tables of 5000 bytes with metrics in
// the header give 140 + 5000 = 5140.
size_t TrueTypeHeader::GetGTSegmentSize() const {
  size_t size = FirstTableOffset(m_nFormat);
  for (const FontTable& table : m_Tables) size += table.bytes.Size();
  return size;
}

size_t TrueTypeHeader::GetFontHeaderSize() const {
  return kFontDescriptorSize + kSegmentHeadSize + GetGTSegmentSize() + kGCSegmentSize +
         kNullSegment.size();
}

std::vector<uint8_t> TrueTypeHeader::BuildSfntHeader() const {
  // The printers get these whatever the number of entries.
  constexpr uint16_t kSearchRange = 0x40;
  // The three values fit six entries: the largest power of two is 4, so 4 * 16 = 64, its logarithm
  // is 2, and 6 * 16 - 64 = 32.
  constexpr uint16_t kEntrySelector = 2;
  constexpr uint16_t kRangeShift = 0x20;
  std::vector<uint8_t> header;
  AppendLittleEndian<uint32_t>(header, m_nVersion);
  AppendWords(header, {static_cast<uint16_t>(EntryCount(m_nFormat)), kSearchRange, kEntrySelector,
                       kRangeShift});
  return header;
}

std::vector<uint8_t> TrueTypeHeader::BuildDirectory() const {
  std::vector<uint8_t> directory;
  size_t offset = FirstTableOffset(m_nFormat);
  for (const FontTable& table : m_Tables) {
    AppendEntry(directory, table.tag, offset, table.bytes.Size());
    offset += table.bytes.Size();
  }
  // Counting starts one past the tables to leave the last place to "gdir". With 8 entries and 6
  // tables, one filler is written; with 7 tables, none.
  for (size_t entry = m_Tables.size() + 1; entry < EntryCount(m_nFormat); ++entry) {
    AppendEntry(directory, 0, offset, 0);
  }
  AppendEntry(directory, kGlyphDirectory, 0, 0);
  return directory;
}

void TrueTypeHeader::SendTrueTypeHeader(CPclXLPrinter& printer, CApiFontObj& font) const {
  // All that must be built is built before BeginFontHeader, so that running out of memory here
  // cannot leave a header open in the printer. The array's order is the order of sending.
  const std::vector<uint8_t> opening[] = {
      BuildFontDescriptor(font.GetFontDesc()->charset, FontTechnology::TrueType, kCharacterCount),
      BuildSegmentHead("GT", GetGTSegmentSize()), BuildSfntHeader(), BuildDirectory()};
  const std::vector<uint8_t> galley = BuildGCSegment();

  if (!printer.BeginFontHeader(font)) return;
  for (const std::vector<uint8_t>& bytes : opening) printer.ReadFontHeader(bytes);
  for (const FontTable& table : m_Tables) printer.ReadFontHeader(table.bytes.Bytes());
  printer.ReadFontHeader(galley);
  printer.ReadFontHeader(kNullSegment);
  printer.EndFontHeader();
}

std::vector<uint8_t> BuildGCSegment() {
  constexpr uint16_t kFormat = 0;
  constexpr uint16_t kRegionCount = 1;
  std::vector<uint8_t> body;
  AppendWords(body, {kFormat, kNoGlyph, kRegionCount});
  // The only region: codes 0 to 255 get the blank. Codes outside it fall to the kNoGlyph of the
  // line before.
  AppendWords(body, {0, UINT8_MAX, ' '});
  return BuildSegment("GC", body);
}

// A format byte, a count byte, and the first and last glyph of each range. In a far-eastern font
// the average width is that of the half-width characters.
std::vector<uint8_t> BuildVESegment(CApiFontObj& font) {
  constexpr size_t kAverageWidthOffset = 2;
  const std::vector<uint8_t> os2 = ReadFontTable(font, MakeTableTag("OS/2"));
  const std::vector<uint8_t> hhea = ReadFontTable(font, MakeTableTag("hhea"));
  const std::vector<uint8_t> hmtx = ReadFontTable(font, MakeTableTag("hmtx"));
  const uint16_t glyphCount = ReadGlyphCount(font).value_or(0);
  const auto halfWidth = ByteView(os2).BigEndian<uint16_t>(kAverageWidthOffset);
  const auto metrics = HorizontalMetrics::Of(ByteView(hhea), ByteView(hmtx), glyphCount);
  if (!halfWidth || !metrics) return {};
  // The bound also ends the inner loop below: after the last glyph, glyph + 1 equals glyphCount
  // and is refused before its metrics are read. As glyphCount is at most 65535, the sum still fits
  // the parameter.
  const auto isHalfWidth = [&](uint16_t glyph) {
    return glyph < glyphCount && metrics->Get(glyph).advance <= *halfWidth;
  };

  std::vector<uint8_t> body = {0, 0};
  uint8_t rangeCount = 0;
  // The count is a single byte, so the list stops at 255 ranges and later half-width glyphs are
  // left out. If glyphs 3, 4, 5 and 9 are half-width, the ranges are 3 to 5 and 9 to 9, and the
  // count is 2.
  for (uint16_t glyph = 0; glyph < glyphCount && rangeCount < UINT8_MAX; ++glyph) {
    if (!isHalfWidth(glyph)) continue;
    const uint16_t first = glyph;
    while (isHalfWidth(glyph + 1)) ++glyph;
    AppendWords(body, {first, glyph});
    body[1] = ++rangeCount;
  }
  return rangeCount != 0 ? BuildSegment("VE", body) : std::vector<uint8_t>();
}

std::vector<uint8_t> BuildVTSegment(CApiFontObj& font) {
  const std::vector<uint8_t> mort = ReadFontTable(font, MakeTableTag("mort"));
  const std::optional<ByteView> pairs = FindGlyphPairs(ByteView(mort));
  if (!pairs) return {};
  // The pairs are copied as the font stores them, big-endian, and a pair of kNoGlyph closes the
  // list.
  std::vector<uint8_t> body(pairs->Bytes().begin(), pairs->Bytes().end());
  AppendWords(body, {kNoGlyph, kNoGlyph});
  return BuildSegment("VT", body);
}

}  // namespace voxmod
