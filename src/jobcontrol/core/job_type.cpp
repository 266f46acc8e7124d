// Whether a printer that takes its storage settings as commands is told to spool the job.
#include "common/records.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {

void CPDLInit::SendVortapineJobType(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.finisher != 0) return;

  const DeviceSettings& device = DeviceOf(core);
  const JobSettings& job = JobOf(core);
  const bool canCollate =
      device.secondStorage || (device.firstStorage && !job.storage.on) || model.collates;
  const bool makesBooklet = job.booklet.IsOn() && device.HasSpooling();
  if ((canCollate && IsCollationAskedAnywhere(core)) || makesBooklet) SendVortapine_JOBT(core);
}

}  // namespace voxmod
