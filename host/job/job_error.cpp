#include "job/job_error.h"

#include <algorithm>

#include "job/files.h"

namespace voxprint {
namespace {

constexpr size_t kExcerptEndCharacters = 48;
constexpr std::string_view kLeftOut = "...";

// Where the character that begins at `at` ends. A byte that is not UTF-8 is a character of its
// own, so that a text of such bytes is cut like any other.
size_t EndOfCharacter(std::string_view text, size_t at) {
  return at + std::max<size_t>(Utf8CharacterLength(text.substr(at)), 1);
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at = EndOfCharacter(text, at)) ++count;
  return count;
}

// Where the `count`th character of `text` begins, counting from 0, or the text's end.
size_t StartOfCharacter(std::string_view text, size_t count) {
  size_t at = 0;
  for (size_t seen = 0; seen < count && at < text.size(); ++seen) at = EndOfCharacter(text, at);
  return at;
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
  const size_t characters = CountCharacters(text);
  if (characters <= 2 * kExcerptEndCharacters + kLeftOut.size()) return std::string(text);
  const size_t head = StartOfCharacter(text, kExcerptEndCharacters);
  const size_t tail = StartOfCharacter(text, characters - kExcerptEndCharacters);
  return std::string(text.substr(0, head)) + std::string(kLeftOut) + std::string(text.substr(tail));
}

}  // namespace voxprint
