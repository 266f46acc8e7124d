/*
 * Keeps a clip of one of three kinds, set at construction. GetRectangle and GetRegionData answer
 * null for the other kinds, while the bounds are worked out for all three and cut to the painted
 * rectangle on request.
 */
#include "drawing/clip.h"

#include <utility>

namespace voxprint {

Clip::Clip(const Rect& rectangle, int32_t id)
    : m_Kind(Kind::Rectangle), m_nId(id), m_Bounds(rectangle) {}

Clip::Clip(std::span<const Rect> region, int32_t id)
    : m_Kind(Kind::Region), m_nId(id), m_Region(sizeof(RegionData) + region.size_bytes()) {
  for (const Rect& rect : region) m_Bounds = Enclosure(m_Bounds, rect);
  const RegionData header{sizeof(RegionData), RegionType::Rectangles,
                          static_cast<uint32_t>(region.size()),
                          static_cast<uint32_t>(region.size_bytes()), m_Bounds};
  // The rectangles follow the header directly, in the one buffer that GetRegionData hands out.
  const auto rects = std::ranges::copy(std::as_bytes(std::span(&header, 1)), m_Region.begin()).out;
  std::ranges::copy(std::as_bytes(region), rects);
}

// m_Bounds is declared before m_Path, so it is computed before the path is moved away.
Clip::Clip(Path path, int32_t id)
    : m_Kind(Kind::Path), m_nId(id), m_Bounds(path.Bounds()), m_Path(std::move(path)) {}

const Rect* Clip::GetRectangle() {
  return m_Kind == Kind::Rectangle ? &m_Bounds : nullptr;
}

const RegionData* Clip::GetRegionData() {
  return m_Kind == Kind::Region ? reinterpret_cast<const RegionData*>(m_Region.data()) : nullptr;
}

bool Clip::GetBounds(Rect* bounds) {
  *bounds = Intersection(m_Bounds, m_PaintedRect.value_or(m_Bounds));
  return !IsEmpty(*bounds);
}

}  // namespace voxprint
