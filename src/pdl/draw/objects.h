// Reading the core's pens, brushes, paths and lists, any of which may be missing from a call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "voxmod/drawing.h"
#include "voxmod/render_helper.h"
#include "writer/protocol.h"

namespace voxmod {

struct SurfaceReleaser {
  void operator()(CApiSurface* surface) const { helper->ReleaseSurface(surface); }

  CApiRenderHelper* helper = nullptr;
};

// A surface that the render helper has lent.
using HelperSurface = std::unique_ptr<CApiSurface, SurfaceReleaser>;

template <typename Element>
std::span<const Element> ListOf(const Element* first, uint32_t count) {
  return {first, first != nullptr ? count : 0};
}

inline std::span<const Point> PointsOf(const PathRecord& record) {
  return {record.Points(), record.count};
}

// Null for a path that is missing or empty.
inline PathRecord* RewindToFirstRecord(CApiPath* path) {
  if (path == nullptr) return nullptr;
  path->Rewind();
  return path->GetFirstRecord();
}

constexpr FillMode FillModeOf(FillFlags flags) {
  return flags.nonZeroWinding ? FillMode::NonZeroWinding : FillMode::EvenOdd;
}

inline PenStyle StyleOf(CApiPen& pen) {
  PenStyle style{};
  pen.GetStyle(&style);
  return style;
}

inline Color ColorOf(CApiPen& pen) {
  Color color = kBlack;
  pen.GetColor(&color);
  return color;
}

inline bool IsPlainPen(CApiPen& pen) {
  return pen.GetBrush(false) == nullptr && pen.HasPlainColor();
}

inline LogBrush* LogBrushOf(CApiBrush* brush) {
  return brush != nullptr ? brush->GetLogBrush() : nullptr;
}

// The colour of a brush or pen that paints with nothing else.
inline std::optional<Color> SolidColorOf(CApiBrush* brush) {
  const LogBrush* logBrush = LogBrushOf(brush);
  if (logBrush == nullptr || logBrush->lbStyle != BrushStyle::Solid) return std::nullopt;
  return logBrush->lbColor;
}

inline std::optional<Color> SolidColorOf(CApiPen& pen) {
  return IsPlainPen(pen) ? ColorOf(pen) : SolidColorOf(pen.GetBrush(true));
}

}  // namespace voxmod
