// The settings that painting uses: modes, colours, brush and pen, line style and page transform.
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

// The value of an attribute that says all by being there.
constexpr uint8_t kNoValue = 0;

// A palette must have 2, 16 or 256 entries, of one byte for gray and three for RGB. So 16 entries
// take 16 bytes in gray and 48 in RGB, and 48 bytes of gray are refused. Unset has no palette at
// all.
bool IsPaletteSize(ColorSpace space, size_t bytes) {
  if (space != ColorSpace::Gray && space != ColorSpace::Rgb) return false;
  const size_t entrySize = space == ColorSpace::Gray ? 1 : 3;
  return bytes == 2 * entrySize || bytes == 16 * entrySize || bytes == 256 * entrySize;
}

}  // namespace

// CheckAndSet stores the value and tells whether it differs from the one held. Most setters here
// rest on this: a value that the printer already has costs no bytes in the stream.
void CPclXLPrinter::SetROP(uint8_t rop3) {
  if (!CheckAndSet(m_State.rop, rop3)) {
    TraceScope trace("CPclXLPrinter::SetROP CheckAndSet");
    return;
  }
  TraceScope trace("CPclXLPrinter::SetROP");
  AttrUByte(Attr::ROP3, rop3);
  Operator(Op::SetROP);
}

void CPclXLPrinter::SetFillMode(FillMode mode) {
  SetMode(m_State.fillMode, mode, Attr::FillMode, Op::SetFillMode);
}

void CPclXLPrinter::SetPaintTxMode(TxMode mode) {
  SetMode(m_State.paintTxMode, mode, Attr::TxMode, Op::SetPaintTxMode);
}

void CPclXLPrinter::SetSourceTxMode(TxMode mode) {
  SetMode(m_State.sourceTxMode, mode, Attr::TxMode, Op::SetSourceTxMode);
}

void CPclXLPrinter::SetColorSpace(ColorSpace space) {
  // A plain colour space has no palette, so the flag is cleared before SendColorSpace reads it.
  // Going from RGB with a palette to plain RGB is a change even though the space is the same.
  const bool dropsPalette = CheckAndSet(m_State.hasPalette, false);
  // CheckAndSet stands first because || stops at a true left side: the other way round, dropping a
  // palette would leave the new space unrecorded.
  const bool changed = CheckAndSet(m_State.colorSpace, space) || dropsPalette;
  if (changed && space != ColorSpace::Unset) SendColorSpace();
}

bool CPclXLPrinter::SetColorSpacePalette(ColorSpace space, std::span<const uint8_t> palette) {
  // A palette of the wrong size is turned down before anything in m_State changes, so the caller
  // can go on with the old colour space.
  if (!IsPaletteSize(space, palette.size())) return false;
  const bool addsPalette = CheckAndSet(m_State.hasPalette, true);
  const bool newSpace = CheckAndSet(m_State.colorSpace, space);
  // The palette is compared first so that its bytes are stored whatever the two flags say.
  // SendColorSpace takes space, flag and palette from m_State, so all three must be up to date by
  // now.
  if (m_State.palette.CheckAndSet(palette) || addsPalette || newSpace) SendColorSpace();
  return true;
}

void CPclXLPrinter::SendColorSpace() {
  AttrUByte(Attr::ColorSpace, m_State.colorSpace);
  if (m_State.hasPalette) {
    AttrUByte(Attr::PaletteDepth, ColorDepth::Bits8);
    AttrUByteArray(Attr::PaletteData, m_State.palette.Get());
  }
  Operator(Op::SetColorSpace);
  // Some printers keep brush and pen through a new colour space, and others turn them black.
  m_State.brush.kind = m_State.pen.kind = FillSource::Kind::Unset;
}

// Brush and pen share this path: source is the record in m_State to compare with, and op decides
// which of the two the printer changes. The record and the operator must therefore belong
// together.
void CPclXLPrinter::SetRGBSource(FillSource& source, Color color, Op op) {
  if (!CheckAndSetRGB(source, color)) return;
  AttrUByteArray(Attr::RGBColor, std::array{color.red, color.green, color.blue});
  Operator(op);
}

void CPclXLPrinter::SetGraySource(FillSource& source, uint8_t level, Op op) {
  if (!CheckAndSetGray(source, level)) return;
  AttrUByte(Attr::GrayLevel, level);
  Operator(op);
}

void CPclXLPrinter::SetNullSource(FillSource& source, Attr id, Op op) {
  // Only the kind is compared, since a null source has no colour or pattern to differ in. The id
  // is a parameter because brush and pen have separate null attributes.
  if (!CheckAndSet(source.kind, FillSource::Kind::Null)) return;
  AttrUByte(id, kNoValue);
  Operator(op);
}

void CPclXLPrinter::SetPatternSource(FillSource& source, const PatternSource& pattern, Op op) {
  if (!CheckAndSetPattern(source, pattern)) return;
  // The id goes out as a signed number with the same 16 bits: 40000 is sent as -25536.
  AttrSInt16(Attr::PatternSelectID, static_cast<int16_t>(pattern.downloadId));
  AttrSInt16XY(Attr::PatternOrigin, pattern.origin);
  AttrUInt16XY(Attr::NewDestinationSize, pattern.size.width, pattern.size.height);
  Operator(op);
}

void CPclXLPrinter::SetRGBBrush(Color color) {
  SetRGBSource(m_State.brush, color, Op::SetBrushSource);
}

void CPclXLPrinter::SetGrayBrush(uint8_t level) {
  SetGraySource(m_State.brush, level, Op::SetBrushSource);
}

void CPclXLPrinter::SetNullBrush() {
  SetNullSource(m_State.brush, Attr::NullBrush, Op::SetBrushSource);
}

void CPclXLPrinter::SetPatternBrush(uint16_t patternId, Point origin, Size16 size) {
  // The caller's id is exchanged for the printer's before the comparison, because a caller may
  // give the same id to a later pattern. An origin outside 16 bits is clamped, so x = 40000
  // becomes 32767.
  SetPatternSource(m_State.brush, {GetPatternDownloadId(patternId), ClampTo16Bits(origin), size},
                   Op::SetBrushSource);
}

void CPclXLPrinter::RestoreBrush(const FillSource& brush) {
  // The two halves of a ROP3 are its results for a white brush and for a black one.
  constexpr int kHalf = 16;
  // For 0xCC both halves are 12, so the brush does not affect the result and nothing is sent. For
  // the default 0xFC they are 15 and 12, and the brush matters.
  if (m_State.rop / kHalf == m_State.rop % kHalf) return;
  // A colour comes back only if the current colour space can express it: an RGB brush is skipped
  // while the space is gray, and the reverse. A null or unset brush is not restored. The setters
  // still compare, so a brush that is already in place is not sent twice.
  if (brush.kind == FillSource::Kind::Pattern) {
    SetPatternSource(m_State.brush, brush.pattern, Op::SetBrushSource);
  } else if (brush.kind == FillSource::Kind::Rgb && m_State.colorSpace == ColorSpace::Rgb) {
    SetRGBBrush(brush.rgb);
  } else if (brush.kind == FillSource::Kind::Gray && m_State.colorSpace == ColorSpace::Gray) {
    SetGrayBrush(brush.gray);
  }
}

void CPclXLPrinter::SetRGBPen(Color color) {
  SetRGBSource(m_State.pen, color, Op::SetPenSource);
}

void CPclXLPrinter::SetGrayPen(uint8_t level) {
  SetGraySource(m_State.pen, level, Op::SetPenSource);
}

void CPclXLPrinter::SetNullPen() {
  SetNullSource(m_State.pen, Attr::NullPen, Op::SetPenSource);
}

void CPclXLPrinter::SetPatternPen(uint16_t patternId, Point origin, Size16 size) {
  SetPatternSource(m_State.pen, {GetPatternDownloadId(patternId), ClampTo16Bits(origin), size},
                   Op::SetPenSource);
}

void CPclXLPrinter::SetLineCap(LineCap style) {
  SetMode(m_State.lineCap, style, Attr::LineCapStyle, Op::SetLineCap);
}

void CPclXLPrinter::SetLineJoin(LineJoin style) {
  SetMode(m_State.lineJoin, style, Attr::LineJoinStyle, Op::SetLineJoin);
}

void CPclXLPrinter::SetMiterLimit(uint16_t length) {
  if (!CheckAndSet(m_State.miterLimit, length)) return;
  AttrUInt16(Attr::MiterLength, length);
  Operator(Op::SetMiterLimit);
}

void CPclXLPrinter::SetPenWidth(uint16_t width) {
  if (!CheckAndSet(m_State.penWidth, width)) return;
  AttrUInt16(Attr::PenWidth, width);
  Operator(Op::SetPenWidth);
}

void CPclXLPrinter::SetLineDash(std::span<const uint16_t> lengths, uint16_t offset) {
  if (!CheckAndSetDash(m_State.dash, lengths, offset)) return;
  // No lengths means a solid line. The offset is then left out of the stream, though it still
  // takes part in the comparison above.
  if (lengths.empty()) {
    AttrUByte(Attr::SolidLine, kNoValue);
  } else {
    AttrCodeArray(Attr::LineDashStyle, lengths);
    AttrUInt16(Attr::DashOffset, offset);
  }
  Operator(Op::SetLineDash);
}

// This and the page origin, rotation and scale below are not compared with m_State: each call
// reaches the printer, even with the values of the call before.
void CPclXLPrinter::SetPageDefaultCTM() {
  Operator(Op::SetPageDefaultCTM);
}

void CPclXLPrinter::SetPageOrigin(Point origin) {
  AttrSInt16XY(Attr::PageOrigin, ClampTo16Bits(origin));
  Operator(Op::SetPageOrigin);
}

void CPclXLPrinter::SetPageRotation(int16_t degrees) {
  AttrSInt16(Attr::PageAngle, degrees);
  Operator(Op::SetPageRotation);
}

void CPclXLPrinter::SetPageScale(uint16_t x, uint16_t y) {
  AttrUInt16XY(Attr::PageScale, x, y);
  Operator(Op::SetPageScale);
}

void CPclXLPrinter::SetPageScaleReal(float x, float y) {
  AttrReal32XY(Attr::PageScale, x, y);
  Operator(Op::SetPageScale);
}

void CPclXLPrinter::SetHalftoneMethod(Size16 matrix, uint16_t originX, uint16_t originY) {
  // A width of 0 chooses the device's own matrix, and the height and the origin are then ignored.
  if (matrix.width == 0) {
    AttrUByte(Attr::DeviceMatrix, kNoValue);
  } else {
    AttrUByte(Attr::DitherMatrixDataType, DataType::UByte);
    AttrUInt16XY(Attr::DitherMatrixSize, matrix.width, matrix.height);
    AttrUByte(Attr::DitherMatrixDepth, ColorDepth::Bits8);
    AttrUInt16XY(Attr::DitherOrigin, originX, originY);
  }
  Operator(Op::SetHalftoneMethod);
}

}  // namespace voxmod
