#include "text/soft_font.h"

#include "common/byte_order.h"
#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

void AppendWords(std::vector<uint8_t>& out, std::initializer_list<uint16_t> words) {
  for (const uint16_t word : words) AppendBigEndian<uint16_t>(out, word);
}

std::vector<uint8_t> BuildFontDescriptor(Charset charset, FontTechnology technology,
                                         uint16_t characterCount) {
  constexpr uint8_t kFontFormat = 0;
  constexpr uint8_t kPortrait = 0;
  constexpr uint8_t kVariety = 0;
  std::vector<uint8_t> descriptor = {kFontFormat, kPortrait};
  AppendBigEndian<uint16_t>(descriptor, GetSymbolSet(charset));
  descriptor.push_back(static_cast<uint8_t>(technology));
  descriptor.push_back(kVariety);
  AppendBigEndian<uint16_t>(descriptor, characterCount);
  return descriptor;
}

std::vector<uint8_t> BuildSegmentHead(std::string_view name, size_t bodySize) {
  std::vector<uint8_t> head(name.begin(), name.end());
  AppendBigEndian<uint32_t>(head, static_cast<uint32_t>(bodySize));
  return head;
}

std::vector<uint8_t> BuildSegment(std::string_view name, std::span<const uint8_t> body) {
  std::vector<uint8_t> segment = BuildSegmentHead(name, body.size());
  segment.insert(segment.end(), body.begin(), body.end());
  return segment;
}

CharDownloadScope::CharDownloadScope(CPclXLPrinter& printer, CApiFontObj& font)
    : m_Printer(printer) {
  printer.BeginChar(font);
}

CharDownloadScope::~CharDownloadScope() {
  m_Printer.EndChar();
}

}  // namespace voxmod
