// Proves that the records have the sizes that docs/driver-core.md gives, against which a core in C
// checks its own declarations of them.
#include "voxmod/pdl.h"

namespace voxmod {

static_assert(sizeof(DevMode) == 220);
static_assert(sizeof(JobSettings) == 1660);
static_assert(sizeof(MdBase) == 60);
static_assert(sizeof(DeviceSettings) == 4164);
static_assert(sizeof(OutputSettings) == 6);
static_assert(sizeof(OptionTable) == 128);
static_assert(sizeof(DeviceCapsRecord) == 4);
static_assert(sizeof(SystemInfo) == 6848);
static_assert(sizeof(PageGeometry) == 50);
static_assert(sizeof(PageState) == 8);
static_assert(sizeof(PageDescriptor) == 8);
static_assert(sizeof(JobInfo) == 16);
static_assert(sizeof(FormEntry) == 8);

static_assert(sizeof(FillRectRecord) == 32);
static_assert(sizeof(LineRecord) == 40);
static_assert(sizeof(PatBltRecord) == 40);
static_assert(sizeof(ScanLinesRecord) == 32);
static_assert(sizeof(FillPathRecord) == 64);
static_assert(sizeof(StrokePathRecord) == 64);
static_assert(sizeof(PathDrawRecord) == 72);
static_assert(sizeof(BltRecord) == 64);
static_assert(sizeof(StretchBltRecord) == 64);
static_assert(sizeof(PassThroughRecord) == 16);
static_assert(sizeof(TextOutRecord) == 112);
static_assert(sizeof(FontDesc) == 96);
static_assert(sizeof(LogBrush) == 16);

}  // namespace voxmod
