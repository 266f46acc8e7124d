/*
 * Backs a page with a GDI bitmap that holds its own pixels. The constructor only fills in the
 * header and the two palette entries; GetBits goes through GetBitmapHandle, which creates the
 * bitmap once and keeps it, so pixels and handle belong together.
 */
#include <windows.h>

#include <new>
#include <type_traits>

#include "drawing/bitmap.h"
#include "drawing/page_surface.h"

namespace voxprint {
namespace {

class DibSurface final : public Implementation<CApiSurface> {
 public:
  DibSurface(Size size, bool color) {
    BitmapInfoHeader& header = m_Info.header;
    header.biSize = sizeof(header);
    header.biWidth = size.width;
    header.biHeight = size.height;
    header.biPlanes = 1;
    header.biBitCount = color ? 24 : 1;
    header.biSizeImage =
        static_cast<uint32_t>(RowSize(size.width, header.biBitCount) * size.height);
    header.biClrUsed = color ? 0 : std::size(m_Info.colors);
  }

  BitmapInfoHeader* GetBitmapInfoHeader() override { return &m_Info.header; }
  uint8_t* GetBits() override {
    return GetBitmapHandle() ? static_cast<uint8_t*>(m_pBits) : nullptr;
  }
  int32_t GetStride() override {
    return static_cast<int32_t>(RowSize(m_Info.header.biWidth, m_Info.header.biBitCount));
  }
  PaletteEntry* GetColorTable() override {
    return IsIndexed(m_Info.header.biBitCount) ? m_Info.colors : nullptr;
  }
  void* GetBitmapHandle() override {
    // A failed creation leaves the handle null, so the next call tries again.
    if (!m_hBitmap) {
      m_hBitmap.reset(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&m_Info),
                                       DIB_RGB_COLORS, &m_pBits, nullptr, 0));
    }
    return m_hBitmap.get();
  }

 private:
  // A BITMAPINFO.
  struct Info {
    BitmapInfoHeader header{};
    PaletteEntry colors[2] = {{0, 0, 0}, {255, 255, 255}};
  };

  Info m_Info;
  // Deleting the bitmap also frees the pixels, so m_pBits owns nothing.
  std::unique_ptr<std::remove_pointer_t<HBITMAP>, decltype(&DeleteObject)> m_hBitmap{nullptr,
                                                                                     DeleteObject};
  void* m_pBits = nullptr;
};

}  // namespace

OwnedSurface CreatePageSurface(Size size, bool color) noexcept {
  try {
    // The pointer changes owner because OwnedSurface has a deleter of its own, unlike what
    // make_unique returns.
    return OwnedSurface(std::make_unique<DibSurface>(size, color).release());
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace voxprint
