// A brush: a solid colour, a hatch on white, or a bitmap that is repeated.

#pragma once

#include <optional>
#include <vector>

#include "drawing/geometry.h"
#include "drawing/surface.h"

namespace voxprint {

// The Windows hatch styles. A forward diagonal falls to the right.
enum class Hatch { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

class Brush : public Implementation<CApiBrush> {
 public:
  explicit Brush(Color color = kBlack);
  Brush(Hatch hatch, Color color);
  // The brush shows the bitmap's own bits, so the bitmap must outlive it.
  explicit Brush(CApiSurface& pattern);

  void SetOrigin(Point origin) { m_Origin = origin; }
  void SetFixedSize(bool fixedSize) { m_bFixedSize = fixedSize; }

  LogBrush* GetLogBrush() override { return &m_LogBrush; }
  bool IsHatch() override { return m_LogBrush.lbStyle == BrushStyle::Hatched; }
  bool IsFixedSizePattern() override { return m_bFixedSize; }
  // The lines are one pixel wide and eight apart, whatever the size. One plane of one bit only.
  bool RenderHatch(int32_t width, int32_t height, uint32_t flags, uint16_t planes,
                   uint16_t bitCount) override;
  // Null unless RenderHatch has drawn the hatch at this size.
  const BitmapInfoHeader* GetHatchBitmap(uint16_t planes, uint16_t bitCount, int32_t width,
                                         int32_t height, uint32_t flags) override;
  const uint8_t* GetBits() override;
  Color* GetPalette() override { return m_Palette.empty() ? nullptr : m_Palette.data(); }
  void GetOrigin(Point* origin) override { *origin = m_Origin; }

 private:
  LogBrush m_LogBrush;
  Point m_Origin{};
  bool m_bFixedSize = false;
  std::vector<Color> m_Palette;
  CApiSurface* m_pPattern = nullptr;
  std::optional<Surface> m_HatchBitmap;
};

}  // namespace voxprint
