// For tests against the real platform: a directory, a registry and a debugger of the test's own.
// real_system_win32.cpp and real_system_posix.cpp hold what differs between the systems.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"

namespace voxmod::test {

// A new, empty directory that is removed with its content.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

// While it lives, the local-machine and current-user trees of the real platform hold only what the
// test stores. On Windows, RegistryHive::ImpersonatedUser still reaches the user's true hive.
class ScratchRegistry {
 public:
  static std::unique_ptr<ScratchRegistry> Make();
  virtual ~ScratchRegistry() = default;

  virtual void SetValue(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                        const std::vector<uint8_t>& bytes) = 0;
};

// What the real platform sends to the debugger while `action` runs.
std::string CaptureDebuggerOutput(void (*action)());

}  // namespace voxmod::test
