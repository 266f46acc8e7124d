// The colour settings of the older colour models, which take them in the command language.
#include <algorithm>
#include <span>
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// This colour class has a switch of its own for quick colour.
constexpr uint32_t kQuickColorClass = 3;
// These have neither gloss nor colour adjustments.
constexpr uint32_t kPlainColorClasses[] = {1, kQuickColorClass};

// The values of ColorMatching::setting, and the printer's numbers for them. Any other gives 0.
constexpr CodeValue<uint16_t, int> kMatchingNumbers[] = {{1, 2}, {2, 1}, {3, 3}, {4, 4}, {5, 5}};
// This value is left out of kMatchingNumbers because SendVortapine_SMNT tests for it before the
// lookup and hands it to SendVortapineColorMatching.
constexpr uint16_t kCustomMatching = 6;

// The custom modes below this one are the printer's monitors 1 to 5.
constexpr uint16_t kDescribedMonitor = 5;
// The other custom modes are sent as mode plus one, which would make this one 6, so its number is
// a constant of its own.
constexpr int kDescribedMonitorNumber = 7;

// Stands in for a white point code outside 0 to 5.
constexpr int kDefaultKelvin = 5000;
constexpr CodeValue<uint16_t, int> kWhitePoints[] = {{0, 5000}, {1, 5500}, {2, 6000},
                                                     {3, 6500}, {4, 7500}, {5, 9300}};

// One that is outside 0 to 1 is sent as 0.
Parameter Coordinate(int32_t thousandths) {
  // 313 becomes 0.313 and 1000 becomes 1, while 1001 becomes 0 and is not clamped to 1.
  constexpr int32_t kOne = 1000;
  if (thousandths < 0 || thousandths > kOne) thousandths = 0;
  return Parameter::Real(static_cast<double>(thousandths) / kOne, 3);
}

Parameter Gamma(int32_t tenths) {
  // Anything below 10 tenths is raised to 1.0: 22 gives 2.2 and 5 gives 1.0. There is no upper
  // limit.
  constexpr int32_t kOne = 10;
  return Parameter::Real(static_cast<double>(std::max(tenths, kOne)) / kOne, 1);
}

// The parameters are known by their place alone: monitor number, white point in kelvin, six
// coordinates in stored order, then gamma. Swapping two of them still makes a well-formed command
// with another meaning.
std::string DescribedMonitorCommand(const ColorMatching& matching) {
  const auto& xy = matching.coordinates;
  return Command(
      "SMNT",
      {kDescribedMonitorNumber, ValueOf(kWhitePoints, matching.whitePoint).value_or(kDefaultKelvin),
       Coordinate(xy[0]), Coordinate(xy[1]), Coordinate(xy[2]), Coordinate(xy[3]),
       Coordinate(xy[4]), Coordinate(xy[5]), Gamma(matching.gamma)});
}

// At most one of the three is called. `enabled` wins over `noCommand`, which wins over `off`; with
// none of them set nothing is sent.
void SendMatching(CApiDriverCore& core) {
  const ColorMatching& matching = JobOf(core).colorMatching;
  if (matching.enabled) {
    CPDLInit::SendVortapine_SMNT(core);
  } else if (matching.noCommand) {
    CPDLInit::SendVortapine_SMNTNone(core);
  } else if (matching.off) {
    CPDLInit::SendVortapine_SMNTOff(core);
  }
}

// One command for each value, numbered from `first`.
void SendNumberedValues(CApiDriverCore& core, std::string_view keyword, int first,
                        std::span<const float> values) {
  // A braced list is evaluated from left to right, and each pass moves `first` on by one, so with
  // `first` 0 three values go out under 0, 1 and 2.
  for (const float value : values) WriteCommand(core, keyword, {first++, Parameter::Real(value)});
}

}  // namespace

// The colour mode goes first and for every class. A job printed in grey skips matching altogether,
// and the plain classes stop before gloss and the adjustments.
void CPDLInit::SendVortapineColor(CApiDriverCore& core) {
  const ColorOptions options = JobOf(core).color;
  SendVortapine_CMOD(core);
  if (!options.grayPrint) {
    SendMatching(core);
    if (options.matchColors) SendVortapine_MCLR(core);
  }
  if (IsOneOf(ModelOf(core).colorClass, kPlainColorClasses)) return;
  SendVortapine_GLOS(core);
  SendVortapineColorAdjust(core);
}

// A monochrome-only device gets mode 0 whatever the job asks. Most classes take quick colour as
// mode 2 of CMOD; the class with its own switch takes only 0 or 1 there and gets a QCLR of 0 or 1
// right after it. For that class, a mode that comes after FullColor in the enumeration sends
// nothing.
void CPDLInit::SendVortapine_CMOD(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  const bool quick = job.colorMode == JobColorMode::QuickColor;
  if (DeviceOf(core).monochromeOnly) {
    WriteCommands(core, "CMOD 0;");
  } else if (ModelOf(core).colorClass != kQuickColorClass) {
    WriteCommand(core, "CMOD ", {quick ? 2 : int{!job.IsMonochrome()}});
  } else if (job.colorMode <= JobColorMode::FullColor) {
    WriteCommands(core, Command("CMOD ", {!job.IsMonochrome()}) + Command("QCLR ", {quick}));
  }
}

// The job's numbers are not the printer's: setting 1 is sent as 2 and setting 2 as 1. A setting
// that the table lacks is sent as 0, the same command as for matching that is off.
void CPDLInit::SendVortapine_SMNT(CApiDriverCore& core) {
  const uint16_t setting = JobOf(core).colorMatching.setting;
  if (setting == kCustomMatching) {
    SendVortapineColorMatching(core);
  } else {
    WriteCommand(core, "SMNT ", {ValueOf(kMatchingNumbers, setting).value_or(0)});
  }
}

void CPDLInit::SendVortapine_SMNTOff(CApiDriverCore& core) {
  WriteCommands(core, "SMNT 0;");
}

// The printer is left with its own matching, for which the language has no command.
void CPDLInit::SendVortapine_SMNTNone(CApiDriverCore&) {}

// The printers are used to getting this command as a block of its own, inside the open one.
void CPDLInit::SendVortapineColorMatching(CApiDriverCore& core) {
  const ColorMatching& matching = JobOf(core).colorMatching;
  // Modes 0 to 4 go out as monitors 1 to 5, and 5 as the described monitor. Anything higher sends
  // nothing, so that no made-up monitor number reaches the printer.
  if (matching.customMode > kDescribedMonitor) return;
  const std::string command = matching.customMode == kDescribedMonitor
                                  ? DescribedMonitorCommand(matching)
                                  : Command("SMNT", {matching.customMode + 1});
  // Mode 2 gives "!R!SMNT3;EXIT;". This form of the keyword has no blank after it, unlike the
  // plain SMNT command.
  WriteCommands(core, "!R!" + command + "EXIT;");
}

void CPDLInit::SendVortapine_MCLR(CApiDriverCore& core) {
  WriteCommands(core, JobOf(core).color.matchColors ? "MCLR 2;" : "MCLR 0;");
}

void CPDLInit::SendVortapine_GLOS(CApiDriverCore& core) {
  WriteCommand(core, "GLOS ", {JobOf(core).color.highGloss});
}

// CRES goes out even when no adjustment follows, and GRAY only for a job that is not printed in
// grey. The adjustment kinds exclude each other; an unlisted kind sends nothing more.
void CPDLInit::SendVortapineColorAdjust(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  SendVortapine_CRES(core);
  if (!job.color.grayPrint) SendVortapine_GRAY(core);
  if (job.colorAdjustment.on == 0 || job.colorMode == JobColorMode::Monochrome) return;

  if (job.colorAdjustment.kind == AdjustmentKind::HueAndLightness) {
    // Both are LGHT commands, told apart by the first parameter: 1 carries the contrast, 0 the
    // lightness.
    SendVortapine_LGHT1(core);
    SendVortapine_LGHT0(core);
    SendVortapine_SATU(core);
    SendVortapine_HUE(core);
  } else if (job.colorAdjustment.kind == AdjustmentKind::RgbLevels) {
    SendVortapine_RGBL(core);
  }
}

void CPDLInit::SendVortapine_CRES(CApiDriverCore& core) {
  WriteCommands(core, "CRES;");
}

void CPDLInit::SendVortapine_GRAY(CApiDriverCore& core) {
  WriteCommand(core, "GRAY ", {JobOf(core).color.pureGray});
}

void CPDLInit::SendVortapine_LGHT1(CApiDriverCore& core) {
  WriteCommand(core, "LGHT ", {1, Parameter::Real(JobOf(core).colorAdjustment.contrast)});
}

void CPDLInit::SendVortapine_LGHT0(CApiDriverCore& core) {
  WriteCommand(core, "LGHT ", {0, Parameter::Real(JobOf(core).colorAdjustment.lightness)});
}

void CPDLInit::SendVortapine_SATU(CApiDriverCore& core) {
  WriteCommand(core, "SATU ", {Parameter::Real(JobOf(core).colorAdjustment.saturation)});
}

// Number 0 carries the single hue, which is sent as stored and not through Parameter::Real. The
// separate hues are numbered from 1, so they never collide with it. With neither form present no
// command is written.
void CPDLInit::SendVortapine_HUE(CApiDriverCore& core) {
  const ColorAdjustment& adjustment = JobOf(core).colorAdjustment;
  if (adjustment.HasSingleHue()) {
    WriteCommand(core, "HUE ", {0, adjustment.singleHue});
  } else if (adjustment.HasSixHues()) {
    SendNumberedValues(core, "HUE ", 1, adjustment.hues);
  }
}

void CPDLInit::SendVortapine_RGBL(CApiDriverCore& core) {
  SendNumberedValues(core, "RGBL ", 0, JobOf(core).colorAdjustment.levels);
}

}  // namespace voxmod
