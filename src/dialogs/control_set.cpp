/*
 * Marks the device's control set as assigned and active when its family belongs to the stored
 * control id.
 */
#include "dialogs/control_set.h"

namespace voxmod {

void CMainControlSet::UpdateControlFlags(CApiDriverSettings* settings) {
  DeviceSettings* device = settings ? settings->GetDeviceSettings() : nullptr;
  if (!device || settings->GetFamilyControlId(device->family) != m_nControlId) return;
  device->controlSet = {.assigned = 1, .active = 1, .reserved = 0};
}

}  // namespace voxmod
