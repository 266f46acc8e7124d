// The way to the settings dialog for code that is built on both systems.
#pragma once

#include "voxmod/user_interface.h"

namespace voxmod {

// A new dialog object, which the caller destroys; null in a build without dialogs.
CApiPDLDlg* CreateSettingsDialog();

}  // namespace voxmod
