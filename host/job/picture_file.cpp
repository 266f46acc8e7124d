#include "job/picture_file.h"

#include <array>
#include <climits>
#include <numeric>
#include <string>

#include <stb/stb_image.h>

namespace voxprint {
namespace {

constexpr std::array<uint8_t, 2> kJpegSignature = {0xFF, 0xD8};
constexpr std::array<uint8_t, 2> kBmpSignature = {'B', 'M'};
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

constexpr const char* kCutShort = "the picture is cut short";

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

// A Huffman segment holds tables of a byte for their kind, the numbers of codes of each length, and
// a value for each code. stb writes beyond its arrays for a table of more than 256 codes.
bool HasOversizedTable(std::span<const uint8_t> tables, size_t length) {
  constexpr size_t kHeadSize = 17;
  constexpr size_t kMaxCodes = 256;
  for (size_t at = 0; at < length && at < tables.size();) {
    const auto counts = tables.subspan(at + 1, std::min(kHeadSize, tables.size() - at) - 1);
    const size_t codes = std::accumulate(counts.begin(), counts.end(), size_t{0});
    if (codes > kMaxCodes) return true;
    at += kHeadSize + codes;
  }
  return false;
}

// A JPEG segment is 0xFF, a marker and a length that counts itself. The coded pixels between
// segments hold no marker but those for a restart, which have no length.
bool HasBadHuffmanTable(std::span<const uint8_t> jpeg) {
  constexpr uint8_t kPrefix = 0xFF;
  constexpr uint8_t kHuffmanTables = 0xC4;
  constexpr uint8_t kFirstRestart = 0xD0;
  constexpr uint8_t kEndOfImage = 0xD9;
  for (size_t at = 0; at + 4 <= jpeg.size(); ++at) {
    const uint8_t marker = jpeg[at + 1];
    if (jpeg[at] != kPrefix || marker == kPrefix || marker == 0) continue;
    if (marker == kEndOfImage) break;
    if (marker >= kFirstRestart && marker < kEndOfImage) continue;
    const size_t length = std::max(jpeg[at + 2] << 8 | jpeg[at + 3], 2);
    if (marker == kHuffmanTables && HasOversizedTable(jpeg.subspan(at + 4), length - 2))
      return true;
    at += 1 + length;
  }
  return false;
}

// stb would fill gigabytes before it came to the end of a small file with a damaged size.
bool ClaimsMorePixelsThan(std::span<const uint8_t> file, int64_t pixelsPerByte) {
  const auto length = static_cast<int>(std::min<size_t>(file.size(), INT_MAX));
  int width = 0;
  int height = 0;
  return stbi_info_from_memory(file.data(), length, &width, &height, nullptr) != 0 &&
         std::abs(int64_t{width} * height) > pixelsPerByte * length;
}

// Throws for the damage that the decoder does not notice, or not safely.
void CheckBeforeDecoding(std::span<const uint8_t> file) {
  // At best a bit stands for a pixel in the one, and for a block of 8 by 8 in the other.
  constexpr int64_t kBmpPixelsPerByte = 8;
  constexpr int64_t kJpegPixelsPerByte = 512;
  if (StartsWith(file, kPngSignature)) {
    if (HasWrongChecksum(file)) throw BadPicture("the picture is damaged (wrong checksum)");
  } else if (IsJpegFile(file)) {
    if (HasBadHuffmanTable(file)) throw BadPicture("the picture is damaged (bad Huffman table)");
    if (ClaimsMorePixelsThan(file, kJpegPixelsPerByte)) throw BadPicture(kCutShort);
  } else if (StartsWith(file, kBmpSignature)) {
    if (ClaimsMorePixelsThan(file, kBmpPixelsPerByte)) throw BadPicture(kCutShort);
  } else {
    throw BadPicture("not a PNG, BMP or JPEG file");
  }
}

// stb reads zeros beyond the end of a file and decodes them as pixels. Feeding it from here shows
// when it has asked for bytes that are not there.
struct Feed {
  static int Read(void* user, char* buffer, int size) {
    Feed& feed = *static_cast<Feed*>(user);
    const size_t count = std::min<size_t>(size, feed.rest.size());
    std::copy_n(feed.rest.data(), count, reinterpret_cast<uint8_t*>(buffer));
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
  if (pixel.reserved == UINT8_MAX) return {pixel.red, pixel.green, pixel.blue};
  const auto blend = [opacity = pixel.reserved](uint8_t level) {
    return static_cast<uint8_t>(255 - ((255 - level) * opacity + 127) / 255);
  };
  return {blend(pixel.red), blend(pixel.green), blend(pixel.blue)};
}

using DecodedBytes = std::unique_ptr<void, void (*)(void*)>;

DecodedBytes Decode(std::span<const uint8_t> file, int bytesPerPixel, Size& size) {
  CheckBeforeDecoding(file);
  Feed feed{file};
  const stbi_io_callbacks callbacks{Feed::Read, Feed::Skip, Feed::IsAtEnd};
  DecodedBytes pixels(stbi_load_from_callbacks(&callbacks, &feed, &size.width, &size.height,
                                               nullptr, bytesPerPixel),
                      stbi_image_free);
  if (feed.ranOut) throw BadPicture(kCutShort);
  if (!pixels || size.width < 1 || size.height < 1) {
    const char* reason = pixels ? "no pixels" : stbi_failure_reason();
    throw BadPicture("the picture is damaged or of an unsupported kind (" +
                     std::string(reason != nullptr ? reason : "unknown") + ")");
  }
  return pixels;
}

}  // namespace

bool IsJpegFile(std::span<const uint8_t> file) {
  return StartsWith(file, kJpegSignature);
}

// Decoding to gray reads all of the file, and spares the making of the colours.
Size CheckPicture(std::span<const uint8_t> file) {
  Size size{};
  Decode(file, 1, size);
  return size;
}

DecodedPicture::DecodedPicture(std::span<const uint8_t> file)
    : m_pPixels(Decode(file, sizeof(Color), m_Size)) {
  for (Color& pixel : Pixels()) pixel = OverWhite(pixel);
}

std::span<Color> DecodedPicture::Pixels() const {
  return {static_cast<Color*>(m_pPixels.get()), static_cast<size_t>(m_Size.width) * m_Size.height};
}

}  // namespace voxprint
