// Each pixel format is decoded by one small function, from which the loops are instantiated. They
// run once for every pixel of every picture, so they check a row's bounds once and then use
// pointers.
#include "pdl/image/converters.h"

#include <algorithm>
#include <cstring>

#include "common/table.h"

namespace voxmod {
namespace {

// Serves both as the output size of ToRgb and as the step of IsColorBitmapDirect, which must agree
// on the layout.
constexpr size_t kRgbBytes = 3;

// Used both as a mask and as the divisor that scales a channel: 5 bits give 31, 8 bits give 255.
template <size_t kBits>
constexpr unsigned kLargestValue = (1U << kBits) - 1;

// Within a byte the leftmost pixel has the highest bits.
template <size_t kBits>
constexpr size_t ShiftOf(size_t column) {
  // With 4 bits per pixel, column 2 gives a shift of 4 and column 3 a shift of 0. With 8 bits it
  // is 0 for every column.
  return 8 - kBits - column * kBits % 8;
}

// The highest `count` bits of a byte, which hold its leftmost pixels.
constexpr uint8_t LeadingBits(size_t count) {
  // A count of 3 gives 0xE0 and a count of 0 gives 0. The cast drops the higher bits that the
  // complement sets in the promoted int.
  return static_cast<uint8_t>(~(UINT8_MAX >> count));
}

template <size_t kBits>
unsigned IndexAt(const uint8_t* row, size_t column) {
  // The shift binds tighter than the mask, so the pixel is moved down before its neighbours are
  // removed. Column 3 at 4 bits reads the low half of byte 1.
  return row[column * kBits / 8] >> ShiftOf<kBits>(column) & kLargestValue<kBits>;
}

// A channel of a 16-bit pixel, widened to a byte.
template <size_t kLowestBit, size_t kBits>
uint8_t Channel(unsigned pixel) {
  // Multiplying before dividing keeps both ends exact: for 5 bits, 0 stays 0 and 31 becomes 255.
  // In between the division rounds down, so 16 becomes 131.
  const unsigned value = pixel >> kLowestBit & kLargestValue<kBits>;
  return static_cast<uint8_t>(value * UINT8_MAX / kLargestValue<kBits>);
}

using PixelDecoder = Color (*)(const uint8_t* row, size_t column, const ColorTable& colors);

template <size_t kBits>
Color IndexedPixel(const uint8_t* row, size_t column, const ColorTable& colors) {
  // Needs no check of the index, because the table has a colour for each of the 256 values a byte
  // can hold.
  return colors[IndexAt<kBits>(row, column)];
}

template <size_t kGreenBits>
Color PackedPixel(const uint8_t* row, size_t column, const ColorTable& /*colors*/) {
  // Putting the pixel together from single bytes, the low one first, works for any row address and
  // does not depend on the host's byte order.
  const unsigned pixel = row[2 * column] | row[2 * column + 1] << 8;
  // Red starts above blue's 5 bits and green's own: at bit 10 when green has 5 bits, at bit 11
  // when it has 6.
  return {Channel<5 + kGreenBits, 5>(pixel), Channel<5, kGreenBits>(pixel), Channel<0, 5>(pixel)};
}

template <size_t kBytes>
Color BlueFirstPixel(const uint8_t* row, size_t column, const ColorTable& /*colors*/) {
  // With four bytes per pixel the last one is skipped and has no effect on the colour.
  const uint8_t* pixel = row + kBytes * column;
  return {pixel[2], pixel[1], pixel[0]};
}

template <size_t kBytes>
Color RedFirstPixel(const uint8_t* row, size_t column, const ColorTable& /*colors*/) {
  const uint8_t* pixel = row + kBytes * column;
  return {pixel[0], pixel[1], pixel[2]};
}

// A target for Convert: Store must write exactly kBytes bytes, because the loop moves its output
// pointer on by that much.
struct ToGray {
  static constexpr size_t kBytes = 1;
  static void Store(Color color, uint8_t* out) { *out = GrayOf(color); }
};

struct ToRgb {
  static constexpr size_t kBytes = kRgbBytes;
  static void Store(Color color, uint8_t* out) {
    out[0] = color.red;
    out[1] = color.green;
    out[2] = color.blue;
  }
};

template <PixelDecoder kDecode, typename Target>
void Convert(const Bitmap& bitmap, std::span<uint8_t> rows, size_t rowSize) {
  const auto width = static_cast<size_t>(bitmap.Width());
  const size_t first = bitmap.FirstColumn();
  const ColorTable& colors = bitmap.Colors();
  for (int32_t line = 0; line < bitmap.Height(); ++line) {
    const std::span<uint8_t> result = rows.subspan(static_cast<size_t>(line) * rowSize, rowSize);
    // Only the bytes behind the pixels are cleared, as the loop writes all the others. Five RGB
    // pixels in a row of 16 bytes leave one. The row size must hold at least the whole width.
    std::ranges::fill(result.subspan(width * Target::kBytes), 0);
    // Row covers the view up to its last pixel, so the plain pointer stays in bounds for every
    // column from first to first + width - 1.
    const uint8_t* row = bitmap.Row(line).data();
    uint8_t* out = result.data();
#pragma GCC unroll 4
    for (size_t column = first; column < first + width; ++column, out += Target::kBytes) {
      Target::Store(kDecode(row, column, colors), out);
    }
  }
}

template <size_t kBits>
void Fetch(std::span<const uint8_t> row, size_t column, std::span<uint8_t> result,
           size_t position) {
  if constexpr (kBits < 8) {
    const size_t shift = ShiftOf<kBits>(position);
    uint8_t& byte = result[position * kBits / 8];
    // Pixels that share a byte are written one at a time, so the others must survive. Writing the
    // value 5 at position 1 of a 4-bit row turns 0xA0 into 0xA5.
    const unsigned otherPixels = byte & ~(kLargestValue<kBits> << shift);
    byte = static_cast<uint8_t>(otherPixels | IndexAt<kBits>(row.data(), column) << shift);
  } else {
    // From 8 bits up a pixel is whole bytes and is copied unchanged, so one function serves every
    // byte order of the same size.
    constexpr size_t kBytes = kBits / 8;
    std::memcpy(&result[position * kBytes], &row[column * kBytes], kBytes);
  }
}

template <size_t kBits>
bool HasColorPixel(const Bitmap& bitmap) {
  const size_t end = bitmap.FirstColumn() + static_cast<size_t>(bitmap.Width());
  for (int32_t line = 0; line < bitmap.Height(); ++line) {
    const uint8_t* row = bitmap.Row(line).data();
    for (size_t column = bitmap.FirstColumn(); column < end; ++column) {
      // Looks at the pixels, not the palette, so a coloured entry that no pixel in the view uses
      // does not count.
      if (!IsGray(IndexedPixel<kBits>(row, column, bitmap.Colors()))) return true;
    }
  }
  return false;
}

constexpr RowConvertFunc GetGray1 = Convert<IndexedPixel<1>, ToGray>;
constexpr RowConvertFunc GetGray4 = Convert<IndexedPixel<4>, ToGray>;
constexpr RowConvertFunc GetGray8 = Convert<IndexedPixel<8>, ToGray>;
constexpr RowConvertFunc GetGray16Rgb555 = Convert<PackedPixel<5>, ToGray>;
constexpr RowConvertFunc GetGray16Rgb565 = Convert<PackedPixel<6>, ToGray>;
constexpr RowConvertFunc GetGray24 = Convert<BlueFirstPixel<3>, ToGray>;
constexpr RowConvertFunc GetGray32Rgb888 = Convert<BlueFirstPixel<4>, ToGray>;
constexpr RowConvertFunc GetGray32Bgr888 = Convert<RedFirstPixel<4>, ToGray>;

constexpr RowConvertFunc GetRGB1 = Convert<IndexedPixel<1>, ToRgb>;
constexpr RowConvertFunc GetRGB4 = Convert<IndexedPixel<4>, ToRgb>;
constexpr RowConvertFunc GetRGB8 = Convert<IndexedPixel<8>, ToRgb>;
constexpr RowConvertFunc GetRGB16Rgb555 = Convert<PackedPixel<5>, ToRgb>;
constexpr RowConvertFunc GetRGB16Rgb565 = Convert<PackedPixel<6>, ToRgb>;
constexpr RowConvertFunc GetRGB24 = Convert<BlueFirstPixel<3>, ToRgb>;
constexpr RowConvertFunc GetRGB32Rgb888 = Convert<BlueFirstPixel<4>, ToRgb>;
constexpr RowConvertFunc GetRGB32Bgr888 = Convert<RedFirstPixel<4>, ToRgb>;

constexpr PixelFetchFunc GetDrct1 = Fetch<1>;
constexpr PixelFetchFunc GetDrct4 = Fetch<4>;
constexpr PixelFetchFunc GetDrct8 = Fetch<8>;
constexpr PixelFetchFunc GetDrct16 = Fetch<16>;
constexpr PixelFetchFunc GetDrct24 = Fetch<24>;
constexpr PixelFetchFunc GetDrct32 = Fetch<32>;

struct Converters {
  PixelFormat code;
  RowConvertFunc gray;
  RowConvertFunc rgb;
  PixelFetchFunc fetch;
};

// Each PixelFormat has a row here, and a new one needs its own, since the three lookups below use
// the result of FindRow without testing it.
constexpr Converters kConverters[] = {
    {PixelFormat::Indexed1, GetGray1, GetRGB1, GetDrct1},
    {PixelFormat::Indexed4, GetGray4, GetRGB4, GetDrct4},
    {PixelFormat::Indexed8, GetGray8, GetRGB8, GetDrct8},
    {PixelFormat::Rgb555, GetGray16Rgb555, GetRGB16Rgb555, GetDrct16},
    {PixelFormat::Rgb565, GetGray16Rgb565, GetRGB16Rgb565, GetDrct16},
    {PixelFormat::Rgb24, GetGray24, GetRGB24, GetDrct24},
    {PixelFormat::Rgb888, GetGray32Rgb888, GetRGB32Rgb888, GetDrct32},
    {PixelFormat::Bgr888, GetGray32Bgr888, GetRGB32Bgr888, GetDrct32},
};

}  // namespace

RowConvertFunc GrayConverterOf(PixelFormat format) {
  return FindRow(kConverters, format)->gray;
}

RowConvertFunc RgbConverterOf(PixelFormat format) {
  return FindRow(kConverters, format)->rgb;
}

PixelFetchFunc FetcherOf(PixelFormat format) {
  return FindRow(kConverters, format)->fetch;
}

void CutImageLeftSide(std::span<const uint8_t> row, size_t firstBit, size_t bits,
                      std::span<uint8_t> result) {
  // The whole bytes of the offset are skipped here, which leaves a shift of 0 to 7 bits. firstBit
  // must not lie beyond the end of the row.
  const std::span<const uint8_t> bytes = row.subspan(firstBit / 8);
  const size_t shift = firstBit % 8;
  // The shortest of source, result and request decides, so neither span is overrun. Ten bits need
  // 2 bytes.
  const size_t count = std::min({bytes.size(), result.size(), (bits + 7) / 8});
  std::ranges::fill(result.subspan(count), 0);
  // The loop below would give the same bytes for a shift of 0; this branch is just the faster way.
  if (shift == 0) {
    // Unlike the ranges form, which g++ 12 compiles to a loop over the bytes, this is a memmove.
    std::copy_n(bytes.data(), count, result.data());
  } else {
    for (size_t i = 0; i < count; ++i) {
      // Each result byte joins two neighbours: with a shift of 3, the bytes 0xB3 and 0x40 give
      // 0x9A first. The last stored byte has no neighbour, so zeros move in instead of a read past
      // the end.
      const uint8_t next = i + 1 < bytes.size() ? bytes[i + 1] : 0;
      result[i] = static_cast<uint8_t>(bytes[i] << shift | next >> (8 - shift));
    }
  }
  // The rest of the last pixel's byte is beyond the picture, and goes as zeros whatever lies there.
  const size_t lastByte = bits / 8;
  // Ten bits keep the top 2 bits of byte 1. When the bits fill whole bytes, or the source ended
  // early, lastByte is not below count and nothing is masked.
  if (lastByte < count) result[lastByte] &= LeadingBits(bits % 8);
}

bool IsColorBitmapDirect(std::span<const uint8_t> rows, int32_t width, size_t rowSize) {
  const size_t length = static_cast<size_t>(width) * kRgbBytes;
  for (size_t start = 0; start < rows.size(); start += rowSize) {
    // Taking only the pixels' length leaves the row's padding out of the test. The row size must
    // not be 0, or the loop would not advance.
    const uint8_t* row = rows.subspan(start, length).data();
    for (size_t i = 0; i < length; i += kRgbBytes) {
      if (!IsGray({row[i], row[i + 1], row[i + 2]})) return true;
    }
  }
  return false;
}

bool IsColorBitmapIndexed(const Bitmap& bitmap) {
  // An all-gray palette settles the matter without reading pixels. Values beyond the palette
  // cannot upset this, because the entries that follow it are black.
  if (std::ranges::all_of(bitmap.Palette(), IsGray)) return false;
  if (bitmap.Format() == PixelFormat::Indexed1) return HasColorPixel<1>(bitmap);
  if (bitmap.Format() == PixelFormat::Indexed4) return HasColorPixel<4>(bitmap);
  // Whatever is neither 1 nor 4 bits is read as 8 bits, so the caller must pass an indexed bitmap.
  return HasColorPixel<8>(bitmap);
}

}  // namespace voxmod
