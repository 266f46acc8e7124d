// The values that belong to one user and one printer: access codes, logins and client switches.
//
// The driver's user interface stores them under HKEY_CURRENT_USER, in a key named after the
// printer. A job may be rendered in the application, in the spooler or in one of its companion
// processes, which differ in the printer's name and in whose hive is the current one, so a reader
// tries the names and hives in turn. The readers are members of CPDLInit.
#pragma once

#include <string>
#include <string_view>

#include "voxmod/driver_settings.h"

namespace voxmod {

// The path of the key of the printer with this name, by the core's own conversions.
std::u16string PrinterKeyPath(CApiDriverSettings& settings, std::u16string_view printerName);

// Whether the core knows the printer by a second name.
bool HasAlternatePrinterName(CApiDriverSettings& settings);

}  // namespace voxmod
