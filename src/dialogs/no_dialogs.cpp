// Stands in for the dialogs where there is no USER32.
#include "dialogs/dialog_factory.h"

namespace voxmod {

CApiPDLDlg* CreateSettingsDialog() {
  return nullptr;
}

}  // namespace voxmod
