/*
 * Gathers the TrueType glyphs of a run, with the glyphs they are composed of, and writes them to
 * the printer as character records. Add must come before Send: it reads and checks outlines,
 * follows components recursively, and keeps each component once in m_Components. Characters and
 * components count against shared limits through Accept, and once a limit is passed, m_bSendable
 * stays false and Add returns false. A faulty outline is milder: that glyph is kept without its
 * outline and the rest go on.
 */
#include "text/truetype_glyphs.h"

#include <algorithm>
#include <utility>

#include "common/trace.h"
#include "text/soft_font.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr uint8_t kTrueTypeGlyph = 1;
constexpr size_t kFormatAndClassSize = 2;
// Format, class, a size word and the glyph index make 6 bytes; class 1 puts two metric words
// before the index.
constexpr size_t kClass0HeadSize = 6;
constexpr size_t kClass1HeadSize = 10;
constexpr uint16_t kMissingCharacterGlyph = 0;

// Real fonts stay far below each of these.
constexpr size_t kMaxDepth = 8;
constexpr size_t kMaxPartCount = 1024;
constexpr size_t kMaxOutlineBytesPerRun = size_t{16} << 20;

}  // namespace

GlyphDownload::GlyphDownload(CApiFontObj& font, uint16_t glyphCount,
                             std::optional<HorizontalMetrics> metrics)
    : m_Font(font), m_nGlyphCount(glyphCount), m_Metrics(metrics) {}

bool GlyphDownload::Add(CApiTrueTypeSource& source, uint16_t code, uint16_t glyphIndex) {
  if (glyphIndex >= m_nGlyphCount) glyphIndex = kMissingCharacterGlyph;
  uint32_t size = 0;
  const uint8_t* bytes = source.GetGlyph(glyphIndex, &size);
  if (bytes == nullptr) size = 0;
  if (!Accept(size)) return false;

  const std::span outline(bytes, size);
  if (std::optional<Composition> composition = ReadComposition(outline, 0)) {
    m_Characters.push_back({code, glyphIndex, outline, std::move(composition->components)});
  } else {
    DebugPrint("Glyph %d is faulty and prints as a blank\n", glyphIndex);
    m_Characters.push_back({code, glyphIndex, {}, {}});
  }
  // Not simply true, because reading the components may have passed a limit since the Accept
  // above.
  return m_bSendable;
}

bool GlyphDownload::Accept(size_t outlineSize) {
  const size_t recordSize = (m_Metrics ? kClass1HeadSize : kClass0HeadSize) + outlineSize;
  m_nOutlineBytes += outlineSize;
  if (recordSize > kMaxCount || m_nOutlineBytes > kMaxOutlineBytesPerRun) m_bSendable = false;
  // Room for the largest record is made while gathering, so building the records in Send need not
  // allocate.
  if (m_bSendable) m_Record.reserve(recordSize);
  return m_bSendable;
}

std::optional<GlyphDownload::Composition> GlyphDownload::ReadComposition(
    std::span<const uint8_t> outline, size_t level) {
  std::optional<std::vector<uint16_t>> components = ReadComponents(ByteView(outline));
  if (!components) return std::nullopt;

  Composition whole{.components = std::move(*components)};
  for (const uint16_t glyphIndex : whole.components) {
    if (glyphIndex >= m_nGlyphCount || level == kMaxDepth) return std::nullopt;
    const std::optional<Composition>& part = ReadComponent(glyphIndex, level + 1).composition;
    if (!part) return std::nullopt;
    whole.partCount += 1 + part->partCount;
    whole.depth = std::max(whole.depth, 1 + part->depth);
    // A component read earlier brings a depth measured from itself, so the total is checked here
    // as well as the level above. Parts are counted at each use: one accent used twice counts as
    // two.
    if (whole.partCount > kMaxPartCount || whole.depth > kMaxDepth) return std::nullopt;
  }
  return whole;
}

// A glyph that contains itself finds its own entry, which has no composition yet.
const GlyphDownload::Component& GlyphDownload::ReadComponent(uint16_t glyphIndex, size_t level) {
  const auto [entry, isNew] = m_Components.try_emplace(glyphIndex);
  // This reference is held while ReadComposition adds further entries, so the map must be one
  // whose elements stay in place.
  Component& component = entry->second;
  if (!isNew) return component;

  CApiFontFile* file = m_Font.GetFontFile();
  if (file == nullptr) m_bSendable = false;
  // Once sending is ruled out no size is asked for; Accept then fails and the glyph is left
  // without a composition.
  const uint32_t size = m_bSendable ? m_Font.GetGlyphData(file, glyphIndex, nullptr, 0) : 0;
  if (!Accept(size)) return component;

  component.outline.resize(size);
  if (size == 0 || m_Font.GetGlyphData(file, glyphIndex, component.outline.data(), size) == size) {
    component.composition = ReadComposition(component.outline, level);
  }
  return component;
}

void GlyphDownload::Send(CPclXLPrinter& printer) {
  // Marking the first component takes memory. A lack of it must not part a glyph from its parts.
  if (!m_Components.empty()) printer.FindFont(m_Font).MarkCharUsed(kComponentCode, 0);

  const CharDownloadScope download(printer, m_Font);
  for (const Character& character : m_Characters) {
    SendGlyph(printer, character.code, character.glyphIndex, character.outline);
    SendCompositeGlyph(printer, character.components);
  }
}

void GlyphDownload::SendCompositeGlyph(CPclXLPrinter& printer,
                                       std::span<const uint16_t> components) {
  for (const uint16_t glyphIndex : components) {
    Component& component = m_Components.at(glyphIndex);
    // Marked before its own components are followed. An accent shared by two letters is sent for
    // the first of them and skipped for the second.
    if (!component.composition || std::exchange(component.sent, true)) continue;
    SendGlyph(printer, kComponentCode, glyphIndex, component.outline);
    SendCompositeGlyph(printer, component.composition->components);
  }
}

void GlyphDownload::SendGlyph(CPclXLPrinter& printer, uint16_t code, uint16_t glyphIndex,
                              std::span<const uint8_t> outline) {
  const size_t size = (m_Metrics ? kClass1HeadSize : kClass0HeadSize) + outline.size();
  m_Record.assign({kTrueTypeGlyph, m_Metrics ? uint8_t{1} : uint8_t{0}});
  // The size leaves out the format and class bytes: 100 bytes of outline in class 0 make a record
  // of 106 and a size of 104.
  AppendWords(m_Record, {static_cast<uint16_t>(size - kFormatAndClassSize)});
  if (m_Metrics) {
    const GlyphMetrics metrics = m_Metrics->Get(glyphIndex);
    AppendWords(m_Record, {metrics.leftBearing, metrics.advance});
  }
  AppendWords(m_Record, {glyphIndex});
  m_Record.insert(m_Record.end(), outline.begin(), outline.end());
  printer.ReadChar(code, m_Record);
}

}  // namespace voxmod
