// The calls that the core sends through the module to the driver's extensions, such as a watermark.
// An extension may answer one by drawing on this very object.
#include "jobcontrol/core/extensions.h"

#include "common/records.h"
#include "common/resolution.h"
#include "common/trace.h"
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {
namespace {

// The answers of the forwarding operations, which never report a failure.
constexpr uint32_t kHookOff = 0;
constexpr uint32_t kForwardingDone = 1;

constexpr size_t kHookNameCapacity = 256;

struct Hook {
  CApiDriverExtension* extension = nullptr;
  bool named = false;
};

Hook FindHook(CApiDriverCore& core) {
  for (CApiDriverExtension* extension : ExtensionsOf(core)) {
    if (extension->Supports(Capability::Hook)) return {extension, false};
    if (extension->Supports(Capability::NamedHook)) return {extension, true};
  }
  return {};
}

bool WantsCall(const Hook& hook, const ExtensionCall& call) {
  ExtensionNotice question{};
  question.pdl = call.pdl;
  question.core = call.core;
  question.stage = call.arguments.stage;
  return hook.named ? hook.extension->WantsCall(&question) : hook.extension->Notify(&question);
}

bool SuitsExtensions(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  if (model.extensionResolution) return JobOf(core).extensionMode == model.extensionMode;
  const DevMode& devMode = DevModeOf(core);
  return SessionResolution(devMode) == kUsualResolution &&
         ResolutionOrUsual(devMode.dmYResolution) == kUsualResolution;
}

void SwitchOffUnsuitedExtensions(CApiDriverCore& core) {
  for (const RecordId id : {RecordId::ExtensionHook, RecordId::SecurityWatermark}) {
    ExtensionRecord* record = ExtensionRecordOf(SettingsOf(core), id);
    if (record != nullptr && !SuitsExtensions(core)) record->enabled = 0;
  }
}

// The watermark needs the hook as well, but cannot switch it off.
bool IsHookOn(CApiDriverSettings& settings) {
  const ExtensionRecord* hook = ExtensionRecordOf(settings, RecordId::ExtensionHook);
  if (hook != nullptr) return hook->enabled != 0;
  return ExtensionRecordOf(settings, RecordId::SecurityWatermark) != nullptr;
}

}  // namespace

uint32_t CPdlPclXL::ForwardToExtension2(CallStage stage, void* first, void* second, float factor,
                                        uint32_t value, void* record) {
  TraceScope trace("CPdlPclXL::ForwardToExtension2");
  RunSlot([&] {
    CApiDriverExtension* extension = FindExtension(*m_pDriverCore, Capability::PageCalls);
    // What the extension would add at the end of a blank page would keep it from being dropped.
    if (extension == nullptr || (stage == CallStage::PageEnd && m_bPageBlank)) return;
    const ExtensionCall call = {this, m_pDriverCore, {stage, first, second, factor, value, record}};
    extension->Execute(&call);
  });
  return kForwardingDone;
}

uint32_t CPdlPclXL::ForwardToExtension11(CallStage stage, void* first, void* second,
                                         float /*factor*/, uint32_t value,
                                         MarkedCallRecord* record) {
  TraceScope trace("CPdlPclXL::ForwardToExtension11");
  RunSlot([&] {
    const ExtensionCall call = {this, m_pDriverCore, {stage, first, second, 0, value, record}};
    for (CApiDriverExtension* extension : ExtensionsOf(*m_pDriverCore)) {
      if (extension->Supports(Capability::MarkedCalls) && record != nullptr && record->forwarded) {
        extension->Execute(&call);
      }
    }
  });
  return kForwardingDone;
}

void CPdlPclXL::ForwardToExtensionHook() {
  TraceScope trace("CPdlPclXL::ForwardToExtensionHook");
  RunSlot([&] {
    SwitchOffUnsuitedExtensions(*m_pDriverCore);
    const Hook hook = FindHook(*m_pDriverCore);
    if (hook.extension == nullptr) return;
    hook.extension->Activate();
    if (!hook.named) return;

    char jobName[kHookNameCapacity];
    SetFieldText(jobName, ModifyJobName(*m_pDriverCore));
    ExtensionNotice notice{};
    notice.jobName = jobName;
    hook.extension->Notify(&notice);
  });
}

uint32_t CPdlPclXL::ForwardToExtensionHookEx(CallStage stage, void* first, void* second,
                                             float factor, uint32_t value, void* record) {
  TraceScope trace("CPdlPclXL::ForwardToExtensionHookEx");
  bool on = false;
  RunSlot([&] {
    on = IsHookOn(SettingsOf(*m_pDriverCore));
    const Hook hook = on ? FindHook(*m_pDriverCore) : Hook();
    if (hook.extension == nullptr) return;
    const ExtensionCall call = {this, m_pDriverCore, {stage, first, second, factor, value, record}};
    if (WantsCall(hook, call) || stage == CallStage::First) hook.extension->Execute(&call);
  });
  return on ? kForwardingDone : kHookOff;
}

void CPdlPclXL::NotifyJobEvent(JobEvent event, uint32_t argument) {
  NotifyExtensions(*m_pDriverCore, event, argument);
}

}  // namespace voxmod
