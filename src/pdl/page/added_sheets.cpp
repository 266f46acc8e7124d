// The pages that the module adds to the core's. Each is portrait and is printed once.
#include <memory>

#include "common/records.h"
#include "common/trace.h"
#include "pdl/page/page_origin.h"
#include "pdl/page/sheet.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

constexpr int32_t kOneCopy = 1;

BltRecord CopyOfWholeSurface(CApiSurface& surface) {
  const BitmapInfoHeader& header = OrEmpty(surface.GetBitmapInfoHeader());
  BltRecord record{};
  record.source = &surface;
  record.destination = {0, 0, header.biWidth, header.biHeight};
  record.rop = kSourceCopy;
  record.backRop = kSourceCopy;
  return record;
}

}  // namespace

// The empty sheet that keeps two transparencies apart.
void CPdlPclXL::SendBackingSheet(EnvelopeRule rule) {
  CApiDriverCore& core = *m_pDriverCore;
  Sheet sheet;
  sheet.attributes.mediaSource = GetXLMediaSourceForSheet(core, /*insertSheet=*/false);
  sheet.attributes.binding = GetXLDuplexBinding(core);
  sheet.mediaSize = GetXLMediaSize(core);
  sheet.customSize = {m_nCustomWidth, m_nCustomHeight};
  sheet.mediaType = BackingSheetMediaName(core);

  OpenPage(sheet);
  m_pPrinter->SetPageDefaultCTM();
  SendPageOrigin(rule);
  m_pPrinter->SetClipToPage();
  m_pPrinter->SetClipMode(ClipMode::EvenOdd);
  if (m_bMetadata) {
    SendPaperSizeComment();
    SendPageComment(/*color=*/false, kOneCopy);
  }
  ClosePage(kOneCopy);
}

// The sheet that tells the user how to turn the stack of a manual-duplex job. It is not counted.
void CPdlPclXL::SendExtraSheet() {
  TraceScope trace("CPdlPclXL::SendExtraSheet");
  CApiDriverCore& core = *m_pDriverCore;
  const std::unique_ptr<CApiSurface, ObjectDestroyer> notice(core.CreateNoticeSurface());
  DrawGdiStartPage(core, notice.get());

  Sheet sheet;
  sheet.attributes.mediaSource = GetXLMediaSource(core);
  sheet.mediaSize = GetXLMediaSize(core);
  sheet.customSize = CustomSizeOfJob(core);

  OpenPage(sheet);
  SendPageOrigin(EnvelopeRule::ByModel);
  m_pPrinter->SetClipToPage();
  m_pPrinter->SetClipMode(ClipMode::EvenOdd);
  if (notice) {
    const BltRecord record = CopyOfWholeSurface(*notice);
    EmitBitBlt(0, &record);
    m_bColorUsed = false;
  }
  ClosePage(kOneCopy);
}

void CPdlPclXL::SendPrePrintedSheet(CApiDriverCore& core) {
  if (m_nStreamLevel != StreamLevel::Session) return;
  Sheet sheet;
  sheet.attributes.mediaSource = kAutoSelect;
  sheet.attributes.binding = DuplexBinding::Vertical;
  sheet.mediaSize = GetXLMediaSize(core);
  sheet.customSize = CustomSizeOfJob(core);
  sheet.mediaType = "PrePrinted";

  OpenPage(sheet);
  ClosePage(kOneCopy);
}

}  // namespace voxmod
