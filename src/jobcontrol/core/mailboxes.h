// The printer's virtual mailboxes.
//
// The printer's values hold a list of named entries: "WzVMBCount" of them, back to back in
// "WzVMBData" and, where that is too short, on in "WzVMBData2". An entry names its boxes in a list
// such as "1-5,8,20-". The job chooses entries, and goes to all of their boxes.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "voxmod/driver_core.h"

namespace voxmod {

// An entry as it is stored. Its texts need not be terminated, so read them with FieldText.
struct VMBEntry {
  char16_t name[32];
  char boxes[32];
  uint8_t chosen;  // For the mailbox dialog; 0 in a list that was just loaded.
  uint8_t reserved;
};
static_assert(sizeof(VMBEntry) == 98);

// Bit n - 1 stands for box n.
using VMBBoxMask = std::bitset<256>;

// Empty when the list cannot be read. A count that promises more than is stored is not believed.
std::vector<VMBEntry> LoadVMBData(CApiDriverSettings& settings);

// Only the first entries can be chosen, as many as the job's mask has bits.
inline constexpr size_t kSelectableVMBEntries = 256;
bool IsVMBSelected(size_t index, const JobSettings& job);
// Makes the entries that are marked as chosen the job's selection.
void StoreVMBSelection(std::span<const VMBEntry> entries, JobSettings& job);

// The boxes of a list, less those above 256. A list with an invalid item names none.
VMBBoxMask ParseVMBRange(std::string_view list);

// The numbers of the boxes that the job goes to, in ascending order.
std::vector<uint32_t> ChosenMailboxes(CApiDriverCore& core);

}  // namespace voxmod
