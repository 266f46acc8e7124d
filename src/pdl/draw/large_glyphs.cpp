// Glyphs that are too large for a downloaded font, as 1-bit images.
#include <algorithm>
#include <functional>

#include "common/trace.h"
#include "pdl/image/bands.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

void CPdlPclXL::SendLargeBitmapFont(std::span<const uint8_t> bits, Point bottomLeft, Size size) {
  TraceScope trace("CPdlPclXL::SendLargeBitmapFont");
  if (bits.empty() || size.width < 1 || size.height < 1) return;
  const size_t rowSize = PaddedRowSize(size.width, 1);
  if (size.width > UINT16_MAX || size.height > UINT16_MAX || bits.size() < rowSize * size.height ||
      bottomLeft.y < INT32_MIN + size.height) {
    DebugPrint("CPdlPclXL::SendLargeBitmapFont(): Warning - A glyph of %d x %d is dropped!\n",
               size.width, size.height);
    return;
  }

  const ImageFormat format{ColorSpace::Gray, ColorMapping::Direct, ColorDepth::Bits1};
  const TextImageScope asText(*this);
  SendCursor({bottomLeft.x, bottomLeft.y - size.height});
  // A printer that does not keep its brush through this paints the glyph black.
  SendColorSpace(format.space);
  SendImageBands(*m_pPrinter, m_pRenderHelper,
                 {format.Raster(size, size), rowSize, Compression::RunLength},
                 [&](int32_t firstLine, int32_t /*lines*/, std::span<uint8_t> rows) {
                   GetLargeBitmapFont(bits.subspan(firstLine * rowSize, rows.size()), rows);
                 });
}

void CPdlPclXL::GetLargeBitmapFont(std::span<const uint8_t> bits, std::span<uint8_t> rows) {
  std::ranges::transform(bits, rows.begin(), std::bit_not<uint8_t>());
}

}  // namespace voxmod
