// The binding and the number of copies that each page of the stream carries.
#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The output destinations whose stacker takes the copies of each page one after the other.
constexpr uint16_t kStackerDestinations[] = {
    destination::kMailboxStacker, destination::kMailboxUnit, destination::kSecondMailboxUnit};

bool IsBinding(DuplexMode mode) {
  return mode == DuplexMode::LongEdge || mode == DuplexMode::ShortEdge;
}

// A form outside the model's set cannot be fed long edge first. When the job asks for that, the
// sheet enters turned by a quarter, and its long and short edge change places.
bool ExchangesEdges(CApiDriverCore& core) {
  const FeedEdge& feed = JobOf(core).feedEdge;
  return IsFeedEdgeInForce(core) && feed.mode <= FeedMode::ByOrientation &&
         !feed.FeedsShortEdge() && !CPDLInit::IsFormInModelSet(core);
}

// Of a job that is bound on one of the two edges.
DuplexMode BindingAsFed(CApiDriverCore& core) {
  const bool longEdge = JobOf(core).binding == DuplexMode::LongEdge;
  return longEdge != ExchangesEdges(core) ? DuplexMode::LongEdge : DuplexMode::ShortEdge;
}

DuplexMode SheetBinding(CApiDriverCore& core) {
  DropUnavailableDuplex(core);
  const MdBase& model = ModelOf(core);
  const JobSettings& job = JobOf(core);
  if ((model.booklet || model.bookletWithoutCommand) && job.booklet.chosen) {
    return DuplexMode::ShortEdge;
  }
  return IsDuplexAsked(core) && IsBinding(job.binding) ? BindingAsFed(core) : DuplexMode::Simplex;
}

bool PrinterMakesCopies(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  const JobSettings& job = JobOf(core);
  return (IsCollationAsked(core) && PrinterCollates(core)) ||
         (device.firstStorage && job.storage.on) || (job.hold.on && device.HasStorage());
}

bool PagesMustCarryCopies(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const OutputSettings& output = OutputOf(core);
  const bool toStacker = output.stacker != 0 && IsOneOf(output.destination, kStackerDestinations);
  const bool uncollated = !JobOf(core).collate && DevModeOf(core).dmCollate == 0;
  return (toStacker && !model.stackerTakesJobCopies) ||
         (model.secondLine && (model.copiesInPages || model.unsortedOutput)) ||
         (model.collates && uncollated);
}

}  // namespace

// Without the printer's record no duplex unit is known: the page is simplex, as in PJL.
DuplexBinding CPDLInit::GetXLDuplexBinding(CApiDriverCore& core) {
  if (SettingsOf(core).GetDeviceSettings() == nullptr) return DuplexBinding::Simplex;
  const DuplexMode binding = SheetBinding(core);
  if (binding == DuplexMode::Simplex) return DuplexBinding::Simplex;
  return binding == DuplexMode::LongEdge ? DuplexBinding::Vertical : DuplexBinding::Horizontal;
}

DuplexMode CPDLInit::GetPJLDuplexBinding(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  if (settings.GetDeviceSettings() == nullptr || settings.GetModelRecord() == nullptr) {
    return DuplexMode::Simplex;
  }
  return SheetBinding(core);
}

DuplexMode CPDLInit::GetDuplexMode(CApiDriverCore& core) {
  if (SettingsOf(core).GetDeviceSettings() == nullptr) return DuplexMode{};
  DropUnavailableDuplex(core);
  const DuplexMode asked = JobOf(core).binding;
  if (!IsDuplexAsked(core)) return asked;
  return IsBinding(asked) ? BindingAsFed(core) : DuplexMode::LongEdge;
}

int32_t CPDLInit::GetCopyCount(CApiDriverCore& core) {
  const int32_t copies = DevModeOf(core).dmCopies;
  if (copies == 0) return 1;
  return PrinterMakesCopies(core) && !PagesMustCarryCopies(core) ? 1 : copies;
}

}  // namespace voxmod
