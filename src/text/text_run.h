// What every way of printing text needs to know of a run and its font.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "voxmod/font.h"

namespace voxmod {

class CPclXLPrinter;

// The record must have a font.
inline FontDesc& DescOf(const TextOutRecord& record) {
  return *record.font->GetFontDesc();
}

// Empty unless the record has both codes and their positions.
inline std::span<const uint16_t> CodesOf(const TextOutRecord& record) {
  if (record.codes == nullptr || record.positions == nullptr || record.count <= 0) return {};
  return {record.codes, static_cast<size_t>(record.count)};
}

// Characters that begin with a 0 are no text; glyph indices may begin with one.
bool HasText(const TextOutRecord& record);
bool IsLoneBlank(const TextOutRecord& record);

// The record narrowed to `count` of its codes.
TextOutRecord PartOfRun(const TextOutRecord& record, size_t first, size_t count);

constexpr bool IsVerticalFace(std::u16string_view face) {
  return face.starts_with(u'@');
}

constexpr void MakeNonResident(FontDesc& desc) {
  desc.flags.deviceFont = false;
  desc.deviceFontId = 0;
}

constexpr bool IsSingleByte(uint16_t code) {
  return code <= UINT8_MAX;
}

// Drops the blanks at both ends. In Shift-JIS text every ideographic space first becomes a blank.
std::u16string TrimTextBlanks(std::u16string text, Charset charset);

// A character in a code page: its byte, or its lead and trail byte. '?' when there is none.
uint16_t ToMultiByteCode(uint32_t codePage, uint16_t character);
// How many characters from the first on take as many bytes as the first.
size_t CountOfEqualWidth(uint32_t codePage, std::span<const uint16_t> characters);

// The steps from each character to the next. One object serves run after run, and allocates only
// for a run that is longer than all before it.
class TextSpacing {
 public:
  void Measure(const TextOutRecord& record);

  // Empty when the run has no such spacing.
  std::span<const int16_t> X() const { return m_X; }
  std::span<const int16_t> Y() const { return m_Y; }

 private:
  std::vector<int16_t> m_X;
  std::vector<int16_t> m_Y;
};

// Sets the raster operation for glyphs. Transparent text needs modes that nothing else expects, so
// they are taken back when the scope ends.
class TextMixScope {
 public:
  TextMixScope(CPclXLPrinter& printer, RasterOp mix, uint8_t opaqueRop);
  TextMixScope(const TextMixScope&) = delete;
  TextMixScope& operator=(const TextMixScope&) = delete;
  ~TextMixScope();

 private:
  CPclXLPrinter& m_Printer;
  bool m_bTransparent;
};

}  // namespace voxmod
