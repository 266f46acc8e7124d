// The order of the lines in a job's PJL header and trailer, and the models that take each line.
//
// The order matters beyond the printer's liking: a few writers change the job's record, and every
// later test sees the change.
#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pdl_init.h"
#include "jobcontrol/pjl/color.h"

namespace voxmod {
namespace {

void SendResolutionLines(CApiDriverCore& core) {
  CPDLInit::SendPJL_RESOLUTION(core);
  if (ModelOf(core).resolutionConversion != 0) CPDLInit::SendPJL_ZRESOLUTIONCONVERSION(core);
  CPDLInit::SendPJL_BITSPERPIXEL(core);
}

void SendTonerSaveLines(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.tonerSaveLevels != 0) {
    CPDLInit::SendPJL_ZECOPRNLEVEL(core);
  } else if (model.tonerSavePercent) {
    CPDLInit::SendPJL_ZECOPLEVEL(core);
  } else {
    CPDLInit::SendPJL_ECONOMODE(core);
  }
}

void SendJobDescription(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  if (device.metadata) CPDLInit::SendPJL_INFOComment(core);
  if (device.applicationComment) CPDLInit::SendPJL_APPComment(core);
  CPDLInit::SendPJL_DOMAINNAME(core);
  if (JobOf(core).carbonCopies.on != 0) CPDLInit::SendPJL_CARBONCOPYComment(core);
}

void SendColorLines(CApiDriverCore& core, bool (*isAdjusted)(CApiDriverCore&)) {
  if (!ModelOf(core).TakesColorInPjl()) return;
  CPDLInit::SendPJL_ZCOLORMODE(core);
  CPDLInit::SendPJL_ZGLOSS(core);
  if (isAdjusted(core)) SendColorAdjustments(core);
}

// The second pass of a manual-duplex job is sent its adjustments even in monochrome.
bool HasColorAdjustments(CApiDriverCore& core) {
  return JobOf(core).colorAdjustment.on != 0;
}

bool StaysInPrinter(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  return (job.hold.on || job.storage.on || job.process.on) && CanKeepJobs(core);
}

}  // namespace

void CPDLInit::SendPJLJobHeader(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobHeader");
  const MdBase& model = ModelOf(core);
  if (model.feedSwitch) SendVortapine_F_OF(core);
  SendJobOpening(core);
  SendResolutionLines(core);
  SendJobDescription(core);
  if (model.jobIdentification) SendJobIdentification(core);
  SendTonerSaveLines(core);
  SendPJL_ZBOOKLET(core);
  if (model.feedEdge) SendPJL_ZFEEDEDGE(core);
  SendFinishingLines(core, SettingsOf(core).IsSpecialLayoutMode());
  SendAccessLines(core);
  if (model.jobSpoolPrint) SendPJL_ZJOBSPOOLPRINT(core);
  if (model.tandem) SendPJL_MTANDEM(core);
  SendColorLines(core, IsColorAdjusted);
  SendModelOptionLines(core);
  SendPJL_ENTERLANGUAGE(core);
}

void CPDLInit::SendPJLJobHeaderM(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobHeaderM");
  const OptionTable& options = OrEmpty(SettingsOf(core).GetOptionTable());
  SendJobOpening(core);
  if (options.IsSelected(Option::PageProtect)) SendPJL_PAGEPROTECT(core);
  SendResolutionLines(core);
  SendTonerSaveLines(core);
  SendPJL_SETVELT2(core);
  SendSecondLineOptions(core, options);
  SendPJL_ENTERLANGUAGE(core);
}

void CPDLInit::SendPJLRestartHeader(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLRestartHeader");
  SendUEL(core);
  SendPJL_JOBNAME(core);
  SendPJL_TIMEOUT(core);
  SendPJL_RDYMSG(core);
  SendPJL_RESOLUTION(core);
  SendPJL_BITSPERPIXEL(core);
  SendPJL_ECONOMODE(core);
  SendFinishingLines(core, /*specialLayout=*/false);
  SendPJL_ZJOBMANAGERCODE(core);
  SendPJL_JobStorage(core);
  if (ModelOf(core).tandem) SendPJL_MTANDEM(core);
  SendColorLines(core, HasColorAdjustments);
  if (JobOf(core).systemInfo) SendPJL_SystemInfo(core);
  SendPJL_ZMANUALDUPLEX(core);
  SendPJL_ENTERLANGUAGE(core);
}

void CPDLInit::SendPJLJobTrailer(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobTrailer");
  SendUEL(core);
  SendPJL_EOJ(core);
  SendPJL_USTATUSOFF(core);
  if (ModelOf(core).deviceClass != DeviceClass::SingleExit) SendUEL(core);
}

// In send mode the printer is told the receiver of its reports on both sides of the JOB line.
void CPDLInit::SendJobOpening(CApiDriverCore& core) {
  NotifyExtensions(core, JobEvent::Start, kWholeJob);
  SendVortapine_SEM6(core);
  const bool sendMode = JobOf(core).sendMode.on;
  SendUEL(core);
  SendPJL_OPMSG(core);
  if (sendMode) {
    SendStatusReceiver(core);
    SendPJL_USTATUSON(core);
  }
  SendPJL_JOBNAME(core);
  if (sendMode) {
    SendPJL_SETJOBNAME(core);
    SendStatusReceiver(core);
  }
  SendPJL_TIMEOUT(core);
  SendPJL_RDYMSG(core);
}

void CPDLInit::SendStatusReceiver(CApiDriverCore& core) {
  SendPJL_ZSENDADDR(core);
  SendPJL_ZSENDPORT(core);
  SendPJL_ZLOCKKEY(core);
}

void CPDLInit::SendJobIdentification(CApiDriverCore& core) {
  if (!m_hIpHelper) m_hIpHelper = GetPlatform().OpenIpHelper();
  if (!m_hIpHelper || IsFirstAnsiSystem(core) || StaysInPrinter(core)) return;
  SendPJL_ZPJRI(core);
  SendPJL_ISPMComment(core);
}

void CPDLInit::SendFinishingLines(CApiDriverCore& core, bool specialLayout) {
  SendPJL_OUTBIN(core);
  SendPJL_FINISHFOLD(core);
  if (specialLayout) {
    SendPJL_STAPLEOPTION2(core);
    SendPJL_ZPUNCHOPTION2(core);
  } else {
    SendPJL_STAPLEOPTION(core);
    SendPJL_ZPUNCHOPTION(core);
  }
  SendPJL_ZROTATEDCOLLATION(core);
}

void CPDLInit::SendAccessLines(CApiDriverCore& core) {
  SendPJL_ZJOBMANAGERCODE(core);
  if (ModelOf(core).jobAccounting) SendPJL_MJOBMANAGERCODE(core);
  SendPJL_SETVELT2(core);
  SendPJL_LOGIN(core);
  SendPJL_SETUSERBOX(core);
  SendPJL_JobStorage(core);
}

void CPDLInit::SendModelOptionLines(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const DeviceSettings& device = DeviceOf(core);
  SendPJL_ZTRAPPING(core);
  SendPJL_ZPAGESPERSHEET(core);
  if (model.securityWatermark) SendPJL_ZSECURITYWATERMARK(core);
  if (model.halfSpeed) SendPJL_ZHALFSPEEDMODE(core);
  if (model.barcodeWidthAdjustment) SendPJL_ZBARCODEWIDTHADJMODE(core);
  if (model.TakesColorInPjl()) SendPJL_ZCOLORPRODUCT(core);
  if (JobOf(core).systemInfo) SendPJL_SystemInfo(core);
  SendPJL_ZPRINTGRAYS(core);
  if (model.finishNotice) SendPJL_ZJOBFINISHNOTICE(core);
  if (model.jobSuspend) SendPJL_ZJOBSUSPENDMODE(core);
  if (model.screenMode && model.colorModel) SendPJL_ZSCREENMODE(core);
  if (model.moirePrevention && model.colorModel) SendPJL_ZMOIREPREVENTION(core);
  if (model.superResolution && !device.noSuperResolution) SendPJL_ZSUPERRESOLUTION(core);
  if (model.quietMode && device.family != Family::NoQuietMode) SendPJL_ZQUIETMODE(core);
}

void CPDLInit::SendSecondLineOptions(CApiDriverCore& core, const OptionTable& options) const {
  if (options.IsSelected(Option::Sort)) SendPJL_MSORT(core);
  if (options.IsSelected(Option::Booklet)) SendPJL_MBOOKLET(core);
  if (options.IsSelected(Option::Stapler)) SendPJL_MSTAPLER(core);
  if (options.IsSelected(Option::HolePunch)) SendPJL_MHOLEPUNCH(core);
  if (options.IsSelected(Option::Cover)) SendPJL_MCOVER(core);
  if (options.IsSelected(Option::InsertTray)) SendPJL_MINSERTTRAY(core);
  if (options.IsSelected(Option::Input)) SendPJL_MINPUT(core);
  if (options.IsSelected(Option::JobManagerCode)) SendPJL_MJOBMANAGERCODE(core);
  if (options.IsSelected(Option::OutputBin)) SendPJL_MOUTBIN(core);
  if (options.IsSelected(Option::Tandem)) SendPJL_MTANDEM(core);
  if (options.IsSelected(Option::JobProcess)) SendPJL_MJOBPROCESS(core);
  if (options.IsSelected(Option::Finish)) SendPJL_FINISHM(core);
  if (options.IsSelected(Option::Quantity)) SendPJL_QTY(core);
  if (options.IsSelected(Option::StandardOutputBin)) SendPJL_OUTBINM(core);
  if (options.IsSelected(Option::ResolutionEnhancement)) SendPJL_RET(core);
  if (options.IsSelected(Option::JobReserve)) SendPJL_MJOBRESERVE(core);
}

}  // namespace voxmod
