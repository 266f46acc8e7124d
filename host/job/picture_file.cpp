#include "job/picture_file.h"

#include <array>
#include <string>

#include <stb/stb_image.h>

namespace voxprint {
namespace {

constexpr std::array<uint8_t, 2> kJpegSignature = {0xFF, 0xD8};
constexpr std::array<uint8_t, 2> kBmpSignature = {'B', 'M'};
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> start) {
  return bytes.size() >= start.size() && std::ranges::equal(bytes.first(start.size()), start);
}

constexpr std::array<uint32_t, 256> kCrcTable = [] {
  constexpr uint32_t kPolynomial = 0xEDB88320;
  std::array<uint32_t, 256> table{};
  for (uint32_t byte = 0; byte < table.size(); ++byte) {
    uint32_t crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc % 2 != 0 ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

uint32_t Crc32(std::span<const uint8_t> bytes) {
  uint32_t crc = UINT32_MAX;
  for (const uint8_t byte : bytes) crc = kCrcTable[static_cast<uint8_t>(crc ^ byte)] ^ crc >> 8;
  return ~crc;
}

uint32_t BigEndian32(std::span<const uint8_t> bytes) {
  return uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

// A PNG chunk is a length, a type, the data and the CRC of type and data, which stb does not check.
// A chunk that is cut short is left to the decoder.
bool HasWrongChecksum(std::span<const uint8_t> png) {
  constexpr size_t kField = 4;
  for (auto rest = png.subspan(kPngSignature.size()); rest.size() >= 3 * kField;) {
    const size_t length = BigEndian32(rest);
    if (length > rest.size() - 3 * kField) break;
    const auto checked = rest.subspan(kField, kField + length);
    if (Crc32(checked) != BigEndian32(rest.subspan(2 * kField + length))) return true;
    rest = rest.subspan(3 * kField + length);
  }
  return false;
}

// stb reads zeros beyond the end of a file and decodes them as pixels. Feeding it from here shows
// when it has asked for bytes that are not there.
struct Feed {
  static int Read(void* user, char* buffer, int size) {
    Feed& feed = *static_cast<Feed*>(user);
    const size_t count = std::min<size_t>(size, feed.rest.size());
    std::copy_n(feed.rest.begin(), count, buffer);
    feed.rest = feed.rest.subspan(count);
    if (count == 0) feed.ranOut = true;
    return static_cast<int>(count);
  }

  static void Skip(void* user, int size) {
    Feed& feed = *static_cast<Feed*>(user);
    feed.rest = feed.rest.subspan(std::min<size_t>(size, feed.rest.size()));
  }

  static int IsAtEnd(void* user) { return static_cast<Feed*>(user)->rest.empty() ? 1 : 0; }

  std::span<const uint8_t> rest;
  bool ranOut = false;
};

// The decoder leaves a pixel's opacity in the fourth byte.
Color OverWhite(Color pixel) {
  const auto blend = [opacity = pixel.reserved](uint8_t level) {
    return static_cast<uint8_t>(255 - ((255 - level) * opacity + 127) / 255);
  };
  return {blend(pixel.red), blend(pixel.green), blend(pixel.blue)};
}

}  // namespace

bool IsJpegFile(std::span<const uint8_t> file) {
  return StartsWith(file, kJpegSignature);
}

DecodedPicture::DecodedPicture(std::span<const uint8_t> file)
    : m_pPixels(nullptr, stbi_image_free) {
  const bool isPng = StartsWith(file, kPngSignature);
  if (!isPng && !IsJpegFile(file) && !StartsWith(file, kBmpSignature)) {
    throw BadPicture("not a PNG, BMP or JPEG file");
  }
  if (isPng && HasWrongChecksum(file)) throw BadPicture("the picture is damaged (wrong checksum)");

  Feed feed{file};
  const stbi_io_callbacks callbacks{Feed::Read, Feed::Skip, Feed::IsAtEnd};
  m_pPixels.reset(reinterpret_cast<Color*>(stbi_load_from_callbacks(
      &callbacks, &feed, &m_Size.width, &m_Size.height, nullptr, sizeof(Color))));
  if (feed.ranOut) throw BadPicture("the picture is cut short");
  if (!m_pPixels || m_Size.width < 1 || m_Size.height < 1) {
    const char* reason = m_pPixels ? "no pixels" : stbi_failure_reason();
    throw BadPicture("the picture is damaged or of an unsupported kind (" +
                     std::string(reason != nullptr ? reason : "unknown") + ")");
  }
  for (Color& pixel : Pixels()) pixel = OverWhite(pixel);
}

std::span<Color> DecodedPicture::Pixels() const {
  return {m_pPixels.get(), static_cast<size_t>(m_Size.width) * m_Size.height};
}

}  // namespace voxprint
