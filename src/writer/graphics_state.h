// The writer's belief about the printer's graphics state, and the filters that keep it.
//
// A filter stores a value and answers whether it differs from the one before, and so has to be
// sent. What the writer cannot predict is unset, which differs from everything.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "voxmod/windows_types.h"
#include "writer/point16.h"
#include "writer/protocol.h"

namespace voxmod {

template <class Field, class Value>
constexpr bool CheckAndSet(Field& field, const Value& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// A list that is remembered as long as it has at most `Capacity` elements. It starts empty.
template <class Element, size_t Capacity>
class CachedList {
 public:
  std::span<const Element> Get() const { return std::span(m_Elements).first(m_nCount); }

  bool CheckAndSet(std::span<const Element> list) {
    if (m_bKnown && std::ranges::equal(Get(), list)) return false;
    m_bKnown = list.size() <= Capacity;
    m_nCount = m_bKnown ? list.size() : 0;
    std::ranges::copy(list.first(m_nCount), m_Elements.begin());
    return true;
  }

 private:
  std::array<Element, Capacity> m_Elements{};
  size_t m_nCount = 0;
  bool m_bKnown = true;
};

using ByteCache = CachedList<uint8_t, 16>;

inline bool CheckAndSetBytes(ByteCache& cache, std::span<const uint8_t> bytes) {
  return cache.CheckAndSet(bytes);
}

struct DashCache {
  CachedList<uint16_t, 32> lengths;  // Empty for a solid line.
  uint16_t offset = 0;
};

inline bool CheckAndSetDash(DashCache& cache, std::span<const uint16_t> lengths, uint16_t offset) {
  const bool newLengths = cache.lengths.CheckAndSet(lengths);
  return CheckAndSet(cache.offset, offset) || newLengths;
}

struct PatternSource {
  uint16_t downloadId = 0;
  Point16 origin;
  Size16 size;

  friend constexpr bool operator==(const PatternSource&, const PatternSource&) = default;
};

// What a brush or a pen paints with. Only the value that belongs to the kind has a meaning.
struct FillSource {
  enum class Kind { Unset, Gray, Rgb, Null, Pattern };

  Kind kind = Kind::Unset;
  uint8_t gray = 0;
  Color rgb = kBlack;
  PatternSource pattern;
};

inline bool CheckAndSetGray(FillSource& source, uint8_t level) {
  const bool newKind = CheckAndSet(source.kind, FillSource::Kind::Gray);
  return CheckAndSet(source.gray, level) || newKind;
}

inline bool CheckAndSetRGB(FillSource& source, Color color) {
  const bool newKind = CheckAndSet(source.kind, FillSource::Kind::Rgb);
  return CheckAndSet(source.rgb, Color{color.red, color.green, color.blue}) || newKind;
}

inline bool CheckAndSetPattern(FillSource& source, const PatternSource& pattern) {
  const bool newKind = CheckAndSet(source.kind, FillSource::Kind::Pattern);
  return CheckAndSet(source.pattern, pattern) || newKind;
}

enum class ClipKind { Page, Rectangle, Complicated };

struct ClipCache {
  ClipKind kind = ClipKind::Page;
  ClipRegion region = ClipRegion::Interior;
  int32_t id = 0;  // Of a complicated clip.
  Rect rectangle{};

  friend constexpr bool operator==(const ClipCache&, const ClipCache&) = default;
};

// The members start as BeginPage leaves them in the printer.
struct GraphicsStateCache {
  static constexpr size_t kMaxPaletteSize = 768;

  // SetCursor also starts a sub-path, so at the end of a line it is needed even to stay in place.
  bool CheckAndSetCursor(Point point) {
    const bool startsSubPath = std::exchange(subPathDrawn, false);
    return CheckAndSet(currentPoint, point) || startsSubPath;
  }

  void MoveCursorRel(int64_t dx, int64_t dy) {
    if (!currentPoint) return;
    const int64_t x = currentPoint->x + dx;
    const int64_t y = currentPoint->y + dy;
    currentPoint.reset();
    // Where a printer stands after a move out of the 16-bit range is its own affair.
    if (std::in_range<int16_t>(x) && std::in_range<int16_t>(y)) {
      currentPoint = Point{static_cast<int32_t>(x), static_cast<int32_t>(y)};
    }
  }

  void DrawTo(Point16 point) {
    currentPoint = Widen(point);
    subPathDrawn = true;
  }

  void DrawBy(Point16 step) {
    MoveCursorRel(step.x, step.y);
    subPathDrawn = true;
  }

  std::optional<Point> currentPoint;
  bool subPathDrawn = false;  // Since the last SetCursor.

  ColorSpace colorSpace = ColorSpace::Unset;
  bool hasPalette = false;
  CachedList<uint8_t, kMaxPaletteSize> palette;  // The last one sent, even if no longer in force.
  FillSource brush;
  FillSource pen;

  FillMode fillMode = FillMode::NonZeroWinding;
  ClipMode clipMode = ClipMode::NonZeroWinding;
  LineCap lineCap = LineCap::Butt;
  LineJoin lineJoin = LineJoin::Miter;
  uint16_t miterLimit = 10;
  DashCache dash;
  uint16_t penWidth = 1;
  TxMode paintTxMode = TxMode::Opaque;
  TxMode sourceTxMode = TxMode::Opaque;
  uint8_t rop = kDefaultRop;

  std::optional<float> charAngle = 0.0F;
  std::pair<float, float> charScale{1.0F, 1.0F};
  std::optional<std::pair<float, float>> charShear{{0.0F, 0.0F}};
  float charBoldValue = 0.0F;
  WritingMode writingMode = WritingMode::Horizontal;
  std::optional<uint16_t> symbolSet;
  float charSize = kUnsetReal;

  ClipCache clip;
};

}  // namespace voxmod
