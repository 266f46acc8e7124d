// Three further ways to print text, in which the font object draws into the module's buffer and the
// core's glyph bitmaps are not used. No text mode leads to them.
#include <algorithm>

#include "common/records.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/pdl_pcl_xl.h"
#include "text/bitmap_font.h"
#include "text/soft_font.h"
#include "text/text_attributes.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr size_t kMaxRenderedSize = size_t{64} << 20;

// The glyph views `buffer`. It is a blank when the font cannot draw the codes into that.
BitmapGlyph Render(CApiFontObj& font, std::span<const uint16_t> codes, size_t alignment,
                   std::span<uint8_t> buffer) {
  GlyphBitmapInfo info{};
  const bool drawn = font.RenderText(codes.data(), static_cast<uint32_t>(codes.size()),
                                     static_cast<uint32_t>(alignment), buffer.data(),
                                     static_cast<uint32_t>(buffer.size()), &info);
  const BitmapSize size{info.width, info.height};
  if (!drawn || size.IsEmpty() || GetMonoBitmapSize(size, alignment) > buffer.size()) return {};
  return {{buffer.data(), size, alignment}, info.origin};
}

}  // namespace

// Ascenders, descenders and a slant or a turn all stay within a square of twice the larger side.
size_t CPdlPclXL::EstimateGlyphSize(const FontDesc& font) const {
  const int32_t height = GetFontPixelHeight(font, TextResolution(DevModeOf(*m_pDriverCore)));
  const auto side = static_cast<uint32_t>(std::max({height, font.averageWidth, font.maxWidth})) * 2;
  return std::min(GetMonoBitmapSize({side, side}, kImageRowAlignment), kMaxRenderedSize);
}

void CPdlPclXL::SendBitmapFontTextAlt(const TextOutRecord& record) {
  if (!HasText(record)) return;
  CApiFontObj& font = *record.font;
  MakeNonResident(DescOf(record));
  SetOutlineFont(font, true);

  // The list of codes to download ends at a 0, and so must the text.
  const std::span<const uint16_t> all = CodesOf(record);
  const auto end = all.front() == 0 ? all.begin() + 1 : std::ranges::find(all, 0);
  std::vector<uint16_t> codes(all.begin(), end);
  const TextOutRecord run = PartOfRun(record, 0, codes.size());

  if (const size_t newCount = m_pPrinter->CountNewChars(font, codes)) {
    std::vector<uint8_t> buffer(
        std::min(EstimateGlyphSize(DescOf(record)), kMaxCharacterBitmapSize));
    m_pPrinter->ReserveFontMemory(kBitmapFontHeaderSize + newCount * buffer.size());
    m_pPrinter->RemoveDownloadedChars(font, codes);
    SendBitmapFontHeader(*m_pPrinter, font, TextResolution(DevModeOf(*m_pDriverCore)));
    const CharDownloadScope download(*m_pPrinter, font);
    for (const uint16_t& code : codes) {
      const BitmapGlyph glyph = Render(font, {&code, 1}, 1, buffer);
      SendBitmapCharacter(*m_pPrinter, code, glyph.FitsCharacter() ? glyph : BitmapGlyph{});
    }
  }
  SendBitmapRun(run);
}

void CPdlPclXL::SendLargeGlyphText(const TextOutRecord& record) {
  if (HasText(record)) SendRenderedImages(record, 1);
}

void CPdlPclXL::SendLargeBitmapText(const TextOutRecord& record) {
  if (HasText(record) && !IsLoneBlank(record)) SendRenderedImages(record, CodesOf(record).size());
}

void CPdlPclXL::SendRenderedImages(const TextOutRecord& record, size_t codesPerImage) {
  std::vector<uint8_t> buffer(
      std::min(EstimateGlyphSize(DescOf(record)) * codesPerImage, kMaxRenderedSize));
  SendBrush(record.foreBrush);
  const TextMixScope mix(*m_pPrinter, record.foreMix, kRopPaintThroughBlack);

  const std::span<const uint16_t> codes = CodesOf(record);
  for (size_t first = 0; first < codes.size(); first += codesPerImage) {
    const BitmapGlyph glyph =
        Render(*record.font, codes.subspan(first, codesPerImage), kImageRowAlignment, buffer);
    const Size size{static_cast<int32_t>(glyph.bitmap.size.width),
                    static_cast<int32_t>(glyph.bitmap.size.height)};
    const Point topLeft = Moved(record.positions[first], glyph.origin.x, glyph.origin.y);
    SendLargeBitmapFont(buffer, Moved(topLeft, 0, size.height), size);
  }
}

}  // namespace voxmod
