// The notice of a manual-duplex job is drawn with GDI. On a system without it the sheet stays
// blank.
#include "jobcontrol/pdl_init.h"

namespace voxmod {

void CPDLInit::DrawGdiStartPage(CApiDriverCore& /*core*/, CApiSurface* /*surface*/) {}

}  // namespace voxmod
