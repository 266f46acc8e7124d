// A TrueType file, as the host lays text out with it and as the module reads it.

#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "text/font_reader.h"
#include "text/glyph_shape.h"
#include "voxmod/font.h"

namespace voxprint {

// In font units, as are a face's measures.
struct Glyph {
  uint16_t index = 0;
  uint16_t advance = 0;
  GlyphShape shape;
  Rect ink{};  // Around the shape and the origin, with y downwards.
};

struct Face {
  std::u16string name;  // The family, followed by the style unless that is "Regular".
  std::u16string style;
  bool bold = false;
  bool italic = false;
  int32_t unitsPerEm = 0;
  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t maxAdvance = 0;
};

class TrueTypeFile : public Implementation<CApiFontFile>,
                     public Implementation<CApiTrueTypeSource> {
 public:
  // Throws BadFont unless every table lies within the file and every glyph within its table.
  explicit TrueTypeFile(std::vector<uint8_t> bytes);
  TrueTypeFile(const TrueTypeFile&) = delete;
  TrueTypeFile& operator=(const TrueTypeFile&) = delete;

  const Face& GetFace() const { return m_Face; }
  // Glyph 0 for a character that the font lacks. A glyph is read once, and throws BadFont then if
  // it is damaged.
  const Glyph& GlyphOf(uint16_t character);

  // These two are empty for what the font lacks.
  std::span<const uint8_t> Table(TableTag tag) const;
  std::span<const uint8_t> GlyphData(uint16_t glyphIndex) const;

  bool QueryTable(TableTag tag, FontTableRecord* record) override;
  uint32_t GetVersion() override { return m_nVersion; }
  bool EnumTable(uint32_t index, TableTag* tag, uint32_t* length) override;
  const uint8_t* GetTable(TableTag tag, uint32_t* length) override;
  const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* length) override;
  uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) override;

 private:
  struct TableEntry {
    TableTag tag;
    FontTableRecord record;
  };

  void ReadDirectory();
  void LocateGlyphs();
  void ReadFace();
  std::span<const uint8_t> RequiredTable(const char (&name)[5]) const;
  Glyph ReadGlyph(uint16_t glyphIndex) const;

  std::vector<uint8_t> m_Bytes;
  uint32_t m_nVersion = 0;
  std::vector<TableEntry> m_Tables;
  std::vector<std::span<const uint8_t>> m_GlyphData;
  std::span<const uint8_t> m_CharacterMap;
  Face m_Face;
  std::unordered_map<uint16_t, Glyph> m_Glyphs;  // By character.
};

}  // namespace voxprint
