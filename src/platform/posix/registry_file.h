// The registry on Linux: a UTF-8 text file, named by the environment variable VOXMOD_REGISTRY.
//
//   # A comment.
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Brivane\VqDriver]
//   Debug=dword:1
//
//   [HKEY_CURRENT_USER\SOFTWARE\Brivane Selo\Office Printer]
//   VqJobAccountClient=text:4711
//   VqPrivatePrintAccessCode=hex:02 00 04 06
//
//   [HKEY_CURRENT_USER\SOFTWARE\Brivane Selo]
//   PrinterName=wide:Office Printer
//
// `dword` is a decimal number, `hex` a list of bytes of two digits each, spaces left out, where a
// lone last digit is a byte of its own. `text` stores the rest of the line as it stands and `wide`
// stores it in UTF-16, with U+FFFD for each byte that is not UTF-8, each with a terminator. The
// blanks around a value's name belong to the name. A line in any other form is ignored. The file
// is read whenever a key is opened and is never written: a deleted value is gone only for the key
// object that deleted it.
#pragma once

#include "platform/platform.h"

namespace voxmod::posix {

std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path, KeyAccess access);

}  // namespace voxmod::posix
