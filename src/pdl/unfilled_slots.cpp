// The slots that are not built yet.
#include "pdl/pdl_pcl_xl.h"

namespace voxmod {

// Images.

uint32_t CPdlPclXL::EmitBitBlt(uint32_t, const BltRecord*) {
  return kEmitFailed;
}
uint32_t CPdlPclXL::EmitStretchBlt(uint32_t, const StretchBltRecord*) {
  return kEmitFailed;
}

// End of: Images.

}  // namespace voxmod
