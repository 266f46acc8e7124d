// The module's entry in the setup program's list of page-description modules. The entries are named
// "PDL1", "PDL2" and so on without a gap, and this module's is told by its module type.
#pragma once

#include "voxmod/installer.h"

namespace voxmod {

// Overwrites the module's entry, or else takes the first free number.
InstallerResult RegisterModule(CApiInstaller& installer, uint32_t argument, void* data);
InstallerResult UninstallModule(CApiInstaller& installer);
InstallerResult QueryModuleState(CApiInstaller& installer, ModuleQueryInfo* info);
InstallerResult CheckInstallerReady(CApiInstaller& installer);

}  // namespace voxmod
