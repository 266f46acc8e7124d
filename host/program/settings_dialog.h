// The driver's user interface, as far as it takes to show the module's settings dialog.

#pragma once

#include <cstdint>
#include <ostream>

namespace voxprint {

// Shows the dialog for the default printer, and prints the four switches as they stand afterwards.
// Throws a JobError when the dialog cannot be shown.
void ShowSettingsDialog(uint16_t language, std::ostream& out);

}  // namespace voxprint
