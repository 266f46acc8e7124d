// Owners for GDI's objects and device contexts.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace voxmod::win32 {

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

// Owns an HFONT, HPEN or HBRUSH.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

struct MemoryDcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDeleter>;

struct WindowDcReleaser {
  HWND window;

  void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
using WindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDcReleaser>;

// Keeps an object selected into a device context. GDI does not delete an object that is selected,
// so declare the selection after the object's owner.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : m_hDc(dc), m_hPrevious(SelectObject(dc, object)) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;
  ~Selection() {
    if (m_hPrevious) SelectObject(m_hDc, m_hPrevious);
  }

  bool Succeeded() const { return m_hPrevious != nullptr; }

 private:
  HDC m_hDc;
  HGDIOBJ m_hPrevious;
};

}  // namespace voxmod::win32
