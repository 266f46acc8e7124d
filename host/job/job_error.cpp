#include "job/job_error.h"

#include <algorithm>

#include "job/files.h"

namespace voxprint {
namespace {

constexpr size_t kExcerptEndCharacters = 48;
constexpr std::string_view kLeftOut = "...";

bool BeginsCharacter(char byte) {
  return !ContinuesUtf8Character(byte);
}

// Where the `count`th character of UTF-8 `text` begins, counting from 0, or the text's end.
size_t StartOfCharacter(std::string_view text, size_t count) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (BeginsCharacter(text[i]) && seen++ == count) return i;
  }
  return text.size();
}

std::string OnOneLine(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  constexpr unsigned char kDelete = 0x7F;
  std::string line;
  for (const unsigned char character : text) {
    if (character >= ' ' && character != kDelete) {
      line += static_cast<char>(character);
    } else {
      line += {'\\', 'x', kDigits[character / 16], kDigits[character % 16]};
    }
  }
  return line;
}

}  // namespace

JobError::JobError(std::string_view place, std::string_view reason)
    : std::runtime_error(OnOneLine(place) + ": " + OnOneLine(reason)) {}

std::string Excerpt(std::string_view text) {
  const size_t characters = static_cast<size_t>(std::ranges::count_if(text, BeginsCharacter));
  if (characters <= 2 * kExcerptEndCharacters + kLeftOut.size()) return std::string(text);
  const size_t head = StartOfCharacter(text, kExcerptEndCharacters);
  const size_t tail = StartOfCharacter(text, characters - kExcerptEndCharacters);
  return std::string(text.substr(0, head)) + std::string(kLeftOut) + std::string(text.substr(tail));
}

}  // namespace voxprint
