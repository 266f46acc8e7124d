/*
 * Works out which stapler end, hole pattern or output stack applies, and writes nothing itself.
 * The staple rules rest on the small and large paper lists, where small sheets lie the other way
 * from large ones. MailboxUnitStack is the one function here that reads the job, output and model
 * settings; the others depend on their arguments alone.
 */
#include "jobcontrol/pagesetup/finishing_rules.h"

#include "common/records.h"
#include "common/table.h"

namespace voxmod {
namespace {

constexpr CodeValue<uint16_t, Stack> kTrayVariants[] = {{4, Stack::OptionFaceDown},
                                                        {5, Stack::Lower}};

// These go by the short model code even on a model that has a long one.
constexpr uint32_t kModelsWithoutMailboxStack[] = {5, 13};

// Settings that already name a pattern, or a number of holes, are missing on purpose:
// WithHolePattern returns them unchanged.
constexpr CodeValue<PunchSetting, PunchSetting> kSecondPatterns[] = {
    {PunchSetting::LeftEdge, PunchSetting::LeftSub},
    {PunchSetting::RightEdge, PunchSetting::RightSub},
    {PunchSetting::UpperEdge, PunchSetting::UpperSub},
};

}  // namespace

bool TakesTwoStaples(Paper paper) {
  // Folio is among the large sheets, so it can have a corner staple, but it is ruled out for two.
  return paper != Paper::Folio && (IsOneOf(paper, kSmallSheets) || IsOneOf(paper, kLargeSheets));
}

std::optional<StaplerEnd> StaplerEndFor(StaplePosition corner, Paper paper, bool landscape) {
  const bool isSmall = IsOneOf(paper, kSmallSheets);
  if (!isSmall && !IsOneOf(paper, kLargeSheets)) return std::nullopt;
  // Landscape swaps the ends, and so does the other sheet size. Portrait A4 and landscape A3 have
  // the upper left corner at the front; landscape A4 and portrait A3 have it at the rear. The
  // upper right corner takes the opposite end.
  const bool upperLeftIsFront = isSmall != landscape;
  return upperLeftIsFront == (corner == StaplePosition::UpperLeft) ? StaplerEnd::Front
                                                                   : StaplerEnd::Rear;
}

PunchSetting WithHolePattern(PunchSetting setting, uint16_t punchUnit) {
  if (punchUnit != kTwoPatternUnit) return setting;
  return ValueOf(kSecondPatterns, setting).value_or(setting);
}

Stack MailboxUnitStack(CApiDriverCore& core) {
  const OutputSettings& output = OutputOf(core);
  const JobSettings& job = JobOf(core);
  const Stack own =
      output.destination == destination::kLowerMailboxUnit ? Stack::Lower : Stack::OptionFaceDown;
  // Stapling or the main stack binds the job to the unit's own stack, so this must come before the
  // tray variant and the mailboxes.
  if (job.staple.available || job.mainStack) return own;
  if (const auto stack = ValueOf(kTrayVariants, output.trayVariant)) return *stack;
  return IsOneOf(ModelOf(core).shortModelCode, kModelsWithoutMailboxStack) ? own : Stack::Mailboxes;
}

}  // namespace voxmod
