// The printer's raster operations (ROP3), and the Windows mix modes (ROP2) in their terms.
#pragma once

#include <cstdint>
#include <optional>

#include "voxmod/drawing.h"

namespace voxmod {

inline constexpr uint8_t kRopPaint = 0xF0;
inline constexpr uint8_t kRopPaintAndPage = 0xA0;
inline constexpr uint8_t kRopPaintOrPage = 0xFA;
inline constexpr uint8_t kRopNotPaintOrPage = 0xAF;
inline constexpr uint8_t kRopKeepPage = 0xAA;
inline constexpr uint8_t kRopBlackness = 0x00;
inline constexpr uint8_t kRopWhiteness = 0xFF;
// The paint where the source is white, or black, and the page elsewhere.
inline constexpr uint8_t kRopPaintThroughWhite = 0xE2;
inline constexpr uint8_t kRopPaintThroughBlack = 0xB8;

// The part of a mix that counts for the foreground.
constexpr MixMode LowByteOf(MixMode mix) {
  return static_cast<MixMode>(static_cast<uint8_t>(mix));
}

// Nothing for a mix that is unknown or leaves the page as it is.
std::optional<uint8_t> Rop3Of(MixMode mix);

// Whether painting a pixel twice can give another result than painting it once.
bool InvertsPage(MixMode mix);

}  // namespace voxmod
