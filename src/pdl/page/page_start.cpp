// The start of a page: whether it is sent at all, on which sheet, and in which graphics state.
#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "pdl/page/page_list.h"
#include "pdl/page/page_origin.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

constexpr int16_t kSkipBlankPages = 1;

uint8_t TurnPortrait(uint8_t orientation) {
  if (orientation == kPortrait) return kReversePortrait;
  return orientation == kReversePortrait ? kPortrait : orientation;
}

// Some models take a binding to mean an edge of the image, not of the paper.
DuplexBinding BindingForModel(const MdBase& model, DuplexBinding binding, uint8_t orientation) {
  const bool landscape = orientation == kLandscape || orientation == kReverseLandscape;
  if (!model.swapsLandscapeBinding || !landscape || binding == DuplexBinding::Simplex) {
    return binding;
  }
  return binding == DuplexBinding::Vertical ? DuplexBinding::Horizontal : DuplexBinding::Vertical;
}

bool PrinterSkipsBlankPages(const DeviceSettings& device) {
  return device.skipBlankPages ||
         (device.family == Family::Standard && device.standardSkipsBlankPages) ||
         (device.family == Family::Alternative && device.alternativeSkipsBlankPages);
}

// In duplex a dropped page would move all later ones to the wrong side of their sheets.
bool MayBeDroppedAsBlank(CApiDriverCore& core, PageDescriptor page) {
  const JobSettings& job = JobOf(core);
  return job.skipBlankMode == kSkipBlankPages && !job.duplex.automatic && !page.neverBlank &&
         PrinterSkipsBlankPages(DeviceOf(core));
}

}  // namespace

uint32_t CPdlPclXL::EmitStartPage(uint32_t /*context*/, PageDescriptor page) {
  TraceScope trace("CPdlPclXL::EmitStartPage");
  // No document end would follow to close what this page opens.
  if (m_nJobState == JobState::Idle) return kEmitFailed;
  return RunJobEvent([&] { StartPage(page); });
}

void CPdlPclXL::StartPage(PageDescriptor page) {
  CApiDriverCore& core = *m_pDriverCore;
  const JobSettings& job = JobOf(core);
  if (IsPageOpen() && !m_bPageHeldOpen) {  // The core never ended the page before.
    EndSheetSide();
    ++m_nPageNumber;
  }
  ++m_nPageListIndex;
  m_bPageBlank = false;
  m_bIndexTabPage = false;
  SetBrightContrast(job.brightness, job.contrast);
  if (m_nJobState == JobState::PreamblePending) SendJobPreamble(page);
  if (!PassSmartDuplexGate(page)) return;

  const bool beginsSecondJob = page.beginsSecondPass && SplitsDuplexPasses(core);
  if (beginsSecondJob || m_nStreamLevel == StreamLevel::Outside) RestartJob();
  if (m_bPageHeldOpen) return;

  if (!page.uncounted) ++m_nPagesStarted;
  ActivateSmartDuplex(page);
  OpenChosenSheet(page, ChooseJobSheet(page));
  SendPageDefaults();
}

// False for an empty back side that is left out.
bool CPdlPclXL::PassSmartDuplexGate(PageDescriptor page) {
  if (!m_bSmartDuplex || !page.smartDuplexBack) return true;

  const bool last = page.reversedSmartDuplexMark;
  if (last) m_bSmartDuplexLast = true;
  const bool backOfLastCover = last && page.coverSheet;
  if (!backOfLastCover && !DeviceOf(*m_pDriverCore).sendsSmartDuplexPages) return false;

  m_bSmartDuplexStarted = true;
  m_bSmartDuplexNoCopies = last && !page.coverSheet;
  return true;
}

void CPdlPclXL::ActivateSmartDuplex(PageDescriptor page) {
  const JobSettings& job = JobOf(*m_pDriverCore);
  const bool marked =
      job.turnBackSide || job.faceUp ? page.reversedSmartDuplexMark : page.smartDuplexMark;
  if (marked && DeviceOf(*m_pDriverCore).smartDuplex && job.duplex.automatic &&
      !job.noSmartDuplex && !m_bSheetIsTwoSided) {
    m_bSmartDuplex = true;
  }
}

// The sheet that the page gets unless it is of a special kind; still without a media type.
Sheet CPdlPclXL::ChooseJobSheet(PageDescriptor page) {
  CApiDriverCore& core = *m_pDriverCore;
  m_nPageOrientation =
      IsOrientedByFinishing(core) ? GetXLOrientationForLayout(core) : GetXLOrientation(core);
  const bool turned = JobOf(core).turnPortrait && !page.indexTab;

  Sheet sheet;
  sheet.attributes.orientation = turned ? TurnPortrait(m_nPageOrientation) : m_nPageOrientation;
  sheet.attributes.mediaSource = GetXLMediaSource(core);
  sheet.mediaSize = GetXLMediaSize(core);
  sheet.attributes.binding =
      BindingForModel(ModelOf(core), GetXLDuplexBinding(core), sheet.attributes.orientation);

  // A page without a size of its own keeps that of the pages before, if there is one.
  if (sheet.mediaSize == kCustomMediaSize &&
      (PageStateOf(core).customSize || m_nCustomWidth == 0)) {
    const CustomMediaSize size = CustomSizeOfJob(core);
    m_nCustomWidth = size.width;
    m_nCustomHeight = size.height;
  }
  sheet.customSize = {m_nCustomWidth, m_nCustomHeight};
  return sheet;
}

// The back of a special sheet comes first: that paper is in the printer, whatever else the page is.
void CPdlPclXL::OpenChosenSheet(PageDescriptor page, const Sheet& jobSheet) {
  const bool special = ClassifySheet(page);
  SelectSheetMedia(special, page);

  if (m_bContinuesSheet) {
    OpenSheetContinuation(jobSheet);
  } else if (special) {
    OpenSpecialSheet(jobSheet);
  } else if (page.indexTab) {
    OpenIndexTab(jobSheet);
  } else if (JobOf(*m_pDriverCore).interleave.on) {
    OpenInterleavedPage(jobSheet);
  } else {
    OpenOrdinaryPage(page, jobSheet);
  }
}

void CPdlPclXL::OpenIndexTab(Sheet sheet) {
  m_bIndexTabPage = true;
  sheet.attributes.mediaSource = kManualFeedSource;
  sheet.attributes.binding = DuplexBinding::Simplex;
  sheet.mediaSize = kCustomMediaSize;
  sheet.customSize = ApplyIndexTabSize(*m_pDriverCore);
  sheet.mediaType = GetMediaTypeName(ModelOf(*m_pDriverCore), MediaType::IndexTabs);
  OpenPage(sheet);
}

// Empty backing sheets are added here or at the page's end; printed ones are pages of the core.
void CPdlPclXL::OpenInterleavedPage(Sheet sheet) {
  CApiDriverCore& core = *m_pDriverCore;
  const JobSettings& job = JobOf(core);
  if (job.faceUp && !job.interleave.printed) SendBackingSheet(EnvelopeRule::ByModel);

  if (job.interleave.printed && TakeBackingTurn()) {
    sheet.attributes.mediaSource = m_nSheetMediaSource;
    sheet.mediaType = BackingSheetMediaName(core);
  } else {
    sheet.mediaType = GetMediaTypeName(ModelOf(core), MediaType::Transparency);
  }
  OpenPage(sheet);
}

// Whether this page is the copy for the backing sheet. The two copies of a page alternate, except
// in a spreadsheet, where only the page list tells them apart.
bool CPdlPclXL::TakeBackingTurn() {
  CApiDriverCore& core = *m_pDriverCore;
  const PageDescriptor* entry = nullptr;
  if (Contains(DocumentNameOf(core), u".xls") && PageStateOf(core).countsInPageList) {
    entry = PageListEntry(core, m_nPageListPos++);
  }
  const bool secondCopy = entry != nullptr ? !entry->frontSide : m_nPageNumber % 2 == 0;
  return JobOf(core).faceUp ? !secondCopy : secondCopy;
}

void CPdlPclXL::OpenOrdinaryPage(PageDescriptor page, Sheet sheet) {
  CApiDriverCore& core = *m_pDriverCore;
  if (!m_bNoMediaName) {
    sheet.mediaType = GetMediaTypeName(ModelOf(core), DevModeOf(core).dmMediaType);
    if (PageStateOf(core).countsInPageList) ++m_nPageListPos;
  }
  m_bPageBlank = MayBeDroppedAsBlank(core, page);

  // A first page whose back is left out need not go through the duplex unit.
  const DuplexFlags duplex = JobOf(core).duplex;
  if (duplex.enabled && duplex.automatic && m_bSmartDuplex && m_nPagesStarted == 1) {
    sheet.attributes.binding = DuplexBinding::Simplex;
  }
  OpenPage(sheet);
}

void CPdlPclXL::SendPageDefaults() {
  m_pPrinter->SetPageDefaultCTM();
  SendPageOrigin(EnvelopeRule::Landscape);
  m_pPrinter->SetClipToPage();
  if (IsMonochrome()) {
    m_pPrinter->SetColorSpace(ColorSpace::Gray);
    m_pPrinter->SetGrayBrush(0);
    m_pPrinter->SetGrayPen(0);
  } else {
    m_pPrinter->SetColorSpace(ColorSpace::Rgb);
    m_pPrinter->SetRGBBrush(kBlack);
    m_pPrinter->SetRGBPen(kBlack);
  }
  m_pPrinter->SetClipMode(ClipMode::EvenOdd);
  m_ClipPathCache.clear();
}

}  // namespace voxmod
