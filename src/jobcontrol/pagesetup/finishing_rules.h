// What the command language and PJL agree on about output destinations, staples and holes.
#pragma once

#include <cstdint>
#include <optional>

#include "jobcontrol/pagesetup/model_id.h"
#include "voxmod/driver_core.h"

namespace voxmod {

// The output destinations that are singled out, named for what is sent for them. The others appear
// by their numbers, in the tables that translate them.
namespace destination {

inline constexpr uint16_t kNone = 0;
inline constexpr uint16_t kStaplingStacker = 4;
inline constexpr uint16_t kStaplingSorter = 6;
inline constexpr uint16_t kSorter = 8;
inline constexpr uint16_t kTwoWayStacker = 9;  // Face up or face down, as the job says.
inline constexpr uint16_t kMainTray = 16;
inline constexpr uint16_t kSubTray = 17;
inline constexpr uint16_t kMailboxStacker = 18;
inline constexpr uint16_t kMailboxUnit = 19;
inline constexpr uint16_t kStacker = 21;
inline constexpr uint16_t kLowerMailboxUnit = 23;
inline constexpr uint16_t kMailboxFaceUp = 26;
inline constexpr uint16_t kMailboxFaceDown = 27;
inline constexpr uint16_t kFolder = 34;
inline constexpr uint16_t kSecondMailboxUnit = 47;
inline constexpr uint16_t kChosenTrayFaceUp = 61;
inline constexpr uint16_t kChosenTrayFaceDown = 62;
inline constexpr uint16_t kBookletFolder = 69;

}  // namespace destination

constexpr bool IsUpperCorner(StaplePosition position) {
  return position == StaplePosition::UpperLeft || position == StaplePosition::UpperRight;
}

// The one model that staples the upper left corner of a landscape page with the opposed end of its
// stapler, so that the page need not be reversed.
inline constexpr ModelId kOpposedStaplingModel = {3, 56};

// The papers that a finisher staples: those fed long edge first, and those fed short edge first.
inline constexpr Paper kSmallSheets[] = {Paper::Letter, Paper::A4, Paper::B5};
inline constexpr Paper kLargeSheets[] = {Paper::Tabloid, Paper::Ledger, Paper::Legal,
                                         Paper::A3,      Paper::B4,     Paper::Folio};

bool TakesTwoStaples(Paper paper);

// The two ends of a finisher's stapler, by their numbers in the command language.
enum class StaplerEnd { Rear = 1, Front = 2 };

// The end that reaches a page's upper left or upper right corner; none for other papers.
std::optional<StaplerEnd> StaplerEndFor(StaplePosition corner, Paper paper, bool landscape);

// The values of DeviceSettings::punchUnit.
inline constexpr uint16_t kTwoHoleUnit = 1;
inline constexpr uint16_t kTwoPatternUnit = 2;
inline constexpr uint16_t kThreeHoleUnit = 3;
inline constexpr uint16_t kFourHoleUnit = 4;

// The output unit that knows no hole count.
inline constexpr uint16_t kFixedPunchUnit = 25;

// A unit with two hole patterns punches the second where the job names only the edge.
PunchSetting WithHolePattern(PunchSetting setting, uint16_t punchUnit);

enum class Stack { Mailboxes, Lower, OptionFaceDown };

// Where one of the three mailbox units puts the job.
Stack MailboxUnitStack(CApiDriverCore& core);

}  // namespace voxmod
