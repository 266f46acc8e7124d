// Windows mix modes (ROP2) in the printer's terms (ROP3).
#pragma once

#include <cstdint>
#include <optional>

#include "voxmod/drawing.h"

namespace voxmod {

inline constexpr uint8_t kRopPaint = 0xF0;
inline constexpr uint8_t kRopPaintAndPage = 0xA0;
inline constexpr uint8_t kRopPaintOrPage = 0xFA;
inline constexpr uint8_t kRopKeepPage = 0xAA;

// The part of a mix that counts for the foreground.
constexpr MixMode LowByteOf(MixMode mix) {
  return static_cast<MixMode>(static_cast<uint8_t>(mix));
}

// Nothing for a mix that is unknown or leaves the page as it is.
std::optional<uint8_t> Rop3Of(MixMode mix);

// Whether painting a pixel twice can give another result than painting it once.
bool InvertsPage(MixMode mix);

}  // namespace voxmod
