// The checks that turn the core's surfaces and brushes into bitmap views.
#include "pdl/image/bitmap.h"

#include <algorithm>

#include "common/table.h"
#include "common/trace.h"

namespace voxmod {
namespace {

constexpr CodeValue<PixelFormat, size_t> kBitCounts[] = {
    {PixelFormat::Indexed1, 1}, {PixelFormat::Indexed4, 4}, {PixelFormat::Indexed8, 8},
    {PixelFormat::Rgb555, 16},  {PixelFormat::Rgb565, 16},  {PixelFormat::Rgb24, 24},
    {PixelFormat::Rgb888, 32},  {PixelFormat::Bgr888, 32},
};

std::optional<PixelFormat> FormatOf(const BitmapInfoHeader& header, const void* masks,
                                    CApiRenderHelper* helper) {
  const BitmapCompression compression = header.biCompression;
  if (compression != BitmapCompression::Rgb && compression != BitmapCompression::BitFields) {
    return std::nullopt;
  }
  switch (header.biBitCount) {
    case 1:
      return PixelFormat::Indexed1;
    case 4:
      return PixelFormat::Indexed4;
    case 8:
      return PixelFormat::Indexed8;
    case 16:
      return helper && helper->Get16BitLayout(compression, masks) == PixelLayout::Rgb565
                 ? PixelFormat::Rgb565
                 : PixelFormat::Rgb555;
    case 24:
      return PixelFormat::Rgb24;
    case 32:
      return helper && helper->Get32BitLayout(compression, masks) == PixelLayout::Bgr888
                 ? PixelFormat::Bgr888
                 : PixelFormat::Rgb888;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Bitmap> Bitmap::OfSurface(CApiSurface& surface, CApiRenderHelper* helper) {
  const BitmapInfoHeader* header = surface.GetBitmapInfoHeader();
  if (header == nullptr) {
    DebugPrint("A surface without a header is dropped\n");
    return std::nullopt;
  }
  const PaletteEntry* table = surface.GetColorTable();
  auto bitmap = Checked(*header, surface.GetBits(), surface.GetStride(), table, helper);
  if (bitmap) bitmap->SetColors(table, header->biClrUsed);
  return bitmap;
}

std::optional<Bitmap> Bitmap::OfBrush(CApiBrush& brush, const BitmapInfoHeader& header,
                                      CApiRenderHelper* helper) {
  const size_t stride = PaddedRowSize(std::max(header.biWidth, 0), header.biBitCount);
  const Color* table = brush.GetPalette();
  auto bitmap = Checked(header, brush.GetBits(), static_cast<int64_t>(stride), table, helper);
  if (bitmap) bitmap->SetColors(table, header.biClrUsed);
  return bitmap;
}

Bitmap Bitmap::BlackAndWhite(std::span<const uint8_t> rows, Size size) {
  constexpr Color kColors[] = {kBlack, kWhite};
  Bitmap bitmap;
  bitmap.SetColors(kColors, std::size(kColors));
  return bitmap.WithRows(rows, size);
}

size_t Bitmap::BitCount() const {
  return ValueOf(kBitCounts, m_nFormat).value_or(0);
}

std::span<const uint8_t> Bitmap::Row(int32_t line) const {
  const size_t bits = (m_nFirstColumn + static_cast<size_t>(Width())) * BitCount();
  return m_Bits.subspan(static_cast<size_t>(m_nTopRow + line * m_nRowStep),
                        AlignedRowSize(bits, 1));
}

Bitmap Bitmap::Part(const Area& area) const {
  Bitmap part = *this;
  part.m_nTopRow += area.y * m_nRowStep;
  part.m_nFirstColumn += static_cast<size_t>(area.x);
  part.m_Size = {area.width, area.height};
  return part;
}

Bitmap Bitmap::UpsideDown() const {
  Bitmap turned = *this;
  turned.m_nTopRow += (Height() - 1) * m_nRowStep;
  turned.m_nRowStep = -m_nRowStep;
  return turned;
}

Bitmap Bitmap::WithRows(std::span<const uint8_t> rows, Size size) const {
  Bitmap other = *this;
  other.SetRows(rows, size, PaddedRowSize(size.width, BitCount()));
  return other;
}

Bitmap Bitmap::WithPalette(std::initializer_list<Color> colors) const {
  Bitmap other = *this;
  other.m_Colors = {};
  other.SetColors(colors.begin(), static_cast<uint32_t>(colors.size()));
  return other;
}

std::optional<Bitmap> Bitmap::Checked(const BitmapInfoHeader& header, const uint8_t* bits,
                                      int64_t stride, const void* masks, CApiRenderHelper* helper) {
  const std::optional<PixelFormat> format = FormatOf(header, masks, helper);
  const bool hasPixels = bits != nullptr && header.biWidth > 0 && header.biHeight > 0;
  const bool strideHoldsRow =
      stride <= INT32_MAX && stride >= (int64_t{header.biWidth} * header.biBitCount + 7) / 8;
  if (!format || !hasPixels || !strideHoldsRow) {
    DebugPrint("A bitmap of %d x %d x %d bits, compression %d, stride %d is dropped\n",
               header.biWidth, header.biHeight, header.biBitCount, header.biCompression, stride);
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.m_nFormat = *format;
  bitmap.SetRows({bits, static_cast<size_t>(stride * header.biHeight)},
                 {header.biWidth, header.biHeight}, static_cast<size_t>(stride));
  return bitmap;
}

void Bitmap::SetRows(std::span<const uint8_t> rows, Size size, size_t stride) {
  m_Bits = rows;
  m_nRowStep = -static_cast<ptrdiff_t>(stride);
  m_nTopRow = static_cast<ptrdiff_t>(stride) * (size.height - 1);
  m_nFirstColumn = 0;
  m_Size = size;
}

// Without a table the pixel values run evenly from black to white.
template <typename Entry>
void Bitmap::SetColors(const Entry* table, uint32_t count) {
  if (!IsIndexed()) return;
  const size_t values = size_t{1} << BitCount();
  m_nColorsUsed = table != nullptr && count != 0 ? std::min<size_t>(count, values) : values;
  for (size_t i = 0; i < m_nColorsUsed; ++i) {
    if (table != nullptr) {
      m_Colors[i] = {table[i].red, table[i].green, table[i].blue};
    } else {
      const auto level = static_cast<uint8_t>(i * UINT8_MAX / std::max<size_t>(values - 1, 1));
      m_Colors[i] = {level, level, level};
    }
  }
}

}  // namespace voxmod
