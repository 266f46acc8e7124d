// Clips. A list of rectangles or a path is long in the stream, so it is not sent while the printer
// still holds it: the writer knows it by its identifier, and a path is also known by its records.
#include <algorithm>
#include <optional>

#include "common/trace.h"
#include "pdl/draw/geometry.h"
#include "pdl/draw/objects.h"
#include "pdl/image/stretch.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr int32_t kNoClipId = -1;
constexpr size_t kMaxCachedRecords = 128;
constexpr size_t kMaxCachedPoints = 512;  // Of one record.

bool HasPath(CApiClip& clip) {
  return clip.IsPathClip() && clip.GetPathRecords() != nullptr;
}

// The rectangles of a region, unless it cannot be read or the printer holds it already.
std::optional<std::span<const Rect>> RectsToSend(CApiClip& clip, const CPclXLPrinter& printer) {
  if (printer.TestComplicatedClip(clip.GetId())) return std::nullopt;
  const RegionData* region = clip.GetRegionData();
  if (region == nullptr || region->iType != RegionType::Rectangles ||
      region->dwSize % alignof(Rect) != 0) {
    return std::nullopt;
  }
  const auto* rects = reinterpret_cast<const uint8_t*>(region) + region->dwSize;
  return std::span(reinterpret_cast<const Rect*>(rects), region->nCount);
}

}  // namespace

void CPdlPclXL::SendClipRegion(CApiClip* clip, ClipRegion region) {
  TraceScope trace("CPdlPclXL::SendClipRegion");
  if (clip == nullptr) {
    m_pPrinter->SetClipToPage();
  } else if (HasPath(*clip)) {
    SendClipPathRegion(*clip, region);
  } else {
    SendClipRectRegion(*clip, region);
  }
}

void CPdlPclXL::SendClipRectRegion(CApiClip& clip, ClipRegion region) {
  if (clip.IsRectangle()) {
    const Rect* rect = clip.GetRectangle();
    if (rect == nullptr) return;
    Rect printable = *rect;
    RoundTextRegion(printable);
    m_pPrinter->SetClipRectangle(region, printable);
  } else if (const auto rects = RectsToSend(clip, *m_pPrinter)) {
    m_pPrinter->NewPath();
    SendClipRects(*rects, clip.GetId(), region);
  }
}

void CPdlPclXL::SendClipRects(std::span<const Rect> rects, int32_t clipId, ClipRegion region) {
  SendRectPath(rects);
  m_pPrinter->SetClipReplace(clipId, region);
  m_ClipPathCache.clear();
}

void CPdlPclXL::SendClipPathRegion(CApiClip& clip, ClipRegion region) {
  if (m_pPrinter->TestComplicatedClip(clip.GetId())) return;
  clip.RewindPath();
  const PathRecord* first = clip.GetPathRecords();
  if (IsClipPathDataInCache(first)) return;

  // PaintPath keeps the path, so the last figure would otherwise become part of the clip.
  m_pPrinter->NewPath();
  if (!SendPath(first)) {
    // Nor must the start of a broken clip become part of the next figure.
    m_pPrinter->NewPath();
    return;
  }
  m_pPrinter->SetClipReplace(clip.GetId(), region);
  CacheClipPathData(first);
}

void CPdlPclXL::SendClipRegionCheckInner(CApiClip* clip, ClipRegion region,
                                         const Area& destination) {
  if (destination.width < 0 || destination.height < 0) {
    SendClipRegion(clip);
  } else if (clip == nullptr || HasPath(*clip)) {
    SendClipRegion(clip, region);
  } else {
    SendClipRectRegionCheckInner(*clip, region, destination);
  }
}

void CPdlPclXL::SendClipRectRegionCheckInner(CApiClip& clip, ClipRegion region,
                                             const Area& destination) {
  if (clip.IsRectangle()) {
    const Rect* rect = clip.GetRectangle();
    if (rect == nullptr) return;
    if (region == ClipRegion::Interior && Contains(*rect, BoundsOf(destination))) {
      m_pPrinter->SetClipToPage();
    } else {
      m_pPrinter->SetClipRectangle(region, *rect);
    }
  } else if (const auto rects = RectsToSend(clip, *m_pPrinter)) {
    SendClipRects(*rects, clip.GetId(), region);
  }
}

void CPdlPclXL::IntersectClip(const Rect& box, ClipRegion region) {
  m_pPrinter->NewPath();
  m_pPrinter->RectanglePath(box);
  m_pPrinter->SetClipIntersect(kNoClipId, region);
  m_ClipPathCache.clear();
}

void CPdlPclXL::SendClipMode(ClipMode mode, bool forceEvenOdd) {
  m_pPrinter->SetClipMode(forceEvenOdd ? ClipMode::EvenOdd : mode);
}

bool CPdlPclXL::IsClipPathDataInCache(const PathRecord* first) {
  if (!m_pPrinter->IsComplicatedClip()) m_ClipPathCache.clear();

  const PathRecord* record = first;
  for (const ClipPathRecord& cached : m_ClipPathCache) {
    if (record == nullptr || record->flags != cached.flags ||
        !std::ranges::equal(PointsOf(*record), cached.points)) {
      return false;
    }
    record = record->Next();
  }
  return !m_ClipPathCache.empty() && record == nullptr;
}

bool CPdlPclXL::CacheClipPathData(const PathRecord* first) {
  m_ClipPathCache.clear();
  for (const PathRecord* record = first; record != nullptr; record = record->Next()) {
    if (m_ClipPathCache.size() == kMaxCachedRecords || record->count > kMaxCachedPoints) {
      m_ClipPathCache.clear();
      break;
    }
    const std::span<const Point> points = PointsOf(*record);
    m_ClipPathCache.push_back({record->flags, {points.begin(), points.end()}});
  }
  return !m_ClipPathCache.empty();
}

}  // namespace voxmod
