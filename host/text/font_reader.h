// Checked reading of a font's big-endian data.

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace voxprint {

class BadFont : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads from an offset onwards, and throws BadFont at the end of the bytes.
class FontReader {
 public:
  explicit FontReader(std::span<const uint8_t> bytes, size_t offset = 0) : m_Rest(bytes) {
    Take(offset);
  }

  std::span<const uint8_t> Take(size_t count) {
    if (count > m_Rest.size()) throw BadFont("the font is damaged");
    const std::span<const uint8_t> taken = m_Rest.first(count);
    m_Rest = m_Rest.subspan(count);
    return taken;
  }

  template <class Integer>
  Integer Read() {
    uint32_t value = 0;
    for (const uint8_t byte : Take(sizeof(Integer))) value = value << 8 | byte;
    return static_cast<Integer>(value);
  }

 private:
  std::span<const uint8_t> m_Rest;
};

template <class Integer>
Integer ReadAt(std::span<const uint8_t> bytes, size_t offset) {
  return FontReader(bytes, offset).Read<Integer>();
}

}  // namespace voxprint
