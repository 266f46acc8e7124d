#include "text/bitmap_font.h"

#include <algorithm>
#include <vector>

#include "common/records.h"
#include "common/saturate.h"
#include "text/soft_font.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr uint16_t kCharacterCount = 0xFF00;
// The protocol's bound on a character's sides and offsets.
constexpr int32_t kMaxCharacterExtent = 16384;
// No zoom comes near this. A factor beyond it, like one that is not positive, is ignored.
constexpr float kMaxFactor = 16;

}  // namespace

Point BitmapGlyph::ScaledOrigin() const {
  return {Saturate<int32_t>(origin.x * factor), Saturate<int32_t>(origin.y * factor)};
}

bool BitmapGlyph::FitsCharacter() const {
  const BitmapSize size = ScaledSize();
  const Point offset = ScaledOrigin();
  return std::max(size.width, size.height) <= kMaxCharacterExtent &&
         std::max(offset.x, offset.y) <= kMaxCharacterExtent &&
         std::min(offset.x, offset.y) >= -kMaxCharacterExtent &&
         GetMonoBitmapSize(size, 1) <= kMaxCharacterBitmapSize;
}

GlyphBitmaps::GlyphBitmaps(CApiDriverCore& core, const FontDesc& font)
    : m_Core(core), m_nFontId(font.fontId) {
  GlyphScale scale{};
  core.GetGlyphScale(&scale);
  if (scale.scaled && scale.factor > 0 && scale.factor <= kMaxFactor) m_dFactor = scale.factor;
  if (scale.oriented) {
    m_nOrientation = DevModeOf(core).dmOrientation == PageOrientation::Portrait ? -1 : 1;
  }
}

std::optional<BitmapGlyph> GlyphBitmaps::Find(uint16_t code) const {
  CApiGlyphBitmap* bitmap = m_Core.GetGlyphBitmap(m_nFontId, code);
  const GlyphBitmapInfo* info = bitmap != nullptr ? bitmap->GetInfo(m_nOrientation) : nullptr;
  if (info == nullptr) return std::nullopt;

  const BitmapSize size{info->width, info->height};
  const uint8_t* bits = bitmap->GetBits(m_nOrientation);
  if (bits == nullptr || size.IsEmpty()) return BitmapGlyph{};
  return BitmapGlyph{{bits, size}, info->origin, m_dFactor};
}

void SendBitmapFontHeader(CPclXLPrinter& printer, CApiFontObj& font, int16_t resolution) {
  std::vector<uint8_t> header =
      BuildFontDescriptor(font.GetFontDesc()->charset, FontTechnology::Bitmap, kCharacterCount);
  const std::vector<uint8_t> segmentHead = BuildSegmentHead("BR", 2 * sizeof(uint16_t));
  header.insert(header.end(), segmentHead.begin(), segmentHead.end());
  AppendWords(header, {static_cast<uint16_t>(resolution), static_cast<uint16_t>(resolution)});

  if (!printer.BeginFontHeader(font)) return;
  printer.ReadFontHeader(header);
  printer.ReadFontHeader(kNullSegment);
  printer.EndFontHeader();
}

// A character without pixels is an error to the printer, so a blank has one that is clear.
void SendBitmapCharacter(CPclXLPrinter& printer, uint16_t code, const BitmapGlyph& glyph) {
  constexpr uint8_t kBitmapCharacter = 0;
  constexpr uint8_t kClass = 0;
  const bool blank = glyph.bitmap.size.IsEmpty();
  const BitmapSize size = blank ? BitmapSize{1, 1} : glyph.ScaledSize();
  const Point origin = glyph.ScaledOrigin();

  std::vector<uint8_t> character = {kBitmapCharacter, kClass};
  AppendWords(character, {static_cast<uint16_t>(origin.x), static_cast<uint16_t>(-origin.y),
                          static_cast<uint16_t>(size.width), static_cast<uint16_t>(size.height)});
  const size_t headSize = character.size();
  character.resize(headSize + GetMonoBitmapSize(size, 1));
  if (!blank) ScaleMonoBitmap(glyph.bitmap, size, 1, std::span(character).subspan(headSize));
  printer.ReadChar(code, character);
}

}  // namespace voxmod
