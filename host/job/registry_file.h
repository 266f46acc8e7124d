// The registry file that the module reads on Linux, in place of the system's registry.
//
// The module reads the file whenever it opens a key. It passes over a line that it cannot read,
// and it takes some lines otherwise than they look: it keeps the blanks around a value's name and
// compares a key's path whole, so that no lookup finds such a value. voxprint reads the file whole
// before a job, so that a line of either sort, and with it perhaps a private print's code, is an
// error and not a job printed without it. Each line is one of these:
//
//   (blank)
//   # A comment.
//   [HKEY_LOCAL_MACHINE\SOFTWARE\Brivane\VqDriver]   a key, of this hive or HKEY_CURRENT_USER
//   Debug=dword:1                                    name=type:data, a value of the key above
//
// A key's names stand between single backslashes, and neither a key nor a value's name begins or
// ends with a blank. `dword` is a decimal number below 2^32, `hex` two hexadecimal digits for each
// byte with any spaces between, `text` the rest of the line, and `wide` the rest of the line in
// UTF-8, which has no byte-order mark before the first line. The module reads an odd digit of
// `hex` as a byte of its own, which is as likely a typing mistake, and so refused.
//
// tests/host/job/registry_file_posix_test.cpp holds this reading against the module's own.

#pragma once

#include <filesystem>

namespace voxprint {

// Throws a JobError that names the file, the line and what it expected there. A file that does not
// exist, and the null device, are an empty registry, as the module takes them. A pipe or another
// file that reads differently when it is opened again is refused, as the module opens the file
// for each key.
void CheckRegistryFile(const std::filesystem::path& file);

}  // namespace voxprint
