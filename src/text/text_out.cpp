// The entry for text: it drops what cannot be seen and hands the rest to one of three senders.
#include "common/records.h"
#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"
#include "text/text_mode.h"
#include "text/text_run.h"
#include "writer/charsets.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

Size PageSizeOf(CApiDriverCore& core) {
  const uint32_t orientationIndex = PageStateOf(core).orientationIndex;
  const bool savesState = JobOf(core).unturnedLayout != 0;
  const uint64_t token = savesState ? core.SaveState() : 0;
  Size size{};
  SettingsOf(core).GetPageSizePixels(orientationIndex, &size);
  if (savesState) core.RestoreState(token);
  return size;
}

bool IsOffPage(const Rect& box, Size page) {
  return box.left > page.width || box.right < 0 || box.top > page.height || box.bottom < -1;
}

}  // namespace

uint32_t CPdlPclXL::EmitTextOut(uint32_t /*context*/, const TextOutRecord* record) {
  TraceScope trace("CPdlPclXL::EmitTextOut");
  return RunDrawingSlot([&] {
    if (record == nullptr || record->font == nullptr) return;
    CApiDriverCore& core = *m_pDriverCore;
    PaintPendingStroke();
    if (!IsLoneBlank(*record)) {
      m_bPageBlank = false;
    } else if (DevModeOf(core).dmTTOption == TrueTypeOption::Bitmap) {
      return;
    }
    // An index tab lies outside the page that the core knows.
    const bool offPage = IsOffPage(record->box, PageSizeOf(core));
    if (!offPage || m_bIndexTabPage) SendTextRun(*record);
  });
}

void CPdlPclXL::SendTextRun(const TextOutRecord& record) {
  const TextMode mode = GetTextMode(*m_pDriverCore, record, m_FontSubBuffer);
  const bool bitmap = mode == TextMode::Bitmap || mode == TextMode::LargeBitmap;
  const bool resident = mode == TextMode::Resident;
  if (!bitmap && !resident && record.font->GetTrueTypeSource() == nullptr) return;

  // The background is painted once, or each piece of a run would wipe out those before it.
  SendClipRegion(record.clip);
  SendTextRectFill(record);
  if (bitmap) return SendBitmapText(record);

  const TextSender send = resident ? &CPdlPclXL::SendDeviceFontText : &CPdlPclXL::SendTrueTypeText;
  const bool maySplit = !resident || DescOf(record).charset == Charset::ShiftJis;
  if (maySplit && IsMixedWidthVerticalText(SettingsOf(*m_pDriverCore), record)) {
    SplitTextRuns(record, send);
  } else {
    (this->*send)(record);
  }
}

void CPdlPclXL::SplitTextRuns(const TextOutRecord& record, TextSender send) {
  const uint32_t codePage = GetFontCodePage(record.font);
  const std::span<const uint16_t> codes = CodesOf(record);
  for (size_t first = 0; first < codes.size();) {
    const size_t count = CountOfEqualWidth(codePage, codes.subspan(first));
    // The piece before may have narrowed the clip.
    if (first != 0) SendClipRegion(record.clip);
    (this->*send)(PartOfRun(record, first, count));
    first += count;
  }
}

void CPdlPclXL::SendSpacedText(const TextOutRecord& record, std::span<const uint16_t> codes,
                               Point start) {
  m_TextSpacing.Measure(record);
  SendCursor(start);
  m_pPrinter->SendText(codes, m_TextSpacing.X(), m_TextSpacing.Y());
}

}  // namespace voxmod
