// The library's four exports. No exception leaves them.
#pragma once

#include "voxmod/exports.h"

namespace voxmod {

#pragma GCC visibility push(default)
extern "C" {

// Runs under the loader's lock, so it does nothing but keep the library's handle.
int32_t DllMain(void* module, uint32_t reason, void* reserved) noexcept;

// The name's ASCII case does not matter. A version other than kInterfaceVersion is refused with a
// message box.
void* GetClass(const char* className, uint32_t interfaceVersion) noexcept;

InstallerResult InstallModule(CApiInstaller* installer, uint32_t argument, void* data) noexcept;

InstallerResult RunVQModuleCmd(InstallerCommand command, CApiInstaller* installer,
                               uint32_t argument, void* data) noexcept;
}
#pragma GCC visibility pop

}  // namespace voxmod
