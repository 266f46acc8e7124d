/*
 * Opens modal dialogs and hands them their texts. Run passes the handler's address to Windows as
 * the dialog parameter; ForwardMessage stores it with the window at WM_INITDIALOG and reads it
 * back for each message. Texts are loaded wide through the settings and narrowed only for the ANSI
 * calls.
 */
#include "dialogs/dialog_window.h"

#include <string>

#include "common/records.h"
#include "platform/win32/wide_text.h"

namespace voxmod {
namespace {

constexpr uint32_t kControlTextCapacity = 400;
constexpr uint32_t kCaptionCapacity = 260;

INT_PTR CALLBACK ForwardMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  // Has to precede the lookup below, or the handler would miss WM_INITDIALOG itself; messages that
  // come earlier find null and are left to Windows.
  if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
  const auto* handler =
      reinterpret_cast<const MessageHandler*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
  try {
    return handler && (*handler)(dialog, message, wParam, lParam);
  } catch (...) {
    // No exception may leave this function: it is noexcept, and Windows is its caller.
    EndDialog(dialog, kDialogFailed);
    return FALSE;
  }
}

}  // namespace

int32_t DialogCalls::Run(HWND parent, HINSTANCE module, int templateId,
                         const MessageHandler& handler) const {
  // The address stays valid because the call below returns only after the dialog has ended.
  const auto parameter = reinterpret_cast<LPARAM>(&handler);
  return static_cast<int32_t>(ansi ? DialogBoxParamA(module, MAKEINTRESOURCEA(templateId), parent,
                                                     ForwardMessage, parameter)
                                   : DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), parent,
                                                     ForwardMessage, parameter));
}

LRESULT DialogCalls::SendText(HWND dialog, int id, UINT message, std::u16string_view text) const {
  if (ansi) {
    const std::string narrow = copier.CopyString(text);
    return SendDlgItemMessageA(dialog, id, message, 0, reinterpret_cast<LPARAM>(narrow.c_str()));
  }
  const std::wstring wide = win32::ToWchar(text);
  return SendDlgItemMessageW(dialog, id, message, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void DialogCalls::SetText(HWND dialog, ControlText text) const {
  SendText(dialog, text.control, WM_SETTEXT,
           LoadCoreText<kControlTextCapacity>(*settings, text.string));
}

void DialogCalls::SetCaption(HWND dialog, uint32_t string, const TextCopier& captionCopier) const {
  const std::u16string caption = LoadCoreText<kCaptionCapacity>(*settings, string);
  if (ansi) {
    SetWindowTextA(dialog, captionCopier.CopyString(caption).c_str());
  } else {
    SetWindowTextW(dialog, win32::ToWchar(caption).c_str());
  }
}

}  // namespace voxmod
