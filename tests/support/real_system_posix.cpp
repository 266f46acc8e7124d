#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>

#include "platform/posix/code_pages.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

class RegistryFile final : public ScratchRegistry {
 public:
  RegistryFile() { setenv("VOXMOD_REGISTRY", m_File.c_str(), 1); }
  ~RegistryFile() override { unsetenv("VOXMOD_REGISTRY"); }

  void SetValue(RegistryHive hive, std::u16string_view path, std::u16string_view name,
                const std::vector<uint8_t>& bytes) override {
    std::ofstream file(m_File, std::ios::app);
    file << (hive == RegistryHive::LocalMachine ? "[HKEY_LOCAL_MACHINE\\" : "[HKEY_CURRENT_USER\\")
         << posix::ToUtf8(path) << "]\n"
         << posix::ToUtf8(name) << "=hex:" << std::hex << std::setfill('0');
    for (const int byte : bytes) file << std::setw(2) << byte;
    file << '\n';
  }

 private:
  ScratchDirectory m_Directory;
  std::filesystem::path m_File = m_Directory.Path() / "registry.txt";
};

}  // namespace

std::unique_ptr<ScratchRegistry> ScratchRegistry::Make() {
  return std::make_unique<RegistryFile>();
}

std::string CaptureDebuggerOutput(void (*action)()) {
  ::testing::internal::CaptureStderr();
  action();
  return ::testing::internal::GetCapturedStderr();
}

}  // namespace voxmod::test
