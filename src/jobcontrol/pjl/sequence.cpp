// The order of the lines in a job's PJL header and trailer, and the models that take each line.
//
// The order matters beyond the printer's liking: a few writers change the job's record, and every
// later test sees the change.

#include "common/records.h"
#include "common/trace.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {

void CPDLInit::SendPJLJobHeader(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobHeader");
  if (ModelOf(core).feedSwitch) SendVortapine_F_OF(core);
  SendJobOpening(core);
  SendResolutionLines(core);
  SendPJL_DOMAINNAME(core);
  SendTonerSaveLines(core);
  SendPJL_ZBOOKLET(core);
  SendPJL_ENTERLANGUAGE(core);
}

void CPDLInit::SendPJLJobHeaderM(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobHeaderM");
  SendJobOpening(core);
  SendResolutionLines(core);
  SendTonerSaveLines(core);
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
  SendPJL_ENTERLANGUAGE(core);
}

void CPDLInit::SendPJLJobTrailer(CApiDriverCore& core) {
  TraceScope trace("CPDLInit::SendPJLJobTrailer");
  SendUEL(core);
  SendPJL_EOJ(core);
  if (ModelOf(core).deviceClass != DeviceClass::SingleExit) SendUEL(core);
}

void CPDLInit::SendJobOpening(CApiDriverCore& core) {
  NotifyExtensions(core, JobEvent::Start, kWholeJob);
  SendVortapine_SEM6(core);
  SendUEL(core);
  SendPJL_JOBNAME(core);
  SendPJL_TIMEOUT(core);
  SendPJL_RDYMSG(core);
}

void CPDLInit::SendResolutionLines(CApiDriverCore& core) {
  SendPJL_RESOLUTION(core);
  if (ModelOf(core).resolutionConversion != 0) SendPJL_ZRESOLUTIONCONVERSION(core);
  SendPJL_BITSPERPIXEL(core);
}

void CPDLInit::SendTonerSaveLines(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.tonerSaveLevels != 0) {
    SendPJL_ZECOPRNLEVEL(core);
  } else if (model.tonerSavePercent) {
    SendPJL_ZECOPLEVEL(core);
  } else {
    SendPJL_ECONOMODE(core);
  }
}

}  // namespace voxmod
