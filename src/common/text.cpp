#include "common/text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/byte_order.h"

namespace voxmod {
namespace {

constexpr char16_t LowerCaseOf(char16_t unit) {
  return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

}  // namespace

std::string StoredText(std::span<const uint8_t> value) {
  return {value.begin(), std::ranges::find(value, 0)};
}

std::u16string StoredWideText(std::span<const uint8_t> value) {
  const ByteView view(value);
  std::u16string text;
  while (const char16_t unit = view.LittleEndian<uint16_t>(2 * text.size()).value_or(0)) {
    text += unit;
  }
  return text;
}

std::string CopyWideToNarrow(std::u16string_view text) {
  std::string result(text.size(), '\0');
  std::ranges::transform(text, result.begin(), [](char16_t c) { return static_cast<char>(c); });
  return result;
}

std::u16string CopyNarrowToWide(std::string_view text) {
  std::u16string result(text.size(), u'\0');
  std::ranges::transform(text, result.begin(),
                         [](char c) { return static_cast<char16_t>(static_cast<int8_t>(c)); });
  return result;
}

std::u16string ToLowerAscii(std::u16string text) {
  std::ranges::transform(text, text.begin(), LowerCaseOf);
  return text;
}

bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part) {
  return Contains(ToLowerAscii(std::u16string(text)), ToLowerAscii(std::u16string(part)));
}

std::string ZeroPadded(uint32_t value, size_t digits) {
  const std::string number = std::to_string(value);
  return std::string(digits - std::min(digits, number.size()), '0') + number;
}

std::string FixedPoint(double value, int decimals) {
  // The largest double has 309 digits before the point.
  std::array<char, 400> digits;
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(),
                    std::isfinite(value) ? value : 0.0, std::chars_format::fixed, decimals);
  return {digits.data(), result.ptr};
}

}  // namespace voxmod
