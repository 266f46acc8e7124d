// The PJL lines for folding, stapling and punching.
//
// Most finishers are told an end of their stapler, ONE or ONEOPPOSED, and not a corner of the page.
// Which end meets the chosen corner depends on how the sheet lies: on its size and orientation or,
// where the job chooses the edge that is fed first, on that choice.
#include <algorithm>

#include "common/records.h"
#include "common/table.h"
#include "jobcontrol/core/job_facts.h"
#include "jobcontrol/core/pjl_writer.h"
#include "jobcontrol/pagesetup/finishing_rules.h"
#include "jobcontrol/pagesetup/model_id.h"
#include "jobcontrol/pdl_init.h"

namespace voxmod {
namespace {

constexpr std::string_view kDefault = "DEFAULT";
constexpr std::string_view kOne = "ONE";
constexpr std::string_view kOpposed = "ONEOPPOSED";
constexpr std::string_view kFront = "FRONT";
constexpr std::string_view kBack = "BACK";
constexpr std::string_view kSide = "SIDE";

constexpr CodeName<std::string_view> kOtherEnds[] = {
    {kOne, kOpposed}, {kOpposed, kOne}, {kFront, kBack}, {kBack, kFront}};

// A place on a portrait job, by whether the feed edge was chosen for the job's orientation.
struct FeedRow {
  std::string_view match;
  std::string_view noMatch;
};

// A row for each FeedChoice, and a last one for the modes that the module does not know.
using FeedTable = FeedRow[5];

constexpr FeedTable kUpperLeftStaple = {
    {kOne, kOpposed}, {kOpposed, kOne}, {kOpposed, kOpposed}, {kOne, kOne}, {kOne, kOne}};
constexpr FeedTable kUpperLeftLayoutStaple = {
    {kOpposed, kOne}, {kOne, kOpposed}, {kOpposed, kOpposed}, {kOne, kOne}, {kOne, kOne}};
constexpr FeedTable kPunchPositions = {
    {kFront, kBack}, {kBack, kFront}, {kSide, kSide}, {kSide, kSide}, {kBack, kBack}};

// The output destinations whose stapler goes by the sheet and the feed edge, those where it goes by
// the sheet alone and only for the upper left corner, and those that are told the corner itself.
constexpr uint16_t kFeedEdgeStaplers[] = {16, 25, 28, 30, 31, 32, 54, 55, 56, 57, 58, 59, 60};
constexpr uint16_t kMailboxStaplers[] = {destination::kMailboxUnit, destination::kLowerMailboxUnit};
constexpr uint16_t kCornerStaplers[] = {29, 33, 40, 41, 42, 43, 44, 64, 65, 66, 67, 68};
constexpr uint16_t kOneEndStapler = 63;

constexpr CodeName<StaplePosition> kTwoStaples[] = {{StaplePosition::Two, "TWO"},
                                                    {StaplePosition::LeftTwo, "ZLEFTTWO"},
                                                    {StaplePosition::RightTwo, "ZRIGHTTWO"},
                                                    {StaplePosition::UpperTwo, "ZUPPERTWO"}};

// The values of MdBase::unitType that fold every saddle-stapled job.
constexpr uint16_t kFoldingUnitTypes[] = {3, 5};

constexpr CodeName<PunchSetting> kPunchedEdges[] = {
    {PunchSetting::Default, kDefault},      {PunchSetting::LeftEdge, "LEFTMAIN"},
    {PunchSetting::RightEdge, "RIGHTMAIN"}, {PunchSetting::UpperEdge, "UPPERMAIN"},
    {PunchSetting::LeftMain, "LEFTMAIN"},   {PunchSetting::RightMain, "RIGHTMAIN"},
    {PunchSetting::UpperMain, "UPPERMAIN"}, {PunchSetting::LeftSub, "LEFTSUB"},
    {PunchSetting::RightSub, "RIGHTSUB"},   {PunchSetting::UpperSub, "UPPERSUB"},
};

// By DeviceSettings::punchUnit.
constexpr CodeName<uint16_t> kTwoHolePatterns[] = {
    {kTwoHoleUnit, kDefault}, {kTwoPatternUnit, "SUB1"}, {kThreeHoleUnit, "MAIN"}};
constexpr CodeName<uint16_t> kFourHolePatterns[] = {{kThreeHoleUnit, "SUB1"},
                                                    {kFourHoleUnit, kDefault}};

std::string_view OtherEndIf(bool exchange, std::string_view place) {
  return exchange ? NameOf(kOtherEnds, place, place) : place;
}

// A job that is not portrait gets the other end, and so does the upper right corner.
std::string_view ByFeedEdge(const FeedTable& table, CApiDriverCore& core, bool upperRight) {
  const FeedEdge& feed = JobOf(core).feedEdge;
  const bool portrait = JobOrientationOf(core) == PageOrientation::Portrait;
  const size_t index = feed.mode == FeedMode::ByOrientation
                           ? static_cast<size_t>(portrait ? feed.portrait : feed.landscape)
                           : std::min(static_cast<size_t>(feed.mode), std::size(table) - 1);
  const bool matches =
      feed.orientation == (portrait ? PageOrientation::Portrait : PageOrientation::Landscape);
  return OtherEndIf(portrait == upperRight, matches ? table[index].match : table[index].noMatch);
}

std::string_view CornerStaple(CApiDriverCore& core, bool upperRight) {
  const uint16_t code = OutputOf(core).destination;
  const Paper paper = OutputPaper(core);
  const bool isSmall = IsOneOf(paper, kSmallSheets);
  const bool landscape = IsLandscapePage(core);

  if (IsOneOf(code, kCornerStaplers)) return upperRight ? "ZUPPERRIGHT" : "ZUPPERLEFT";
  if (IsOneOf(code, kFeedEdgeStaplers)) {
    if (IsFeedEdgeInForce(core)) return ByFeedEdge(kUpperLeftStaple, core, upperRight);
    const bool longEdgeFirst = isSmall || paper == Paper::Roc16K;
    return OtherEndIf(upperRight, longEdgeFirst != landscape ? kOne : kOpposed);
  }
  if (upperRight) return code == destination::kStaplingStacker ? kOpposed : kOne;
  if (IsOneOf(code, kMailboxStaplers)) return isSmall != landscape ? kOne : kOpposed;
  if (code == destination::kStaplingSorter) return landscape ? kOpposed : kOne;
  return code == kOneEndStapler ? kOne : kOpposed;
}

// Without a feed edge. The long model code counts, whether or not the model says that it has one.
std::string_view LayoutCornerStaple(const MdBase& model, bool portrait, bool upperRight) {
  if (upperRight) return portrait ? kOne : kOpposed;
  const bool alwaysOpposed =
      ModelId{model.modelClass, model.longModelCode} == kOpposedStaplingModel;
  return portrait || alwaysOpposed ? kOpposed : kOne;
}

bool HasDestination(CApiDriverCore& core) {
  return OutputOf(core).destination != destination::kNone;
}

void SendStaple(CApiDriverCore& core, std::string_view option) {
  PjlWriter pjl(core);
  pjl.Set("STAPLEOPTION", option, LineEnd::CrLf);
  pjl.Set("FINISH", "STAPLE");
}

// Empty when the job names no number of holes, or one that the punch unit does not have.
std::string_view HolePattern(CApiDriverCore& core) {
  const uint16_t unit = DeviceOf(core).punchUnit;
  const bool fixedPunch = UnitCodeOf(core) == kFixedPunchUnit;
  switch (JobOf(core).punch.setting) {
    case PunchSetting::TwoHoles:
      return unit == kTwoPatternUnit && fixedPunch ? kDefault : NameOf(kTwoHolePatterns, unit);
    case PunchSetting::ThreeHoles:
      return fixedPunch ? kDefault : "MAIN";
    case PunchSetting::FourHoles:
      return NameOf(kFourHolePatterns, unit);
    default:
      return {};
  }
}

void SendPunch(CApiDriverCore& core, std::string_view option) {
  PjlWriter pjl(core);
  if (!option.empty()) pjl.Set("ZPUNCHOPTION", option, LineEnd::CrLf);
  pjl.Set("FINISH", "ZPUNCH");
}

}  // namespace

void CPDLInit::SendPJL_ZROTATEDCOLLATION(CApiDriverCore& core) {
  if (JobOf(core).rotatedCollation && ModelOf(core).HasFinisher()) {
    PjlWriter(core).Set("ZROTATEDCOLLATION", "ON");
  }
}

void CPDLInit::SendPJL_FINISHFOLD(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const JobSettings& job = JobOf(core);
  if (!model.HasFinisher() || !job.staple.IsOn() || job.fold.twoFold || job.fold.threeScroll) {
    return;
  }

  const uint16_t code = OutputOf(core).destination;
  const bool foldsSaddle =
      PageStateOf(core).sheetCount != 0 || IsOneOf(model.unitType, kFoldingUnitTypes);
  if (model.reverseFold && code == destination::kBookletFolder) {
    PjlWriter(core).Set("FINISH", "ZREVERSEFOLD");
  } else if (code == destination::kFolder ||
             (job.staple.position == StaplePosition::Saddle && foldsSaddle)) {
    PjlWriter(core).Set("FINISH", "ZFOLD");
  }
}

void CPDLInit::SendPJL_STAPLEOPTION(CApiDriverCore& core) {
  const StapleWord staple = JobOf(core).staple;
  if (!HasDestination(core) || !staple.IsOn() || !ModelOf(core).HasFinisher()) return;
  if (OrEmpty(FormOf(core)).staplePermitted == 0) return;

  // The fold line asks for the staples of a folded job.
  const uint16_t code = OutputOf(core).destination;
  if (staple.position == StaplePosition::Saddle || code == destination::kFolder ||
      code == destination::kBookletFolder) {
    return;
  }
  SendStaple(core, IsUpperCorner(staple.position)
                       ? CornerStaple(core, staple.position == StaplePosition::UpperRight)
                       : NameOf(kTwoStaples, staple.position, kDefault));
}

void CPDLInit::SendPJL_STAPLEOPTION2(CApiDriverCore& core) {
  const StapleWord staple = JobOf(core).staple;
  if (!HasDestination(core) || !staple.IsOn()) return;

  const bool upperRight = staple.position == StaplePosition::UpperRight;
  if (!IsUpperCorner(staple.position)) {
    SendStaple(core, staple.position == StaplePosition::Two ? "TWO" : kDefault);
  } else if (IsFeedEdgeInForce(core)) {
    SendStaple(core, ByFeedEdge(kUpperLeftLayoutStaple, core, upperRight));
  } else {
    m_nLayoutStapleCode = JobOrientationOf(core);
    const bool portrait = m_nLayoutStapleCode == PageOrientation::Portrait;
    SendStaple(core, LayoutCornerStaple(ModelOf(core), portrait, upperRight));
  }
}

// Unlike the staple lines, these also go to a model of the main line that has no finisher.
void CPDLInit::SendPJL_ZPUNCHOPTION(CApiDriverCore& core) {
  const MdBase& model = ModelOf(core);
  const PunchWord punch = JobOf(core).punch;
  if (!HasDestination(core) || !punch.IsOn() || (model.finisher == 0 && model.secondLine)) return;
  const PunchSetting setting = WithHolePattern(punch.setting, DeviceOf(core).punchUnit);
  SendPunch(core, NameOf(kPunchedEdges, setting, HolePattern(core)));
}

// The holes go along the edge of the staples.
void CPDLInit::SendPJL_ZPUNCHOPTION2(CApiDriverCore& core) {
  const JobSettings& job = JobOf(core);
  if (!HasDestination(core) || !job.punch.IsOn()) return;

  const StaplePosition staple = job.staple.IsOn() ? job.staple.position : StaplePosition::UpperLeft;
  const bool hasEdge = IsUpperCorner(staple) || staple == StaplePosition::Two;
  if (hasEdge && IsFeedEdgeInForce(core)) {
    const bool upperRight = staple == StaplePosition::UpperRight;
    PjlWriter(core).Set("ZPUNCHPOSITION", IsUpperCorner(staple)
                                              ? ByFeedEdge(kPunchPositions, core, upperRight)
                                              : kSide);
  }
  const std::string_view pattern = HolePattern(core);
  SendPunch(core, pattern.empty() && !hasEdge ? kDefault : pattern);
}

}  // namespace voxmod
