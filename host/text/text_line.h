// A line of text, laid out for the module:
//
//   FontLibrary fonts;
//   Font& font = fonts.GetFont(fonts.AddFile(bytes), {.points = 10});
//   TextLine line;
//   line.LayOut(font, u"Hello", {100, 200});
//   const TextOutRecord record = line.MakeRecord(brush);

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "text/font.h"

namespace voxprint {

// It keeps its storage from one text to the next.
class TextLine {
 public:
  // With advances of 16 bits, a line of this length stays within 32-bit coordinates.
  static constexpr size_t kMaxLength = 1 << 15;

  // Each unit of `text` is a character. `advances` has one for each, or is empty for the font's
  // own. Throws BadFont for a damaged glyph.
  void LayOut(Font& font, std::u16string_view text, Point origin,
              std::span<const int16_t> advances = {});

  // The record of one call, which points into the line. It also renews the font's description.
  TextOutRecord MakeRecord(CApiBrush& brush, CApiClip* clip = nullptr,
                           CApiBrush* background = nullptr);

 private:
  Font* m_pFont = nullptr;
  std::vector<uint16_t> m_Codes;
  std::vector<uint16_t> m_GlyphIndices;
  std::vector<int32_t> m_Increments;
  std::vector<Point> m_Positions;
  Rect m_Cells{};  // From the first origin to the end of the last advance, at the font's height.
  Rect m_Box{};    // The cells, and all ink that reaches beyond them.
};

}  // namespace voxprint
