// Fonts: a TrueType file at one size, angle and style, with the bitmaps of its glyphs.

#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/truetype_file.h"

namespace voxprint {

struct FontStyle {
  float points = 0;
  int32_t resolution = 600;
  int32_t escapement = 0;  // Tenths of a degree, counter-clockwise.
  bool bold = false;       // Simulated, as is the next.
  bool italic = false;
  int32_t deviceFontId = 0;  // A resident font, to which the file only lends its metrics.

  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is that of the generated comparison.
  friend auto operator<=>(const FontStyle&, const FontStyle&) = default;
};

class GlyphBitmap : public Implementation<CApiGlyphBitmap> {
 public:
  // What the outline covers of `box` when it is thickened by `boldness` pixels.
  GlyphBitmap(const Outline& outline, double boldness, const Rect& box);

  const GlyphBitmapInfo* GetInfo(int32_t) override { return &m_Info; }
  const uint8_t* GetBits(int32_t) override { return m_Bits.data(); }

 private:
  GlyphBitmapInfo m_Info{};
  std::vector<uint8_t> m_Bits;
};

class Font : public Implementation<CApiFontObj> {
 public:
  // The file must outlive the font. `fileId` tells it from other files with the same names.
  Font(TrueTypeFile& file, const FontStyle& style, uint32_t fontId, uint32_t fileId);

  TrueTypeFile& File() const { return m_File; }
  const FontStyle& Style() const { return m_Style; }
  // Undoes what the module did to the description during the last call.
  void ResetDesc() { m_Desc = m_FreshDesc; }

  int32_t ToPixels(int32_t units) const;
  // Turns an offset along and below the baseline into one on the page.
  Point Turned(Point offset) const;
  // The pixels, along and below the baseline, that ink within `units` reaches in this style.
  Rect Reach(const Rect& units) const;
  // Null for a damaged glyph, or when memory is short.
  CApiGlyphBitmap* GetGlyphBitmap(uint16_t character) noexcept;

  FontDesc* GetFontDesc() override { return &m_Desc; }
  CApiFontFile* GetFontFile() override { return &m_File; }
  CApiTrueTypeSource* GetTrueTypeSource() override { return &m_File; }
  uint32_t GetFontTable(CApiFontFile*, TableTag tag, uint8_t* buffer, uint32_t size) override;
  uint32_t GetGlyphData(CApiFontFile*, uint16_t glyphIndex, uint8_t* buffer,
                        uint32_t size) override;
  // No text mode of the module asks for this.
  bool RenderText(const uint16_t*, uint32_t, uint32_t, uint8_t*, uint32_t,
                  GlyphBitmapInfo*) override {
    return false;
  }

 private:
  FontDesc Describe(uint32_t fontId, uint32_t fileId) const;
  double Shear() const;
  double Boldness() const;
  GlyphBitmap Render(const Glyph& glyph) const;

  TrueTypeFile& m_File;
  FontStyle m_Style;
  double m_dScale;  // Pixels per font unit.
  Matrix m_Turn;
  FontDesc m_FreshDesc;
  FontDesc m_Desc;
  std::unordered_map<uint16_t, GlyphBitmap> m_Bitmaps;  // By character.
};

// The files and fonts of a job. They stay where they are for as long as the library lives.
class FontLibrary {
 public:
  // Answers the file's number. Throws BadFont.
  uint32_t AddFile(std::vector<uint8_t> bytes);
  Font& GetFont(uint32_t fileId, const FontStyle& style);

  // As CApiDriverCore::GetGlyphBitmap.
  CApiGlyphBitmap* GetGlyphBitmap(uint32_t fontId, uint16_t code);

 private:
  std::deque<TrueTypeFile> m_Files;
  std::deque<Font> m_Fonts;
  std::map<std::pair<uint32_t, FontStyle>, Font*> m_FontsByStyle;
};

}  // namespace voxprint
