/*
 * Supplies the dash lengths, brush and dash scaling of a pen.
 */
#include "drawing/pen.h"

#include <cmath>

namespace voxprint {

Pen::Pen(Color color, uint32_t width, PenStyle style)
    : m_Color(color), m_nWidth(width), m_Style(style), m_ColorBrush(color) {}

void Pen::SetDashes(std::span<const uint32_t> lengths) {
  m_Style.dash = PenDash::UserStyle;
  m_Dashes.assign(lengths.begin(), lengths.end());
}

CApiBrush* Pen::GetBrush(bool create) {
  return m_pBrush == nullptr && create ? &m_ColorBrush : m_pBrush;
}

void Pen::Stretch(size_t first, float factor) {
  // Dashes and gaps alternate, so every second entry is scaled: lengths 4, 2, 4, 2 from index 1 by
  // 1.5 become 4, 3, 4, 3.
  for (size_t i = first; i < m_Dashes.size(); i += 2) {
    m_Dashes[i] = static_cast<uint32_t>(std::llround(double{factor} * m_Dashes[i]));
  }
}

}  // namespace voxprint
