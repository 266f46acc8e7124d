// What the command language and PJL alike say about a job that the printer stores.
#pragma once

#include <cstdint>
#include <string>

namespace voxmod {

class CApiDriverCore;

// Where the job's bar code is printed. The eight places go round the sheet, so they move on by a
// quarter for a landscape page.
uint32_t BarcodePosition(CApiDriverCore& core);

// The local time as the printer lists it, with a blank in front: " 12/19/2026 14:30".
std::string StorageDate();

}  // namespace voxmod
