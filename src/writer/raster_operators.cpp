// Images and scan lines, which go straight to the printer, and patterns, which go to the cache.
#include <algorithm>

#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

// Writes images and scan lines as operators, each preceded by the attributes it consumes and
// followed by its data. An image or scan runs begin, any number of blocks, end, and the end
// forgets the tracked cursor position. Patterns take the same formats and blocks but are handed to
// the pattern methods instead of being written here.
void CPclXLPrinter::AttrRasterFormat(const RasterFormat& format) {
  AttrUByte(Attr::ColorDepth, format.depth);
  AttrUByte(Attr::ColorMapping, format.mapping);
  AttrUInt16(Attr::SourceWidth, format.source.width);
  AttrUInt16(Attr::SourceHeight, format.source.height);
  // The stream never gets an empty destination: 0 x 40 is sent as 1 x 40.
  AttrUInt16XY(Attr::DestinationSize, std::max<uint16_t>(format.destination.width, 1),
               std::max<uint16_t>(format.destination.height, 1));
}

void CPclXLPrinter::SendRasterBlock(Op op, const RasterBlock& block,
                                    std::span<const uint8_t> data) {
  AttrUByte(Attr::CompressMode, block.compression);
  AttrUInt16(Attr::StartLine, block.startLine);
  AttrUInt16(Attr::BlockHeight, block.height);
  Operator(op, std::as_bytes(data));
}

void CPclXLPrinter::BeginImage(const RasterFormat& format) {
  TraceScope trace("CPclXLPrinter::BeginImage");
  AttrRasterFormat(format);
  Operator(Op::BeginImage);
}

void CPclXLPrinter::ReadImage(const RasterBlock& block, std::span<const uint8_t> data) {
  SendRasterBlock(Op::ReadImage, block, data);
}

void CPclXLPrinter::EndImage() {
  Operator(Op::EndImage);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::BeginRastPattern(const RasterFormat& format, uint16_t patternId) {
  if (format.mapping == ColorMapping::Indexed) {
    // An indexed pattern takes the palette that m_State holds at this moment, so
    // SetColorSpacePalette has to run before the pattern begins.
    BeginPatternPalette(format, patternId, m_State.palette.Get());
  } else {
    BeginPattern(format, patternId);
  }
}

void CPclXLPrinter::ReadRastPattern(const RasterBlock& block, std::span<const uint8_t> data) {
  AddPatternBlock(block, data);
}

void CPclXLPrinter::EndRastPattern() {
  EndPattern();
}

void CPclXLPrinter::BeginScan() {
  Operator(Op::BeginScan);
}

void CPclXLPrinter::ScanLineRel(uint16_t lineCount, std::span<const uint8_t> data) {
  AttrUInt16(Attr::NumberOfScanLines, lineCount);
  Operator(Op::ScanLineRel, std::as_bytes(data));
}

void CPclXLPrinter::EndScan() {
  Operator(Op::EndScan);
  m_State.currentPoint.reset();
}

}  // namespace voxmod
