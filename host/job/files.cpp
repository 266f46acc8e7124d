#include "job/files.h"

#include <cerrno>
#include <charconv>
#include <fstream>
#include <system_error>

#include "job/job_error.h"

namespace voxprint {
namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuation = 0x80;
constexpr unsigned char kContinuationBits = 0x3F;
constexpr uint32_t kLastCharacter = 0x10FFFF;

// The length of the UTF-8 form that `lead` begins, or 0 for a byte that begins none.
size_t FormLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2) return 0;  // A continuation, or the start of a form longer than needed.
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF5) return 4;
  return 0;  // Beyond U+10FFFF.
}

bool IsContinuation(unsigned char byte) {
  return (byte & kContinuationMask) == kContinuation;
}

bool IsSurrogate(uint32_t character) {
  return character >= 0xD800 && character <= 0xDFFF;
}

constexpr size_t kChunkSize = size_t{1} << 16;
// Also ends the reading of a device that never ends.
constexpr size_t kMaxFileSize = size_t{1} << 30;

[[noreturn]] void FailToRead(const std::filesystem::path& path, int error) {
  throw JobError(Excerpt(PathToUtf8(path)),
                 std::generic_category().message(error != 0 ? error : EIO));
}

}  // namespace

std::filesystem::path PathFromUtf8(std::string_view name) {
  return std::u8string(name.begin(), name.end());
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

std::u16string WideFromUtf8(std::string_view text) {
  return PathFromUtf8(text).u16string();
}

size_t Utf8CharacterLength(std::string_view text) {
  constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // By the form's length.
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const size_t length = FormLength(lead);
  if (length == 0 || length > text.size()) return 0;
  // A lead byte of n > 1 bytes holds n ones, a zero, and then the character's first bits.
  uint32_t character = length == 1 ? lead : lead & (0xFFU >> (length + 1));
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[k]);
    if (!IsContinuation(next)) return 0;
    character = character << 6 | (next & kContinuationBits);
  }
  if (character < kSmallest[length] || IsSurrogate(character) || character > kLastCharacter) {
    return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = Utf8CharacterLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::optional<std::vector<uint8_t>> BytesFromHex(std::string_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes(digits.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = &digits[2 * i];
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return bytes;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) FailToRead(path, EISDIR);
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) FailToRead(path, errno);

  // A pipe has no size to ask for, so the file is read until it ends.
  std::vector<uint8_t> bytes;
  const uintmax_t expected = std::filesystem::file_size(path, ignored);
  if (expected < kMaxFileSize) bytes.reserve(expected + kChunkSize);
  while (file) {
    const size_t size = bytes.size();
    if (size >= kMaxFileSize) FailToRead(path, EFBIG);
    bytes.resize(size + kChunkSize);
    file.read(reinterpret_cast<char*>(&bytes[size]), kChunkSize);
    bytes.resize(size + file.gcount());
  }
  if (file.bad()) FailToRead(path, errno);
  return bytes;
}

}  // namespace voxprint
