// What the command language and PJL agree on about output destinations and staples.
#pragma once

#include <cstdint>
#include <optional>

#include "voxmod/driver_core.h"

namespace voxmod {

// The output destinations that take a decision, named for what is sent for them. The others appear
// by their numbers, in the tables that translate them.
namespace destination {

inline constexpr uint16_t kNone = 0;
inline constexpr uint16_t kStaplingStacker = 4;
inline constexpr uint16_t kStaplingSorter = 6;
inline constexpr uint16_t kSorter = 8;
inline constexpr uint16_t kTwoWayStacker = 9;  // Face up or face down, as the job says.
inline constexpr uint16_t kMailboxStacker = 18;
inline constexpr uint16_t kMailboxUnit = 19;
inline constexpr uint16_t kLowerMailboxUnit = 23;
inline constexpr uint16_t kMailboxFaceUp = 26;
inline constexpr uint16_t kMailboxFaceDown = 27;
inline constexpr uint16_t kSecondMailboxUnit = 47;

}  // namespace destination

// The output units that are told a corner of the page, whatever the paper and its orientation.
inline constexpr uint16_t kCornerStaplingUnits[] = {29, 33, 40, 41, 42, 43, 44};

// The papers that a finisher staples: those fed long edge first, and those fed short edge first.
inline constexpr Paper kSmallSheets[] = {Paper::Letter, Paper::A4, Paper::B5};
inline constexpr Paper kLargeSheets[] = {Paper::Tabloid, Paper::Ledger, Paper::Legal,
                                         Paper::A3,      Paper::B4,     Paper::Folio};

bool TakesTwoStaples(Paper paper);

// The two ends of a finisher's stapler, by their numbers in the command language.
enum class StaplerEnd { Rear = 1, Front = 2 };

// The end that reaches a page's upper left or upper right corner; none for other papers.
std::optional<StaplerEnd> StaplerEndFor(StaplePosition corner, Paper paper, bool landscape);

enum class Stack { Mailboxes, Lower, OptionFaceDown };

// Where one of the three mailbox units puts the job.
Stack MailboxUnitStack(CApiDriverCore& core);

}  // namespace voxmod
