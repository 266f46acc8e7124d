// The PJL comments that describe a job to the printer's log and to management systems. Each is a
// row of fields that end with a semicolon:
//
//   @PJL COMMENT="INFO:NUP 2; DUPLEX ON; QTY 3; COLORMODE MONO; IPADDRESS <10.0.0.7>;"
#include <algorithm>
#include <span>
#include <string>

#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pdl_init.h"
#include "jobcontrol/pjl/color.h"

namespace voxmod {
namespace {

constexpr size_t kMaxApplicationPathSize = 259;

// QTY are sets that the printer collates, SQTY sets that the host sends one after the other.
std::string CopiesField(CApiDriverCore& core) {
  const int32_t copies = SettingsOf(core).GetPlatformCode() == PlatformCode::Ansi
                             ? static_cast<int16_t>(core.GetCopyCount())
                             : RequestedCopies(core);
  const char* label = " COPY ";
  if (IsCollationAsked(core)) {
    if (PrinterCollates(core)) {
      label = " QTY ";
    } else if (CPDLInit::GetCopyCount(core) == 1 && copies > 1) {
      label = " SQTY ";
    }
  }
  return label + std::to_string(copies) + ';';
}

// The first page is listed whatever its number.
std::string InsertsField(const InsertSheets& inserts) {
  constexpr size_t kListedPages = 10;
  constexpr uint16_t kLowestPage = 3;
  constexpr uint16_t kHighestPage = 255;
  std::string field = " PGIS " + std::to_string(inserts.pages[0]);
  for (const uint16_t page : std::span(inserts.pages).subspan(1, kListedPages - 1)) {
    if (page >= kLowestPage && page <= kHighestPage) field += ',' + std::to_string(page);
  }
  return field + ';';
}

bool PrintsInColor(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (!model.HasPjlColorClass()) return model.colorModel && SettingsOf(core).IsColorAvailable();
  return !JobOf(core).IsMonochrome();
}

}  // namespace

void CPDLInit::SendPJL_INFOComment(CApiDriverCore& core) {
  DropUnavailableDuplex(core);
  ApplyForcedMonochrome(core);

  const JobSettings& job = JobOf(core);
  std::string text = "INFO:NUP " + std::to_string(job.pagesPerSheet) + ';';
  text += job.duplex.IsTwoSided() ? " DUPLEX ON;" : " DUPLEX OFF;";
  text += CopiesField(core);
  text += PrintsInColor(core) ? " COLORMODE COLOR;" : " COLORMODE MONO;";
  text += " IPADDRESS <" + SafeText(GetHostIpAddress(core)) + ">;";
  PjlWriter(core).Comment(text);
}

void CPDLInit::SendPJL_ISPMComment(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  std::string text = "ISPM:UP " + std::to_string(job.pagesPerSheet) + ';' + CopiesField(core);
  if (job.covers.on || job.printerCovers.on) {
    text += job.covers.backCover || job.printerCovers.backCover ? " CVR 2;" : " CVR 1;";
  }
  if (job.inserts.on || job.printerInserts.on) text += InsertsField(job.inserts);
  if (job.interleave.on || job.printerSeparators.on) text += " TSIS 1;";
  PjlWriter(core).Comment(text);
}

void CPDLInit::SendPJL_APPComment(CApiDriverCore& core) {
  const std::string path = WideToMultiByte(GetPlatform().ProcessPath(), kAnsiCodePage);
  if (path.empty()) return;
  std::string name(CutText(path, kMaxApplicationPathSize));
  if (TakesUtf8Names(core)) name = ConvertToUTF8(core, name);
  PjlWriter(core).Comment("APP:" + SafeText(name) + ';');
}

void CPDLInit::SendPJL_CARBONCOPYComment(CApiDriverCore& core) {
  const auto count =
      std::ranges::count_if(JobOf(core).carbonCopies.entries,
                            [](const CarbonCopies::Entry& entry) { return entry.quantity != 0; });
  if (count != 0) PjlWriter(core).Comment("CARBONCOPY " + std::to_string(count) + ';');
}

}  // namespace voxmod
