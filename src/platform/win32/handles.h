// The platform's objects that own a Windows handle. Platform states the contracts.
#pragma once

#include "platform/platform.h"

namespace voxmod::win32 {

std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, std::u16string_view path, KeyAccess access);
std::unique_ptr<File> OpenExclusive(std::u16string_view path);
bool IsReadableFile(std::u16string_view path);
std::unique_ptr<Library> OpenLibrary(std::u16string_view fullPath);
std::unique_ptr<IpHelper> MakeIpHelper(std::unique_ptr<Library> library);

}  // namespace voxmod::win32
