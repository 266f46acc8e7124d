/*
 * Parses a TrueType file held in memory and answers for its tables, names, metrics and glyphs. The
 * constructor reads the directory first, because the later steps look up their tables there, and
 * throws BadFont if something needed is missing. Tables, glyph data and the character map are
 * views into m_Bytes, which must therefore stay unchanged. GlyphOf is the way from a character to
 * its glyph: it maps the character, reads shape and advance on first use and keeps the result. The
 * remaining methods hand raw bytes to the module.
 */
#include "text/truetype_file.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace voxprint {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t kWord = sizeof(uint16_t);
constexpr TableTag kVersions[] = {MakeTableTag("\0\1\0\0"), MakeTableTag("true")};
// The version takes 4 bytes and the number of tables 2; the 6 after them are not needed here.
constexpr size_t kDirectoryOffset = 12;

// Where the fields lie in "head", "hhea" and "maxp".
constexpr size_t kUnitsPerEmOffset = 18;
constexpr size_t kStyleOffset = 44;
constexpr size_t kLongLocationsOffset = 50;
constexpr size_t kAscentOffset = 4;
constexpr size_t kDescentOffset = 6;
constexpr size_t kMaxAdvanceOffset = 10;
constexpr size_t kMetricCountOffset = 34;
constexpr size_t kGlyphCountOffset = 4;

constexpr int32_t kMinUnitsPerEm = 16;
constexpr int32_t kMaxUnitsPerEm = 16384;

constexpr uint16_t kUnicodePlatform = 0;
constexpr uint16_t kWindowsPlatform = 3;
constexpr uint16_t kLastUnicodeEncoding = 1;  // Of that platform, after the symbol encoding.
constexpr uint16_t kSegmentFormat = 4;
constexpr uint16_t kAmericanEnglish = 0x409;
constexpr uint16_t kFamilyName = 1;
constexpr uint16_t kStyleName = 2;

// The lowest bit comes first, as the cast from the style word requires.
struct StyleFlags {
  uint16_t bold : 1;
  uint16_t italic : 1;
  uint16_t : 14;
};

TableTag ReadTag(FontReader& reader) {
  // The fifth character stays zero and ends the name.
  char name[5] = {};
  std::ranges::copy(reader.Take(sizeof(TableTag)), name);
  return MakeTableTag(name);
}

// The subtable of "cmap" that maps 16-bit characters by segments.
Bytes FindCharacterMap(Bytes cmap) {
  // The first word, a version, is skipped.
  FontReader reader(cmap, kWord);
  for (int left = reader.Read<uint16_t>(); left > 0; --left) {
    const auto platform = reader.Read<uint16_t>();
    const auto encoding = reader.Read<uint16_t>();
    const auto offset = reader.Read<uint32_t>();
    const bool unicode = platform == kUnicodePlatform ||
                         (platform == kWindowsPlatform && encoding <= kLastUnicodeEncoding);
    // Offsets count from the start of "cmap". The first subtable that fits is taken, and the view
    // runs on to the end of the table because index lists may follow the segments.
    if (unicode && ReadAt<uint16_t>(cmap, offset) == kSegmentFormat) return cmap.subspan(offset);
  }
  throw BadFont("the font has no Unicode character map");
}

// Four arrays describe the segments: their last characters, their first, what is added to make a
// glyph index, and how far ahead a list of indices lies, if there is one.
uint16_t MapCharacter(Bytes map, uint16_t character) {
  constexpr size_t kArraySizeOffset = 6;
  constexpr size_t kFirstArrayOffset = 14;
  // This is in bytes, not segments: four segments give 8.
  const size_t arraySize = ReadAt<uint16_t>(map, kArraySizeOffset);
  for (size_t at = kFirstArrayOffset; at < kFirstArrayOffset + arraySize; at += kWord) {
    // Segments are sorted by their last character, so the first one that reaches the character is
    // the only candidate.
    if (ReadAt<uint16_t>(map, at) < character) continue;
    // A spare word follows the first array. With 8 bytes for each array and the first segment at
    // 14, the others are at 24, 32 and 40.
    const size_t firstAt = at + kWord + arraySize;
    const size_t distanceAt = firstAt + 2 * arraySize;
    const auto first = ReadAt<uint16_t>(map, firstAt);
    const auto delta = ReadAt<uint16_t>(map, firstAt + arraySize);
    const auto distance = ReadAt<uint16_t>(map, distanceAt);
    // The character lies in a gap between segments, or is the value that closes the list.
    if (character < first || character == UINT16_MAX) return 0;
    // The sum wraps at 16 bits: character 65 with a delta of 65507 gives glyph 36.
    if (distance == 0) return static_cast<uint16_t>(character + delta);
    // The distance counts from its own place in the table. From 40, with a distance of 8, the
    // third character of the segment is at 52.
    const auto listed = ReadAt<uint16_t>(map, distanceAt + distance + (character - first) * kWord);
    // A listed 0 means a missing glyph, so the delta must not be added.
    return listed == 0 ? 0 : static_cast<uint16_t>(listed + delta);
  }
  return 0;
}

// The name for Windows, in English if there is a choice.
std::u16string ReadName(Bytes table, uint16_t nameId) {
  // A font may lack this table; its names are then empty.
  if (table.empty()) return {};
  FontReader reader(table, kWord);
  const auto count = reader.Read<uint16_t>();
  const size_t textsOffset = reader.Read<uint16_t>();
  std::u16string name;
  for (int i = 0; i < count; ++i) {
    const auto platform = reader.Read<uint16_t>();
    reader.Take(kWord);
    const auto language = reader.Read<uint16_t>();
    const auto id = reader.Read<uint16_t>();
    const auto size = reader.Read<uint16_t>();
    const auto offset = reader.Read<uint16_t>();
    // Decided only after all six fields are read, so that the reader stands at the next record.
    if (platform != kWindowsPlatform || id != nameId) continue;
    FontReader text(table, textsOffset + offset);
    // The size is in bytes, two for each unit; an odd byte at the end is dropped.
    name.resize(size / kWord);
    for (char16_t& unit : name) unit = text.Read<char16_t>();
    // Without an English name the last Windows one remains, as each match replaces the one before.
    if (language == kAmericanEnglish) break;
  }
  return name;
}

// Flips y to point down and rounds outwards to whole units. The box starts at the origin and so
// includes it: a single point at (10.5, 700) gives left 0, top -700, right 11 and bottom 0.
// Control points count too, so the box may exceed the ink.
Rect InkOf(const GlyphShape& shape) {
  const auto whole = [](double units) {
    return static_cast<int32_t>(std::clamp<double>(units, INT16_MIN, INT16_MAX));
  };
  Rect ink{};
  for (const ShapePoint& point : shape) {
    const Point corner{whole(std::floor(point.place.x)), whole(std::floor(-point.place.y))};
    ink = {std::min(ink.left, corner.x), std::min(ink.top, corner.y),
           std::max(ink.right, corner.x + 1), std::max(ink.bottom, corner.y + 1)};
  }
  return ink;
}

const uint8_t* Answer(Bytes bytes, uint32_t* length) {
  *length = static_cast<uint32_t>(bytes.size());
  return bytes.data();
}

}  // namespace

TrueTypeFile::TrueTypeFile(std::vector<uint8_t> bytes) : m_Bytes(std::move(bytes)) {
  ReadDirectory();
  LocateGlyphs();
  ReadFace();
  m_CharacterMap = FindCharacterMap(RequiredTable("cmap"));
}

void TrueTypeFile::ReadDirectory() {
  // One reader takes the version and the count while the other walks the entries behind them.
  FontReader header(m_Bytes);
  if (m_Bytes.size() >= kDirectoryOffset) m_nVersion = ReadTag(header);
  if (std::ranges::count(kVersions, m_nVersion) == 0) throw BadFont("not a TrueType font");

  FontReader reader(m_Bytes, kDirectoryOffset);
  for (int left = header.Read<uint16_t>(); left > 0; --left) {
    const TableTag tag = ReadTag(reader);
    const FontTableRecord record{reader.Read<uint32_t>(), reader.Read<uint32_t>(),
                                 reader.Read<uint32_t>()};
    // Added in 64 bits, because 0xFFFFFFF0 + 0x20 would wrap to 0x10 in 32 and pass. Table relies
    // on this check when it cuts out its view.
    if (uint64_t{record.offset} + record.length > m_Bytes.size()) {
      throw BadFont("a table of the font lies outside the file");
    }
    m_Tables.push_back({tag, record});
  }
}

void TrueTypeFile::LocateGlyphs() {
  const Bytes glyphs = RequiredTable("glyf");
  const bool longLocations = ReadAt<uint16_t>(RequiredTable("head"), kLongLocationsOffset) != 0;
  FontReader locations(RequiredTable("loca"));
  const auto next = [&]() -> size_t {
    // Short locations count words: 150 stands for byte 300.
    return longLocations ? locations.Read<uint32_t>() : locations.Read<uint16_t>() * kWord;
  };
  m_GlyphData.resize(ReadAt<uint16_t>(RequiredTable("maxp"), kGlyphCountOffset));
  // There is one location more than there are glyphs, since each glyph ends where the next begins.
  size_t start = next();
  for (Bytes& glyph : m_GlyphData) {
    const size_t end = next();
    // Equal locations are allowed and mean a glyph without an outline.
    if (end < start || end > glyphs.size()) throw BadFont("a glyph lies outside its table");
    glyph = glyphs.subspan(start, end - start);
    start = end;
  }
}

void TrueTypeFile::ReadFace() {
  const Bytes head = RequiredTable("head");
  const Bytes hhea = RequiredTable("hhea");
  const Bytes names = Table(MakeTableTag("name"));
  const auto style = std::bit_cast<StyleFlags>(ReadAt<uint16_t>(head, kStyleOffset));
  // In the file the descent is negative below the baseline; its sign is turned here, so that both
  // heights are normally positive.
  m_Face = {.name = ReadName(names, kFamilyName),
            .style = ReadName(names, kStyleName),
            .bold = style.bold != 0,
            .italic = style.italic != 0,
            .unitsPerEm = ReadAt<uint16_t>(head, kUnitsPerEmOffset),
            .ascent = ReadAt<int16_t>(hhea, kAscentOffset),
            .descent = -ReadAt<int16_t>(hhea, kDescentOffset),
            .maxAdvance = ReadAt<uint16_t>(hhea, kMaxAdvanceOffset)};
  // Family "Arial" with style "Bold" becomes "Arial Bold", while a regular face keeps the bare
  // family name.
  if (!m_Face.style.empty() && m_Face.style != u"Regular") m_Face.name += u' ' + m_Face.style;
  // Font divides by this number, so zero must not get through.
  if (m_Face.unitsPerEm < kMinUnitsPerEm || m_Face.unitsPerEm > kMaxUnitsPerEm) {
    throw BadFont("the font's em square has no sound size");
  }
}

const Glyph& TrueTypeFile::GlyphOf(uint16_t character) {
  if (const auto known = m_Glyphs.find(character); known != m_Glyphs.end()) return known->second;
  const uint16_t index = MapCharacter(m_CharacterMap, character);
  // An index beyond the last glyph falls back to glyph 0. The right side is evaluated first, so if
  // reading throws, no blank entry is left in the map.
  return m_Glyphs[character] = ReadGlyph(index < m_GlyphData.size() ? index : 0);
}

// The glyphs behind the last full entry of "hmtx" share its advance.
Glyph TrueTypeFile::ReadGlyph(uint16_t glyphIndex) const {
  const size_t metricCount = ReadAt<uint16_t>(RequiredTable("hhea"), kMetricCountOffset);
  if (metricCount == 0) throw BadFont("the font has no metrics");
  // With 3 metrics, glyph 7 uses entry 2. Each entry is an advance and a side bearing, 4 bytes
  // together, so that advance is at byte 8.
  const size_t entry = std::min<size_t>(glyphIndex, metricCount - 1);
  GlyphShape shape = ReadGlyphShape([this](uint16_t part) { return GlyphData(part); }, glyphIndex);
  // Must come before the return, which moves the shape away.
  const Rect ink = InkOf(shape);
  return {glyphIndex, ReadAt<uint16_t>(RequiredTable("hmtx"), entry * 2 * kWord), std::move(shape),
          ink};
}

Bytes TrueTypeFile::Table(TableTag tag) const {
  const auto entry = std::ranges::find(m_Tables, tag, &TableEntry::tag);
  if (entry == m_Tables.end()) return {};
  return std::span(m_Bytes).subspan(entry->record.offset, entry->record.length);
}

Bytes TrueTypeFile::RequiredTable(const char (&name)[5]) const {
  const Bytes table = Table(MakeTableTag(name));
  // An empty table counts as missing, so callers get at least one byte; longer reads are still
  // checked by the reader.
  if (table.empty()) throw BadFont(std::string("the font has no \"") + name + "\" table");
  return table;
}

Bytes TrueTypeFile::GlyphData(uint16_t glyphIndex) const {
  // An index out of range gives no bytes, so a component that names such a glyph adds no points.
  return glyphIndex < m_GlyphData.size() ? m_GlyphData[glyphIndex] : Bytes();
}

bool TrueTypeFile::QueryTable(TableTag tag, FontTableRecord* record) {
  const auto entry = std::ranges::find(m_Tables, tag, &TableEntry::tag);
  // The record is left untouched when there is no such table.
  if (entry == m_Tables.end()) return false;
  *record = entry->record;
  return true;
}

bool TrueTypeFile::EnumTable(uint32_t index, TableTag* tag, uint32_t* length) {
  // Indices follow the order of the directory, and false marks the end of the list.
  if (index >= m_Tables.size()) return false;
  *tag = m_Tables[index].tag;
  *length = m_Tables[index].record.length;
  return true;
}

const uint8_t* TrueTypeFile::GetTable(TableTag tag, uint32_t* length) {
  // A missing table gives a length of 0.
  return Answer(Table(tag), length);
}

const uint8_t* TrueTypeFile::GetGlyph(uint16_t glyphIndex, uint32_t* length) {
  return Answer(GlyphData(glyphIndex), length);
}

uint32_t TrueTypeFile::GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) {
  // Stays 0 for an empty list; indices out of range add nothing.
  size_t longest = 0;
  for (const uint16_t glyphIndex : std::span(glyphIndices, count)) {
    longest = std::max(longest, GlyphData(glyphIndex).size());
  }
  return static_cast<uint32_t>(longest);
}

}  // namespace voxprint
