/*
 * Holds a bitmap in memory together with its header and colour table, as palette indexes, direct
 * colours or a JPEG stream. The constructors that take colours first build an empty bitmap and
 * then write through a BitmapView of this same object, so the header, table and layout must be in
 * place before pixels are stored.
 */
#include "drawing/surface.h"

#include <bit>
#include <string>
#include <unordered_map>
#include <utility>

#include "drawing/bitmap.h"

namespace voxprint {
namespace {

BitmapInfoHeader MakeHeader(Size size, uint16_t bitCount, BitmapCompression compression,
                            size_t byteCount) {
  BitmapInfoHeader header{};
  header.biSize = sizeof header;
  header.biWidth = size.width;
  header.biHeight = size.height;
  header.biPlanes = 1;
  header.biBitCount = bitCount;
  header.biCompression = compression;
  header.biSizeImage = static_cast<uint32_t>(byteCount);
  return header;
}

// Spreads the levels evenly from black to white: four entries get 0, 85, 170 and 255. The loop
// starts at 1, so a single entry causes no division by zero.
std::vector<PaletteEntry> GrayRamp(size_t count) {
  std::vector<PaletteEntry> table(count);
  for (size_t i = 1; i < count; ++i) {
    const auto level = static_cast<uint8_t>(i * 255 / (count - 1));
    table[i] = {level, level, level};
  }
  return table;
}

}  // namespace

Surface::Surface(Size size, uint16_t bitCount, std::span<const PaletteEntry> colorTable)
    : m_nStride(static_cast<int32_t>(RowSize(size.width, bitCount))),
      m_Bits(static_cast<size_t>(m_nStride) * size.height) {
  m_Header = MakeHeader(size, bitCount, BitmapCompression::Rgb, m_Bits.size());
  if (!IsIndexed(bitCount)) return;
  m_Table = GrayRamp(size_t{1} << bitCount);
  // Colours beyond the size of the table are dropped, and entries that were not given keep their
  // grey.
  m_Header.biClrUsed = static_cast<uint32_t>(std::min(colorTable.size(), m_Table.size()));
  std::copy_n(colorTable.begin(), m_Header.biClrUsed, m_Table.begin());
}

Surface::Surface(Size size, uint16_t bitCount, std::span<const Color> pixels, PixelLayout layout)
    : Surface(size, bitCount) {
  // The colours come row by row without padding, so there must be exactly width times height of
  // them.
  if (pixels.size() != static_cast<size_t>(size.width) * size.height) {
    throw std::invalid_argument("the number of pixels is not that of the bitmap");
  }
  if (IsIndexed(bitCount)) {
    StoreIndexed(pixels);
  } else {
    // The layout comes first because the view that StoreDirect writes through is made from the
    // header.
    SetLayout(layout);
    StoreDirect(pixels);
  }
}

// The header must be initialised before the bits, as moving `jpeg` away empties it and its size
// would be lost.
Surface::Surface(Size size, std::vector<uint8_t> jpeg)
    : m_Header(MakeHeader(size, 0, BitmapCompression::Jpeg, jpeg.size())),
      m_Bits(std::move(jpeg)) {}

void Surface::SetLayout(PixelLayout layout) {
  const bool rgb565 = m_Header.biBitCount == 16 && layout == PixelLayout::Rgb565;
  const bool bgr888 = m_Header.biBitCount == 32 && layout == PixelLayout::Bgr888;
  // Other combinations of layout and bit count leave the header at its default.
  if (!rgb565 && !bgr888) return;
  m_Header.biCompression = BitmapCompression::BitFields;
  for (const uint32_t mask : rgb565 ? kRgb565Masks : kBgr888Masks) {
    // The masks take the place of palette entries, and the table is still empty at this point
    // because direct colours have no palette.
    m_Table.push_back(std::bit_cast<PaletteEntry>(mask));
  }
}

void Surface::StoreIndexed(std::span<const Color> pixels) {
  const std::optional<BitmapView> view = BitmapView::Of(this);
  if (!view) return;
  std::unordered_map<uint32_t, uint32_t> indexes;
  auto pixel = pixels.begin();
  for (int32_t y = 0; y < view->size.height; ++y) {
    for (int32_t x = 0; x < view->size.width; ++x, ++pixel) {
      // Each new colour gets the number of those before it: red, blue, red is stored as 0, 1, 0.
      const auto [entry, isNew] = indexes.try_emplace(PackColor(*pixel), indexes.size());
      // The check comes before the table is written, so the index is within it. With 1 bit for
      // each pixel, the third colour throws.
      if (indexes.size() > m_Table.size()) {
        throw TooManyColors("more than " + std::to_string(m_Table.size()) + " colours");
      }
      if (isNew) m_Table[entry->second] = {pixel->blue, pixel->green, pixel->red};
      WritePixel(view->Row(y), x, view->bitCount, entry->second);
    }
  }
  // Only the colours found are counted, though the rest of the table still holds the grey ramp.
  m_Header.biClrUsed = static_cast<uint32_t>(indexes.size());
}

void Surface::StoreDirect(std::span<const Color> pixels) {
  const std::optional<BitmapView> view = BitmapView::Of(this);
  if (!view) return;
  for (int32_t y = 0; y < view->size.height; ++y) {
    // Row y starts at colour y times width: with a width of 5, row 2 takes colours 10 to 14.
    view->SetRow(y, pixels.subspan(static_cast<size_t>(y) * view->size.width, view->size.width));
  }
}

}  // namespace voxprint
