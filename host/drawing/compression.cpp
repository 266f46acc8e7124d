// Run-length data are packets of a control byte n and either n + 1 literal bytes (n up to 127) or
// one byte that stands for 257 - n of its kind (n from 129).
//
// A delta row lists the bytes that differ from the seed row. Each command byte holds the number of
// bytes that follow, less one, in its top three bits, and the number of unchanged bytes before
// them in the low five. An offset of 31 goes on in further bytes, up to the first below 255.

#include "drawing/compression.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace voxprint {
namespace {

constexpr size_t kMaxPacket = 128;
// A shorter repeat saves nothing once it has split a literal packet in two.
constexpr size_t kMinRepeat = 3;

constexpr size_t kMaxReplacement = 8;
constexpr int kOffsetBits = 5;
constexpr size_t kLongOffset = 31;
constexpr size_t kOffsetGoesOn = 255;

// The searches look at eight bytes at a time; the first byte is the low end of the word.
using Word = uint64_t;
static_assert(std::endian::native == std::endian::little);
constexpr Word kLowBits = 0x0101010101010101;
constexpr Word kHighBits = 0x8080808080808080;

Word LoadWord(const uint8_t* bytes) {
  Word word = 0;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The position of the word's first zero byte, or the size of a word.
size_t FirstZeroByte(Word word) {
  return std::countr_zero((word - kLowBits) & ~word & kHighBits) / 8;
}

size_t CountEqual(const uint8_t* a, const uint8_t* b, size_t limit) {
  size_t count = 0;
  for (; count + sizeof(Word) <= limit; count += sizeof(Word)) {
    const Word difference = LoadWord(a + count) ^ LoadWord(b + count);
    if (difference != 0) return count + std::countr_zero(difference) / 8;
  }
  while (count < limit && a[count] == b[count]) ++count;
  return count;
}

// Counts no further than one command can replace.
size_t CountChanged(const uint8_t* a, const uint8_t* b, size_t limit) {
  static_assert(kMaxReplacement == sizeof(Word));
  if (limit >= sizeof(Word)) return FirstZeroByte(LoadWord(a) ^ LoadWord(b));
  size_t count = 0;
  while (count < limit && a[count] != b[count]) ++count;
  return count;
}

// The number of bytes before the first repeat.
size_t CountLiterals(std::span<const uint8_t> data) {
  size_t count = 0;
  for (; count + sizeof(Word) + kMinRepeat - 1 <= data.size(); count += sizeof(Word)) {
    const uint8_t* at = &data[count];
    const Word word = LoadWord(at);
    const size_t found = FirstZeroByte((word ^ LoadWord(at + 1)) | (word ^ LoadWord(at + 2)));
    if (found < sizeof(Word)) return count + found;
  }
  for (; count + kMinRepeat <= data.size(); ++count) {
    if (data[count] == data[count + 1] && data[count] == data[count + 2]) return count;
  }
  return data.size();
}

uint8_t* WriteLiterals(std::span<const uint8_t> literals, uint8_t* out) {
  while (!literals.empty()) {
    const size_t count = std::min(literals.size(), kMaxPacket);
    *out++ = static_cast<uint8_t>(count - 1);
    out = std::copy_n(literals.data(), count, out);
    literals = literals.subspan(count);
  }
  return out;
}

uint8_t* WriteCommand(size_t offset, size_t count, uint8_t* out) {
  *out++ = static_cast<uint8_t>((count - 1) << kOffsetBits | std::min(offset, kLongOffset));
  if (offset < kLongOffset) return out;
  offset -= kLongOffset;
  out = std::fill_n(out, offset / kOffsetGoesOn, kOffsetGoesOn);
  *out++ = static_cast<uint8_t>(offset % kOffsetGoesOn);
  return out;
}

}  // namespace

size_t EncodeRunLength(std::span<const uint8_t> data, uint8_t* result) {
  uint8_t* out = result;
  while (true) {
    const size_t literals = CountLiterals(data);
    out = WriteLiterals(data.first(literals), out);
    data = data.subspan(literals);
    if (data.empty()) return out - result;

    const size_t limit = std::min(data.size(), kMaxPacket);
    const size_t repeats = 1 + CountEqual(data.data(), data.data() + 1, limit - 1);
    *out++ = static_cast<uint8_t>(1 - repeats);
    *out++ = data.front();
    data = data.subspan(repeats);
  }
}

size_t EncodeDeltaRow(std::span<const uint8_t> row, const uint8_t* seed, uint8_t* result) {
  uint8_t* out = result;
  size_t at = 0;
  while (true) {
    const size_t unchanged = CountEqual(row.data() + at, seed + at, row.size() - at);
    at += unchanged;
    if (at == row.size()) return out - result;

    const size_t changed = CountChanged(&row[at], seed + at, row.size() - at);
    out = WriteCommand(unchanged, changed, out);
    // A copy of a fixed size is a single move. The room for it is there, because with two words
    // of the row to go the bound leaves more than one word of the result unused.
    if (row.size() - at >= 2 * sizeof(Word)) {
      std::memcpy(out, &row[at], sizeof(Word));
    } else {
      std::memcpy(out, &row[at], changed);
    }
    out += changed;
    at += changed;
  }
}

}  // namespace voxprint
