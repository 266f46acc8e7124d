// The resolutions, in dots per inch, that drawing and text treat apart.
#pragma once

#include <cstdint>

#include "voxmod/windows_types.h"

namespace voxmod {

// The core's page geometry and its patterns are made for this one.
inline constexpr int16_t kUsualResolution = 600;
inline constexpr int16_t kFineResolution = 1200;

// A value of the DevMode that is not positive is no resolution but a code such as "draft".
constexpr int16_t ResolutionOrUsual(int16_t value) {
  return value > 0 ? value : kUsualResolution;
}

// The resolution in which the session measures the page. Every length and limit that depends on the
// resolution reads this one, so that a quality code draws what the usual resolution draws.
constexpr int16_t SessionResolution(const DevMode& devMode) {
  return ResolutionOrUsual(devMode.dmPrintQuality);
}

}  // namespace voxmod
