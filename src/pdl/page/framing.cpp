// The nesting of the stream: a session with its one data source, and the pages inside it.
//
// The printer answers a page outside a session, or a second BeginPage, with an error page. So what
// is open is tracked here, and the events ask it rather than trust the order in which they come.
#include <utility>

#include "common/records.h"
#include "common/resolution.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

ErrorReport ErrorReportOf(const MdBase& model) {
  return model.deviceClass == DeviceClass::NoErrorReport ? ErrorReport::None
                                                         : ErrorReport::BackChannelAndErrorPage;
}

std::string_view PermittedMediaName(CApiDriverCore& core, std::string_view name) {
  return name == kAutoMediaName && DeviceOf(core).noAutoMediaSwitching ? std::string_view() : name;
}

}  // namespace

void CPdlPclXL::OpenSession() {
  CApiDriverCore& core = *m_pDriverCore;
  const uint16_t dpi = SessionResolution(DevModeOf(core));
  SendPclXLStreamHeader(core);
  m_pPrinter->BeginSession(Measure::Inch, dpi, dpi, ErrorReportOf(ModelOf(core)));
  m_pPrinter->OpenDataSource(SourceType::Default, DataOrg::LowByteFirst);
  m_nStreamLevel = StreamLevel::Session;
}

void CPdlPclXL::OpenPage(const Sheet& sheet) {
  CApiDriverCore& core = *m_pDriverCore;
  const std::string_view mediaType = PermittedMediaName(core, sheet.mediaType);
  if (sheet.mediaSize == kCustomMediaSize) {
    m_pPrinter->BeginPageCustomType(sheet.attributes, PrintableSize(core, sheet.customSize),
                                    mediaType);
  } else {
    m_pPrinter->BeginPage(sheet.attributes, static_cast<uint8_t>(sheet.mediaSize), mediaType);
  }
  m_nStreamLevel = StreamLevel::Page;
}

void CPdlPclXL::ClosePage(int32_t copies) {
  if (!IsPageOpen()) return;
  PaintPendingStroke();
  m_pPrinter->EndPage(copies);
  m_nStreamLevel = StreamLevel::Session;
  m_bPageHeldOpen = false;
}

void CPdlPclXL::CloseSession() {
  if (m_nStreamLevel != StreamLevel::Session) return;
  // The printer forgets its downloads with the session.
  m_pPrinter->ClearFontCache(/*removeFromPrinter=*/false);
  m_pPrinter->ClearPatternCache();
  m_pPrinter->ResetGraphicsState();
  m_pPrinter->CloseDataSource();
  m_pPrinter->EndSession();
  m_nStreamLevel = StreamLevel::Outside;
}

// A header that broke off may lack the very line that holds the job back or asks for a code, so no
// further page may follow it. Closing a page and a session takes no memory; the trailer does, and
// when it cannot be had the Universal Exit Language alone returns the printer to its idle state.
void CPdlPclXL::AbandonJob() noexcept {
  const JobState state = std::exchange(m_nJobState, JobState::Failed);
  if (state != JobState::Printing && state != JobState::Ending) return;

  RunSlot([&] {
    ClosePage(kNoCopies);
    CloseSession();
  });
  if (state == JobState::Printing && RunSlot([&] { SendJobTrailer(); }) == kEmitDone) return;
  RunSlot([&] {
    SendUEL(*m_pDriverCore);
    if (ModelOf(*m_pDriverCore).feedSwitch) SendVortapine_F_ON(*m_pDriverCore);
  });
}

}  // namespace voxmod
