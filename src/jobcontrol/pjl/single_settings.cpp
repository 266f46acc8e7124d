// The PJL lines that each carry one setting of the job. The header knows which models take them.
#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr CodeName<uint16_t> kScreenModes[] = {
    {0, "NORMAL"}, {1, "GRADATION"}, {2, "RESOLUTION"}, {3, "HIGHDEFINITION"}};
constexpr CodeName<uint16_t> kSwitchStates[] = {{0, "OFF"}, {1, "ON"}};

// A setting without a name is left to the printer.
void SendIfNamed(CApiDriverCore& core, std::string_view variable, std::string_view name) {
  if (!name.empty() && SettingsOf(core).GetJobSettings() != nullptr) {
    PjlWriter(core).Set(variable, name);
  }
}

// These settings are never switched off.
void SendIfOn(CApiDriverCore& core, std::string_view variable, bool on) {
  SendIfNamed(core, variable, on ? "ON" : "");
}

}  // namespace

void CPDLInit::SendPJL_ZPRINTGRAYS(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const JobSettings& job = JobOf(core);
  SendIfOn(core, "ZPRINTGRAYS",
           model.colorModel && model.printGrays && job.printGrays &&
               job.colorMode != JobColorMode::Monochrome &&
               job.colorProduct != ColorProduct::Pantone);
}

void CPDLInit::SendPJL_ZMANUALDUPLEX(CApiDriverCore& core) {
  SendIfOn(core, "ZMANUALDUPLEX", JobOf(core).duplex.manual && ModelOf(core).manualDuplex);
}

void CPDLInit::SendPJL_ZJOBSPOOLPRINT(CApiDriverCore& core) {
  if (DeviceOf(core).HasSpooling()) {
    PjlWriter(core).SetOnOff("ZJOBSPOOLPRINT", JobOf(core).spoolPrint);
  }
}

void CPDLInit::SendPJL_ZFEEDEDGE(CApiDriverCore& core) {
  const FeedEdge& feed = JobOf(core).feedEdge;
  if (feed.chosen && !IsOrientedByFinishing(core)) {
    PjlWriter(core).Set("ZFEEDEDGE", feed.FeedsShortEdge() ? "SHORTEDGE" : "LONGEDGE");
  }
}

void CPDLInit::SendPJL_ZTRAPPING(CApiDriverCore& core) {
  if (ModelOf(core).trapping) PjlWriter(core).SetNumber("ZTRAPPING", JobOf(core).trapping);
}

void CPDLInit::SendPJL_ZPAGESPERSHEET(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (ModelOf(core).pagesPerSheet) {
    PjlWriter(core).SetNumber("ZPAGESPERSHEET",
                              job.booklet.IsLaidOutByHost() ? 1 : job.pagesPerSheet);
  }
}

void CPDLInit::SendPJL_ZSECURITYWATERMARK(CApiDriverCore& core) {
  const ExtensionRecord& watermark =
      OrEmpty(ExtensionRecordOf(SettingsOf(core), RecordId::SecurityWatermark));
  SendIfOn(core, "ZSECURITYWATERMARK",
           watermark.enabled != 0 && JobOf(core).colorMode != JobColorMode::DualColor);
}

void CPDLInit::SendPJL_ZHALFSPEEDMODE(CApiDriverCore& core) {
  SendIfOn(core, "ZHALFSPEEDMODE", JobOf(core).halfSpeed != 0);
}

void CPDLInit::SendPJL_ZBARCODEWIDTHADJMODE(CApiDriverCore& core) {
  SendIfOn(core, "ZBARCODEWIDTHADJMODE", JobOf(core).barcodeWidthAdjustment != 0);
}

void CPDLInit::SendPJL_ZSCREENMODE(CApiDriverCore& core) {
  SendIfNamed(core, "ZSCREENMODE", NameOf(kScreenModes, JobOf(core).screenMode));
}

void CPDLInit::SendPJL_ZMOIREPREVENTION(CApiDriverCore& core) {
  SendIfNamed(core, "ZMOIREPREVENTION", NameOf(kSwitchStates, JobOf(core).moirePrevention));
}

void CPDLInit::SendPJL_ZSUPERRESOLUTION(CApiDriverCore& core) {
  SendIfNamed(core, "ZSUPERRESOLUTION", NameOf(kSwitchStates, JobOf(core).superResolution));
}

void CPDLInit::SendPJL_ZQUIETMODE(CApiDriverCore& core) {
  if (const JobSettings* job = SettingsOf(core).GetJobSettings()) {
    PjlWriter(core).SetOnOff("ZQUIETMODE", job->quietMode != 0, LineEnd::CrLf);
  }
}

}  // namespace voxmod
