// A run-length band is compressed as a whole. A delta-row band holds, for each row, a 2-byte
// little-endian count and that many bytes of changes to the row above; above an image's first row
// lies one of zeros.
#include "pdl/image/bands.h"

#include <algorithm>
#include <new>

#include "common/byte_order.h"
#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr size_t kDeltaCountSize = sizeof(uint16_t);

constexpr CodeValue<PixelFormat, ColorDepth> kIndexedDepths[] = {
    {PixelFormat::Indexed1, ColorDepth::Bits1},
    {PixelFormat::Indexed4, ColorDepth::Bits4},
    {PixelFormat::Indexed8, ColorDepth::Bits8},
};

constexpr CodeValue<ColorDepth, size_t> kDepthBits[] = {
    {ColorDepth::Bits1, 1}, {ColorDepth::Bits4, 4}, {ColorDepth::Bits8, 8}};

Size16 Narrow(Size size) {
  return {static_cast<uint16_t>(size.width), static_cast<uint16_t>(size.height)};
}

size_t OutputRoom(Compression compression, size_t rowSize, size_t lines) {
  if (compression == Compression::None) return 0;
  if (compression == Compression::RunLength) return MaxCompressedSize(rowSize * lines);
  return (kDeltaCountSize + MaxCompressedSize(rowSize)) * lines;
}

}  // namespace

ImageFormat ImageFormat::Stored(const Bitmap& bitmap, ColorSpace space) {
  const std::optional<ColorDepth> depth = ValueOf(kIndexedDepths, bitmap.Format());
  return depth ? ImageFormat{space, ColorMapping::Indexed, *depth} : Direct(space);
}

size_t ImageFormat::RowSize(int32_t width) const {
  const size_t components = IsDirectRgb() ? 3 : 1;
  return PaddedRowSize(width, components * ValueOf(kDepthBits, depth).value_or(0));
}

RasterFormat ImageFormat::Raster(Size source, Size destination) const {
  return {depth, mapping, Narrow(source), Narrow(destination)};
}

bool IsJpegWanted(CApiDriverCore& core, const Bitmap& bitmap, const ImageFormat& format,
                  Size size) {
  if (bitmap.Format() != PixelFormat::Rgb24 || !format.IsDirectRgb()) return false;
  if (size.width < 2 || size.height < 2) return false;
  const MdBase& model = ModelOf(core);
  return model.alwaysJpeg != 0 || (model.jpegOption != 0 && JobOf(core).jpeg != 0);
}

Compression LosslessCompressionOf(const ImageFormat& format, int32_t width, Compression otherwise) {
  const bool countFits = MaxCompressedSize(format.RowSize(width)) <= UINT16_MAX;
  return format.IsDirectRgb() && countFits ? Compression::DeltaRow : otherwise;
}

BandEncoder::BandEncoder(CApiRenderHelper* helper, Compression compression, size_t rowSize,
                         int32_t maxLines)
    : m_pHelper(helper),
      m_nCompression(helper != nullptr ? compression : Compression::None),
      m_nRowSize(rowSize) {
  const auto lines = static_cast<size_t>(maxLines);
  // The compressors and the stream count a block's bytes in 32 bits.
  if (OutputRoom(Compression::DeltaRow, rowSize, lines) > UINT32_MAX) throw std::bad_alloc();
  m_Rows.resize(rowSize * lines);
  m_Output.resize(OutputRoom(m_nCompression, rowSize, lines));
  if (m_nCompression == Compression::DeltaRow) m_SeedRow.resize(rowSize);
}

std::span<uint8_t> BandEncoder::Rows(int32_t lines) {
  m_Band = std::span(m_Rows).first(m_nRowSize * static_cast<size_t>(lines));
  return m_Band;
}

EncodedBand BandEncoder::Encode() {
  if (m_nCompression != Compression::None) {
    const std::optional<size_t> length =
        m_nCompression == Compression::DeltaRow ? EncodeDeltaRows() : EncodeRunLength();
    if (length) return {m_nCompression, std::span(m_Output).first(*length)};
    DebugPrint("Compression %d failed; the rows are sent as they are\n", m_nCompression);
    m_nCompression = Compression::None;
  }
  return {Compression::None, m_Band};
}

std::optional<size_t> BandEncoder::EncodeRunLength() {
  const uint32_t length = m_pHelper->CompressRunLength(
      m_Band.data(), static_cast<uint32_t>(m_Band.size()), m_Output.data());
  if (length == 0 || length > MaxCompressedSize(m_Band.size())) return std::nullopt;
  return length;
}

std::optional<size_t> BandEncoder::EncodeDeltaRows() {
  size_t total = 0;
  const uint8_t* seed = m_SeedRow.data();
  for (size_t start = 0; start < m_Band.size(); start += m_nRowSize) {
    const std::span<uint8_t> out = std::span(m_Output).subspan(total);
    const uint32_t length = m_pHelper->CompressDeltaRow(
        &m_Band[start], seed, static_cast<uint32_t>(m_nRowSize), &out[kDeltaCountSize]);
    if (length > std::min<uint64_t>(MaxCompressedSize(m_nRowSize), UINT16_MAX)) return std::nullopt;
    StoreLittleEndian<uint16_t>(out, static_cast<uint16_t>(length));
    total += kDeltaCountSize + length;
    seed = &m_Band[start];
  }
  std::ranges::copy(m_Band.last(m_nRowSize), m_SeedRow.begin());
  return total;
}

void SendImageBands(CPclXLPrinter& printer, CApiRenderHelper* helper, const BandedImage& image,
                    const BandReader& read) {
  const int32_t height = image.format.source.height;
  if (image.format.source.width == 0 || height == 0) return;
  BandEncoder encoder(helper, image.compression, image.rowSize, std::min(height, kBandLines));
  for (int32_t line = 0; line < height; line += kBandLines) {
    const int32_t lines = std::min(height - line, kBandLines);
    read(line, lines, encoder.Rows(lines));
    const EncodedBand band = encoder.Encode();
    if (line == 0) printer.BeginImage(image.format);
    printer.ReadImage({band.compression, static_cast<uint16_t>(line), static_cast<uint16_t>(lines)},
                      band.data);
  }
  printer.EndImage();
}

void SendJpegImage(CPclXLPrinter& printer, Size source, Size destination,
                   std::span<const uint8_t> stream) {
  printer.BeginImage(
      {ColorDepth::Bits8, ColorMapping::Direct, Narrow(source), Narrow(destination)});
  printer.ReadImage({Compression::Jpeg, 0, static_cast<uint16_t>(source.height)}, stream);
  printer.EndImage();
}

std::vector<uint8_t> CompressRunLength(std::span<const uint8_t> data) {
  std::vector<uint8_t> pairs;
  for (const uint8_t byte : data) {
    if (!pairs.empty() && pairs.back() == byte && pairs[pairs.size() - 2] < UINT8_MAX) {
      ++pairs[pairs.size() - 2];
    } else {
      pairs.insert(pairs.end(), {0, byte});
    }
  }
  return pairs;
}

}  // namespace voxmod
