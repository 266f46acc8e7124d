// A bitmap of 1, 4, 8, 16, 24 or 32 bits, or a JPEG stream.

#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "drawing/geometry.h"
#include "voxmod/render_helper.h"

namespace voxprint {

// A picture has more colours than its colour table can hold.
class TooManyColors : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Surface : public Implementation<CApiSurface> {
 public:
  // A bitmap whose bytes are all zero. Up to 8 bits it has the given colour table, or else grays
  // from black to white.
  Surface(Size size, uint16_t bitCount, std::span<const PaletteEntry> colorTable = {});
  // A bitmap of `pixels`, which come top row first. Up to 8 bits the colour table is their colours
  // in the order in which they appear, and TooManyColors is thrown when they do not fit. Rgb565 at
  // 16 bits and Bgr888 at 32 give a BitFields bitmap; any other `layout` gives the plain one.
  Surface(Size size, uint16_t bitCount, std::span<const Color> pixels,
          PixelLayout layout = PixelLayout::Rgb888);
  Surface(Size size, std::vector<uint8_t> jpeg);

  Size GetSize() const { return {m_Header.biWidth, m_Header.biHeight}; }

  BitmapInfoHeader* GetBitmapInfoHeader() override { return &m_Header; }
  uint8_t* GetBits() override { return m_Bits.empty() ? nullptr : m_Bits.data(); }
  int32_t GetStride() override { return m_nStride; }
  PaletteEntry* GetColorTable() override { return m_Table.empty() ? nullptr : m_Table.data(); }
  void* GetBitmapHandle() override { return nullptr; }

 private:
  void SetLayout(PixelLayout layout);
  void StoreIndexed(std::span<const Color> pixels);
  void StoreDirect(std::span<const Color> pixels);

  BitmapInfoHeader m_Header;
  int32_t m_nStride = 0;
  std::vector<uint8_t> m_Bits;
  std::vector<PaletteEntry> m_Table;
};

}  // namespace voxprint
