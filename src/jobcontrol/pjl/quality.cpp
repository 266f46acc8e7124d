// The PJL lines for resolution, bit depth and toner saving.
#include "common/records.h"
#include "common/resolution.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr int16_t kResolutions[] = {150, 300, 600, kFineResolution};

enum class Conversion { Off, On, InFineMode };

// How a model of one kind of resolution conversion prints at one resolution.
struct Rendering {
  Conversion conversion;
  int bitsPerPixel;
  int fineBitsPerPixel;
};

struct ConversionRow {
  uint16_t code;
  Rendering normal;
  Rendering high;
};

constexpr ConversionRow kConversions[] = {
    {1, {Conversion::Off, 4, 4}, {Conversion::Off, 2, 2}},
    {2, {Conversion::On, 8, 8}, {Conversion::Off, 8, 8}},
    {3, {Conversion::InFineMode, 8, 8}, {Conversion::Off, 2, 2}},
    {4, {Conversion::Off, 8, 8}, {Conversion::On, 8, 8}},
    {5, {Conversion::Off, 8, 8}, {Conversion::Off, 8, 8}},
    {6, {Conversion::Off, 1, 2}, {Conversion::On, 1, 1}},
};
constexpr Rendering kOtherRendering = {Conversion::Off, 2, 2};

// The models that convert in the fine mode only when the job insists.
constexpr uint32_t kReluctantModelClass = 2;
constexpr uint16_t kReluctantModelCodes[] = {81, 82, 83};

constexpr uint32_t kTwoBitColorClasses[] = {4, 6};

constexpr CodeValue<uint32_t, int> kTonerPercentages[] = {{2, 75}, {3, 50}};

Rendering RenderingOf(CApiDriverCore& core) {
  const ConversionRow* row = FindRow(kConversions, ModelOf(core).resolutionConversion);
  if (row == nullptr) return kOtherRendering;
  return SessionResolution(DevModeOf(core)) == kFineResolution ? row->high : row->normal;
}

bool ConvertsInFineMode(const MdBase& model, const JobSettings& job) {
  const bool reluctant = model.modelClass == kReluctantModelClass &&
                         IsOneOf(model.longModelCode, kReluctantModelCodes);
  return job.finePrintMode && (!reluctant || job.keepsResolutionConversion != 0);
}

int BitsPerPixel(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const JobSettings& job = JobOf(core);
  if (model.resolutionConversion != 0) {
    const Rendering rendering = RenderingOf(core);
    return job.finePrintMode ? rendering.fineBitsPerPixel : rendering.bitsPerPixel;
  }
  if (model.bitsPerPixel == 4 || (model.colorModel && job.color.fourBitsPerPixel)) return 4;
  if (model.colorModel) return IsOneOf(model.colorClass, kTwoBitColorClasses) ? 2 : 1;
  return job.finePrintMode ? 2 : 1;
}

}  // namespace

// At any other resolution the printer keeps its own and scales the page, whose units the session
// states.
void CPDLInit::SendPJL_RESOLUTION(CApiDriverCore& core) {
  const int16_t resolution = SessionResolution(DevModeOf(core));
  if (IsOneOf(resolution, kResolutions)) {
    PjlWriter(core).SetNumber("RESOLUTION", resolution, LineEnd::CrLf);
  }
}

void CPDLInit::SendPJL_ZRESOLUTIONCONVERSION(CApiDriverCore& core) {
  const MdBase* model = SettingsOf(core).GetModelRecord();
  const JobSettings* job = SettingsOf(core).GetJobSettings();
  if (model == nullptr || job == nullptr) return;

  const Conversion conversion = RenderingOf(core).conversion;
  const bool on = conversion == Conversion::InFineMode ? ConvertsInFineMode(*model, *job)
                                                       : conversion == Conversion::On;
  PjlWriter(core).SetOnOff("ZRESOLUTIONCONVERSION", on);
}

void CPDLInit::SendPJL_BITSPERPIXEL(CApiDriverCore& core) {
  PjlWriter(core).SetNumber("BITSPERPIXEL", BitsPerPixel(core));
}

void CPDLInit::SendPJL_ECONOMODE(CApiDriverCore& core) {
  PjlWriter(core).SetOnOff("ECONOMODE", JobOf(core).tonerSaveLevel != 0);
}

void CPDLInit::SendPJL_ZECOPRNLEVEL(CApiDriverCore& core) {
  SendPJL_ECONOMODE(core);
  if (const uint32_t level = JobOf(core).tonerSaveLevel; level != 0) {
    PjlWriter(core).SetNumber("ZECOPRNLEVEL", level);
  }
}

void CPDLInit::SendPJL_ZECOPLEVEL(CApiDriverCore& core) {
  if (const uint32_t level = JobOf(core).tonerSaveLevel; level != 0) {
    PjlWriter(core).SetNumber("ZECOPLEVEL", ValueOf(kTonerPercentages, level).value_or(0));
  }
}

}  // namespace voxmod
