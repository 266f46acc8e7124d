// What images and raster patterns have in common, and the record of a cached pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/slot_array.h"
#include "writer/point16.h"
#include "writer/protocol.h"

namespace voxmod {

struct RasterFormat {
  ColorDepth depth = ColorDepth::Bits1;
  ColorMapping mapping = ColorMapping::Direct;
  Size16 source;
  Size16 destination;
};

// Describes one block of rows.
struct RasterBlock {
  Compression compression = Compression::None;
  uint16_t startLine = 0;
  uint16_t height = 0;

  friend constexpr bool operator==(const RasterBlock&, const RasterBlock&) = default;
};

struct PatternBlock {
  RasterBlock header;
  std::vector<uint8_t> data;

  friend bool operator==(const PatternBlock&, const PatternBlock&) = default;
};

struct RastPattern {
  void SetPalette(std::span<const uint8_t> bytes) { palette.assign(bytes.begin(), bytes.end()); }

  // The bytes that the pattern is taken to occupy in the printer.
  size_t GetSize() const {
    constexpr size_t kKeySize = 14;
    constexpr size_t kBlockHeaderSize = 12;
    size_t size = kKeySize + palette.size();
    for (const PatternBlock& block : blocks) size += kBlockHeaderSize + block.data.size();
    return size;
  }

  std::optional<uint16_t> patternId;  // The caller's, until a later pattern takes it.
  RasterFormat format;
  std::vector<uint8_t> palette;
  CSlotArray<PatternBlock> blocks;

  uint32_t hash = 0;
  uint16_t downloadId = 0;  // The printer's id for it.
  uint64_t stamp = 0;       // Of when it was last defined.
};

}  // namespace voxmod
