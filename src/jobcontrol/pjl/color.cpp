// The colour settings of the newer colour models, which take them in PJL.
#include "jobcontrol/pjl/color.h"

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// The name of a colour rendering in the two vocabularies that the models have.
struct ProductRow {
  ColorProduct code;
  std::string_view first;
  std::string_view second;
};

constexpr ProductRow kProducts[] = {
    {ColorProduct{0}, "AUTO1", "PRNSET"},
    {ColorProduct{1}, "AUTO2", "DGRAPH"},
    {ColorProduct{2}, "AUTO3", "DPHOTO"},
    {ColorProduct{3}, "AUTO4", "VIVID"},
    {ColorProduct{10}, "PHOTO", "DTP"},
    {ColorProduct{11}, "TEXT", "LART"},
    {ColorProduct{12}, "GRAPH", "GRAPH"},
    {ColorProduct{13}, "AUTO1", "CUSTOM"},
    {ColorProduct::Pantone, "AUTO1", "PANTONE"},
    {ColorProduct::ChinaRed, "AUTO1", "CHINARED"},
    {ColorProduct{20}, "PNT", "PNT"},
    {ColorProduct{21}, "ICCMATCH", "ICCMATCH"},
};

// The places in ColorAdjustment::hues, in the order of the lines.
constexpr CodeName<size_t> kHueVariables[] = {{0, "ZHUER"}, {2, "ZHUEG"}, {4, "ZHUEB"},
                                              {3, "ZHUEC"}, {5, "ZHUEM"}, {1, "ZHUEY"}};

void SendLevel(CApiDriverCore& core, std::string_view variable, float value) {
  constexpr int kDecimals = 6;
  PjlWriter(core).Set(variable, FixedPoint(value, kDecimals));
}

void SendUnlessZero(CApiDriverCore& core, std::string_view variable, float value) {
  if (value != 0) SendLevel(core, variable, value);
}

// Of a job that is not in dual colour. Empty when the mode is left to the printer.
std::string_view ColorModeName(CApiDriverCore& core) {
  const DeviceSettings& device = DeviceOf(core);
  const JobSettings& job = JobOf(core);
  if (device.monochromeOnly || (device.forceMonochrome && job.IsMonochrome())) return "MONO";
  if (!ModelOf(core).HasPjlColorClass() || job.colorMode > JobColorMode::DualColor) return {};
  return job.IsMonochrome() ? "MONO" : "COLOR";
}

bool IsAdjustedByHost(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const DeviceSettings& device = DeviceOf(core);
  const JobSettings& job = JobOf(core);
  return model.colorModel && model.hostColorAdjust && device.family == Family::Alternative &&
         device.hostColorAdjust && !device.printerColorAdjust && job.hostColorAdjust != 0 &&
         !job.printerColorAdjust && !job.printGrays;
}

}  // namespace

void ApplyForcedMonochrome(CApiDriverCore& core) {
  JobSettings* job = SettingsOf(core).GetJobSettings();
  if (job == nullptr || job->keepsColorMode != 0 || !ModelOf(core).HasPjlColorClass()) return;
  if (DeviceOf(core).forceMonochrome || job->forceMonochrome) {
    job->colorMode = JobColorMode::Monochrome;
  }
}

bool IsColorAdjusted(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  const bool forced = DeviceOf(core).forceMonochrome && job.keepsColorMode == 0;
  return job.colorAdjustment.on != 0 && job.colorMode != JobColorMode::Monochrome && !forced;
}

void SendColorAdjustments(CApiDriverCore& core) {
  const AdjustmentKind kind = JobOf(core).colorAdjustment.kind;
  if (kind == AdjustmentKind::HueAndLightness) {
    CPDLInit::SendPJL_ZHUE(core);
    CPDLInit::SendPJL_ZSATURATION(core);
    CPDLInit::SendPJL_ZLIGHTNESS(core);
    CPDLInit::SendPJL_ZCONTRAST(core);
  } else if (kind == AdjustmentKind::RgbLevels) {
    CPDLInit::SendPJL_ZRGBLEVEL(core);
  }
}

void CPDLInit::SendPJL_ZCOLORMODE(CApiDriverCore& core) {
  ApplyForcedMonochrome(core);
  PjlWriter pjl(core);
  const JobSettings& job = JobOf(core);
  if (job.colorMode == JobColorMode::DualColor) {
    if (!ModelOf(core).HasPjlColorClass()) return;
    pjl.Set("ZCOLORMODE", "COLOR");
    pjl.Set("ZDUALCOLORMODE", "ON");
    pjl.SetNumber("ZDUALCOLORPLANE", job.dualColorPlane);
  } else if (const std::string_view mode = ColorModeName(core); !mode.empty()) {
    pjl.Set("ZCOLORMODE", mode);
    pjl.Set("ZDUALCOLORMODE", "OFF");
  }
}

void CPDLInit::SendPJL_ZGLOSS(CApiDriverCore& core) {
  PjlWriter(core).Set("ZGLOSS", JobOf(core).color.highGloss ? "HIGH" : "LOW");
}

void CPDLInit::SendPJL_ZCOLORPRODUCT(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  const ProductRow* row = FindRow(kProducts, job.colorProduct);
  if (row == nullptr) return;
  const bool offered = job.colorProduct != ColorProduct::ChinaRed || job.chinaRed != 0;
  PjlWriter(core).Set("ZCOLORPRODUCT",
                      ModelOf(core).secondColorProducts && offered ? row->second : row->first);
}

void CPDLInit::SendPJL_ZHUE(CApiDriverCore& core) {
  const ColorAdjustment& adjustment = JobOf(core).colorAdjustment;
  if (adjustment.HasSingleHue()) {
    if (adjustment.singleHue != 0) PjlWriter(core).SetNumber("ZHUE", adjustment.singleHue);
  } else if (adjustment.HasSixHues()) {
    for (const auto& [place, variable] : kHueVariables) {
      SendUnlessZero(core, variable, adjustment.hues[place]);
    }
  }
}

void CPDLInit::SendPJL_ZSATURATION(CApiDriverCore& core) {
  SendUnlessZero(core, "ZSATURATION", JobOf(core).colorAdjustment.saturation);
}

void CPDLInit::SendPJL_ZLIGHTNESS(CApiDriverCore& core) {
  SendUnlessZero(core, "ZLIGHTNESS", JobOf(core).colorAdjustment.lightness);
}

void CPDLInit::SendPJL_ZCONTRAST(CApiDriverCore& core) {
  SendUnlessZero(core, "ZCONTRAST", JobOf(core).colorAdjustment.contrast);
}

void CPDLInit::SendPJL_ZRGBLEVEL(CApiDriverCore& core) {
  const auto& [red, green, blue] = JobOf(core).colorAdjustment.levels;
  SendLevel(core, "ZRGBLEVELR", red);
  SendLevel(core, "ZRGBLEVELG", green);
  SendLevel(core, "ZRGBLEVELB", blue);
}

void CPDLInit::SendPJL_ColorAdjust(CApiDriverCore& core) {
  if (IsColorAdjusted(core) && !IsAdjustedByHost(core)) SendColorAdjustments(core);
}

}  // namespace voxmod
