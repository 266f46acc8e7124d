// A hand-made TrueType font whose every byte a test can change, and a glyph bitmap likewise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_font.h"

namespace voxmod::test {

// Each number as two big-endian bytes.
std::string Words(std::initializer_list<int> words);
// A simple outline of 20 bytes, plus those of its instructions.
std::string Triangle(size_t instructionBytes = 0);
// Its components have byte arguments and no scale.
std::string Composite(const std::vector<int>& glyphs);

class SampleSource : public Implementation<CApiTrueTypeSource> {
 public:
  static constexpr int kGlyphCount = 128;

  // "head", "maxp", "hhea" and "hmtx", and a triangle for every glyph but the blank, 32. Glyph g
  // has the bearing g and the advance 1000 + g; those from 100 on share the advance of 99.
  SampleSource();

  // The first with this tag; it is added when there is none.
  std::string& Table(const char (&tag)[5]);
  void Drop(const char (&tag)[5]);

  std::vector<std::pair<TableTag, std::string>> tables;
  std::map<uint16_t, std::string> glyphs;

  uint32_t GetVersion() override { return 0x00000100; }
  bool EnumTable(uint32_t index, TableTag* tag, uint32_t* length) override;
  const uint8_t* GetTable(TableTag tag, uint32_t* length) override;
  const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* length) override;
  uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) override;
};

class SampleFont : public FakeFont {
 public:
  explicit SampleFont(const char16_t* faceName = u"Sample Sans");

  SampleSource source;
  bool hasSource = true;

  CApiTrueTypeSource* GetTrueTypeSource() override { return hasSource ? &source : nullptr; }
  uint32_t GetFontTable(CApiFontFile*, TableTag tag, uint8_t* buffer, uint32_t size) override;
  uint32_t GetGlyphData(CApiFontFile*, uint16_t glyph, uint8_t* buffer, uint32_t size) override;
  // Each code is 8 pixels wide and 2 high, stands on the baseline, and has its low byte as both
  // rows.
  bool RenderText(const uint16_t* codes, uint32_t count, uint32_t alignment, uint8_t* bits,
                  uint32_t size, GlyphBitmapInfo* info) override;

 private:
  FakeFontFile m_File;
};

class SampleBitmap : public Implementation<CApiGlyphBitmap> {
 public:
  // All ink.
  void Resize(uint32_t width, uint32_t height);

  GlyphBitmapInfo info{{1, -2}, 4, 2};
  std::vector<uint8_t> bits = {0xA0, 0x50};
  int32_t askedOrientation = 0;

  const GlyphBitmapInfo* GetInfo(int32_t) override { return &info; }
  const uint8_t* GetBits(int32_t orientation) override {
    askedOrientation = orientation;
    return bits.data();
  }
};

}  // namespace voxmod::test
