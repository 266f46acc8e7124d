// Text in a TrueType soft font. The header goes to the printer once, and each glyph with the first
// run that uses it.
#include <algorithm>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"
#include "text/text_attributes.h"
#include "text/truetype_data.h"
#include "text/truetype_glyphs.h"
#include "text/truetype_header.h"
#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// Done also covers a run whose glyphs the printer already has. Impossible makes the caller draw
// the run as bitmaps, and NothingToDraw ends it without output.
enum class Download { Done, NothingToDraw, Impossible };

// Null when the core names no glyphs.
const uint16_t* GlyphIndicesOf(const TextOutRecord& record) {
  // A separate list of indices takes precedence; the codes serve as indices only when there is no
  // list and the font's flag says so.
  const bool areTheCodes = record.glyphIndices == nullptr && DescOf(record).flags.glyphIndices;
  return areTheCodes ? record.codes : record.glyphIndices;
}

// The tables that hold the glyphs' metrics, whether or not the header carries them.
class MetricTables {
 public:
  MetricTables(CApiFontObj& font, const TrueTypeHeader& header)
      : m_Hhea(Read(font, header, MakeTableTag("hhea"))),
        m_Hmtx(Read(font, header, MakeTableTag("hmtx"))) {}

  std::optional<HorizontalMetrics> Metrics(uint16_t glyphCount) const {
    return HorizontalMetrics::Of(ByteView(m_Hhea), ByteView(m_Hmtx), glyphCount);
  }

 private:
  static std::vector<uint8_t> Read(CApiFontObj& font, const TrueTypeHeader& header, TableTag tag) {
    // With metrics in the glyphs the header carries neither table, so both are read from the font.
    // Otherwise the header's views are copied, and a table missing there stays empty without a
    // second try at the font.
    if (!IsHeaderTable(tag, header.Format())) return ReadFontTable(font, tag);
    const std::span<const uint8_t> table = header.Table(tag).Bytes();
    return {table.begin(), table.end()};
  }

  std::vector<uint8_t> m_Hhea;
  std::vector<uint8_t> m_Hmtx;
};

// Sees to it that the printer has a glyph for every code of the run.
Download DownloadGlyphs(CPclXLPrinter& printer, const TextOutRecord& record,
                        CApiTrueTypeSource& source, HeaderFormat format) {
  CApiFontObj& font = *record.font;
  const std::span<const uint16_t> codes = CodesOf(record);
  // This code marks glyphs that are sent only as parts of others, so a run that uses it as a
  // character could not be told from them.
  if (std::ranges::find(codes, kComponentCode) != codes.end()) return Download::Impossible;
  const size_t newCount = printer.CollectNewChars(font, codes).size();
  if (newCount == 0) return Download::Done;

  const uint16_t* glyphIndices = GlyphIndicesOf(record);
  if (glyphIndices == nullptr) return Download::Impossible;
  const size_t longest = source.GetMaxGlyphSize(glyphIndices, static_cast<uint32_t>(codes.size()));
  // No glyph of the run has an outline. When the codes are glyph indices the work goes on all the
  // same, and the glyphs are recorded as sent even if empty.
  if (longest == 0 && !DescOf(record).flags.glyphIndices) return Download::NothingToDraw;

  const TrueTypeHeader header(source, format);
  const uint16_t glyphCount = GlyphCountOf(header.Table(MakeTableTag("maxp"))).value_or(0);
  const MetricTables tables(font, header);
  const std::optional<HorizontalMetrics> metrics = tables.Metrics(glyphCount);
  // These checks come before room is made and anything is sent, so a font with unusable tables
  // evicts nothing here.
  if (glyphCount == 0 || !metrics || !IsSoundFontHead(header.Table(MakeTableTag("head")))) {
    return Download::Impossible;
  }

  // Making room may evict this very font, so what it lacks is asked again.
  const size_t headerSize = printer.GetFontDownloadState(font) ? 0 : header.GetFontHeaderSize();
  // An estimate: 3 new glyphs of at most 400 bytes and a header of 9000 ask for 10200. Components
  // that composites bring along are not counted, and the cap keeps an absurd size from emptying
  // the cache.
  printer.ReserveFontMemory(headerSize + newCount * std::min(longest, kMaxCount));
  GlyphDownload glyphs(font, glyphCount,
                       format == HeaderFormat::MetricsInGlyphs ? metrics : std::nullopt);
  for (const NewChar& character : printer.CollectNewChars(font, codes)) {
    // The position is that of the code's first use in the run, and the indices run parallel to the
    // codes: in 65, 66, 65 the code 65 takes index 0. All glyphs are added before the header goes
    // out, so one failure leaves nothing half sent.
    if (!glyphs.Add(source, character.code, glyphIndices[character.position])) {
      return Download::Impossible;
    }
  }
  // The header must come first, since the glyphs are added to the font that it defines.
  header.SendTrueTypeHeader(printer, font);
  glyphs.Send(printer);
  return Download::Done;
}

}  // namespace

void CPdlPclXL::SendTrueTypeText(const TextOutRecord& record) {
  TraceScope trace("CPdlPclXL::SendTrueTypeText");
  CApiTrueTypeSource* source = record.font->GetTrueTypeSource();
  if (source == nullptr || !HasText(record)) return;

  FontDesc& font = DescOf(record);
  // The description is settled before the download because the font cache hashes and compares its
  // fields; a later change could make SetFont find another record than the one that got the
  // glyphs.
  MakeNonResident(font);
  SetOutlineFont(*record.font, false);
  const HeaderFormat format = ModelOf(*m_pDriverCore).classOneGlyphs
                                  ? HeaderFormat::MetricsInGlyphs
                                  : HeaderFormat::MetricsInHeader;
  const Download download = DownloadGlyphs(*m_pPrinter, record, *source, format);
  if (download == Download::NothingToDraw) return;
  // Neither header nor glyphs have been sent at this point, so the bitmap route can start afresh.
  if (download == Download::Impossible) return SendBitmapText(record);

  const TextStyle style =
      StyleOf(record, DevModeOf(*m_pDriverCore), IsVerticalFace(CoreText(font.faceName)));
  SendBrush(record.foreBrush);
  SendTextRctBoundClip(record, ClipRegion::Interior, GetOverhang(style));
  // It lives to the end of the function and so spans both the text and the release of the font.
  const TextMixScope mix(*m_pPrinter, record.foreMix, kDefaultRop);
  m_pPrinter->SetCharBoldValue(GetBoldValue(font));
  m_pPrinter->SetCharShear(GetItalicShear(style), GetItalicShearY(style));
  m_pPrinter->SetCharScale(GetCharScaleX(style), GetCharScaleY(style));
  m_pPrinter->SetCharAngle(GetTextAngle(style));
  m_pPrinter->SetFont(*record.font, GetFontPixelHeight(font, style.resolution),
                      GetSymbolSet(font.charset));
  SendSpacedText(record, CodesOf(record), GetTextStartPoint(style, record.positions[0]));
  m_pPrinter->ReleaseFont(*record.font);
}

}  // namespace voxmod
