// What the platform layer does alike on every system.
#include "platform/platform.h"

#include <atomic>

namespace voxmod {
namespace {

std::atomic<Platform*> installedPlatform = nullptr;
std::atomic<void*> ownModuleHandle = nullptr;

}  // namespace

Platform& GetPlatform() {
  Platform* installed = installedPlatform.load();
  return installed ? *installed : SystemPlatform();
}

Platform* InstallPlatform(Platform* platform) {
  return installedPlatform.exchange(platform);
}

void* OwnModuleHandle() {
  return ownModuleHandle.load();
}

void SetOwnModuleHandle(void* handle) {
  ownModuleHandle.store(handle);
}

OsVersion SystemVersion() {
  return GetPlatform().Version().value_or(OsVersion{});
}

std::optional<std::vector<uint8_t>> ReadRegistryBytes(RegistryHive hive, std::u16string_view path,
                                                      std::u16string_view name) {
  const auto key = GetPlatform().OpenKey(hive, path, KeyAccess::Read);
  return key ? key->ReadValue(name) : std::nullopt;
}

std::optional<uint32_t> ReadRegistryDword(RegistryHive hive, std::u16string_view path,
                                          std::u16string_view name) {
  const auto bytes = ReadRegistryBytes(hive, path, name);
  if (!bytes || bytes->size() > sizeof(uint32_t)) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = bytes->size(); i > 0; --i) value = value << 8 | (*bytes)[i - 1];
  return value;
}

}  // namespace voxmod
