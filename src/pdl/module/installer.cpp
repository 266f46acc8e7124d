#include "pdl/module/installer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/text.h"
#include "common/trace.h"
#include "platform/platform.h"
#include "voxmod/exports.h"

namespace voxmod {
namespace {

constexpr uint32_t kModuleType = 1211;
constexpr char kEntryBaseName[] = "PDL";
constexpr char kFileNamePattern[] = "ZIZA60_%s.dll";

// Always terminated.
using Path = std::array<char16_t, std::extent_v<decltype(ModuleQueryInfo::path)>>;

struct ListPlace {
  uint32_t number;
  std::optional<ModuleRegEntry> entry;  // Absent when the place is the first free one.
};

std::string EntryName(uint32_t number) {
  return kEntryBaseName + std::to_string(number);
}

ListPlace FindModuleEntry(CApiInstaller& installer) {
  for (uint32_t number = 1;; ++number) {
    ModuleRegEntry entry{};
    if (!installer.ReadModuleEntry(EntryName(number).c_str(), &entry)) return {number, {}};
    if (entry.moduleType == kModuleType) return {number, entry};
  }
}

// A setup program that works with narrow texts derives its value from the path as it sees it.
Path GetModulePath(CApiInstaller& installer) {
  const std::u16string wide = GetPlatform().ModulePath();
  Path path{};
  const size_t room = path.size() - 1;
  if (installer.WantsNarrowStrings()) {
    const std::string narrow = GetPlatform().ToNarrow(kAnsiCodePage, wide).value_or("");
    installer.WidenString(path.data(), narrow.substr(0, room).c_str(), 0);
    path.back() = u'\0';
  } else {
    wide.copy(path.data(), room);
  }
  return path;
}

std::string_view GetFileName(CApiInstaller& installer) {
  const bool isBranded =
      installer.magic == CApiInstaller::kBrandingMagic && installer.brandsFileNames != 0;
  const char* branded = isBranded ? installer.FormatModuleName(kFileNamePattern) : nullptr;
  return branded ? branded : kFileNamePattern;
}

ModuleRegEntry BuildEntry(CApiInstaller& installer) {
  // Unlike braces, this also zeroes the unnamed bits of the flags.
  auto entry = ModuleRegEntry();
  entry.size = sizeof(entry);
  entry.moduleType = kModuleType;
  entry.installedByCommand = 1;
  entry.available = 1;
  entry.pathValue = installer.GetPathValue(GetModulePath(installer).data());
  const std::string_view fileName = GetFileName(installer);
  SetFieldText(entry.pdlFileName, fileName);
  SetFieldText(entry.pdlClassName, kPdlClassName);
  SetFieldText(entry.controlSetFileName, fileName);
  SetFieldText(entry.controlSetClassName, kControlSetClassName);
  return entry;
}

}  // namespace

InstallerResult CheckInstallerReady(CApiInstaller& installer) {
  return installer.IsReady(0) ? InstallerResult::Done : InstallerResult::NotReady;
}

InstallerResult RegisterModule(CApiInstaller& installer, uint32_t argument, void* data) {
  if (!installer.PreInstall(argument, data)) return InstallerResult::Refused;
  if (CheckInstallerReady(installer) != InstallerResult::Done) return InstallerResult::NotReady;

  const std::string name = EntryName(FindModuleEntry(installer).number);
  const ModuleRegEntry entry = BuildEntry(installer);
  if (installer.SetModuleRegistryEntry(name.c_str(), &entry)) return InstallerResult::Done;
  DebugPrint("WzVoxmod, InstallModule(): SetModuleRegistryEntry() failed!\n");
  return InstallerResult::WriteFailed;
}

InstallerResult UninstallModule(CApiInstaller& installer) {
  const ListPlace place = FindModuleEntry(installer);
  if (!place.entry) return InstallerResult::NotRegistered;
  installer.DeleteModuleEntry(kEntryBaseName, place.number);
  return InstallerResult::Done;
}

InstallerResult QueryModuleState(CApiInstaller& installer, ModuleQueryInfo* info) {
  if (!info) return InstallerResult::BadArgument;
  info->state = ModuleState::NotRegistered;
  info->valid = 1;
  const Path path = GetModulePath(installer);
  info->pathValue = installer.GetPathValue(path.data());
  info->registeredPathValue = 0;
  std::ranges::copy(path, info->path);

  if (const auto entry = FindModuleEntry(installer).entry) {
    info->state =
        entry->installedByCommand ? ModuleState::Registered : ModuleState::RegisteredOtherwise;
    info->registeredPathValue = entry->pathValue;
  }
  return InstallerResult::Done;
}

}  // namespace voxmod
