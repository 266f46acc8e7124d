// The three compressions of PCL XL image data.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace voxprint {

// These two answer the number of bytes that they wrote, at most MaxCompressedSize of the input's.
size_t EncodeRunLength(std::span<const uint8_t> data, uint8_t* result);
// `seed` is the row before, and as long as `row`.
size_t EncodeDeltaRow(std::span<const uint8_t> row, const uint8_t* seed, uint8_t* result);

// At full colour resolution, because drawings and patterns are compressed as well as photographs.
inline constexpr int kJpegQuality = 92;
inline constexpr uint32_t kMaxJpegSide = 65500;

// The baseline JPEG stream of unpadded RGB rows, top row first; empty on failure. The sides are
// from 1 to kMaxJpegSide.
std::vector<uint8_t> EncodeJpeg(uint32_t width, uint32_t height, const uint8_t* rows);

}  // namespace voxprint
