// What the program needs of the operating system. CMake picks system_posix.cpp or system_win32.cpp.

#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace voxprint {

// Makes a failed write an error and not a signal, and standard output binary. Answers the arguments
// after the program's name, in UTF-8.
std::vector<std::string> StartProcess(int argc, char** argv);

bool IsTerminal(std::FILE* stream);

// Opens in binary, to append or else to make a new file. Null, with errno set, on failure.
std::FILE* OpenToAppend(const std::filesystem::path& path);
std::FILE* CreateNew(const std::filesystem::path& path);

// The file that the module on Linux reads in place of the registry, when the environment names
// one. Windows has the system's registry.
std::optional<std::filesystem::path> RegistryFile();

// The module's library beside this program.
std::filesystem::path LibraryPath();

using LibraryHandle = std::unique_ptr<void, void (*)(void*)>;
using LibraryEntry = void (*)();

// Throws a JobError with the system's reason.
LibraryHandle OpenLibrary(const std::filesystem::path& path);
LibraryEntry FindEntry(const LibraryHandle& library, const char* name);

}  // namespace voxprint
