/*
 * Plays the part of the driver's user interface for the module's dialog. The dialog gets a
 * UserInterface, through which it reaches the Settings object, and the switches are printed from
 * that same object once DoModal returns.
 */
#include "program/settings_dialog.h"

#include "core/settings.h"
#include "program/module.h"
#include "voxmod/user_interface.h"

namespace voxprint {
namespace {

class PlatformInfo : public Implementation<CApiPlatformInfo> {
 public:
  PlatformCode GetPlatformCode() override { return PlatformCode::Wide; }
};

class UserInterface : public Implementation<CApiDriverUI> {
 public:
  Settings settings;

  CApiDriverSettings* GetSettings() override { return &settings; }
  CApiPlatformInfo* GetPlatformInfo() override { return &m_PlatformInfo; }

 private:
  PlatformInfo m_PlatformInfo;
};

}  // namespace

void ShowSettingsDialog(uint16_t language, std::ostream& out) {
  // Declared before the module and the dialog, so it outlives both.
  UserInterface ui;
  ui.settings.language = language;
  ui.settings.model.compatiblePrintArea = true;

  const Module module;
  const auto dialog = module.Create<CApiPDLDlg>(kDialogClassName);
  // A class that the library does not have comes back as null.
  if (!dialog) throw JobError("--settings", "only the Windows build of the module has dialogs");
  // Only a negative result is a failure. After any other, the switches are printed as they stand.
  if (dialog->DoModal(nullptr, module.Handle(), 0, &ui) < 0) {
    throw JobError("--settings", "the dialog could not be shown");
  }

  const DeviceSettings& device = ui.settings.device;
  out << "skipBlankPages=" << device.skipBlankPages << '\n'
      << "smartDuplex=" << device.smartDuplex << '\n'
      << "noAutoMediaSwitching=" << device.noAutoMediaSwitching << '\n'
      << "compatiblePrintArea=" << device.compatiblePrintArea << '\n';
}

}  // namespace voxprint
