// Runs the real dialogs and works them through messages:
//
//   test.Run([](OpenDialog dialog) {
//     dialog.Click(1001);
//     dialog.Click(IDOK);
//   });
//
// The script runs once the dialog is up. A dialog that it leaves open is ended with kLeftOpen,
// without a command. An empty script is for a dialog that ends by itself.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "dialogs/mailbox_dialog.h"
#include "dialogs/settings_dialog.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {

inline constexpr int32_t kLeftOpen = 77;

struct OpenDialog {
  HWND window;

  HWND Control(int id) const { return GetDlgItem(window, id); }
  // For id 0 these three are about the dialog itself.
  std::wstring Text(int id) const;
  RECT Rect(int id) const;  // From the top left corner of the dialog's frame.
  LOGFONTW Font(int id) const;
  bool IsChecked(int id) const { return IsDlgButtonChecked(window, id) == BST_CHECKED; }
  bool IsEnabled(int id) const { return IsWindowEnabled(Control(id)); }
  bool IsVisible(int id) const { return IsWindowVisible(Control(id)); }

  void Click(int id) const { SendMessageW(Control(id), BM_CLICK, 0, 0); }
  // What the dialog manager sends for the key.
  void PressEscape() const { SendMessageW(window, WM_COMMAND, IDCANCEL, 0); }
  void RightClick(int id) const;
  void PressF1(int id) const;
};

using Script = std::function<void(OpenDialog)>;

int32_t Drive(const std::function<int32_t()>& doModal, const Script& script);

class FakeUi : public Implementation<CApiDriverUI> {
 public:
  explicit FakeUi(FakeSettings& settings) : m_Info(settings) {}

  CApiDriverSettings* GetSettings() override { return &m_Info.settings; }
  CApiPlatformInfo* GetPlatformInfo() override { return &m_Info; }

 private:
  struct Info : Implementation<CApiPlatformInfo> {
    explicit Info(FakeSettings& ofUi) : settings(ofUi) {}
    PlatformCode GetPlatformCode() override { return settings.platformCode; }

    FakeSettings& settings;
  };

  Info m_Info;
};

// The model offers all four switches, and the printer has its duplex unit.
struct SettingsDialogRun {
  SettingsDialogRun();
  int32_t Run(const Script& script);

  FakePlatform platform;
  FakeSettings settings;
  FakeUi ui{settings};
  // Made by the first run, so that it sees the platform as the test has set it.
  std::optional<PCLXLDLG> dialog;
};

struct MailboxDialogRun {
  void StoreMailboxes(const std::vector<std::u16string>& names);
  int32_t Run(const Script& script);

  FakePlatform platform;
  RecordingCore core;
  FakeSettings& settings = core.settings;
  CVMBSelectDlg dialog;
};

}  // namespace voxmod::test
