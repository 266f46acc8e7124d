#include "jobcontrol/core/extensions.h"

#include <span>

#include "common/records.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr int32_t kMinExtensionEntries = 2;

// Made for each call, because the extension before may have replaced the records.
ExtensionNotice JobNotice(CApiDriverCore& core, JobEvent event, uint32_t argument) {
  ExtensionNotice notice{};
  notice.family = DeviceOf(core).family;
  notice.job = SettingsOf(core).GetJobSettings();
  notice.event = event;
  notice.argument = argument;
  return notice;
}

}  // namespace

std::vector<CApiDriverExtension*> ExtensionsOf(CApiDriverCore& core) {
  const ExtensionList& list = OrEmpty(core.GetExtensionList());
  if (list.entries == nullptr || list.count < kMinExtensionEntries) return {};

  std::vector<CApiDriverExtension*> extensions;
  for (const ExtensionList::Entry& entry : std::span(list.entries, list.count)) {
    if (entry.extension != nullptr) extensions.push_back(entry.extension);
  }
  return extensions;
}

CApiDriverExtension* FindExtension(CApiDriverCore& core, Capability capability) {
  for (CApiDriverExtension* extension : ExtensionsOf(core)) {
    if (extension->Supports(capability)) return extension;
  }
  return nullptr;
}

void CPDLInit::NotifyExtensions(CApiDriverCore& core, JobEvent event, uint32_t argument) {
  for (CApiDriverExtension* extension : ExtensionsOf(core)) {
    if (extension->Supports(Capability::JobEventsEx)) {
      const ExtensionNotice notice = JobNotice(core, event, argument);
      extension->NotifyEx(&notice);
    }
    if (extension->Supports(Capability::JobEvents)) {
      const ExtensionNotice notice = JobNotice(core, event, argument);
      extension->Notify(&notice);
    }
  }
}

bool CPDLInit::CallAccountingPlugin(CApiDriverCore& core) {
  CApiDriverExtension* accounting = FindExtension(core, Capability::Accounting);
  ExtensionCall call{};
  call.core = &core;
  return accounting != nullptr && accounting->Execute(&call);
}

}  // namespace voxmod
