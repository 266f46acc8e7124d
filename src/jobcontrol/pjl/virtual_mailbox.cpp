// The lines that send a job to the printer's virtual mailboxes.
#include <string>
#include <vector>

#include "common/records.h"
#include "jobcontrol/core/mailboxes.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/job_storage.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {

void CPDLInit::SendPJL_HOLDZVIRTUALMAILBOX(CApiDriverCore& core) {
  constexpr uint32_t kFirstEntry = 1;
  JobSettings* job = SettingsOf(core).GetJobSettings();
  if (job == nullptr) return;
  if (core.GetPlatformCode() == PlatformCode::Ansi && job->selectFirstMailbox) {
    job->mailboxMask[0] |= kFirstEntry;
    job->selectFirstMailbox = false;
  }

  const std::vector<uint32_t> boxes = ChosenMailboxes(core);
  PjlWriter pjl(core);
  pjl.Set("HOLD", "ZVIRTUALMAILBOX", LineEnd::CrLf);
  SendPJL_QTY(core);
  if (!boxes.empty()) pjl.SetNumber("ZVMBOUTBINSTART", boxes.front(), LineEnd::CrLf);
  for (const uint32_t box : boxes) pjl.SetNumber("ZVMBBIN", box, LineEnd::CrLf);
  pjl.SetQuoted("ZDATE", StorageDate());
}

// The same mailboxes for a PostScript job, with a line for each group of 32 box numbers.
void CPDLInit::SendPostScriptCollateDetails(CApiDriverCore& core) {
  constexpr uint32_t kGroupSize = 32;
  const auto groupOf = [](uint32_t box) { return (box - 1) / kGroupSize; };
  const std::vector<uint32_t> boxes = ChosenMailboxes(core);

  std::string text = "    userdict /UICollateDetails g @ /Mode 8 put /Destination [\n";
  for (auto box = boxes.begin(); box != boxes.end();) {
    text += "      ";
    for (const uint32_t group = groupOf(*box); box != boxes.end() && groupOf(*box) == group;
         ++box) {
      const std::string number = std::to_string(*box);
      text += ModelOf(core).numericMailboxes ? number + ' ' : "(User " + number + ')';
    }
    text += "\r\n";
  }
  WriteText(core, text + (boxes.empty() ? "      1 ] put\r\n" : "    ] put\r\n"));
}

}  // namespace voxmod
