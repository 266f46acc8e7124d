// Integers as bytes in a stated order, and a bounds-checked view for bytes that come from outside.
//
// The integer's type gives the width, so name it at the call: AppendBigEndian<uint16_t>(out, n).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace voxmod {

constexpr uint32_t SwapBytes32(uint32_t value) {
  return __builtin_bswap32(value);
}

// `out` must have room for the integer.
template <std::integral T>
constexpr void StoreLittleEndian(std::span<uint8_t> out, std::type_identity_t<T> value) {
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(value >> (8 * i));
}

// `out` must have room for the integer.
template <std::integral T>
constexpr void StoreBigEndian(std::span<uint8_t> out, std::type_identity_t<T> value) {
  for (size_t i = 0; i < sizeof(T); ++i) {
    out[sizeof(T) - 1 - i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

template <std::integral T>
void AppendLittleEndian(std::vector<uint8_t>& out, std::type_identity_t<T> value) {
  out.resize(out.size() + sizeof(T));
  StoreLittleEndian<T>(std::span(out).last(sizeof(T)), value);
}

template <std::integral T>
void AppendBigEndian(std::vector<uint8_t>& out, std::type_identity_t<T> value) {
  out.resize(out.size() + sizeof(T));
  StoreBigEndian<T>(std::span(out).last(sizeof(T)), value);
}

// Bytes whose offsets and lengths cannot be trusted: a font, a picture, a registry value. A read
// that does not lie wholly inside the view answers nothing, however large its offset or length.
class ByteView {
 public:
  constexpr ByteView() = default;
  constexpr explicit ByteView(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

  constexpr size_t Size() const { return m_Bytes.size(); }
  constexpr std::span<const uint8_t> Bytes() const { return m_Bytes; }

  constexpr bool Contains(size_t offset, size_t length) const {
    return offset <= Size() && length <= Size() - offset;
  }

  constexpr std::optional<ByteView> Slice(size_t offset, size_t length) const {
    if (!Contains(offset, length)) return std::nullopt;
    return ByteView(m_Bytes.subspan(offset, length));
  }

  constexpr std::optional<uint8_t> Byte(size_t offset) const { return BigEndian<uint8_t>(offset); }

  template <std::integral T>
  constexpr std::optional<T> BigEndian(size_t offset) const {
    if (!Contains(offset, sizeof(T))) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value = value << 8 | m_Bytes[offset + i];
    return static_cast<T>(value);
  }

  template <std::integral T>
  constexpr std::optional<T> LittleEndian(size_t offset) const {
    if (!Contains(offset, sizeof(T))) return std::nullopt;
    uint64_t value = 0;
    for (size_t i = sizeof(T); i > 0; --i) value = value << 8 | m_Bytes[offset + i - 1];
    return static_cast<T>(value);
  }

 private:
  std::span<const uint8_t> m_Bytes;
};

}  // namespace voxmod
