// A checked view of a device-independent bitmap, or of a rectangle within one.
//
// The core's headers and tables are examined once, when the view is made. From then on every pixel
// within its size can be read, and every pixel value has a colour. The view owns no pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <span>

#include "pdl/image/colors.h"
#include "voxmod/drawing.h"
#include "voxmod/render_helper.h"

namespace voxmod {

enum class PixelFormat : uint8_t {
  Indexed1,
  Indexed4,
  Indexed8,
  Rgb555,
  Rgb565,
  Rgb24,   // Blue is the first byte.
  Rgb888,  // Four bytes, of which blue is the first.
  Bgr888,  // Four bytes, of which red is the first.
};

// Bitmaps and the printer alike pad each row to a multiple of this many bytes.
inline constexpr size_t kImageRowAlignment = 4;

constexpr size_t AlignedRowSize(size_t bits, size_t alignment) {
  const size_t bytes = (bits + 7) / 8;
  return (bytes + alignment - 1) / alignment * alignment;
}

constexpr size_t PaddedRowSize(int32_t width, size_t bitsPerPixel) {
  return AlignedRowSize(static_cast<size_t>(width) * bitsPerPixel, kImageRowAlignment);
}

// In a row of one bit per pixel, the leftmost pixel of each byte is its highest bit.
constexpr uint8_t BitOfPixel(size_t column) {
  constexpr uint8_t kLeftmost = 0x80;
  return kLeftmost >> column % 8;
}

constexpr bool IsPixelSet(std::span<const uint8_t> row, size_t column) {
  return (row[column / 8] & BitOfPixel(column)) != 0;
}

class Bitmap {
 public:
  // These answer nothing, and say why in the trace, when there are no pixels that can be read.
  static std::optional<Bitmap> OfSurface(CApiSurface& surface, CApiRenderHelper* helper);
  static std::optional<Bitmap> OfBrush(CApiBrush& brush, const BitmapInfoHeader& header,
                                       CApiRenderHelper* helper);

  // Padded rows of one bit per pixel, the bottom row first, in which a set bit is white.
  static Bitmap BlackAndWhite(std::span<const uint8_t> rows, Size size);

  int32_t Width() const { return m_Size.width; }
  int32_t Height() const { return m_Size.height; }
  PixelFormat Format() const { return m_nFormat; }
  size_t BitCount() const;
  bool IsIndexed() const { return BitCount() <= 8; }

  // The entries that the bitmap came with, and the same followed by black ones.
  std::span<const Color> Palette() const { return std::span(m_Colors).first(m_nColorsUsed); }
  const ColorTable& Colors() const { return m_Colors; }

  // The stored row of a line, counted from the top, as far as the view's last pixel. The view's
  // first pixel is number FirstColumn() of that row.
  std::span<const uint8_t> Row(int32_t line) const;
  size_t FirstColumn() const { return m_nFirstColumn; }
  // Stored rows are numbered from 0.
  ptrdiff_t TopRowNumber() const { return m_nTopRow / std::abs(m_nRowStep); }

  // `area` counts from the top left corner and must lie within the view.
  Bitmap Part(const Area& area) const;
  Bitmap UpsideDown() const;

  // Other pixels in this format and these colours: padded rows, the bottom row first.
  Bitmap WithRows(std::span<const uint8_t> rows, Size size) const;
  // The same indexed pixels in other colours.
  Bitmap WithPalette(std::initializer_list<Color> colors) const;

 private:
  Bitmap() = default;

  static std::optional<Bitmap> Checked(const BitmapInfoHeader& header, const uint8_t* bits,
                                       int64_t stride, const void* masks, CApiRenderHelper* helper);
  void SetRows(std::span<const uint8_t> rows, Size size, size_t stride);
  template <typename Entry>
  void SetColors(const Entry* table, uint32_t count);

  std::span<const uint8_t> m_Bits;
  ptrdiff_t m_nTopRow = 0;   // The offset in m_Bits of the top line's row.
  ptrdiff_t m_nRowStep = 0;  // From one line's row to that of the line below.
  size_t m_nFirstColumn = 0;
  Size m_Size{};
  PixelFormat m_nFormat = PixelFormat::Indexed1;
  ColorTable m_Colors{};
  size_t m_nColorsUsed = 0;
};

}  // namespace voxmod
