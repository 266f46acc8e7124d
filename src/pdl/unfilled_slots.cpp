// The slots that are not built yet.
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {

// Job and page events.

uint32_t CPdlPclXL::EmitStartDoc(uint32_t) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::EmitStartPage(uint32_t, PageDescriptor) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::EmitEndPage(uint32_t, uint8_t) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::EmitEndDoc() {
  return kEmitFailed;
}
uint32_t CPdlPclXL::ForwardToExtension2(CallStage, void*, void*, float, uint32_t, void*) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::ForwardToExtension11(CallStage, void*, void*, float, uint32_t,
                                         MarkedCallRecord*) {
  return kEmitFailed;
}
void CPdlPclXL::ForwardToExtensionHook() {}
uint32_t CPdlPclXL::ForwardToExtensionHookEx(CallStage, void*, void*, float, uint32_t, void*) {
  return kEmitFailed;
}

// End of: Job and page events.

// Images.

uint32_t CPdlPclXL::EmitBitBlt(uint32_t, const BltRecord*) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::EmitStretchBlt(uint32_t, const StretchBltRecord*) {
  return kEmitFailed;
}

// End of: Images.

// Text.

uint32_t CPdlPclXL::EmitTextOut(uint32_t, const TextOutRecord*) {
  return kEmitFailed;
}

// End of: Text.

}  // namespace voxmod
