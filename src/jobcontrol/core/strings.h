// Conversions and cuts of the texts that go into the job's lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voxmod {

constexpr bool IsControlByte(char c) {
  return static_cast<uint8_t>(c) < ' ';
}

// These two never fail: they fall back on plain widening and narrowing.
std::u16string MultiByteToWide(std::string_view text, uint32_t codePage);
std::string WideToMultiByte(std::u16string_view text, uint32_t codePage);

// The characters of a name. The records do not say how a name is encoded, so one that is
// well-formed UTF-8 is read as that, and any other in the ANSI code page.
std::vector<std::string_view> CharactersOf(std::string_view text);

// As many whole characters as fit into `size` bytes or units.
std::string_view CutText(std::string_view text, size_t size);
std::u16string_view CutText(std::u16string_view text, size_t size);

// False when a character takes three or more bytes, which a small panel cannot show. The text is
// examined only up to a byte that begins no character.
bool IsAsciiUTF8(std::string_view text);

// Doubles every byte 0x5C, whatever the code page, and cuts the result to `cap` bytes.
std::string DoubleBackslashes(std::string_view text, size_t cap);

// The digits of a code that is stored as values from 0 to 9 or as characters. Any other byte ends
// the text.
std::string DigitsToText(std::span<const uint8_t> digits);

// The reverse, in which any other byte becomes 0.
std::vector<uint8_t> TextToDigits(std::string_view text);

}  // namespace voxmod
