// A clip: one rectangle, a region of rectangles that do not overlap, or the inside of a path.

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "drawing/geometry.h"
#include "drawing/path.h"

namespace voxprint {

class Clip : public Implementation<CApiClip> {
 public:
  // The identifier of a clip that the module is not to recognise again.
  static constexpr int32_t kNoId = -1;

  explicit Clip(const Rect& rectangle, int32_t id = kNoId);
  explicit Clip(std::span<const Rect> region, int32_t id = kNoId);
  explicit Clip(Path path, int32_t id = kNoId);

  // A pattern blit paints the clip's bounds in place of its own rectangle, so a core cuts them to
  // that rectangle before the call.
  void SetPaintedRect(const Rect& rect) { m_PaintedRect = rect; }

  int32_t GetId() override { return m_nId; }
  bool IsRectangle() override { return m_Kind == Kind::Rectangle; }
  const Rect* GetRectangle() override;
  const RegionData* GetRegionData() override;
  bool IsPathClip() override { return m_Kind == Kind::Path; }
  void RewindPath() override {}
  const PathRecord* GetPathRecords() override { return m_Path.Records(); }
  bool GetBounds(Rect* bounds) override;

 private:
  enum class Kind { Rectangle, Region, Path };

  Kind m_Kind;
  int32_t m_nId;
  Rect m_Bounds{};
  std::optional<Rect> m_PaintedRect;
  std::vector<std::byte> m_Region;  // A RegionData and its rectangles.
  Path m_Path;
};

}  // namespace voxprint
