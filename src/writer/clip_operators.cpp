// Clip regions. Setting one empties the printer's path and leaves it without a current point.
#include "common/trace.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {

// Sends the clip operators and records in m_State.clip what was set last. Rectangle and page clips
// pass through CheckAndSet first, and nothing is sent when it answers false; a path clip is sent
// on every call. Each region operator that is sent also resets the cached current point, so a
// drawing position has to be set again afterwards.
void CPclXLPrinter::SetClipRectangle(ClipRegion region, const Rect& box) {
  const ClipCache clip = {.kind = ClipKind::Rectangle, .region = region, .rectangle = box};
  if (!CheckAndSet(m_State.clip, clip)) return;
  AttrUByte(Attr::ClipRegion, region);
  AttrSInt16Box(Attr::BoundingBox, box);
  Operator(Op::SetClipRectangle);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SetClipReplace(int32_t clipId, ClipRegion region) {
  SendPathClip(Op::SetClipReplace, clipId, region);
}

void CPclXLPrinter::SetClipIntersect(int32_t clipId, ClipRegion region) {
  SendPathClip(Op::SetClipIntersect, clipId, region);
}

void CPclXLPrinter::SendPathClip(Op op, int32_t clipId, ClipRegion region) {
  AttrUByte(Attr::ClipRegion, region);
  Operator(op);
  // Of the path itself only the caller's id is kept, which is what TestComplicatedClip compares
  // later.
  m_State.clip = {.kind = ClipKind::Complicated, .region = region, .id = clipId};
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SetClipToPage() {
  // Only the kind is replaced. The region, rectangle and id of an earlier clip stay in the cache,
  // so they mean nothing until the kind has been checked.
  if (!CheckAndSet(m_State.clip.kind, ClipKind::Page)) {
    TraceScope trace("CPclXLPrinter::SetClipToPage-CheckAndSet");
    return;
  }
  TraceScope trace("CPclXLPrinter::SetClipToPage");
  Operator(Op::SetClipToPage);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SetPathToClip() {
  Operator(Op::SetPathToClip);
  m_State.currentPoint.reset();
}

void CPclXLPrinter::SetClipMode(ClipMode mode) {
  SetMode(m_State.clipMode, mode, Attr::ClipMode, Op::SetClipMode);
}

bool CPclXLPrinter::IsComplicatedClip() const {
  return m_State.clip.kind == ClipKind::Complicated;
}

// A negative id matches nothing, not even a path clip that was recorded with the same negative id.
bool CPclXLPrinter::TestComplicatedClip(int32_t clipId) const {
  return IsComplicatedClip() && clipId >= 0 && m_State.clip.id == clipId;
}

}  // namespace voxmod
