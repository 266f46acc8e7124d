#include "jobcontrol/core/strings.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "common/code_page.h"
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/time_stamp.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The bytes of the UTF-8 sequence that this one begins, or 0 when it begins none.
size_t SequenceLength(char lead) {
  constexpr int kLongestSequence = 6;
  const int ones = std::countl_one(static_cast<uint8_t>(lead));
  if (ones == 0) return 1;
  return ones == 1 || ones > kLongestSequence ? 0 : ones;
}

bool IsContinuation(char byte) {
  return std::countl_one(static_cast<uint8_t>(byte)) == 1;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const size_t length = SequenceLength(text.front());
    if (length == 0 || length > text.size()) return false;
    if (!std::ranges::all_of(text.substr(1, length - 1), IsContinuation)) return false;
    text.remove_prefix(length);
  }
  return true;
}

size_t AnsiCharacterLength(char lead) {
  return GetPlatform().IsLeadByte(kAnsiCodePage, static_cast<uint8_t>(lead)) ? 2 : 1;
}

bool IsLowSurrogate(char16_t unit) {
  return unit >= u'\xDC00' && unit <= u'\xDFFF';
}

std::optional<uint8_t> DigitValue(uint8_t byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  if (byte <= 9) return byte;
  return std::nullopt;
}

}  // namespace

std::u16string MultiByteToWide(std::string_view text, uint32_t codePage) {
  return GetPlatform().ToWide(codePage, text).value_or(CopyNarrowToWide(text));
}

std::string WideToMultiByte(std::u16string_view text, uint32_t codePage) {
  return GetPlatform().ToNarrow(codePage, text).value_or(CopyWideToNarrow(text));
}

std::vector<std::string_view> CharactersOf(std::string_view text) {
  const auto lengthOf = IsUtf8(text) ? SequenceLength : AnsiCharacterLength;
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    characters.push_back(text.substr(0, lengthOf(text.front())));
    text.remove_prefix(characters.back().size());
  }
  return characters;
}

std::string_view CutText(std::string_view text, size_t size) {
  size_t kept = 0;
  for (const std::string_view character : CharactersOf(text)) {
    if (kept + character.size() > size) break;
    kept += character.size();
  }
  return text.substr(0, kept);
}

std::u16string_view CutText(std::u16string_view text, size_t size) {
  const bool splitsPair = size > 0 && size < text.size() && IsLowSurrogate(text[size]);
  return text.substr(0, splitsPair ? size - 1 : size);
}

bool IsAsciiUTF8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = SequenceLength(text[at]);
    if (length == 0) break;
    if (length > 2) return false;
    at += length;
  }
  return true;
}

std::string DoubleBackslashes(std::string_view text, size_t cap) {
  std::string doubled;
  for (const char c : text) doubled.append(c == '\\' ? 2 : 1, c);
  return std::string(CutText(doubled, cap));
}

std::string DigitsToText(std::span<const uint8_t> digits) {
  std::string text;
  for (const uint8_t byte : digits) {
    const std::optional<uint8_t> value = DigitValue(byte);
    if (!value) break;
    text += static_cast<char>('0' + *value);
  }
  return text;
}

std::vector<uint8_t> TextToDigits(std::string_view text) {
  std::vector<uint8_t> digits(text.size());
  std::ranges::transform(BytesOf(text), digits.begin(),
                         [](uint8_t byte) { return DigitValue(byte).value_or(0); });
  return digits;
}

std::string CPDLInit::CopyString(std::u16string_view text, bool force) const {
  return TextCopier{m_nCodePage}.CopyString(text, force);
}

std::u16string CPDLInit::CopyString(std::string_view text, bool force) const {
  return TextCopier{m_nCodePage}.CopyString(text, force);
}

std::string CPDLInit::ConvertToUTF8(CApiDriverCore& core, std::string_view text,
                                    bool withTimeStamp) {
  const std::string ansi = withTimeStamp && JobOf(core).name.noTimeStamp == 0
                               ? WithSuffix(text, TimeStamp(core), JobNameLimit(core))
                               : std::string(text);
  std::string utf8 = WideToMultiByte(MultiByteToWide(ansi, kAnsiCodePage), kUtf8CodePage);
  if (!IsFirstAnsiSystem(core)) return utf8;

  std::erase_if(utf8, [](char c) { return IsControlByte(c) || SequenceLength(c) != 1; });
  return utf8.empty() ? "No JobName" : utf8;
}

}  // namespace voxmod
