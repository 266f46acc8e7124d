#include "jobcontrol/core/str_cipher.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/text.h"
#include "jobcontrol/core/module_settings.h"

namespace voxmod {

bool CStrCipher::HasData(std::span<const uint8_t> value) {
  return std::ranges::any_of(value, [](uint8_t byte) { return byte != 0; });
}

std::optional<std::string> CStrCipher::Decode(std::span<const uint8_t> value) {
  std::vector<uint8_t> plain(value.begin(), value.end());
  Transform(plain);
  std::string text = StoredText(plain);
  if (text.size() == plain.size()) return std::nullopt;
  return text;
}

std::optional<std::vector<uint8_t>> CStrCipher::Encode(std::string_view text, size_t length) {
  if (length == 0 || length < text.size()) return std::nullopt;
  std::vector<uint8_t> value(length);
  std::ranges::copy(BytesOf(text), value.begin());
  Transform(value);
  return value;
}

// The indices are bytes, so that their sums wrap at the size of the state.
void CStrCipher::SetKey(std::span<const uint8_t> key) {
  m_nI = 0;
  m_nJ = 0;
  std::iota(m_State.begin(), m_State.end(), uint8_t{0});
  uint8_t other = 0;
  for (size_t i = 0; i < m_State.size(); ++i) {
    other += m_State[i] + key[i % key.size()];
    std::swap(m_State[i], m_State[other]);
  }
}

void CStrCipher::Crypt(std::span<uint8_t> buffer) {
  for (uint8_t& byte : buffer) {
    m_nJ += m_State[++m_nI];
    std::swap(m_State[m_nI], m_State[m_nJ]);
    byte ^= m_State[static_cast<uint8_t>(m_State[m_nI] + m_State[m_nJ])];
  }
}

void CStrCipher::Transform(std::span<uint8_t> buffer) {
  const std::vector<uint8_t> mask = CipherMask();
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= mask[i % mask.size()];
  SetKey(BytesOf(CipherKey()));
  Crypt(buffer);
}

std::string DecipherStoredText(std::span<const uint8_t> value, size_t length) {
  value = value.first(std::min(length, value.size()));
  return CStrCipher::HasData(value) ? CStrCipher().Decode(value).value_or("") : "";
}

}  // namespace voxmod
