// Turns a fuzzer's bytes into values. Most values come out plausible, so that a call gets past the
// first checks, and every value is possible. Once the bytes are used up, all further ones are zero.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "voxmod/drawing.h"

namespace voxmod::test {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_Rest(data, size) {}

  bool IsEmpty() const { return m_Rest.empty(); }

  // Any bit pattern of the type.
  template <typename T>
  T Any() {
    T value{};
    const auto bytes = Take(sizeof(T));
    std::ranges::copy(bytes, reinterpret_cast<uint8_t*>(&value));
    return value;
  }

  uint8_t Byte() { return Any<uint8_t>(); }
  // `count` is at most 256.
  uint32_t Below(size_t count) { return Byte() % count; }
  bool Flag() { return Below(2) == 1; }
  bool Rarely() { return Below(16) == 15; }

  template <typename T>
  T OneOf(std::initializer_list<T> values) {
    return values.begin()[Below(values.size())];
  }

  template <typename T>
  T* RarelyNull(T* pointer) {
    return Below(32) == 31 ? nullptr : pointer;
  }

  // Near a limit of the protocol or of the type.
  int32_t Extreme() {
    const auto limit = OneOf<uint32_t>({0, 0x100, 0x7FFF, 0xFFFF, 0x3FFFFFFF, 0x7FFFFFFF});
    const uint32_t near = limit + Below(5) - 2;
    return static_cast<int32_t>(Flag() ? 0 - near : near);
  }

  // An overflow takes several extreme numbers at once, so now and then half of them are.
  void ChooseTemper() { m_bWild = Below(4) == 3; }

  int32_t Number() {
    const uint8_t first = Byte();
    if (m_bWild && first % 2 == 1) return Extreme();
    if (first < 224) return first;
    if (first < 236) return Any<int16_t>();
    return first < 252 ? Extreme() : Any<int32_t>();
  }

  float Real(float usual) {
    if (Below(4) != 3) return usual;
    if (Flag()) return static_cast<float>(Any<int16_t>()) / 64;
    return Flag() ? Any<float>() : OneOf({0.F, -1.F, 1e-40F, 3e38F, INFINITY, NAN});
  }

  Point AnyPoint() { return {Number(), Number()}; }
  Area AnyArea() { return {Number(), Number(), Number(), Number()}; }

  Rect AnyRect() {
    const auto [x, y, width, height] = AnyArea();
    const auto sum = [](int64_t a, int64_t b) { return static_cast<int32_t>(a + b); };
    return Rarely() ? Rect{x, y, width, height} : Rect{x, y, sum(x, width), sum(y, height)};
  }

  // A list whose storage is exactly as long as it is, so that an overrun shows.
  template <typename T, typename Make>
  std::vector<T> List(size_t count, Make make) {
    std::vector<T> list(count);
    std::ranges::generate(list, make);
    return list;
  }

  std::vector<uint8_t> Bytes(size_t count) {
    const auto bytes = Take(count);
    return {bytes.begin(), bytes.end()};
  }

  // Made of single characters and of pieces that mean something to the module or the printer.
  std::u16string WideText() {
    std::u16string text;
    for (size_t pieces = Below(5); pieces > 0; --pieces) text += Piece();
    return text;
  }

  std::string Text() {
    const std::u16string wide = WideText();
    return {wide.begin(), wide.end()};
  }

  // Fills a field with a text, which is not terminated when it is long enough.
  template <typename Char, size_t kSize>
  void FillText(Char (&field)[kSize]) {
    std::u16string text = WideText();
    text.resize(kSize);
    std::ranges::copy(text, field);
  }

  // Changes many bytes for little input, and then a few at chosen places.
  void Spoil(std::span<uint8_t> bytes) {
    if (bytes.empty()) return;
    const uint32_t density = Below(8);
    std::minstd_rand noise(Any<uint16_t>());
    for (uint8_t& byte : bytes) {
      const uint32_t bits = noise();
      if (bits % 8 < density) byte = (bits >> 8) & (bits % 3 == 0 ? 0x07 : 0xFF);
    }
    for (size_t count = Below(4); count > 0; --count) Poke(bytes);
  }

  // Runs `body` with this object reading from noise, so that many values cost two bytes of input.
  template <typename Body>
  void WithNoise(size_t size, Body body) {
    std::minstd_rand noise(Any<uint16_t>());
    const auto bytes = List<uint8_t>(size, [&noise] { return noise() >> 8; });
    const auto rest = std::exchange(m_Rest, bytes);
    body();
    m_Rest = rest;
  }

  void Poke(std::span<uint8_t> bytes) {
    if (bytes.empty()) return;
    const auto place = bytes.subspan(Any<uint16_t>() % bytes.size());
    std::ranges::copy(Take(std::min<size_t>(1 + Below(4), place.size())), place.begin());
  }

 private:
  std::span<const uint8_t> Take(size_t count) {
    const auto taken = m_Rest.first(std::min(count, m_Rest.size()));
    m_Rest = m_Rest.subspan(taken.size());
    return taken;
  }

  std::u16string Piece() {
    switch (Below(8)) {
      case 0:
        return std::u16string(1, Byte());
      case 1:
        return std::u16string(1, Any<char16_t>());
      case 2: {
        const size_t count = 2 * Byte();
        return std::u16string(count, OneOf({u'7', u'x', u'\\', u'\x82', u'\xE9', u'\x6F22'}));
      }
      case 3:
        return OneOf({u"\r\n@PJL SMUGGLED\r\n", u"\";SMUGGLED;\"", u"';SMUGGLED;'", u";SMUGGLED;",
                      u"EXIT;", u"\x1B%-12345X", u"\"", u"\\", u"\xD83D\xDE00", u"%s%n"});
      default:
        return OneOf({u"1234", u"Report", u" ", u" - ", u"Microsoft Word - ", u".xls", u".doc",
                      u"C:\\Work\\", u"http://", u"\\\\server\\", u"@", u".", u"1-5,8,20-", u",",
                      u"192168001010", u"\x8868\x793A"});
    }
  }

  std::span<const uint8_t> m_Rest;
  bool m_bWild = false;
};

template <typename Record>
std::span<uint8_t> BytesOfRecord(Record& record) {
  return {reinterpret_cast<uint8_t*>(&record), sizeof(record)};
}

}  // namespace voxmod::test
