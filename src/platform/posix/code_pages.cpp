#include "platform/posix/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <span>
#include <type_traits>

#include "platform/platform.h"

namespace voxmod::posix {
namespace {

constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

struct LeadBytes {
  uint32_t codePage;
  uint8_t first;
  uint8_t last;
};

constexpr LeadBytes kLeadBytes[] = {
    {932, 0x81, 0x9F}, {932, 0xE0, 0xFC},  {936, 0x81, 0xFE},  {949, 0x81, 0xFE},
    {950, 0x81, 0xFE}, {1361, 0x84, 0xD3}, {1361, 0xD8, 0xDE}, {1361, 0xE0, 0xF9},
};

// Code page 1252 gives these five bytes no character. Windows carries each over to the control
// character of the same number, and back, where iconv refuses them.
constexpr uint16_t kBytesWithoutCharacterIn1252[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

std::string EncodingName(uint32_t codePage) {
  return codePage == kUtf8CodePage ? "UTF-8" : "CP" + std::to_string(codePage);
}

// The units that a code page carries over unchanged, both ways, where iconv refuses them.
std::span<const uint16_t> KeptUnits(uint32_t codePage) {
  return codePage == 1252 ? kBytesWithoutCharacterIn1252 : std::span<const uint16_t>();
}

// The number of the unit at `in`, which need not be aligned for it.
template <typename From>
uint16_t UnitAt(const char* in) {
  From unit;
  std::memcpy(&unit, in, sizeof(From));
  return static_cast<std::make_unsigned_t<From>>(unit);
}

// Like Windows, and unlike iconv, this goes on past a unit that cannot be converted and puts
// `replacement` in its place, or the unit itself when it is one of `kept`.
template <typename To, typename From>
std::optional<std::basic_string<To>> Convert(const std::string& to, const std::string& from,
                                             std::basic_string_view<From> text,
                                             std::basic_string_view<To> replacement,
                                             std::span<const uint16_t> kept) {
  iconv_t opened = iconv_open(to.c_str(), from.c_str());
  if (reinterpret_cast<intptr_t>(opened) == -1) return std::nullopt;
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

  constexpr size_t kMaxGrowth = 4;
  std::basic_string<To> result(text.size() * kMaxGrowth + 1, To{});
  char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
  size_t inLeft = text.size() * sizeof(From);
  char* out = reinterpret_cast<char*>(result.data());
  size_t outLeft = result.size() * sizeof(To);

  while (inLeft > 0) {
    iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    // Code pages with combining marks hold a letter back until they have seen the next one.
    iconv(converter.get(), nullptr, nullptr, &out, &outLeft);
    if (inLeft == 0) break;
    const uint16_t unit = UnitAt<From>(in);
    const To keptUnit[] = {static_cast<To>(unit)};
    const std::basic_string_view<To> standIn = std::ranges::find(kept, unit) != kept.end()
                                                   ? std::basic_string_view<To>(keptUnit, 1)
                                                   : replacement;
    const size_t standInSize = standIn.size() * sizeof(To);
    if (outLeft < standInSize) return std::nullopt;
    out = std::copy_n(reinterpret_cast<const char*>(standIn.data()), standInSize, out);
    outLeft -= standInSize;
    in += sizeof(From);
    inLeft -= sizeof(From);
  }
  result.resize(result.size() - outLeft / sizeof(To));
  return result;
}

}  // namespace

std::optional<std::string> ToNarrow(uint32_t codePage, std::u16string_view text) {
  return Convert<char>(EncodingName(codePage), kUtf16, text,
                       codePage == kUtf8CodePage ? "\xEF\xBF\xBD" : "?", KeptUnits(codePage));
}

std::optional<std::u16string> ToWide(uint32_t codePage, std::string_view text) {
  return Convert<char16_t>(kUtf16, EncodingName(codePage), text,
                           codePage == kUtf8CodePage ? u"\uFFFD" : u"?", KeptUnits(codePage));
}

bool IsLeadByte(uint32_t codePage, uint8_t byte) {
  return std::ranges::any_of(kLeadBytes, [=](const LeadBytes& range) {
    return range.codePage == codePage && byte >= range.first && byte <= range.last;
  });
}

std::string ToUtf8(std::u16string_view text) {
  return ToNarrow(kUtf8CodePage, text).value_or("");
}

std::u16string FromUtf8(std::string_view text) {
  return ToWide(kUtf8CodePage, text).value_or(u"");
}

}  // namespace voxmod::posix
