// Whether a printer that takes its storage settings as commands is told to spool the job.
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {

void CPDLInit::SendVortapineJobType(CApiDriverCore& core) {
  if (ModelOf(core).finisher == 0 && IsSortedInPrinter(core, IsCollationAskedAnywhere(core)))
    SendVortapine_JOBT(core);
}

}  // namespace voxmod
