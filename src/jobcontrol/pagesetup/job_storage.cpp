// The commands by which a model without a finisher sorts or stores a job.
#include "jobcontrol/pagesetup/job_storage.h"

#include <vector>

#include "common/records.h"
#include "common/text.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/mailboxes.h"
#include "jobcontrol/core/names.h"
#include "jobcontrol/core/strings.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The first parameter of JOBS.
constexpr int kSortOnly = 0;
constexpr int kTemporary = 1;
constexpr int kPermanent = 2;
constexpr int kVirtualMailbox = 8;

// The third parameter is 0 for a bar code on the first page, 1 for one on every page, or this.
constexpr int kNoBarcode = 2;

// The parameter of JOBP that adds a virtual mailbox.
constexpr int kAddMailbox = 80;

// Counts characters of the narrow text, except in the cut of the wide document name, which is made
// before conversion.
constexpr size_t kMaxJobNameSize = 30;

// Names that are too long are treated in two ways. A custom name is cut to 30, and so is a
// document name where the system is not NT. On NT a document name that converts to more than 30
// characters is dropped and the quoted parameter stays empty, as it does when the conversion
// fails.
std::string StoredJobName(CApiDriverCore& core) {
  if (const JobName& name = JobOf(core).name; name.useCustom) {
    return std::string(CutText(CustomJobName(name), kMaxJobNameSize));
  }
  const std::u16string_view document = DocumentNameOf(core);
  if (!SystemVersion().isNt) return CopyWideToNarrow(document.substr(0, kMaxJobNameSize));
  const std::string name = GetPlatform().ToNarrow(kAnsiCodePage, document).value_or("");
  return name.size() <= kMaxJobNameSize ? name : "";
}

// The JOBS parameters go by place: type, copies, bar code pages, bar code position, 0, job name,
// user and date. With the bar code off the third is 2 and the position is sent as stored, without
// the turn for landscape.
void SendStorage(CApiDriverCore& core, int type) {
  const JobSettings& job = JobOf(core);
  const DeviceSettings& device = DeviceOf(core);
  const std::string_view user =
      job.hold.secondUserText ? FieldText(device.secondUserText) : FieldText(device.userName);
  WriteCommand(core, "JOBS",
               {type, DevModeOf(core).dmCopies, job.barcode.on ? job.barcode.everyPage : kNoBarcode,
                job.barcode.on ? BarcodePosition(core) : job.barcode.position, 0,
                Parameter::Quoted(StoredJobName(core)), Parameter::Quoted(user),
                Parameter::Quoted(StorageDate())});
}

}  // namespace

uint32_t BarcodePosition(CApiDriverCore& core) {
  constexpr uint32_t kPlaces = 8;
  constexpr uint32_t kOtherPositions = 128;
  const BarcodeWord barcode = JobOf(core).barcode;
  // The eight places form a ring, and a landscape page moves a quarter of it, two places. Place 7
  // becomes (7 + 2) % 8 = 1, and 129 if the other position is asked for as well.
  const uint32_t place =
      IsLandscapePage(core) ? (barcode.position + kPlaces / 4) % kPlaces : barcode.position;
  return barcode.otherPosition ? place + kOtherPositions : place;
}

std::string StorageDate() {
  const SystemTime now = GetPlatform().LocalTime();
  // The text starts with a blank. Fields are padded with zeros, so five past nine in the morning
  // ends as "09:05".
  return ' ' + ZeroPadded(now.wMonth, 2) + '/' + ZeroPadded(now.wDay, 2) + '/' +
         ZeroPadded(now.wYear, 4) + ' ' + ZeroPadded(now.wHour, 2) + ':' +
         ZeroPadded(now.wMinute, 2);
}

void CPDLInit::SendVortapineJobType(CApiDriverCore& core) {
  // This asks whether collation is wanted anywhere, while SendVortapine_JOBS uses the plain
  // IsCollationAsked, so the two tests can differ for one job.
  if (ModelOf(core).finisher == 0 && IsSortedInPrinter(core, IsCollationAskedAnywhere(core))) {
    SendVortapine_JOBT(core);
  }
}

// Sorting in the printer comes before storage: a job that is sorted there returns with the short
// command and is not stored by this method. A held job gets neither.
void CPDLInit::SendVortapine_JOBS(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (SettingsOf(core).GetOutputSettings() == nullptr || ModelOf(core).HasFinisher() ||
      job.hold.on) {
    return;
  }
  if (IsSortedInPrinter(core, IsCollationAsked(core))) {
    // Type 0 takes only four parameters, without names or date. Three copies with position 0 give
    // "JOBS0,3,2,0;".
    WriteCommand(core, "JOBS",
                 {kSortOnly, DevModeOf(core).dmCopies, kNoBarcode, job.barcode.position});
    return;
  }
  if (!DeviceOf(core).firstStorage || !job.storage.on) return;
  switch (job.storage.mode) {
    case HoldMode::Temporary:
      return SendStorage(core, kTemporary);
    case HoldMode::Permanent:
      return SendStorage(core, kPermanent);
    case HoldMode::VirtualMailbox:
      return SendVortapineVirtualMailbox(core);
    default:
      return;
  }
}

void CPDLInit::SendVortapineVirtualMailbox(CApiDriverCore& core) {
  const std::vector<uint32_t> boxes = ChosenMailboxes(core);
  // Must stay ahead of front(), which is undefined on an empty vector. Without a mailbox the job
  // gets no storage command.
  if (boxes.empty()) return;
  WriteCommand(core, "JOBS", {kVirtualMailbox, DevModeOf(core).dmCopies, boxes.front(), 0, 0});
  // The first box appears in JOBS and again here. Boxes 4 and 9 with one copy give
  // "JOBS8,1,4,0,0;", "JOBP80,4;" and "JOBP80,9;".
  for (const uint32_t box : boxes) WriteCommand(core, "JOBP", {kAddMailbox, box});
}

}  // namespace voxmod
