// Text from the core's glyph bitmaps: as a bitmap soft font or, when a glyph is too large for one,
// as an image for each character. The bitmaps are already turned, sheared and emboldened.
#include <algorithm>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/draw/raster_ops.h"
#include "pdl/image/bands.h"
#include "pdl/pdl_pcl_xl.h"
#include "text/bitmap_font.h"
#include "text/soft_font.h"
#include "text/text_attributes.h"
#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// A glyph with a longer side is larger than any page.
constexpr uint32_t kMaxImageSide = INT16_MAX;

struct RunMeasure {
  size_t bitmapBytes = 0;
  bool fitsFont = true;
};

// Nothing when a code has no bitmap.
std::optional<RunMeasure> MeasureRun(const GlyphBitmaps& bitmaps, std::span<const uint16_t> codes) {
  RunMeasure measure;
  for (const uint16_t code : codes) {
    const std::optional<BitmapGlyph> glyph = bitmaps.Find(code);
    if (!glyph) return std::nullopt;
    measure.fitsFont = measure.fitsFont && glyph->FitsCharacter();
    if (measure.fitsFont) measure.bitmapBytes += GetMonoBitmapSize(glyph->ScaledSize(), 1);
  }
  return measure;
}

}  // namespace

void CPdlPclXL::SendBitmapText(const TextOutRecord& record) {
  TraceScope trace("CPdlPclXL::SendBitmapText");
  if (!HasText(record)) return;
  CApiFontObj& font = *record.font;
  MakeNonResident(DescOf(record));
  SetOutlineFont(font, true);
  if (m_pPrinter->CollectNewChars(font, CodesOf(record)).empty()) return SendBitmapRun(record);

  const GlyphBitmaps bitmaps(*m_pDriverCore, DescOf(record));
  const std::optional<RunMeasure> measure = MeasureRun(bitmaps, CodesOf(record));
  if (!measure) return;
  if (!measure->fitsFont) return SendBitmapGlyphImages(bitmaps, record);

  const size_t headerSize = m_pPrinter->GetFontDownloadState(font) ? 0 : kBitmapFontHeaderSize;
  m_pPrinter->ReserveFontMemory(headerSize + measure->bitmapBytes);
  SendBitmapSoftFont(bitmaps, record);
}

void CPdlPclXL::SendBitmapSoftFont(const GlyphBitmaps& bitmaps, const TextOutRecord& record) {
  CApiFontObj& font = *record.font;
  const std::vector<NewChar> newChars = m_pPrinter->CollectNewChars(font, CodesOf(record));
  SendBitmapFontHeader(*m_pPrinter, font, TextResolution(DevModeOf(*m_pDriverCore)));
  {
    const CharDownloadScope download(*m_pPrinter, font);
    for (const NewChar& character : newChars) {
      // Should the core now answer otherwise than when the run was measured, a blank stands in.
      const std::optional<BitmapGlyph> glyph = bitmaps.Find(character.code);
      SendBitmapCharacter(*m_pPrinter, character.code,
                          glyph && glyph->FitsCharacter() ? *glyph : BitmapGlyph{});
    }
  }
  SendBitmapRun(record);
}

void CPdlPclXL::SendBitmapRun(const TextOutRecord& record) {
  const TextStyle style = StyleOf(record, DevModeOf(*m_pDriverCore), false);
  SendBrush(record.foreBrush);
  SendTextRctBoundClip(record, ClipRegion::Interior, GetOverhang(style));
  m_pPrinter->SetROP(kDefaultRop);
  m_pPrinter->SetCharScale(1, 1);
  m_pPrinter->SetCharAngle(0);
  m_pPrinter->SetCharBoldValue(0);
  m_pPrinter->SetCharShear(0, 0);
  m_pPrinter->SetFont(*record.font, GetFontPixelHeight(style.font, style.resolution),
                      GetSymbolSet(style.font.charset));
  SendSpacedText(record, CodesOf(record), record.positions[0]);
  m_pPrinter->ReleaseFont(*record.font);
}

void CPdlPclXL::SendBitmapGlyphImages(const GlyphBitmaps& bitmaps, const TextOutRecord& record) {
  TraceScope trace("CPdlPclXL::SendBitmapGlyphImages");
  SendBrush(record.foreBrush);
  SendTextRctBoundClip(record, ClipRegion::Interior,
                       GetOverhang(StyleOf(record, DevModeOf(*m_pDriverCore), false)));
  m_pPrinter->SetROP(kRopPaintThroughWhite);
  // A mask needs the gray colour space, in which a coloured brush cannot be set again. So these
  // glyphs have their colour where the printer keeps its brush, and are black elsewhere.
  m_pPrinter->SetColorSpace(ColorSpace::Gray);

  const std::span<const uint16_t> codes = CodesOf(record);
  for (size_t i = 0; i < codes.size(); ++i) {
    const BitmapGlyph glyph = bitmaps.Find(codes[i]).value_or(BitmapGlyph{});
    const BitmapSize size = MultiplySize(glyph.bitmap.size, glyph.factor);
    if (size.IsEmpty() || std::max(size.width, size.height) > kMaxImageSide) continue;

    const Size16 sides{static_cast<uint16_t>(size.width), static_cast<uint16_t>(size.height)};
    const BandedImage image{{ColorDepth::Bits1, ColorMapping::Direct, sides, sides},
                            GetMonoRowStride(size.width, kImageRowAlignment),
                            Compression::RunLength};
    const Point origin = glyph.ScaledOrigin();
    SendCursor(Moved(record.positions[i], origin.x, origin.y));
    SendImageBands(*m_pPrinter, m_pRenderHelper, image,
                   [&](int32_t firstLine, int32_t, std::span<uint8_t> rows) {
                     ScaleMonoBitmap(glyph.bitmap, size, kImageRowAlignment, rows,
                                     static_cast<size_t>(firstLine));
                   });
  }
}

}  // namespace voxmod
