/*
 * Inspects, cuts and measures runs of text, and sets up the printer's mixing of glyphs for them.
 * HasText, IsLoneBlank and Measure take their codes from CodesOf, so a run without codes or
 * positions counts as empty there. Widths are judged in a code page: ToMultiByteCode converts one
 * character, and CountOfEqualWidth builds on it to find where a run changes between one and two
 * bytes.
 */
#include "text/text_run.h"

#include <algorithm>
#include <string>

#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kIdeographicSpace = u'\u3000';
// Every code page of a font agrees with Unicode up to here.
constexpr uint16_t kLastAscii = 0x7F;

template <typename T>
const T* Advanced(const T* array, size_t count) {
  return array != nullptr ? array + count : nullptr;
}

int16_t Step(int32_t from, int32_t to) {
  // The difference is taken in 64 bits, because two 32-bit positions far apart would overflow; the
  // result keeps its low 16 bits.
  return static_cast<int16_t>(int64_t{to} - from);
}

}  // namespace

bool HasText(const TextOutRecord& record) {
  const std::span<const uint16_t> codes = CodesOf(record);
  return !codes.empty() && (codes.front() != 0 || DescOf(record).flags.glyphIndices);
}

bool IsLoneBlank(const TextOutRecord& record) {
  const std::span<const uint16_t> codes = CodesOf(record);
  return codes.size() == 1 && codes.front() == kBlank && !DescOf(record).flags.glyphIndices;
}

TextOutRecord PartOfRun(const TextOutRecord& record, size_t first, size_t count) {
  // The part shares the arrays of the run and keeps its clip, font and box. The caller sees to it
  // that first + count stays within the run.
  TextOutRecord part = record;
  part.codes = Advanced(record.codes, first);
  part.positions = Advanced(record.positions, first);
  part.increments = Advanced(record.increments, first);
  part.glyphIndices = Advanced(record.glyphIndices, first);
  part.count = static_cast<int32_t>(count);
  return part;
}

std::u16string TrimTextBlanks(std::u16string text, Charset charset) {
  if (charset == Charset::ShiftJis) std::ranges::replace(text, kIdeographicSpace, kBlank);
  // For a text of blanks alone, npos + 1 is 0 and everything goes.
  text.erase(text.find_last_not_of(kBlank) + 1);
  text.erase(0, text.find_first_not_of(kBlank));
  return text;
}

uint16_t ToMultiByteCode(uint32_t codePage, uint16_t character) {
  if (character <= kLastAscii) return character;
  const char16_t unit = character;
  const std::string bytes = WideToMultiByte(codePage, {&unit, 1});
  if (bytes.empty() || bytes.size() > sizeof(uint16_t)) return '?';

  uint16_t code = 0;
  // The lead byte ends up on top: 0x82 and 0xA0 give 0x82A0.
  for (const char byte : bytes) code = code << 8 | static_cast<uint8_t>(byte);
  return code;
}

size_t CountOfEqualWidth(uint32_t codePage, std::span<const uint16_t> characters) {
  if (characters.empty()) return 0;
  const auto isNarrow = [codePage](uint16_t character) {
    return IsSingleByte(ToMultiByteCode(codePage, character));
  };
  const auto other = std::ranges::find(characters, !isNarrow(characters.front()), isNarrow);
  return static_cast<size_t>(other - characters.begin());
}

void TextSpacing::Measure(const TextOutRecord& record) {
  const size_t count = CodesOf(record).size();
  // CodesOf has vouched for the positions but not for the increments, so a run that goes by
  // increments and lacks them gets no spacing.
  const bool hasSpacing =
      count != 0 && (record.spacingMode > SpacingMode::Increments || record.increments != nullptr);
  const bool byIncrements = record.spacingMode == SpacingMode::Increments;
  m_X.resize(hasSpacing ? count : 0);
  m_Y.resize(hasSpacing && !byIncrements ? count : 0);
  if (!hasSpacing) return;

  if (byIncrements) {
    std::ranges::transform(std::span(record.increments, count), m_X.begin(),
                           [](int32_t increment) { return static_cast<int16_t>(increment); });
    return;
  }
  const std::span positions(record.positions, count);
  for (size_t i = 1; i < count; ++i) {
    m_X[i - 1] = Step(positions[i - 1].x, positions[i].x);
    m_Y[i - 1] = Step(positions[i - 1].y, positions[i].y);
  }
  // Positions 10, 25 and 45 give the steps 15, 20 and 0: nothing follows the last character.
  m_X.back() = m_Y.back() = 0;
}

TextMixScope::TextMixScope(CPclXLPrinter& printer, RasterOp mix, uint8_t opaqueRop)
    : m_Printer(printer), m_bTransparent(mix == kTransparentText) {
  if (m_bTransparent) {
    printer.SetSourceTxMode(TxMode::Transparent);
    printer.SetPaintTxMode(TxMode::Transparent);
  }
  printer.SetROP(m_bTransparent ? mix.Rop3() : opaqueRop);
}

TextMixScope::~TextMixScope() {
  // After opaque text the raster operation stays as it was set.
  if (!m_bTransparent) return;
  m_Printer.SetSourceTxMode(TxMode::Opaque);
  m_Printer.SetPaintTxMode(TxMode::Opaque);
  m_Printer.SetROP(kDefaultRop);
}

}  // namespace voxmod
