// Bitmap soft fonts, and the core's glyph bitmaps that they are made of.
//
// The header's one segment, "BR", gives the resolution. A character is a format and a class byte,
// its left and top offset, its width and height, and its rows in whole bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/mono_bitmap.h"
#include "voxmod/driver_core.h"
#include "voxmod/font.h"

namespace voxmod {

class CPclXLPrinter;

inline constexpr size_t kBitmapFontHeaderSize = 18;
inline constexpr size_t kMaxCharacterBitmapSize = 65000;

// A glyph as the core has drawn it, and the factor by which it is to be printed.
struct BitmapGlyph {
  BitmapSize ScaledSize() const { return ScaleBitmapSize(bitmap.size, factor); }
  Point ScaledOrigin() const;
  // Whether a character of a soft font can hold it.
  bool FitsCharacter() const;

  MonoBitmap bitmap;  // Empty for a blank.
  Point origin{};     // The top left corner, from the character's reference point.
  double factor = 1;
};

// The core's bitmaps for one font on the current page.
class GlyphBitmaps {
 public:
  GlyphBitmaps(CApiDriverCore& core, const FontDesc& font);

  // Nothing when the core has no bitmap for the code.
  std::optional<BitmapGlyph> Find(uint16_t code) const;

 private:
  CApiDriverCore& m_Core;
  uint32_t m_nFontId;
  int32_t m_nOrientation = 0;
  double m_dFactor = 1;
};

// Sends nothing when the printer has the header.
void SendBitmapFontHeader(CPclXLPrinter& printer, CApiFontObj& font, int16_t resolution);
// Within a CharDownloadScope. The glyph must fit a character.
void SendBitmapCharacter(CPclXLPrinter& printer, uint16_t code, const BitmapGlyph& glyph);

}  // namespace voxmod
