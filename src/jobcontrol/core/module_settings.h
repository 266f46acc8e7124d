// The machine-wide settings that an administrator may change. Each is a value of kSharedFilesKey;
// one that is absent or not of the stated form leaves the built-in value in force.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace voxmod {

// Under HKEY_LOCAL_MACHINE.
inline constexpr std::u16string_view kSharedFilesKey = u"SOFTWARE\\Brivane Selo\\Shared Files";

// "CipherKey", a text of 14 letters and digits, and "CipherMask", 32 bytes. The part of the driver
// that enciphers the stored values must use the same two.
std::string CipherKey();
std::vector<uint8_t> CipherMask();

// "DefaultAccessCode", a text of 4 digits: it guards a held job for which the user gave no code.
std::string DefaultAccessCode();

// "LockNumber", a text of 7 digits: it identifies the sender to the printer.
std::string LockNumber();

}  // namespace voxmod
