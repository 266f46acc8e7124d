#include "support/dialog_driver.h"

#include <gtest/gtest.h>

namespace voxmod::test {
namespace {

// A timer's procedure has no argument of the caller's.
thread_local const Script* pendingScript = nullptr;

BOOL CALLBACK RunScriptOn(HWND window, LPARAM) {
  if (!GetDlgItem(window, IDOK)) return TRUE;
  // EndDialog hides the window, so this tells afterwards whether the script ended the dialog.
  ShowWindow(window, SW_SHOW);
  (*std::exchange(pendingScript, nullptr))({window});
  if (IsWindowVisible(window)) EndDialog(window, kLeftOpen);
  return FALSE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (pendingScript) EnumThreadWindows(GetCurrentThreadId(), RunScriptOn, 0);
}

}  // namespace

std::wstring OpenDialog::Text(int id) const {
  wchar_t text[1024] = {};
  GetWindowTextW(id != 0 ? Control(id) : window, text, std::size(text));
  return text;
}

RECT OpenDialog::Rect(int id) const {
  RECT frame{};
  RECT rect{};
  GetWindowRect(window, &frame);
  GetWindowRect(id != 0 ? Control(id) : window, &rect);
  OffsetRect(&rect, -frame.left, -frame.top);
  return rect;
}

LOGFONTW OpenDialog::Font(int id) const {
  LOGFONTW font{};
  GetObjectW(
      reinterpret_cast<HFONT>(SendMessageW(id != 0 ? Control(id) : window, WM_GETFONT, 0, 0)),
      sizeof(font), &font);
  return font;
}

void OpenDialog::RightClick(int id) const {
  SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Control(id)), 0);
}

void OpenDialog::PressF1(int id) const {
  HELPINFO info{};
  info.hItemHandle = Control(id);
  SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

int32_t Drive(const std::function<int32_t()>& doModal, const Script& script) {
  pendingScript = script ? &script : nullptr;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
  const int32_t result = doModal();
  KillTimer(nullptr, timer);
  EXPECT_FALSE(std::exchange(pendingScript, nullptr)) << "The dialog did not open.";
  return result;
}

SettingsDialogRun::SettingsDialogRun() {
  settings.model.duplexUnit = settings.model.compatiblePrintArea = true;
  settings.device.duplexUnitInstalled = true;
}

int32_t SettingsDialogRun::Run(const Script& script) {
  if (!dialog) dialog.emplace();
  return Drive([&] { return dialog->DoModal(nullptr, GetModuleHandleW(nullptr), 0, &ui); }, script);
}

void MailboxDialogRun::StoreMailboxes(const std::vector<std::u16string>& names) {
  Bytes& data = settings.printerData[u"WzVMBData"];
  for (const std::u16string& name : names) {
    VMBEntry entry{};
    name.copy(entry.name, std::size(entry.name));
    const auto* bytes = reinterpret_cast<const uint8_t*>(&entry);
    data.insert(data.end(), bytes, bytes + sizeof(entry));
  }
  settings.printerData[u"WzVMBCount"] = DwordValue(names.size());
}

int32_t MailboxDialogRun::Run(const Script& script) {
  return Drive([&] { return dialog.DoModal(nullptr, GetModuleHandleW(nullptr), core); }, script);
}

}  // namespace voxmod::test
