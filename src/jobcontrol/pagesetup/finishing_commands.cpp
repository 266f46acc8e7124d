// The commands that choose the output stack and ask for holes and staples.
//
// A model with a finisher of its own gets only its mailbox and sort commands from here; the rest of
// its finishing travels in PJL.
#include <string>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/pagesetup/command.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

// What a stack can do for a job. Each includes those before it.
enum class Ability { Stack, Offset, Punch, Staple };

// A row is picked by the output destination in `code`. A `mailbox` of 0 means that no MSTK command
// follows the stack.
struct StackRow {
  uint16_t code;
  std::string_view command;
  Ability ability;
  int mailbox = 0;
};

// Also serves any destination that kStacks lacks, so that ListedStack has a row to return in every
// case.
constexpr StackRow kUpperStack = {1, "STAK1;", Ability::Stack};

// On models without a finisher these rows count only for destinations that DecidedStackCommands
// leaves empty. `ability` decides which of JOG, punch and staple commands may follow: destination
// 35 starts with "STAK52;MSTK1;" and may go on with JOG and holes, but never with staples.
constexpr StackRow kStacks[] = {
    {2, "STAK2;", Ability::Stack},       {3, "STAK2;", Ability::Stack},
    {7, "STAK3;", Ability::Stack},       {16, "STAK3;", Ability::Staple},
    {17, "STAK2;", Ability::Punch},      {21, "STAK61;", Ability::Stack},
    {24, "STAK2;", Ability::Offset},     {25, "STAK3;", Ability::Staple},
    {28, "STAK2;", Ability::Staple},     {29, "STAK3;", Ability::Staple},
    {30, "STAK62;", Ability::Staple},    {31, "STAK61;", Ability::Staple},
    {32, "STAK2;", Ability::Staple},     {33, "STAK3;", Ability::Staple},
    {34, "FOLD1;", Ability::Stack},      {35, "STAK52;", Ability::Punch, 1},
    {36, "STAK52;", Ability::Punch, 2},  {37, "STAK52;", Ability::Punch, 3},
    {38, "STAK52;", Ability::Punch, 4},  {39, "STAK52;", Ability::Punch, 5},
    {40, "STAK51;", Ability::Staple, 1}, {41, "STAK51;", Ability::Staple, 2},
    {42, "STAK51;", Ability::Staple, 3}, {43, "STAK51;", Ability::Staple, 4},
    {44, "STAK51;", Ability::Staple, 5}, {45, "STAK2;", Ability::Stack},
    {63, "STAK3;", Ability::Staple},
};

constexpr CodeName<Stack> kStackCommands[] = {
    {Stack::Mailboxes, "MSTK;"}, {Stack::Lower, "STAK2;"}, {Stack::OptionFaceDown, "STAK3;"}};

// The plain edges and the Main patterns share their commands; only the Sub patterns end in 2. On a
// unit with two patterns WithHolePattern first turns LeftEdge into LeftSub, so the job sends
// PNCH52 where other units get PNCH51.
constexpr CodeName<PunchSetting> kPunchCommands[] = {
    {PunchSetting::Default, "PNCH;"},     {PunchSetting::LeftEdge, "PNCH51;"},
    {PunchSetting::RightEdge, "PNCH61;"}, {PunchSetting::UpperEdge, "PNCH71;"},
    {PunchSetting::LeftMain, "PNCH51;"},  {PunchSetting::RightMain, "PNCH61;"},
    {PunchSetting::UpperMain, "PNCH71;"}, {PunchSetting::LeftSub, "PNCH52;"},
    {PunchSetting::RightSub, "PNCH62;"},  {PunchSetting::UpperSub, "PNCH72;"},
};

// By DeviceSettings::punchUnit.
constexpr CodeName<uint16_t> kTwoHoleCommands[] = {
    {kTwoHoleUnit, "PNCH;"}, {kTwoPatternUnit, "PNCH2;"}, {kThreeHoleUnit, "PNCH1;"}};

// The output units that are told a corner of the page, whatever the paper and its orientation.
constexpr uint16_t kCornerStaplingUnits[] = {29, 33, 40, 41, 42, 43, 44};

// Positions that are missing here get a bare "STPL;" from StapleCommands.
constexpr CodeName<StaplePosition> kStapleCommands[] = {
    {StaplePosition::UpperLeft, "STPL50;"}, {StaplePosition::UpperRight, "STPL51;"},
    {StaplePosition::LeftTwo, "STPL52;"},   {StaplePosition::RightTwo, "STPL53;"},
    {StaplePosition::UpperTwo, "STPL54;"},
};

// The bin index counts from 0 and the printer's mailboxes from 1, so index 0 gives "MSTK1;".
std::string MailboxCommand(const JobSettings& job) {
  return Command("MSTK", {job.outputBin.index + 1});
}

// A chosen bin wins over sorting: collation is looked at only when the job names no bin.
std::string SorterCommand(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (job.outputBin.chosen) return MailboxCommand(job);
  return IsCollationAsked(core) ? "SSTK;" : "CSTK;";
}

bool BypassesSorter(CApiDriverCore& core) {
  return !JobOf(core).outputBin.chosen && OutputOf(core).stacker == 0;
}

// JOG has to follow the command of the stack it applies to, so both are built as one text.
std::string OffsetStackCommands(const JobSettings& job, Stack stack) {
  return std::string(NameOf(kStackCommands, stack)) + (job.offsetStacking ? "JOG;" : "");
}

std::string TwoWayStackCommands(const JobSettings& job) {
  return OffsetStackCommands(job, job.faceUp ? Stack::Lower : Stack::OptionFaceDown);
}

bool IsUpperLeftOfLandscape(CApiDriverCore& core) {
  return JobOf(core).staple.position == StaplePosition::UpperLeft && IsLandscapePage(core);
}

// The staplers of sorters and mailbox units take the job's own number for the position, or the one
// before it where the sheet lies the other way.
std::string NumberedStapleCommand(const JobSettings& job, bool otherWay) {
  // With a position numbered 3, the command is "STPL3;" for a sheet lying the usual way and
  // "STPL2;" for the other.
  return Command("STPL", {static_cast<int>(job.staple.position) - (otherWay ? 1 : 0)});
}

// Off the main stack only the stack is named, and staples and offset are ignored. On it, a stapled
// job gets the staple command alone, with neither a stack command nor JOG.
std::string MailboxUnitCommands(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (!job.mainStack) return std::string(NameOf(kStackCommands, MailboxUnitStack(core)));
  if (!job.staple.IsOn()) return OffsetStackCommands(job, MailboxUnitStack(core));
  // The two tests agree in two cases: a small sheet with the upper left corner of a landscape
  // page, or another sheet without it. So an upper left staple on portrait A4 keeps its number
  // (true against false), and on portrait A3 it takes the one before (false against false). Two
  // staples have no other way round and keep their number.
  const bool otherWay = IsOneOf(OutputPaper(core), kSmallSheets) == IsUpperLeftOfLandscape(core);
  return NumberedStapleCommand(job, otherWay && job.staple.position != StaplePosition::Two);
}

// Empty for a destination of the stack table.
std::string DecidedStackCommands(CApiDriverCore& core) {
  // An empty result is the signal for SendVortapineFinishing to use the stack table, so a
  // destination handled here must return some command.
  const JobSettings& job = JobOf(core);
  switch (OutputOf(core).destination) {
    case destination::kStaplingStacker:
      return job.staple.IsOn() ? "STPL1;" : OffsetStackCommands(job, Stack::OptionFaceDown);
    case destination::kStaplingSorter:
      // Staples come first, then a chosen bin, and only then the face-up or face-down stack; just
      // one of them is sent.
      if (job.staple.chosen) return NumberedStapleCommand(job, IsUpperLeftOfLandscape(core));
      return job.outputBin.chosen ? MailboxCommand(job) : TwoWayStackCommands(job);
    case destination::kSorter:
      return SorterCommand(core);
    case destination::kTwoWayStacker:
      return TwoWayStackCommands(job);
    case destination::kMailboxStacker:
      return BypassesSorter(core) ? "STAK3;" : SorterCommand(core);
    case destination::kMailboxUnit:
    case destination::kLowerMailboxUnit:
    case destination::kSecondMailboxUnit:
      return MailboxUnitCommands(core);
    case destination::kMailboxFaceUp:
      // The stack has to be named as well as the mailbox: both face-up and face-down output use
      // the same MSTK numbers.
      return "STAK52;" + MailboxCommand(job);
    case destination::kMailboxFaceDown:
      return "STAK51;" + MailboxCommand(job);
    default:
      return {};
  }
}

const StackRow& ListedStack(CApiDriverCore& core) {
  const StackRow* row = FindRow(kStacks, OutputOf(core).destination);
  return row != nullptr ? *row : kUpperStack;
}

std::string MailboxCommand(const StackRow& stack) {
  return stack.mailbox != 0 ? Command("MSTK", {stack.mailbox}) : "";
}

// Stapled sets are never offset.
void SendListedStack(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  const StackRow& stack = ListedStack(core);
  // The comparisons rely on the order of Ability: a stack that staples also punches and offsets. A
  // job that asks for staples on a stack without them does not count as stapled, and keeps its
  // offset.
  const bool stapled = stack.ability >= Ability::Staple && job.staple.IsOn();
  // The order is stack, mailbox, JOG, holes, staples. The last two make their own checks and may
  // write nothing.
  WriteCommands(core, std::string(stack.command) + MailboxCommand(stack));
  if (stack.ability >= Ability::Offset && job.offsetStacking && !stapled) {
    WriteCommands(core, "JOG;");
  }
  if (stack.ability >= Ability::Punch) CPDLInit::SendVortapinePunch(core);
  if (stapled) CPDLInit::SendVortapineStaple(core);
}

// Follows the same destinations as DecidedStackCommands and the stack table but keeps only MSTK,
// SSTK and CSTK. Destination 35, for example, gives "MSTK1;" without its STAK52. An empty text
// means that there is nothing to choose here.
std::string FinisherModelCommand(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  switch (OutputOf(core).destination) {
    case destination::kStaplingSorter:
      return job.outputBin.chosen ? MailboxCommand(job) : "";
    case destination::kSorter:
      return SorterCommand(core);
    case destination::kMailboxStacker:
      return BypassesSorter(core) ? "" : SorterCommand(core);
    case destination::kMailboxUnit:
    case destination::kLowerMailboxUnit:
    case destination::kSecondMailboxUnit:
      // The unit's other stacks would need a STAK command, which such a model does not get from
      // here.
      return MailboxUnitStack(core) == Stack::Mailboxes ? "MSTK;" : "";
    case destination::kMailboxFaceUp:
    case destination::kMailboxFaceDown:
      return MailboxCommand(job);
    default:
      return MailboxCommand(ListedStack(core));
  }
}

// The same hole count has different commands on different units. Two holes are "PNCH;" on a
// two-hole unit, "PNCH2;" on a two-pattern unit and "PNCH1;" on a three-hole unit; a two-pattern
// unit that is also the fixed one gets the bare "PNCH;". Settings that name an edge go through the
// hole pattern first.
std::string_view PunchCommand(PunchSetting setting, uint16_t punchUnit, bool fixedPunch) {
  switch (setting) {
    case PunchSetting::TwoHoles:
      if (punchUnit == kTwoPatternUnit && fixedPunch) return "PNCH;";
      return NameOf(kTwoHoleCommands, punchUnit);
    case PunchSetting::ThreeHoles:
      return fixedPunch ? "PNCH;" : "PNCH1;";
    case PunchSetting::FourHoles:
      return punchUnit == kFourHoleUnit ? "PNCH;" : "PNCH2;";
    default:
      return NameOf(kPunchCommands, WithHolePattern(setting, punchUnit));
  }
}

std::string StapleCommands(CApiDriverCore& core) {
  const StaplePosition position = JobOf(core).staple.position;
  if (position == StaplePosition::Saddle) {
    // The sheet count is part of the command, so it must be up to date in the page state before
    // this runs: five sheets give "STPC5;FOLD;".
    return Command("STPC", {PageStateOf(core).sheetCount}) + "FOLD;";
  }
  // A paper that does not take two staples is left unstapled, not given one staple instead.
  if (position == StaplePosition::Two) return TakesTwoStaples(OutputPaper(core)) ? "STPL3;" : "";

  // Only an upper corner on the remaining units depends on how the sheet lies. All else is named
  // straight from the table.
  if (!IsUpperCorner(position) || IsOneOf(UnitCodeOf(core), kCornerStaplingUnits)) {
    return std::string(NameOf(kStapleCommands, position, "STPL;"));
  }
  // Upper left on portrait A4 is the front end, "STPL2;"; on landscape A4 it is the rear,
  // "STPL1;". A paper in neither size list has no end and gets no command.
  const auto end = StaplerEndFor(position, OutputPaper(core), IsLandscapePage(core));
  return end ? Command("STPL", {static_cast<int>(*end)}) : "";
}

}  // namespace

// There are three ways, tried in order: a finisher model gets its reduced command, a singled-out
// destination its decided one, and the rest go through the stack table. Only the last calls the
// punch and staple methods. Destination 0 sends nothing.
void CPDLInit::SendVortapineFinishing(CApiDriverCore& core) {
  if (OutputOf(core).destination == destination::kNone) return;
  if (ModelOf(core).HasFinisher()) {
    WriteCommands(core, FinisherModelCommand(core));
  } else if (const std::string commands = DecidedStackCommands(core); !commands.empty()) {
    WriteCommands(core, commands);
  } else {
    SendListedStack(core);
  }
}

void CPDLInit::SendVortapinePunch(CApiDriverCore& core) {
  const PunchWord punch = JobOf(core).punch;
  if (!punch.IsOn()) return;
  WriteCommands(core, PunchCommand(punch.setting, DeviceOf(core).punchUnit,
                                   UnitCodeOf(core) == kFixedPunchUnit));
}

// Needs three things: a model without a finisher, a job with staples on, and a form that permits
// them. StapleCommands may still come back empty for the paper.
void CPDLInit::SendVortapineStaple(CApiDriverCore& core) {
  if (ModelOf(core).HasFinisher() || !JobOf(core).staple.IsOn()) return;
  if (OrEmpty(FormOf(core)).staplePermitted != 0) WriteCommands(core, StapleCommands(core));
}

}  // namespace voxmod
