/*
 * Converts between colours and the packed pixels of a bitmap. BitmapView::Of settles bit count,
 * channel layout and palette once. ColorAt and ValueOf then go through the palette for indexed
 * pixels and through the shifts and widths of ChannelsOf for wider ones, while ReadPixel and
 * WritePixel handle raw values only. A view points into its surface's bits and colour table, and
 * no method checks a position against the size.
 */
#include "drawing/bitmap.h"

#include <cstring>

namespace voxprint {
namespace {

// One colour's place in a pixel value: its lowest bit and its number of bits.
struct Channel {
  int shift;
  int width;

  constexpr uint32_t Max() const { return (1U << width) - 1; }
  // Adding 127 rounds to the nearest level: in five bits, 128 becomes (128 * 31 + 127) / 255 = 16.
  constexpr uint32_t Encode(uint8_t level) const { return (level * Max() + 127) / 255 << shift; }
  constexpr uint8_t Decode(uint32_t value) const {
    // Truncates, but full scale still comes back as 255. Five-bit 16 gives 131, which Encode turns
    // into 16 again.
    return static_cast<uint8_t>((value >> shift & Max()) * 255 / Max());
  }
};

struct Channels {
  Channel red;
  Channel green;
  Channel blue;
};

constexpr Channels ChannelsOf(PixelLayout layout) {
  switch (layout) {
    case PixelLayout::Rgb555:
      return {{10, 5}, {5, 5}, {0, 5}};
    case PixelLayout::Rgb565:
      return {{11, 5}, {5, 6}, {0, 5}};
    case PixelLayout::Bgr888:
      return {{0, 8}, {8, 8}, {16, 8}};
    default:
      return {{16, 8}, {8, 8}, {0, 8}};
  }
}

// All three masks must match exactly; they stand where an indexed bitmap has its colours.
bool HasMasks(BitmapCompression compression, const void* masks, const ChannelMasks& expected) {
  return compression == BitmapCompression::BitFields && masks != nullptr &&
         std::memcmp(masks, expected.data(), sizeof expected) == 0;
}

// The distance of an indexed pixel from the low end of its byte.
uint32_t ShiftOf(size_t x, uint32_t bitCount) {
  // At four bits, pixel 0 has shift 4 and pixel 1 has shift 0. At one bit, pixel 10 has 8 - 1 - 2
  // = 5.
  return 8 - bitCount - x * bitCount % 8;
}

// Compares squared distances. Of equally close entries the first wins, and an empty palette gives
// 0.
uint32_t NearestEntry(std::span<const PaletteEntry> palette, Color color) {
  const auto distance = [color](const PaletteEntry& entry) {
    const int red = entry.red - color.red;
    const int green = entry.green - color.green;
    const int blue = entry.blue - color.blue;
    return red * red + green * green + blue * blue;
  };
  return static_cast<uint32_t>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}  // namespace

// Masks other than the two known sets fall back to Rgb555 at 16 bits and to Rgb888 otherwise.
PixelLayout LayoutOf(uint32_t bitCount, BitmapCompression compression, const void* masks) {
  if (bitCount == 16) {
    return HasMasks(compression, masks, kRgb565Masks) ? PixelLayout::Rgb565 : PixelLayout::Rgb555;
  }
  const bool redFirst = bitCount == 32 && HasMasks(compression, masks, kBgr888Masks);
  return redFirst ? PixelLayout::Bgr888 : PixelLayout::Rgb888;
}

uint32_t ReadPixel(const uint8_t* row, size_t x, uint32_t bitCount) {
  const uint8_t* pixel = row + x * bitCount / 8;
  if (IsIndexed(bitCount)) return *pixel >> ShiftOf(x, bitCount) & ((1U << bitCount) - 1);
  uint32_t value = 0;
  for (uint32_t i = 0; i < bitCount / 8; ++i) value |= uint32_t{pixel[i]} << 8 * i;
  return value;
}

void WritePixel(uint8_t* row, size_t x, uint32_t bitCount, uint32_t value) {
  uint8_t* pixel = row + x * bitCount / 8;
  if (IsIndexed(bitCount)) {
    const uint32_t shift = ShiftOf(x, bitCount);
    // Keeps the neighbours in the same byte. The value itself is not masked, so it must fit in
    // bitCount bits.
    const uint32_t others = ~(((1U << bitCount) - 1) << shift);
    *pixel = static_cast<uint8_t>((*pixel & others) | value << shift);
    return;
  }
  for (uint32_t i = 0; i < bitCount / 8; ++i) pixel[i] = static_cast<uint8_t>(value >> 8 * i);
}

std::optional<BitmapView> BitmapView::Of(CApiSurface* surface) {
  if (surface == nullptr || surface->GetBits() == nullptr) return std::nullopt;
  const BitmapInfoHeader& header = *surface->GetBitmapInfoHeader();
  if (header.biCompression == BitmapCompression::Jpeg ||
      std::ranges::count(kBitCounts, header.biBitCount) == 0) {
    return std::nullopt;
  }
  const PaletteEntry* table = surface->GetColorTable();
  // Only indexed pixels get a palette, so channel masks never pass for colours. A biClrUsed of 0
  // means a full table, 256 entries at eight bits; another value can only shorten it.
  size_t colors = IsIndexed(header.biBitCount) && table != nullptr ? 1U << header.biBitCount : 0;
  if (header.biClrUsed != 0) colors = std::min<size_t>(colors, header.biClrUsed);
  return BitmapView{surface->GetBits(),
                    static_cast<size_t>(surface->GetStride()),
                    {header.biWidth, header.biHeight},
                    header.biBitCount,
                    LayoutOf(header.biBitCount, header.biCompression, table),
                    {table, colors}};
}

Color BitmapView::ColorAt(int32_t x, int32_t y) const {
  const uint32_t value = ReadPixel(Row(y), x, bitCount);
  if (IsIndexed(bitCount)) {
    // A shortened palette can leave pixel values without an entry.
    if (value >= palette.size()) return kBlack;
    return {palette[value].red, palette[value].green, palette[value].blue};
  }
  const Channels channels = ChannelsOf(layout);
  return {channels.red.Decode(value), channels.green.Decode(value), channels.blue.Decode(value)};
}

uint32_t BitmapView::ValueOf(Color color) const {
  if (IsIndexed(bitCount)) return NearestEntry(palette, color);
  const Channels channels = ChannelsOf(layout);
  return channels.red.Encode(color.red) | channels.green.Encode(color.green) |
         channels.blue.Encode(color.blue);
}

// Writes from the left edge, one pixel for each colour, so there must be no more colours than the
// row has room for.
void BitmapView::SetRow(int32_t y, std::span<const Color> colors) const {
  uint8_t* row = Row(y);
  if (bitCount != 24) {
    for (size_t x = 0; x < colors.size(); ++x) WritePixel(row, x, bitCount, ValueOf(colors[x]));
    return;
  }
  // Photographs come this way, millions of pixels at a time.
  for (const Color& color : colors) {
    *row++ = color.blue;
    *row++ = color.green;
    *row++ = color.red;
  }
}

}  // namespace voxprint
