/*
 * The system calls for Linux: signals, files opened with the C library, the registry file's name
 * and the loading of the module.
 */
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "job/job_error.h"
#include "program/system.h"

namespace voxprint {

std::vector<std::string> StartProcess(int argc, char** argv) {
  // A write to a closed pipe now fails with EPIPE, and one past the file size limit with EFBIG, so
  // OutputFile can report it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  return {argv + 1, argv + argc};
}

bool IsTerminal(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

std::FILE* OpenToAppend(const std::filesystem::path& path) {
  return std::fopen(path.c_str(), "ab");
}

std::FILE* CreateNew(const std::filesystem::path& path) {
  // The "x" makes a taken name fail with EEXIST, on which OutputFile's search for a free name
  // relies.
  return std::fopen(path.c_str(), "wbx");
}

std::optional<std::filesystem::path> RegistryFile() {
  const char* name = std::getenv("VOXMOD_REGISTRY");
  // An empty variable counts as unset.
  if (name == nullptr || *name == '\0') return std::nullopt;
  return name;
}

std::filesystem::path LibraryPath() {
  // The link leads to the program's own file, so the working folder does not matter.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename("libvoxmod.so");
}

LibraryHandle OpenLibrary(const std::filesystem::path& path) {
  LibraryHandle library(dlopen(path.c_str(), RTLD_NOW), [](void* handle) { dlclose(handle); });
  if (!library) throw JobError("cannot load the module", dlerror());
  return library;
}

LibraryEntry FindEntry(const LibraryHandle& library, const char* name) {
  // An unknown name gives null, which the caller has to test.
  return reinterpret_cast<LibraryEntry>(dlsym(library.get(), name));
}

}  // namespace voxprint
