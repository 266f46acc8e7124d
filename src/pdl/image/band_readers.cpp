// The band readers: from the lines of a bitmap to the rows that the printer gets. On the way they
// apply the gray transfer and note whether the page has colour.
#include <vector>

#include "pdl/image/bands.h"
#include "pdl/image/converters.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

void CPdlPclXL::ReadBand(const Bitmap& band, const ImageFormat& format, std::span<uint8_t> rows) {
  if (format.IsIndexed()) {
    GetReverseBitmapIndexed(band, rows);
  } else if (format.IsDirectRgb()) {
    GetReverseBitmapDirectRGB(band, rows, format.RowSize(band.Width()));
  } else {
    GetReverseBitmapDirect(band, rows);
  }
}

void CPdlPclXL::GetReverseBitmapDirect(const Bitmap& band, std::span<uint8_t> rows) const {
  const size_t rowSize = PaddedRowSize(band.Width(), 8);
  GrayConverterOf(band.Format())(band, rows, rowSize);
  if (m_nGrayBright == 0 && m_nGrayContrast == 0) return;

  const GrayTable transfer = MakeGrayTable(m_nGrayBright, m_nGrayContrast);
  for (size_t start = 0; start < rows.size(); start += rowSize) {
    for (uint8_t& gray : rows.subspan(start, static_cast<size_t>(band.Width()))) {
      gray = transfer[gray];
    }
  }
}

void CPdlPclXL::GetReverseBitmapIndexed(const Bitmap& band, std::span<uint8_t> rows) {
  const size_t rowSize = PaddedRowSize(band.Width(), band.BitCount());
  const size_t firstBit = band.FirstColumn() * band.BitCount();
  const size_t bits = static_cast<size_t>(band.Width()) * band.BitCount();
  for (int32_t line = 0; line < band.Height(); ++line) {
    CutImageLeftSide(band.Row(line), firstBit, bits,
                     rows.subspan(static_cast<size_t>(line) * rowSize, rowSize));
  }
  if (IsLookingForColor()) m_bColorUsed = IsColorBitmapIndexed(band);
}

void CPdlPclXL::GetReverseBitmapDirectRGB(const Bitmap& band, std::span<uint8_t> rows,
                                          size_t rowSize) {
  RgbConverterOf(band.Format())(band, rows, rowSize);
  if (IsLookingForColor()) m_bColorUsed = IsColorBitmapDirect(rows, band.Width(), rowSize);
}

void CPdlPclXL::GetNormalBitmapDirect(const Bitmap& band, std::span<uint8_t> rows) const {
  GetReverseBitmapDirect(band.UpsideDown(), rows);
}

void CPdlPclXL::GetNormalBitmapIndexed(const Bitmap& band, std::span<uint8_t> rows) {
  GetReverseBitmapIndexed(band.UpsideDown(), rows);
}

std::span<const uint8_t> CPdlPclXL::EncodeJpeg(const Bitmap& bitmap) {
  if (m_pRenderHelper == nullptr) return {};
  const auto width = static_cast<uint32_t>(bitmap.Width());
  const auto lines = static_cast<uint32_t>(bitmap.Height());
  const size_t rowSize = size_t{3} * width;
  std::vector<uint8_t> rows(rowSize * lines);
  GetReverseBitmapDirectRGB(bitmap, rows, rowSize);

  const uint8_t* stream = nullptr;
  const uint32_t length = m_pRenderHelper->CompressJPEG(width, lines, rows.data(), &stream);
  return {stream, stream != nullptr ? length : 0};
}

PatternBlock CPdlPclXL::EncodePattern(const Bitmap& bitmap, const ImageFormat& format) {
  const auto blockOf = [&](const EncodedBand& band) {
    return PatternBlock{{band.compression, 0, static_cast<uint16_t>(bitmap.Height())},
                        {band.data.begin(), band.data.end()}};
  };
  if (IsJpegWanted(*m_pDriverCore, bitmap, format, {bitmap.Width(), bitmap.Height()})) {
    const std::span<const uint8_t> stream = EncodeJpeg(bitmap);
    if (!stream.empty()) return blockOf({Compression::Jpeg, stream});
  }
  BandEncoder encoder(m_pRenderHelper,
                      LosslessCompressionOf(format, bitmap.Width(), Compression::None),
                      format.RowSize(bitmap.Width()), bitmap.Height());
  ReadBand(bitmap, format, encoder.Rows(bitmap.Height()));
  return blockOf(encoder.Encode());
}

}  // namespace voxmod
