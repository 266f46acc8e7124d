/*
 * Wraps what Windows does its own way: start-up, opening files and loading a library at run time.
 * Arguments come from the system as UTF-16 and leave as UTF-8. OpenLibrary yields the handle that
 * FindEntry searches, and an entry may be called only while that handle keeps the library loaded.
 */
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <shellapi.h>

#include "job/files.h"
#include "job/job_error.h"
#include "program/system.h"

namespace voxprint {

std::vector<std::string> StartProcess(int, char**) {
  // In text mode the C runtime would put a carriage return before each line feed and so spoil
  // binary output.
  _setmode(_fileno(stdout), _O_BINARY);

  // The arguments of main have been through the ANSI code page.
  int count = 0;
  const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> wide(
      CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  std::vector<std::string> arguments;
  // Index 0 holds the program's own name, so the arguments start at 1.
  for (int i = 1; i < count; ++i) arguments.push_back(PathToUtf8(wide[i]));
  return arguments;
}

bool IsTerminal(std::FILE* stream) {
  return _isatty(_fileno(stream)) != 0;
}

std::FILE* OpenToAppend(const std::filesystem::path& path) {
  return _wfopen(path.c_str(), L"ab");
}

std::FILE* CreateNew(const std::filesystem::path& path) {
  const int file =
      _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  // The stream takes over the descriptor, so closing the stream closes both.
  return file >= 0 ? _fdopen(file, "wb") : nullptr;
}

std::optional<std::filesystem::path> RegistryFile() {
  return std::nullopt;
}

std::filesystem::path LibraryPath() {
  std::wstring program(UNICODE_STRING_MAX_CHARS, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), UNICODE_STRING_MAX_CHARS));
  return std::filesystem::path(program).replace_filename(L"Voxmod.dll");
}

LibraryHandle OpenLibrary(const std::filesystem::path& path) {
  LibraryHandle library(LoadLibraryW(path.c_str()),
                        [](void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); });
  if (!library) {
    // Read before anything else is called, since later calls may replace the thread's last error.
    const DWORD error = GetLastError();
    throw JobError(PathToUtf8(path), "cannot be loaded (error " + std::to_string(error) + ")");
  }
  return library;
}

LibraryEntry FindEntry(const LibraryHandle& library, const char* name) {
  return reinterpret_cast<LibraryEntry>(GetProcAddress(static_cast<HMODULE>(library.get()), name));
}

}  // namespace voxprint
