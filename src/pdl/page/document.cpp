// A job from its first byte to its last:
//
//   PJL header, command-language lines, stream header, session with its pages, PJL trailer
//
// Nothing is written before the first page starts, so a document without pages leaves no trace. The
// second pass of a manual-duplex job may have a header and a session of its own.
#include <algorithm>

#include "common/records.h"
#include "common/saturate.h"
#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"
#include "writer/pcl_xl_printer.h"

namespace voxmod {
namespace {

constexpr std::string_view kAccountingLibrary = "WzAcnt.dll";

ColorMode ColorModeOf(CApiDriverCore& core) {
  const DeviceCapsRecord& caps = OrEmpty(SettingsOf(core).GetDeviceCapsRecord());
  const bool color = ModelOf(core).colorModel &&
                     caps.colorClass == DeviceCapsRecord::kColorDevice &&
                     JobOf(core).colorMode != JobColorMode::Monochrome;
  return color ? ColorMode::Color : ColorMode::Monochrome;
}

bool WantsPageComments(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  return (model.metadata || DeviceOf(core).metadata) && !model.commandLanguageOff;
}

// A document of a single side needs no turning over.
bool BeginsWithNotice(const JobSettings& job, PageDescriptor firstPage) {
  const bool singleSide = firstPage.smartDuplexMark && firstPage.sequence == 1;
  return job.duplex.manual && job.duplex.noticeSheet && !singleSide;
}

// How often each page is printed.
uint32_t SetCount(const JobSettings& job) {
  int64_t sets = job.copies;
  if (job.carbonCopies.on) {
    sets = job.carbonCopies.originals;
    for (const CarbonCopies::Entry& entry : job.carbonCopies.entries) sets += entry.quantity;
  }
  return std::max(Saturate<uint32_t>(sets), 1U);
}

uint32_t Impressions(uint32_t pages, uint32_t sets) {
  return Saturate<uint32_t>(uint64_t{pages} * sets);
}

}  // namespace

uint32_t CPdlPclXL::EmitStartDoc(uint32_t /*context*/) {
  TraceScope trace("CPdlPclXL::EmitStartDoc");
  return RunJobEvent([&] {
    EndDocument();

    CApiDriverCore& core = *m_pDriverCore;
    m_nJobState = JobState::PreamblePending;
    m_nColorMode = ColorModeOf(core);
    m_bMetadata = WantsPageComments(core);
    m_pPrinter->Attach(core);
    m_pPageControl = core.GetPageControl();
    m_nPageListIndex = 0;
    m_nPageListPos = 0;
  });
}

void CPdlPclXL::SendJobPreamble(PageDescriptor firstPage) {
  TraceScope trace("CPdlPclXL::SendJobPreamble");
  CApiDriverCore& core = *m_pDriverCore;
  m_nJobState = JobState::Printing;
  m_nPageNumber = 1;
  m_nDIBPatternID = 0;
  RefreshCoreObject();
  m_pPrinter->Attach(core);

  if (ModelOf(core).secondLine) {
    SendPJLJobHeaderM(core);
    SendVortapineJobHeaderM(core);
  } else {
    SendPJLJobHeader(core);
    SendVortapineJobHeader(core);
  }
  OpenSession();
  if (BeginsWithNotice(JobOf(core), firstPage)) SendExtraSheet();
}

// The first session is still open when the page list did not announce the second pass.
void CPdlPclXL::RestartJob() {
  TraceScope trace("CPdlPclXL::RestartJob");
  EndSheetSide();
  CloseSession();
  SendPJLRestartHeader(*m_pDriverCore);
  SendVortapineJobHeader(*m_pDriverCore);
  OpenSession();
}

uint32_t CPdlPclXL::EmitEndDoc() {
  TraceScope trace("CPdlPclXL::EmitEndDoc");
  return RunJobEvent([&] { EndDocument(); });
}

void CPdlPclXL::EndDocument() {
  if (m_nJobState == JobState::Printing) {
    if (IsPageOpen()) SendPageEnd(/*discard=*/false);
    if (m_nStreamLevel == StreamLevel::Session) {
      SendJobMetadata(*m_pDriverCore);
      SendPageTotalsComment();
    }
    CloseSession();
    m_nJobState = JobState::Ending;
    SendJobTrailer();
  }
  m_nJobState = JobState::Idle;
}

void CPdlPclXL::SendJobTrailer() {
  CApiDriverCore& core = *m_pDriverCore;
  SendPJLJobTrailer(core);
  SendVortapine_RES(core);

  NotifyJobEvent(JobEvent::End, kWholeJob);
  if (IsFeatureSetListed(core, kAccountingLibrary)) CallAccountingPlugin(core);
  if (DeviceOf(core).reportsPageCounts) ReportPageCounts();
  if (m_bMetadata) CreateColorCountLog(core, m_nColorPages, m_nMonoPages);

  if (ModelOf(core).feedSwitch) SendVortapine_F_ON(core);
}

void CPdlPclXL::ReportPageCounts() {
  const uint32_t sets = SetCount(JobOf(*m_pDriverCore));
  m_pDriverCore->SetMonoPageCount(Impressions(m_nMonoPages, sets));
  m_pDriverCore->SetColorPageCount(IsMonochrome() ? 0 : Impressions(m_nColorPages, sets));
}

}  // namespace voxmod
