// The PJL lines for the covers, inserts and separators that a model of the second printer line adds
// to a job on its own.
#include <optional>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The values of MCOVER.
constexpr int kNoCover = 0;
constexpr int kBlankFront = 1;
constexpr int kPrintedFront = 2;
constexpr int kBlankFrontAndBack = 3;
constexpr int kPrintedFrontAndBack = 4;
constexpr int kPrintedInside = 5;

struct TrayRow {
  PaperSource code;
  int number;
  int shiftedNumber;
};

constexpr TrayRow kTrays[] = {
    {PaperSource::Cassette, 1, 1},      {PaperSource::Middle, 2, 3}, {PaperSource::Lower, 3, 4},
    {PaperSource::LargeCapacity, 5, 5}, {PaperSource{257}, 4, 4},    {PaperSource{261}, 6, 6},
    {PaperSource{267}, 6, 6},
};

// It goes by the short model code even when the model has a long one.
constexpr ModelId kShiftedTrayModel = {2, 4};

int CoverKind(const JobSettings& job) {
  const PrinterCovers& covers = job.printerCovers;
  if (!covers.on) return kNoCover;
  if (!covers.frontOnly) {
    if (!covers.backCover) return kNoCover;
    return covers.printed ? kPrintedFrontAndBack : kBlankFrontAndBack;
  }
  if (!job.booklet.IsOn()) return covers.printed ? kPrintedFront : kBlankFront;
  if (covers.bookletPrintedInside) return kPrintedInside;
  return covers.bookletPrinted ? kPrintedFront : kBlankFront;
}

// Nothing when the model has no such source; `otherwise` when the source is none of the trays.
std::optional<int> TrayNumber(CApiDriverCore& core, uint16_t sourceIndex, int otherwise) {
  const auto* entry = ModelEntry<SourceEntry>(SettingsOf(core), ModelItem::Sources, sourceIndex);
  if (entry == nullptr) return std::nullopt;
  const TrayRow* row = FindRow(kTrays, entry->source);
  if (row == nullptr) return otherwise;

  const MdBase& model = ModelOf(core);
  const bool shifted = ModelId{model.modelClass, model.shortModelCode} == kShiftedTrayModel &&
                       !model.standardTrayNumbers;
  return shifted ? row->shiftedNumber : row->number;
}

}  // namespace

void CPDLInit::SendPJL_MCOVER(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  PjlWriter(core).SetNumber("MCOVER", CoverKind(job));
  if (job.printerCovers.on) SendPJL_MCOVERTRAY(core);
}

void CPDLInit::SendPJL_MCOVERTRAY(CApiDriverCore& core) {
  PjlWriter(core).SetNumber("MCOVERTRAY", JobOf(core).printerCovers.tray, LineEnd::CrLf);
}

void CPDLInit::SendPJL_MINSERTTRAY(CApiDriverCore& core) {
  const PrinterInserts& inserts = JobOf(core).printerInserts;
  if (!inserts.on) return;
  const std::optional<int> tray = TrayNumber(core, inserts.sourceIndex, 0);
  if (!tray) return;
  PjlWriter(core).SetNumber("MINSERTTRAY", *tray);
  SendPJL_MINSERTTYPE(core);
  SendPJL_MSHEET(core);
}

void CPDLInit::SendPJL_MINSERTTYPE(CApiDriverCore& core) {
  PjlWriter(core).Set("MINSERTTYPE", JobOf(core).printerInserts.printed ? "PAGES" : "INTER");
}

void CPDLInit::SendPJL_MSHEET(CApiDriverCore& core) {
  const PrinterInserts& inserts = JobOf(core).printerInserts;
  const uint32_t pages[] = {inserts.page1, inserts.page2, inserts.page3, inserts.page4,
                            inserts.page5, inserts.page6, inserts.page7, inserts.page8,
                            inserts.page9, inserts.page10};
  PjlWriter pjl(core);
  int sheet = 0;
  for (const uint32_t page : pages) {
    pjl.SetNumber("MSHEET" + std::to_string(++sheet), page, LineEnd::CrLf);
  }
}

void CPDLInit::SendPJL_MINPUT(CApiDriverCore& core) {
  const PrinterSeparators& separators = JobOf(core).printerSeparators;
  if (!separators.on) {
    PjlWriter(core).SetNumber("MINPUT", 0);
  } else if (const std::optional<int> tray = TrayNumber(core, separators.sourceIndex, 1)) {
    PjlWriter(core).SetNumber("MINPUT", *tray);
    SendPJL_MINSERTCOPY(core);
    SendPJL_MSEPARATIONTRAY(core);
  }
}

void CPDLInit::SendPJL_MINSERTCOPY(CApiDriverCore& core) {
  PjlWriter(core).SetOnOff("MINSERTCOPY", JobOf(core).printerSeparators.printed);
}

void CPDLInit::SendPJL_MSEPARATIONTRAY(CApiDriverCore& core) {
  PjlWriter(core).SetNumber("MSEPARATIONTRAY", 0);
}

}  // namespace voxmod
