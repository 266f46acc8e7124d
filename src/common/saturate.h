// Narrowing that neither wraps round nor is undefined, for numbers that come from outside.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace voxmod {

// The nearest value that `To` can hold.
template <std::integral To, std::integral From>
constexpr To Saturate(From value) {
  if (std::in_range<To>(value)) return static_cast<To>(value);
  return std::cmp_less(value, 0) ? std::numeric_limits<To>::min() : std::numeric_limits<To>::max();
}

// The same, after truncating towards zero. What is not a number becomes 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value) {
  static_assert(sizeof(To) <= sizeof(int32_t), "A double must hold the limits exactly.");
  constexpr double kLowest = std::numeric_limits<To>::min();
  constexpr double kHighest = std::numeric_limits<To>::max();
  if (value > kLowest && value < kHighest) return static_cast<To>(value);
  if (value >= kHighest) return std::numeric_limits<To>::max();
  return value <= kLowest ? std::numeric_limits<To>::min() : 0;
}

}  // namespace voxmod
