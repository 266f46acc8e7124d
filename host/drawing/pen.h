// A pen. The default one is black, solid and one pixel wide, with round ends and joins.

#pragma once

#include <span>
#include <vector>

#include "drawing/brush.h"
#include "drawing/geometry.h"

namespace voxprint {

class Pen : public Implementation<CApiPen> {
 public:
  explicit Pen(Color color = kBlack, uint32_t width = 1, PenStyle style = {});

  // Gives the pen a user style of these dash and gap lengths.
  void SetDashes(std::span<const uint32_t> lengths);
  // The pen then paints with the brush, which must outlive it, and not with its colour.
  void SetBrush(CApiBrush* brush) { m_pBrush = brush; }
  void SetKeepsStyle(bool keepsStyle) { m_bKeepsStyle = keepsStyle; }

  void GetStyle(PenStyle* style) override { *style = m_Style; }
  uint32_t GetWidth() override { return m_nWidth; }
  void GetColor(Color* color) override { *color = m_Color; }
  bool HasPlainColor() override { return true; }
  CApiBrush* GetBrush(bool create) override;
  uint32_t GetStyleCount() override { return static_cast<uint32_t>(m_Dashes.size()); }
  const uint32_t* GetStyleEntries() override { return m_Dashes.data(); }
  bool KeepsStyle() override { return m_bKeepsStyle; }
  // The first stretches the dashes and the second the gaps.
  void SetStyleFactor(float factor) override { Stretch(m_Style.gapFirst, factor); }
  void SetStyleFactor2(float factor) override { Stretch(1 - m_Style.gapFirst, factor); }

 private:
  void Stretch(size_t first, float factor);

  Color m_Color;
  uint32_t m_nWidth;
  PenStyle m_Style;
  bool m_bKeepsStyle = true;
  std::vector<uint32_t> m_Dashes;
  CApiBrush* m_pBrush = nullptr;
  Brush m_ColorBrush;
};

}  // namespace voxprint
