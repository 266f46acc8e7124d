// The PJL lines for sorting, finishing and output on the second printer line, whose own variables
// begin with M. The header knows which of them a model takes.
#include <algorithm>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The sheet that is folded to a page of the document.
constexpr CodeName<Paper> kBookletSheets[] = {{Paper::A4, "A3"}, {Paper::B5, "B4"}};

constexpr CodeName<PunchSetting> kHoleCounts[] = {{PunchSetting::ThreeHoles, "3HOLES"},
                                                  {PunchSetting::FourHoles, "4HOLES"}};

constexpr CodeName<uint16_t> kStandardBins[] = {{destination::kStaplingStacker, "OPTIONFACEDOWN"},
                                                {destination::kStacker, "STACKER"}};

std::string_view SortMode(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const bool separated = JobOf(core).printerSeparators.on && model.secondLine;
  if (!separated && IsCollationAskedAnywhere(core)) return "SORT";
  const bool takesNone = model.secondLine && model.unsortedOutput;
  const bool unsorted = separated || OutputOf(core).destination == destination::kSubTray;
  return takesNone && unsorted ? "NONE" : "GROUP";
}

std::optional<StaplerEnd> StaplerEndOf(CApiDriverCore& core) {
  return StaplerEndFor(JobOf(core).staple.position, OutputPaper(core), IsLandscapePage(core));
}

std::string_view Stapler(CApiDriverCore& core) {
  const StapleWord staple = JobOf(core).staple;
  if (!staple.IsOn()) return "OFF";
  switch (staple.position) {
    case StaplePosition::Saddle:
      return "SADDLESTITCH";
    case StaplePosition::Two:
      return TakesTwoStaples(OutputPaper(core)) ? "CENTER" : "OFF";
    case StaplePosition::UpperLeft:
    case StaplePosition::UpperRight:
      if (const auto end = StaplerEndOf(core)) return end == StaplerEnd::Front ? "FRONT" : "REAR";
      return "OFF";
    default:
      return "FRONT";
  }
}

std::string OutputBin(uint16_t code, const JobSettings& job) {
  constexpr int kLastMailbox = 7;
  if (code == destination::kMailboxStacker) {
    const int mailbox = job.outputBin.chosen ? job.outputBin.index + 1 : 1;
    return "MAILBOXBIN" + std::to_string(std::min(mailbox, kLastMailbox));
  }
  return code == destination::kSubTray || job.printerSeparators.on ? "SUBTRAY" : "MAINTRAY";
}

}  // namespace

void CPDLInit::SendPJL_PAGEPROTECT(CApiDriverCore& core) {
  PjlWriter(core).Set("PAGEPROTECT", "AUTO");
}

void CPDLInit::SendPJL_MSORT(CApiDriverCore& core) {
  PjlWriter(core).Set("MSORT", SortMode(core));
}

void CPDLInit::SendPJL_MBOOKLET(CApiDriverCore& core) {
  const bool on = JobOf(core).booklet.IsOn();
  PjlWriter(core).SetOnOff("MBOOKLET", on);
  if (!on) return;
  SendPJL_MBOOKLETDIRECTION(core);
  SendPJL_MBOOKLETSIZE(core);
}

void CPDLInit::SendPJL_MBOOKLETDIRECTION(CApiDriverCore& core) {
  PjlWriter(core).Set("MBOOKLETDIRECTION",
                      JobOf(core).booklet.edge != 0 ? "RIGHTOPEN" : "LEFTOPEN");
}

void CPDLInit::SendPJL_MBOOKLETSIZE(CApiDriverCore& core) {
  PjlWriter(core).Set("MBOOKLETSIZE",
                      NameOf(kBookletSheets, DevModeOf(core).dmPaperSize, "LEDGER"));
}

void CPDLInit::SendPJL_MSTAPLER(CApiDriverCore& core) {
  PjlWriter(core).Set("MSTAPLER", Stapler(core));
}

void CPDLInit::SendPJL_MHOLEPUNCH(CApiDriverCore& core) {
  const PunchWord punch = JobOf(core).punch;
  PjlWriter(core).Set("MHOLEPUNCH",
                      punch.chosen ? NameOf(kHoleCounts, punch.setting, "2HOLES") : "OFF");
}

void CPDLInit::SendPJL_MOUTBIN(CApiDriverCore& core) {
  if (const OutputSettings* output = SettingsOf(core).GetOutputSettings()) {
    PjlWriter(core).Set("MOUTBIN", OutputBin(output->destination, JobOf(core)));
  }
}

void CPDLInit::SendPJL_MTANDEM(CApiDriverCore& core) {
  PjlWriter(core).SetOnOff("MTANDEM", JobOf(core).tandem && DeviceOf(core).tandem);
}

// This stapler has only a front end, but Letter and A4 can be fed so as to meet it.
void CPDLInit::SendPJL_FINISHM(CApiDriverCore& core) {
  const Paper paper = OutputPaper(core);
  const bool reachable =
      paper == Paper::Letter || paper == Paper::A4 || StaplerEndOf(core) == StaplerEnd::Front;
  PjlWriter(core).Set("FINISH", JobOf(core).staple.IsOn() && reachable ? "STAPLE" : "NONE");
}

void CPDLInit::SendPJL_QTY(CApiDriverCore& core) {
  const bool collates = DeviceOf(core).HasStorage() && IsCollationAskedAnywhere(core);
  PjlWriter(core).SetNumber("QTY", collates ? DevModeOf(core).dmCopies : 1, LineEnd::CrLf);
}

void CPDLInit::SendPJL_OUTBINM(CApiDriverCore& core) {
  if (const OutputSettings* output = SettingsOf(core).GetOutputSettings()) {
    PjlWriter(core).Set("OUTBIN", NameOf(kStandardBins, output->destination, "UPPER"));
  }
}

void CPDLInit::SendPJL_RET(CApiDriverCore& core) {
  PjlWriter(core).SetOnOff("RET", JobOf(core).resolutionEnhancement != 0);
}

void CPDLInit::SendPJL_MJOBRESERVE(CApiDriverCore& core) {
  PjlWriter(core).SetOnOff("MJOBRESERVE", !JobOf(core).noReservation);
}

void CPDLInit::SendPJL_JOBOFFSET(CApiDriverCore& core) {
  if (JobOf(core).offsetStacking && ModelOf(core).HasFinisher()) {
    PjlWriter(core).Command("DEFAULT JOBOFFSET", "ON");
  }
}

}  // namespace voxmod
