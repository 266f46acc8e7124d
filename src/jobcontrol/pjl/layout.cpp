// The PJL lines for two-sided printing, folded booklets and copies.
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The sheets that are folded in two together; 0 when the job is not folded so.
uint32_t TwoFoldCount(const JobSettings& job) {
  constexpr uint32_t kDefaultCount = 5;
  if (job.booklet.chosen && job.booklet.folding == BookletWord::kFoldedByPrinter) {
    return job.booklet.foldCount != 0 ? job.booklet.foldCount : kDefaultCount;
  }
  return job.fold.twoFold ? job.fold.twoFoldCount : 0;
}

// The printers are used to the blank before the equals sign.
void SendFold(PjlWriter& pjl, std::string_view fold, uint32_t count) {
  pjl.Set("ZBOOKLETFOLD ", fold);
  pjl.SetNumber("ZBOOKLETCOUNT", count, LineEnd::CrLf);
}

void SendPrintedSide(PjlWriter& pjl, bool outside) {
  pjl.Set("ZBOOKLETTWOSIDES", outside ? "OUTSIDE" : "INSIDE");
}

}  // namespace

void CPDLInit::SendPJL_DUPLEX(CApiDriverCore& core) {
  PjlWriter pjl(core);
  const DuplexMode binding = GetPJLDuplexBinding(core);
  pjl.SetOnOff("DUPLEX", binding != DuplexMode::Simplex);
  if (binding != DuplexMode::Simplex) {
    pjl.Set("BINDING", binding == DuplexMode::LongEdge ? "LONGEDGE" : "SHORTEDGE");
  }
}

void CPDLInit::SendPJL_ZBOOKLET(CApiDriverCore& core) {
  PjlWriter pjl(core);
  const JobSettings& job = JobOf(core);
  if (const uint32_t count = TwoFoldCount(job); count != 0) {
    SendFold(pjl, "TWO", count);
    UpdateModelInfo(&core);
    if (m_bNewerModel) SendPrintedSide(pjl, job.fold.twoFoldOutside);
  } else if (job.fold.threeScroll) {
    SendFold(pjl, "THREE-SCROLL", job.fold.threeScrollCount);
    SendPrintedSide(pjl, job.fold.threeScrollOutside);
    pjl.Set("ZBOOKLETRIGHTANDLEFT", job.fold.leftSideUp ? "LEFTUP" : "RIGHTUP");
  }
}

int32_t CPDLInit::GetPJLCopyCount(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  const bool collatedWithoutStorage =
      device.collateFromJob && JobOf(core).collate && !device.HasStorage();
  return collatedWithoutStorage ? GetCopyCount(core) : 1;
}

void CPDLInit::SendPJL_QTYCOPIES(CApiDriverCore& core) {
  PjlWriter pjl(core);
  if (!IsCollationAsked(core)) {
    pjl.SetNumber("COPIES", RequestedCopies(core), LineEnd::CrLf);
    return;
  }
  const bool allSets = PrinterCollates(core) || DeviceOf(core).copySource == CopySource::Document;
  pjl.SetNumber("QTY", allSets ? RequestedCopies(core) : 1, LineEnd::CrLf);
}

}  // namespace voxmod
