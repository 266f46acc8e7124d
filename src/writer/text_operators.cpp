// Text, and the font and character attributes that it is drawn with.
#include <algorithm>
#include <numeric>
#include <utility>

#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// The printers are not sent 16 to 31 codes of a two-byte text in one operator.
constexpr size_t kShortPiece = 15;
constexpr size_t kLongPiece = 32;

// A two-byte text of 20 codes goes out as 15 and 5. One of 40 goes out whole, as does one of 20
// that is not classed as Words. No piece is longer than 65535 codes, the most that an array length
// can state.
size_t PieceLength(std::span<const uint16_t> text, size_t start) {
  const size_t rest = text.size() - start;
  const bool awkward =
      rest > kShortPiece && rest < kLongPiece && ClassifyWordArray(text) == WordArrayClass::Words;
  return awkward ? kShortPiece : std::min(rest, kMaxCount);
}

int64_t Sum(std::span<const int16_t> spacing) {
  // The 64-bit start value makes the whole sum 64 bits wide: 70000 spacings of 32767 come to
  // 2293690000, more than 32 bits hold with a sign.
  return std::accumulate(spacing.begin(), spacing.end(), int64_t{0});
}

}  // namespace

void CPclXLPrinter::SetFont(CApiFontObj& font, uint16_t size, uint16_t symbolSet) {
  // Size and symbol set change places here. Every 16-bit size is exact as a float.
  SetFontReal(font, symbolSet, size);
}

void CPclXLPrinter::SetFontReal(CApiFontObj& font, uint16_t symbolSet, float size) {
  DownloadFont& record = FindFont(font);
  // The three results are taken one by one, not in a single || chain, so that font, size and
  // symbol set are all recorded even when the first has changed.
  const bool newFont = !SelectFont(record);
  const bool newSize = CheckAndSet(m_State.charSize, size);
  const bool newSymbolSet = CheckAndSet(m_State.symbolSet, symbolSet);
  // An unset size has been recorded by now but is not sent. The next real size differs from it and
  // brings the full set of font attributes.
  if (!(newFont || newSize || newSymbolSet) || size == kUnsetReal) return;

  AttrFontName(record);
  AttrReal32(Attr::CharSize, size);
  AttrUInt16(Attr::SymbolSet, symbolSet);
  Operator(Op::SetFont);
}

// The printer applies angle and shear in the order in which they were set, so after one of them the
// other is sent again whatever its value.
void CPclXLPrinter::SetCharAngle(float degrees) {
  if (!CheckAndSet(m_State.charAngle, degrees) || degrees == kUnsetReal) return;
  AttrReal32(Attr::CharAngle, degrees);
  Operator(Op::SetCharAngle);
  m_State.charShear.reset();
}

void CPclXLPrinter::SetCharShear(float x, float y) {
  if (!CheckAndSet(m_State.charShear, std::pair(x, y))) return;
  AttrReal32XY(Attr::CharShear, x, y);
  Operator(Op::SetCharShear);
  // With angle 30, then a shear, then angle 30 again, the second angle is sent too, because this
  // reset makes it count as new.
  m_State.charAngle.reset();
}

void CPclXLPrinter::SetCharScale(float x, float y) {
  if (!CheckAndSet(m_State.charScale, std::pair(x, y))) return;
  AttrReal32XY(Attr::CharScale, x, y);
  Operator(Op::SetCharScale);
}

void CPclXLPrinter::SetCharBoldValue(float value) {
  if (!CheckAndSet(m_State.charBoldValue, value) || value == kUnsetReal) return;
  AttrReal32(Attr::CharBoldValue, value);
  Operator(Op::SetCharBoldValue);
}

void CPclXLPrinter::SetCharAttributes(WritingMode mode) {
  if (!CheckAndSet(m_State.writingMode, mode)) return;
  AttrUByte(Attr::WritingMode, mode);
  Operator(Op::SetCharAttributes);
}

void CPclXLPrinter::SetCharSubMode(std::span<const uint8_t> modes) {
  AttrUByteArray(Attr::CharSubModeArray, modes);
  Operator(Op::SetCharSubMode);
}

void CPclXLPrinter::SendText(std::span<const uint16_t> codes, std::span<const int16_t> xSpacing,
                             std::span<const int16_t> ySpacing) {
  // Spacing must have one entry for each code, as the loop cuts it at the same places as the text.
  // A list of another length is dropped whole, since its pieces could reach past its end.
  if (xSpacing.size() != codes.size()) xSpacing = {};
  if (ySpacing.size() != codes.size()) ySpacing = {};

  for (size_t start = 0; start < codes.size();) {
    const size_t length = PieceLength(codes, start);
    AttrCodeArray(Attr::TextData, codes.subspan(start, length));
    if (!xSpacing.empty()) AttrSpacingArray(Attr::XSpacingData, xSpacing.subspan(start, length));
    if (!ySpacing.empty()) AttrSpacingArray(Attr::YSpacingData, ySpacing.subspan(start, length));
    Operator(Op::Text);
    start += length;
  }
  // The cursor moves once, by the total over all pieces: x spacings of 10, 20 and -5 move it by
  // 25.
  m_State.MoveCursorRel(Sum(xSpacing), Sum(ySpacing));
}

}  // namespace voxmod
