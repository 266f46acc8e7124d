// The library's exports, as types for a core that looks them up by name or by ordinal. The fourth,
// DllMain (ordinal 3), is the loader's business.

#pragma once

#include <cstdint>

#include "voxmod/installer.h"

namespace voxmod {

inline constexpr uint32_t kInterfaceVersion = 14;

// The classes of GetClass, and the interfaces that it answers for them.
inline constexpr char kPdlClassName[] = "CPdlPclXL";               // CApiPDL.
inline constexpr char kControlSetClassName[] = "CMainControlSet";  // CApiCtrlSetCollection.
inline constexpr char kDialogClassName[] = "PDLDLG";               // CApiPDLDlg.

// "GetClass", ordinal 1: a new object that the caller destroys, or null.
using GetClassFunction = void* (*)(const char* className, uint32_t interfaceVersion);

// "InstallModule", ordinal 2.
using InstallModuleFunction = InstallerResult (*)(CApiInstaller* installer, uint32_t argument,
                                                  void* data);

// "RunVQModuleCmd", ordinal 4. The `data` of the query command is a ModuleQueryInfo.
using RunModuleCommandFunction = InstallerResult (*)(InstallerCommand command,
                                                     CApiInstaller* installer, uint32_t argument,
                                                     void* data);

}  // namespace voxmod
