/*
 * Builds the tables and outlines of a small font as byte strings and serves them through the font
 * interfaces. The SampleSource constructor fills both containers, and a test then edits them
 * through Table, Drop or the public members. SampleFont reads the same source for its own table
 * and glyph calls, so an edit shows on both routes. The switch that hides the source from
 * GetTrueTypeSource leaves those copying calls working.
 */
#include "support/sample_font.h"

#include <algorithm>

#include "common/text.h"
#include "support/hex.h"

namespace voxmod::test {
namespace {

const uint8_t* Answer(const std::string& bytes, uint32_t* length) {
  *length = static_cast<uint32_t>(bytes.size());
  return BytesOf(bytes).data();
}

// Returns the full length even when nothing was copied, so a result above `size` tells the caller
// how much room it needs. An absent table or glyph has length 0 and yields 0.
uint32_t CopyIfItFits(const uint8_t* bytes, uint32_t length, uint8_t* buffer, uint32_t size) {
  if (length <= size) std::copy_n(bytes, length, buffer);
  return length;
}

}  // namespace

std::string Words(std::initializer_list<int> words) {
  std::string bytes;
  // The casts keep the low 8 bits of each half, so 1000 becomes 03 E8 and -1 becomes FF FF.
  for (const int word : words) bytes += {static_cast<char>(word >> 8), static_cast<char>(word)};
  return bytes;
}

std::string Triangle(size_t instructionBytes) {
  // Seven words and six bytes make the 20. The last word must equal the number of zero bytes after
  // it, or a reader would look for the flags in the wrong place.
  return Words({1, 0, 0, 200, 200, 2, static_cast<int>(instructionBytes)}) +
         std::string(instructionBytes, '\0') + Hex("31 33 27 C8 C8 C8");
}

std::string Composite(const std::vector<int>& glyphs) {
  constexpr int kOffsets = 0x02;
  constexpr int kMoreFollow = 0x20;
  std::string outline = Words({-1, 0, 0, 200, 200});
  for (const int& glyph : glyphs) {
    // Comparing addresses, not values, finds the last component, so {5, 5} gets the flags 0x22 and
    // then 0x02.
    outline += Words({kOffsets | (&glyph != &glyphs.back() ? kMoreFollow : 0), glyph, 0});
  }
  return outline;
}

SampleSource::SampleSource() {
  constexpr int kMetricPairs = 100;
  // Version 1.0, the magic number, 2048 units to the em, two dates of 0, the box of the triangles,
  // the direction hint of a font with neutral characters, and short offsets in "loca".
  Table("head") = Words({1, 0, 1, 0, 0, 0, 0x5F0F, 0x3CF5, 0, 2048}) + std::string(16, '\0') +
                  Words({0, 0, 200, 200, 0, 8, 2, 0, 0});
  Table("maxp") = Words({1, 0, kGlyphCount}) + std::string(26, '\0');
  Table("hhea") = std::string(34, '\0') + Words({kMetricPairs});
  for (int glyph = 0; glyph < kGlyphCount; ++glyph) {
    // 100 pairs and 28 lone bearings make 456 bytes. The split must agree with the count in
    // "hhea".
    Table("hmtx") += glyph < kMetricPairs ? Words({1000 + glyph, glyph}) : Words({glyph});
    if (glyph != ' ') glyphs[static_cast<uint16_t>(glyph)] = Triangle();
  }
}

std::string& SampleSource::Table(const char (&tag)[5]) {
  for (auto& table : tables) {
    if (table.first == MakeTableTag(tag)) return table.second;
  }
  // The reference points into a vector, so adding or dropping a table can invalidate it.
  return tables.emplace_back(MakeTableTag(tag), "").second;
}

void SampleSource::Drop(const char (&tag)[5]) {
  std::erase_if(tables, [&tag](const auto& table) { return table.first == MakeTableTag(tag); });
}

bool SampleSource::EnumTable(uint32_t index, TableTag* tag, uint32_t* length) {
  if (index >= tables.size()) return false;
  *tag = tables[index].first;
  Answer(tables[index].second, length);
  return true;
}

const uint8_t* SampleSource::GetTable(TableTag tag, uint32_t* length) {
  *length = 0;
  for (const auto& table : tables) {
    if (table.first == tag) return Answer(table.second, length);
  }
  return nullptr;
}

const uint8_t* SampleSource::GetGlyph(uint16_t glyphIndex, uint32_t* length) {
  *length = 0;
  const auto glyph = glyphs.find(glyphIndex);
  return glyph != glyphs.end() ? Answer(glyph->second, length) : nullptr;
}

uint32_t SampleSource::GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) {
  uint32_t longest = 0;
  for (const uint16_t glyph : std::span(glyphIndices, count)) {
    uint32_t length = 0;
    GetGlyph(glyph, &length);
    longest = std::max(longest, length);
  }
  return longest;
}

SampleFont::SampleFont(const char16_t* faceName) : FakeFont(faceName) {
  file = &m_File;
  desc.flags.trueType = true;
  desc.weight = 400;
  desc.unitsPerEm = 1000;
  desc.transform = {0.1F, 0, 0, 0.1F, 0, 0};
}

uint32_t SampleFont::GetFontTable(CApiFontFile*, TableTag tag, uint8_t* buffer, uint32_t size) {
  uint32_t length = 0;
  const uint8_t* bytes = source.GetTable(tag, &length);
  return CopyIfItFits(bytes, length, buffer, size);
}

uint32_t SampleFont::GetGlyphData(CApiFontFile*, uint16_t glyph, uint8_t* buffer, uint32_t size) {
  uint32_t length = 0;
  const uint8_t* bytes = source.GetGlyph(glyph, &length);
  return CopyIfItFits(bytes, length, buffer, size);
}

bool SampleFont::RenderText(const uint16_t* codes, uint32_t count, uint32_t alignment,
                            uint8_t* bits, uint32_t size, GlyphBitmapInfo* info) {
  // Rounds the row up to the alignment: 5 codes aligned to 4 take 8 bytes.
  const uint32_t stride = (count + alignment - 1) / alignment * alignment;
  if (2 * stride > size) return false;
  for (uint32_t i = 0; i < count; ++i) bits[i] = bits[stride + i] = static_cast<uint8_t>(codes[i]);
  *info = {{0, -2}, 8 * count, 2};
  return true;
}

void SampleBitmap::Resize(uint32_t width, uint32_t height) {
  info.width = width;
  info.height = height;
  // Rows are whole bytes, so a width of 9 takes 2 bytes a row.
  bits.assign(size_t{(width + 7) / 8} * height, 0xFF);
}

}  // namespace voxmod::test
