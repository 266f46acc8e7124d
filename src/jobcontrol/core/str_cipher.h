// The cipher of the access codes and passwords that the driver's user interface stores.
//
// A stored value is its text, padded with at least one zero byte, XORed with a repeating mask and
// then enciphered with RC4. The key and the mask are module settings. This keeps a value from being
// read at a glance, and no more: whoever can read the module or its settings can decipher it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace voxmod {

// One object serves any number of values in turn.
class CStrCipher {
 public:
  // False for a value of only zero bytes, which stands for an empty text.
  static bool HasData(std::span<const uint8_t> value);

  // Nothing when the deciphered bytes hold no terminator.
  std::optional<std::string> Decode(std::span<const uint8_t> value);
  // A value of `length` bytes. Nothing when that is 0 or less than the text's.
  std::optional<std::vector<uint8_t>> Encode(std::string_view text, size_t length);

  // RC4. The key must not be empty; Crypt goes on in the key stream where it last stopped.
  void SetKey(std::span<const uint8_t> key);
  void Crypt(std::span<uint8_t> buffer);

 private:
  // Enciphers and deciphers alike.
  void Transform(std::span<uint8_t> buffer);

  std::array<uint8_t, 256> m_State{};
  uint8_t m_nI = 0;
  uint8_t m_nJ = 0;
};

// The text in the first `length` bytes of a stored value, or in all of a shorter one. It is empty
// when the value is empty or does not decipher.
std::string DecipherStoredText(std::span<const uint8_t> value, size_t length = SIZE_MAX);

}  // namespace voxmod
