// The stream reader's decoder for the blocks of one image or raster pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "support/stream_reader.h"

namespace voxmod::test::xl {

std::vector<uint8_t> DecodeRunLength(std::span<const uint8_t> data);
// Turns the seed row into the next row.
void ApplyDelta(std::span<const uint8_t> commands, std::vector<uint8_t>& row);

struct Colors {
  size_t components = 0;  // 1 for gray, 3 for RGB.
  std::vector<uint8_t> palette;
};

class RasterDecoder {
 public:
  // Without `colors`, the colour space is not known.
  RasterDecoder(const StreamOperator& begin, const std::optional<Colors>& colors);

  void ReadBlock(const StreamOperator& block);
  StreamRaster Finish();

 private:
  size_t PaddedRowSize() const { return (m_nRowSize + 3) / 4 * 4; }
  void AddRows(std::span<const uint8_t> padded, size_t count);
  void AddDeltaRows(std::span<const uint8_t> data, size_t count);

  StreamRaster m_Raster;
  size_t m_nRowSize = 0;  // 0 when it depends on a colour space that is not known.
  int m_nLinesRead = 0;
  std::vector<uint8_t> m_SeedRow;
};

}  // namespace voxmod::test::xl
