#include "pdl/module/exports.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "common/text.h"
#include "dialogs/control_set.h"
#include "dialogs/dialog_factory.h"
#include "pdl/module/installer.h"
#include "pdl/pdl_pcl_xl.h"
#include "platform/platform.h"

namespace voxmod {
namespace {

constexpr uint32_t kProcessAttach = 1;

// The caller takes the pointer for the interface, so it must be the address of that base.
template <typename Interface, typename Class>
void* Create() {
  return static_cast<Interface*>(std::make_unique<Class>().release());
}

struct ClassEntry {
  std::string_view name;
  void* (*create)();
};

constexpr ClassEntry kClasses[] = {
    {kPdlClassName, Create<CApiPDL, CPdlPclXL>},
    {kControlSetClassName, Create<CApiCtrlSetCollection, CMainControlSet>},
    {kDialogClassName, []() -> void* { return CreateSettingsDialog(); }},
};

bool IsSameName(std::string_view left, std::string_view right) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(left, right, {}, lower, lower);
}

void* CreateObject(std::string_view className) {
  for (const ClassEntry& entry : kClasses) {
    if (IsSameName(entry.name, className)) return entry.create();
  }
  return nullptr;
}

// A user is shown version 14 as 0.14.
std::string VersionText(uint32_t version) {
  return FixedPoint(static_cast<float>(version) / 100, 2);
}

void ShowVersionMismatch(uint32_t driverVersion) {
  GetPlatform().ShowErrorBox("Driver version mismatch!",
                             "Driver Version:\t" + VersionText(driverVersion) +
                                 "\nModule Version:\t" + VersionText(kInterfaceVersion));
}

// A lack of memory is an ordinary failure. Anything else is reported whatever the trace switch
// says.
template <typename Result>
Result RunExport(Result failure, const auto& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return failure;
  } catch (...) {
    GetPlatform().WriteToDebugger("Voxmod.dll Caught any exception!");
    return failure;
  }
}

InstallerResult RunQuery(CApiInstaller& installer, void* data) {
  const InstallerResult readiness = CheckInstallerReady(installer);
  if (readiness != InstallerResult::Done) return readiness;
  return QueryModuleState(installer, static_cast<ModuleQueryInfo*>(data));
}

}  // namespace

int32_t DllMain(void* module, uint32_t reason, void*) noexcept {
  if (reason == kProcessAttach) SetOwnModuleHandle(module);
  return 1;
}

void* GetClass(const char* className, uint32_t interfaceVersion) noexcept {
  return RunExport<void*>(nullptr, [&]() -> void* {
    if (interfaceVersion != kInterfaceVersion) {
      ShowVersionMismatch(interfaceVersion);
      return nullptr;
    }
    return className ? CreateObject(className) : nullptr;
  });
}

InstallerResult InstallModule(CApiInstaller* installer, uint32_t argument, void* data) noexcept {
  if (!installer) return InstallerResult::BadArgument;
  return RunExport(InstallerResult::WriteFailed,
                   [&] { return RegisterModule(*installer, argument, data); });
}

InstallerResult RunVQModuleCmd(InstallerCommand command, CApiInstaller* installer,
                               uint32_t argument, void* data) noexcept {
  constexpr InstallerResult kFailed = InstallerResult::BadArgument;
  switch (command) {
    case InstallerCommand::Install:
      return InstallModule(installer, argument, data);
    case InstallerCommand::Uninstall:
      return installer ? RunExport(kFailed, [&] { return UninstallModule(*installer); }) : kFailed;
    case InstallerCommand::Query:
      return installer ? RunExport(kFailed, [&] { return RunQuery(*installer, data); }) : kFailed;
  }
  return InstallerResult::UnknownCommand;
}

}  // namespace voxmod
