/*
 * Describes solid, hatched and pattern brushes to the module. The constructors fix the style and
 * the palette. A hatch has no bits until RenderHatch draws it into m_HatchBitmap, from which
 * GetHatchBitmap and GetBits then answer. Each new drawing replaces that bitmap, so pointers from
 * the one before no longer hold.
 */
#include "drawing/brush.h"

#include <array>
#include <bit>
#include <new>

#include "drawing/bitmap.h"

namespace voxprint {
namespace {

// Eight rows from the top, in the order of Hatch. A set bit is part of a line.
using HatchCell = std::array<uint8_t, 8>;
constexpr HatchCell kHatchCells[] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
};

// A pattern's colour table with red first. Channel masks stay as they are.
std::vector<Color> PaletteOf(CApiSurface& pattern) {
  std::vector<Color> palette;
  const std::optional<BitmapView> view = BitmapView::Of(&pattern);
  if (!view) return palette;
  for (const PaletteEntry& entry : view->palette) {
    palette.push_back({entry.red, entry.green, entry.blue});
  }
  if (IsIndexed(view->bitCount)) {
    // Fills up a short table so that every pixel value has an entry: a four-bit pattern with three
    // colours still gets 16.
    palette.resize(size_t{1} << view->bitCount);
  } else if (pattern.GetBitmapInfoHeader()->biCompression == BitmapCompression::BitFields) {
    // The view's palette is empty here, so the masks are read from the colour table itself.
    for (const PaletteEntry& mask : std::span(pattern.GetColorTable(), ChannelMasks().size())) {
      palette.push_back(std::bit_cast<Color>(mask));
    }
  }
  return palette;
}

}  // namespace

Brush::Brush(Color color) : m_LogBrush{BrushStyle::Solid, color, 0} {}

// Entry 0 is the line colour and entry 1 the background, which RenderHatch relies on.
Brush::Brush(Hatch hatch, Color color)
    : m_LogBrush{BrushStyle::Hatched, color, static_cast<uint64_t>(hatch)},
      m_Palette{color, kWhite} {}

// For a pattern, lbHatch carries the address of the bitmap header instead of a hatch number.
Brush::Brush(CApiSurface& pattern)
    : m_LogBrush{BrushStyle::DibPattern, kBlack,
                 reinterpret_cast<uintptr_t>(pattern.GetBitmapInfoHeader())},
      m_Palette(PaletteOf(pattern)),
      m_pPattern(&pattern) {}

bool Brush::RenderHatch(int32_t width, int32_t height, uint32_t /*flags*/, uint16_t planes,
                        uint16_t bitCount) try {
  // GetLogBrush hands out a pointer that can be written through, so the index is checked before
  // the table is read.
  if (!IsHatch() || m_LogBrush.lbHatch >= std::size(kHatchCells)) return false;
  if (width < 1 || height < 1 || planes != 1 || bitCount != 1) return false;
  const std::optional<BitmapView> view =
      BitmapView::Of(&m_HatchBitmap.emplace(Size{width, height}, bitCount));
  if (!view) return false;
  const HatchCell& cell = kHatchCells[m_LogBrush.lbHatch];
  for (int32_t y = 0; y < height; ++y) {
    // Inverted, because a line is a set bit in the cell but palette entry 0 in the bitmap. A cell
    // is one byte wide, so whole bytes repeat it: a width of 10 takes two.
    std::fill_n(view->Row(y), (width + 7) / 8, static_cast<uint8_t>(~cell[y % cell.size()]));
  }
  return true;
} catch (const std::bad_alloc&) {
  return false;
}

const BitmapInfoHeader* Brush::GetHatchBitmap(uint16_t /*planes*/, uint16_t /*bitCount*/,
                                              int32_t width, int32_t height, uint32_t /*flags*/) {
  if (!m_HatchBitmap || m_HatchBitmap->GetSize() != Size{width, height}) return nullptr;
  return m_HatchBitmap->GetBitmapInfoHeader();
}

const uint8_t* Brush::GetBits() {
  if (m_pPattern != nullptr) return m_pPattern->GetBits();
  return m_HatchBitmap ? m_HatchBitmap->GetBits() : nullptr;
}

}  // namespace voxprint
