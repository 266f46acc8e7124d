// Fonts and runs of text. A font's bytes come from the document and are not to be trusted; only the
// lengths that the core gives with them are.

#pragma once

#include <cstdint>

#include "voxmod/drawing.h"
#include "voxmod/object.h"
#include "voxmod/windows_types.h"

namespace voxmod {

// The tag of a TrueType table: its four characters in the order in which the font stores them,
// read as a little-endian number.
using TableTag = uint32_t;

constexpr TableTag MakeTableTag(const char (&name)[5]) {
  TableTag tag = 0;
  for (int i = 3; i >= 0; --i) tag = tag << 8 | static_cast<uint8_t>(name[i]);
  return tag;
}

struct FontFlags {
  uint32_t deviceFont : 1;  // Bit 0: resident in the printer.
  uint32_t : 2;
  uint32_t trueType : 1;      // Bit 3.
  uint32_t glyphIndices : 1;  // Bit 4: the codes of a run are glyph indices, so 0 is one too.
  uint32_t : 1;
  uint32_t italic : 1;  // Bit 6.
  uint32_t : 1;
  uint32_t hashedApart : 1;      // Bit 8: makes a size-dependent font a different font.
  uint32_t simulatesBold : 1;    // Bit 9.
  uint32_t simulatesItalic : 1;  // Bit 10.
  uint32_t : 6;
  uint32_t sizeDependent : 1;  // Bit 17: size, transform and simulations are part of its identity.
  uint32_t scalable : 1;       // Bit 18.
  uint32_t firstMark : 1;      // Bit 19: only copied into the font cache, as is the next.
  uint32_t secondMark : 1;     // Bit 20.
  uint32_t : 11;
};

// From font units to device pixels.
struct FontTransform {
  float m11;
  float m12;
  float m21;
  float m22;
  float dx;
  float dy;

  friend constexpr bool operator==(const FontTransform&, const FontTransform&) = default;
};

// The font of a run. The module changes the flags and the device-font number as it decides how to
// print the run, so the core fills the record anew for each call.
struct FontDesc {
  uint32_t fontId;       // The key of the core's glyph bitmaps.
  int32_t deviceFontId;  // The entry of CApiDeviceFontList, from 1; 0 for none.
  FontTransform transform;
  int32_t unitsPerEm;
  float height;          // Points.
  int32_t escapement;    // Of the baseline, in tenths of a degree counter-clockwise.
  int32_t orientation;   // Of the characters, likewise.
  int32_t weight;        // 400 is normal.
  int32_t averageWidth;  // Device pixels, as is the next.
  int32_t maxWidth;
  Charset charset;
  uint32_t descriptionWord;  // Tells apart fonts that are otherwise described alike.
  const char16_t* faceName;  // Null for a resident font. A vertical face begins with '@'.
  const char16_t* styleName;
  FontFlags flags;

  constexpr bool IsResident() const { return flags.deviceFont && deviceFontId != 0; }
};

struct FontTableRecord {
  uint32_t checksum;
  uint32_t offset;
  uint32_t length;
};

class CApiFontFile : public CApiObject {
 public:
  virtual bool QueryTable(TableTag tag, FontTableRecord* record) = 0;  // Slot 1.

 protected:
  ~CApiFontFile() = default;
};

// The bytes that it answers stay valid until the drawing call returns.
class CApiTrueTypeSource : public CApiObject {
 public:
  // The sfnt version, in the byte order of a TableTag.
  virtual uint32_t GetVersion() = 0;  // Slot 1.
  // False for an index past the last table.
  virtual bool EnumTable(uint32_t index, TableTag* tag, uint32_t* length) = 0;  // Slot 2.
  virtual const uint8_t* GetTable(TableTag tag, uint32_t* length) = 0;          // Slot 3.
  virtual const uint8_t* GetGlyph(uint16_t glyphIndex, uint32_t* length) = 0;   // Slot 4.
  // The length of the longest of these glyphs.
  virtual uint32_t GetMaxGlyphSize(const uint16_t* glyphIndices, uint32_t count) = 0;  // Slot 5.

 protected:
  ~CApiTrueTypeSource() = default;
};

struct GlyphBitmapInfo {
  Point origin;  // The top left corner, from the character's reference point.
  uint32_t width;
  uint32_t height;
};

// Rows of 1-bit pixels, the top row first, each a whole number of bytes; a set bit is ink.
// `orientation` is 0 unless GlyphScale asks for oriented glyphs.
class CApiGlyphBitmap : public CApiObject {
 public:
  virtual const GlyphBitmapInfo* GetInfo(int32_t orientation) = 0;  // Slot 1.
  virtual const uint8_t* GetBits(int32_t orientation) = 0;          // Slot 2.

 protected:
  ~CApiGlyphBitmap() = default;
};

class CApiFontObj : public CApiObject {
 public:
  // Never null.
  virtual FontDesc* GetFontDesc() = 0;                  // Slot 1.
  virtual CApiFontFile* GetFontFile() = 0;              // Slot 2.
  virtual CApiTrueTypeSource* GetTrueTypeSource() = 0;  // Slot 3.
  // These two answer the length of the data, 0 when there is none, and copy it when it fits into
  // `size` bytes.
  virtual uint32_t GetFontTable(CApiFontFile* file, TableTag tag, uint8_t* buffer,
                                uint32_t size) = 0;  // Slot 4.
  virtual uint32_t GetGlyphData(CApiFontFile* file, uint16_t glyphIndex, uint8_t* buffer,
                                uint32_t size) = 0;  // Slot 5.
  // Draws `count` codes side by side as one bitmap like that of CApiGlyphBitmap, but with rows that
  // are a multiple of `alignment` bytes. False when it does not fit into `size` bytes.
  virtual bool RenderText(const uint16_t* codes, uint32_t count, uint32_t alignment, uint8_t* bits,
                          uint32_t size, GlyphBitmapInfo* info) = 0;  // Slot 6.

 protected:
  ~CApiFontObj() = default;
};

struct DeviceFontInfo {
  uint16_t variant;  // Non-zero for a member of a family other than its first.
};

// The model's resident fonts. An index is a device-font number less 1.
class CApiDeviceFontList : public CApiObject {
 public:
  virtual uint32_t GetCount() = 0;  // Slot 1.
  // The name under which PCL XL selects the font.
  virtual const char* GetFontName(uint32_t index) = 0;        // Slot 2.
  virtual const char16_t* GetFamilyName(uint32_t index) = 0;  // Slot 3.
  virtual const char16_t* GetStyleName(uint32_t index) = 0;   // Slot 4.
  virtual uint16_t GetSymbolSet(uint32_t index) = 0;          // Slot 5.
  virtual const DeviceFontInfo* GetInfo(uint32_t index) = 0;  // Slot 6.

 protected:
  ~CApiDeviceFontList() = default;
};

// Above Increments the spacing comes from the positions.
enum class SpacingMode : int32_t { None = 0, Increments = 1, Positions = 2 };

// The foreground operation of text that is drawn transparently.
inline constexpr RasterOp kTransparentText{0x00A803A9};

// A run of text. Each of its arrays has `count` elements.
struct TextOutRecord {
  CApiFontObj* font;
  CApiClip* clip;
  CApiBrush* foreBrush;
  CApiBrush* opaqueBrush;
  Rect box;
  const uint16_t* codes;  // UTF-16 units, or glyph indices.
  int32_t count;
  const Point* positions;  // The origin of each character.
  SpacingMode spacingMode;
  const int32_t* increments;  // May be null, as may the next.
  const Rect* opaqueRect;     // The background box.
  RasterOp foreMix;
  MixMode opaqueMix;
  const uint16_t* glyphIndices;  // Null when the core has none.
};

}  // namespace voxmod
