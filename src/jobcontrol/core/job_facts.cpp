#include "jobcontrol/core/job_facts.h"

#include "common/records.h"
#include "platform/platform.h"

namespace voxmod {

const FormEntry* FormOf(CApiDriverCore& core) {
  CApiDriverSettings& settings = SettingsOf(core);
  const uint32_t index = JobOf(core).formIndex;
  if (index >= settings.GetModelDataCount(ModelItem::Forms)) return nullptr;
  return ModelEntry<FormEntry>(settings, ModelItem::Forms, index);
}

Paper OutputPaper(CApiDriverCore& core, Paper withoutForm) {
  if (!JobOf(core).scale.IsScaled()) return DevModeOf(core).dmPaperSize;
  const FormEntry* form = FormOf(core);
  return form != nullptr ? form->paper : withoutForm;
}

PageOrientation PageOrientationOf(CApiDriverCore& core) {
  return SettingsOf(core).GetOrientationClass(PageStateOf(core).orientationIndex);
}

PageOrientation JobOrientationOf(CApiDriverCore& core) {
  return SettingsOf(core).GetOrientationClass(0);
}

bool IsFeedEdgeInForce(CApiDriverCore& core) {
  return ModelOf(core).feedEdge && JobOf(core).feedEdge.chosen;
}

bool IsOrientedByFinishing(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  return SettingsOf(core).IsSpecialLayoutMode() && (job.staple.chosen || job.punch.chosen);
}

bool IsDuplexAsked(CApiDriverCore& core) {
  const DuplexFlags duplex = JobOf(core).duplex;
  return duplex.enabled && (duplex.automatic || DevModeOf(core).AsksDuplex());
}

void DropUnavailableDuplex(CApiDriverCore& core) {
  const MdBase* model = SettingsOf(core).GetModelRecord();
  JobSettings* job = SettingsOf(core).GetJobSettings();
  if (model == nullptr || job == nullptr) return;
  if (model->duplexUnit || (model->optionalDuplexUnit && DeviceOf(core).duplexUnitInstalled)) {
    return;
  }
  job->duplex.automatic = false;
  job->duplex.enabled = false;
}

bool IsCollationAsked(CApiDriverCore& core) {
  return DeviceOf(core).collateFromJob ? JobOf(core).collate != 0 : DevModeOf(core).AsksCollation();
}

bool IsCollationAskedAnywhere(CApiDriverCore& core) {
  return JobOf(core).collate || DevModeOf(core).AsksCollation();
}

bool PrinterCollates(CApiDriverCore& core) {
  return DeviceOf(core).HasStorage() || ModelOf(core).collates;
}

bool IsSortedInPrinter(CApiDriverCore& core, bool collated) {
  const DeviceSettings& device = DeviceOf(core);
  const JobSettings& job = JobOf(core);
  const bool canCollate =
      device.secondStorage || (device.firstStorage && !job.storage.on) || ModelOf(core).collates;
  return (collated && canCollate) || (job.booklet.IsOn() && device.HasSpooling());
}

int32_t RequestedCopies(CApiDriverCore& core) {
  if (DeviceOf(core).copySource == CopySource::Document) return DevModeOf(core).dmCopies;
  return JobOf(core).copies;
}

uint16_t UnitCodeOf(CApiDriverCore& core) {
  return OrEmpty(ModelEntry<UnitEntry>(SettingsOf(core), ModelItem::Units, JobOf(core).unitIndex))
      .code;
}

bool CanKeepJobs(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  return device.firstStorage || (device.secondStorage && ModelOf(core).holdsInSecondStorage);
}

bool IsHostProcess(std::u16string_view fileName) {
  return ContainsIgnoringCase(GetPlatform().ProcessPath(), fileName);
}

bool IsFirstAnsiSystem(CApiDriverCore& core) {
  return SettingsOf(core).GetPlatformCode() == PlatformCode::Ansi &&
         SystemVersion().minorVersion == 0;
}

}  // namespace voxmod
