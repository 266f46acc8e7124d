// Small operations on text that need neither a code page nor the host's locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace voxmod {

// The text in a record's field: up to its terminator, or the whole field when it has none.
template <typename Char, size_t N>
constexpr std::basic_string_view<Char> FieldText(const Char (&field)[N]) {
  return {field, static_cast<size_t>(std::find(field, field + N, Char{}) - field)};
}

// Stores a text in a record's field, cut so that it is terminated, and clears the rest.
template <typename Char, size_t N>
constexpr void SetFieldText(Char (&field)[N],
                            std::type_identity_t<std::basic_string_view<Char>> text) {
  std::fill(field + text.copy(field, N - 1), field + N, Char{});
}

// A terminated text of the core, which is empty when the core answers null.
template <typename Char>
constexpr std::basic_string_view<Char> CoreText(const Char* text) {
  return text != nullptr ? text : std::basic_string_view<Char>();
}

// The text in a stored value, which need not be terminated.
std::string StoredText(std::span<const uint8_t> value);
std::u16string StoredWideText(std::span<const uint8_t> value);

inline std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The low byte of each unit. That can be any byte, so check the result and not the source.
std::string CopyWideToNarrow(std::u16string_view text);

// One unit for each byte, sign-extended: 0xE9 becomes U+FFE9. Narrowing restores the bytes.
std::u16string CopyNarrowToWide(std::string_view text);

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
constexpr bool Contains(std::u16string_view text, std::u16string_view part) {
  return text.find(part) != std::u16string_view::npos;
}

std::u16string ToLowerAscii(std::u16string text);

// Ignores the case of ASCII letters.
bool ContainsIgnoringCase(std::u16string_view text, std::u16string_view part);

// In decimal, with zeros in front to make at least `digits` digits.
std::string ZeroPadded(uint32_t value, size_t digits);

// With `decimals` digits after the point and no exponent. What is not a finite number becomes 0.
std::string FixedPoint(double value, int decimals);

}  // namespace voxmod
