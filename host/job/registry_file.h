// The registry file that the module reads on Linux, in place of the system's registry.
//
// The module reads the file whenever it opens a key, and passes over a line that it cannot read.
// voxprint reads the file whole before a job, so that a value that would be passed over, and with
// it perhaps a private print's code, is an error and not a job printed without it. Each line is
// one of these:
//
//   (blank)
//   # A comment.
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Brivane\VqDriver]   a key, of this hive or HKEY_CURRENT_USER
//   Debug=dword:1                                    name=type:data, a value of the key above
//
// `dword` is a decimal number below 2^32, `hex` two hexadecimal digits for each byte with any
// spaces between, `text` the rest of the line, and `wide` the rest of the line in UTF-8.

#pragma once

#include <filesystem>

namespace voxprint {

// Throws a JobError that names the file, the line and what it expected there. A file that does not
// exist is an empty registry, as the module takes it.
void CheckRegistryFile(const std::filesystem::path& file);

}  // namespace voxprint
