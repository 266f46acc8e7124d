// The end of a page. Several of the core's pages may share one side of a sheet; the printer's page
// is then held open until the last of them ends.
#include <utility>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/page/page_list.h"
#include "pdl/page/page_origin.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {

uint32_t CPdlPclXL::EmitEndPage(uint32_t end, uint8_t backSide) {
  TraceScope trace("CPdlPclXL::EmitEndPage");
  return RunJobEvent([&] {
    if (end != 0) EndPage(backSide == 1);
  });
}

void CPdlPclXL::EndPage(bool backSide) {
  PaintPendingStroke();
  // The end of a back side that was left out does not concern a page that is held open.
  const bool leftOut = EndSmartDuplexSide(backSide);
  if (!IsPageOpen() || (leftOut && m_bPageHeldOpen)) return;

  if (IsEndOfFirstPass()) {
    EndSheetSide();
    CloseSession();
  } else if (PageStateOf(*m_pDriverCore).endsSheetSide) {
    EndSheetSide();
  } else {
    m_bPageHeldOpen = true;
  }
  ++m_nPageNumber;
}

// True for a back side while smart duplex leaves those out.
bool CPdlPclXL::EndSmartDuplexSide(bool backSide) {
  if (!m_bSmartDuplex || !backSide) return false;
  if (m_bSmartDuplexLast) m_bSmartDuplex = false;
  return !m_bSmartDuplexStarted;
}

bool CPdlPclXL::IsEndOfFirstPass() {
  return SplitsDuplexPasses(*m_pDriverCore) &&
         OrEmpty(PageListEntry(*m_pDriverCore, m_nPageListIndex)).beginsSecondPass;
}

// Ends the printer's page, if one is open, and sees to what follows its sheet.
void CPdlPclXL::EndSheetSide() {
  if (!IsPageOpen()) return;
  const bool emptyBack = std::exchange(m_bSmartDuplexNoCopies, false);
  SendPageEnd((m_pPageControl != nullptr && m_pPageControl->IsPageSuppressed()) || emptyBack);

  const JobSettings& job = JobOf(*m_pDriverCore);
  if (job.interleave.on && !job.faceUp && !job.interleave.printed) {
    SendBackingSheet(EnvelopeRule::Landscape);
  }
  FollowUpSpecialSheet();
}

void CPdlPclXL::SendPageEnd(bool discard) {
  PaintPendingStroke();
  const int32_t copies = GetCopyCount(*m_pDriverCore);
  if (m_bMetadata) {
    SendPaperSizeComment();
    if (!m_bPageBlank) SendPageComment(std::exchange(m_bColorUsed, false), copies);
  }
  ClosePage(discard || m_bPageBlank ? kNoCopies : copies);
}

}  // namespace voxmod
