// What TrueType and bitmap soft fonts have in common.
//
// A font header is an 8-byte descriptor and a list of segments that ends with the null segment. A
// segment is a 16-bit name, a 32-bit size and its body. All numbers are big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "voxmod/font.h"

namespace voxmod {

class CPclXLPrinter;

enum class FontTechnology : uint8_t { TrueType = 1, Bitmap = 254 };

inline constexpr size_t kFontDescriptorSize = 8;
inline constexpr size_t kSegmentHeadSize = 6;
inline constexpr std::array<uint8_t, kSegmentHeadSize> kNullSegment = {0xFF, 0xFF, 0, 0, 0, 0};

void AppendWords(std::vector<uint8_t>& out, std::initializer_list<uint16_t> words);

std::vector<uint8_t> BuildFontDescriptor(Charset charset, FontTechnology technology,
                                         uint16_t characterCount);
std::vector<uint8_t> BuildSegmentHead(std::string_view name, size_t bodySize);
std::vector<uint8_t> BuildSegment(std::string_view name, std::span<const uint8_t> body);

// From BeginChar to EndChar, which is sent however the scope ends.
class CharDownloadScope {
 public:
  CharDownloadScope(CPclXLPrinter& printer, CApiFontObj& font);
  CharDownloadScope(const CharDownloadScope&) = delete;
  CharDownloadScope& operator=(const CharDownloadScope&) = delete;
  ~CharDownloadScope();

 private:
  CPclXLPrinter& m_Printer;
};

}  // namespace voxmod
