// Raster blocks. Plain and run-length rows are padded to four bytes. A delta row is a 16-bit count
// and that many bytes of changes to the row before it, which is all zeros at the image's start.
#include "support/stream_raster.h"

#include <algorithm>
#include <utility>

#include "support/stream_grammar.h"

namespace voxmod::test::xl {
namespace {

enum class CompressMode { None, RunLength, Jpeg, DeltaRow };

constexpr size_t kBitsOfDepth[] = {1, 4, 8};

std::span<const uint8_t> Take(std::span<const uint8_t>& data, size_t count) {
  Require(count <= data.size(), "the compressed data ends too early");
  const auto taken = data.first(count);
  data = data.subspan(count);
  return taken;
}

}  // namespace

// A control byte n is followed by n + 1 literal bytes or, when negative, by one byte to repeat
// 1 - n times. -128 does nothing.
std::vector<uint8_t> DecodeRunLength(std::span<const uint8_t> data) {
  std::vector<uint8_t> out;
  while (!data.empty()) {
    const auto control = static_cast<int8_t>(Take(data, 1)[0]);
    if (control >= 0) {
      const auto literal = Take(data, static_cast<size_t>(control) + 1);
      out.insert(out.end(), literal.begin(), literal.end());
    } else if (control != INT8_MIN) {
      out.insert(out.end(), static_cast<size_t>(1 - control), Take(data, 1)[0]);
    }
  }
  return out;
}

// A command byte holds the number of new bytes less one in its top three bits and the number to
// skip in the other five. A skip of 31 goes on in further bytes, until one is below 255.
void ApplyDelta(std::span<const uint8_t> commands, std::vector<uint8_t>& row) {
  size_t position = 0;
  while (!commands.empty()) {
    const uint8_t command = Take(commands, 1)[0];
    position += command % 32U;
    for (bool more = command % 32 == 31; more;) {
      const uint8_t skip = Take(commands, 1)[0];
      position += skip;
      more = skip == UINT8_MAX;
    }
    const auto bytes = Take(commands, command / 32U + 1);
    Require(position + bytes.size() <= row.size(), "a delta row runs past the end of the row");
    std::ranges::copy(bytes, std::span(row).subspan(position).begin());
    position += bytes.size();
  }
}

RasterDecoder::RasterDecoder(const StreamOperator& begin, const std::optional<Colors>& colors) {
  m_Raster.begin = begin;
  m_Raster.width = begin.Integer("SourceWidth");
  m_Raster.height = begin.Integer("SourceHeight");

  size_t bits = kBitsOfDepth[begin.Integer("ColorDepth")];
  if (begin.Integer("ColorMapping") == 0) {
    bits *= colors ? colors->components : 0;
  } else if (colors) {
    Require(colors->palette.size() == colors->components << bits,
            "the palette does not fit the colour depth");
    m_Raster.palette = colors->palette;
  }
  m_nRowSize = (static_cast<size_t>(m_Raster.width) * bits + 7) / 8;
  m_SeedRow.resize(PaddedRowSize());
}

void RasterDecoder::ReadBlock(const StreamOperator& block) {
  Require(block.Integer("StartLine") == m_nLinesRead, "the block does not start at the next line");
  m_nLinesRead += block.Integer("BlockHeight");
  Require(m_nLinesRead <= m_Raster.height, "there are more lines than announced");
  Require(!block.data.empty(), "the block is empty");

  const auto mode = static_cast<CompressMode>(block.Integer("CompressMode"));
  const auto count = static_cast<size_t>(block.Integer("BlockHeight"));
  if (mode == CompressMode::Jpeg) {
    m_Raster.jpeg.insert(m_Raster.jpeg.end(), block.data.begin(), block.data.end());
    return;
  }
  if (m_nRowSize == 0) return;
  if (mode == CompressMode::None) AddRows(block.data, count);
  if (mode == CompressMode::RunLength) AddRows(DecodeRunLength(block.data), count);
  if (mode == CompressMode::DeltaRow) AddDeltaRows(block.data, count);
}

StreamRaster RasterDecoder::Finish() {
  Require(m_nLinesRead == m_Raster.height, "there are fewer lines than announced");
  return std::move(m_Raster);
}

void RasterDecoder::AddRows(std::span<const uint8_t> padded, size_t count) {
  Require(padded.size() == count * PaddedRowSize(),
          "the block decodes to " + std::to_string(padded.size()) + " bytes in place of " +
              std::to_string(count * PaddedRowSize()));
  for (size_t i = 0; i < count; ++i) {
    const auto row = padded.subspan(i * PaddedRowSize(), m_nRowSize);
    m_Raster.rows.emplace_back(row.begin(), row.end());
  }
}

void RasterDecoder::AddDeltaRows(std::span<const uint8_t> data, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const auto length = Take(data, 2);
    ApplyDelta(Take(data, length[0] + length[1] * size_t{256}), m_SeedRow);
    AddRows(m_SeedRow, 1);
  }
  Require(data.empty(), "the block holds more delta rows than announced");
}

}  // namespace voxmod::test::xl
