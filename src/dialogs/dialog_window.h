// Running a modal dialog and giving it its texts, through the narrow calls of Windows on the ANSI
// platform and through the wide ones elsewhere. Every text comes from the core's string table.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "common/code_page.h"
#include "voxmod/driver_settings.h"

namespace voxmod {

// What a dialog ends with.
inline constexpr int32_t kDialogFailed = -1;
inline constexpr int32_t kDialogCancelled = 0;
inline constexpr int32_t kDialogAccepted = 1;

inline constexpr uint32_t kOkString = 915;
inline constexpr uint32_t kCancelString = 916;

struct ControlText {
  int control;
  uint32_t string;
};

// The languages whose templates are laid out from the right.
inline constexpr Language kRightToLeftTemplates[] = {Language::Arabic, Language::Hebrew,
                                                     Language::Persian};

// Receives the messages from WM_INITDIALOG on, and answers as a dialog procedure does. If it
// throws, the dialog ends with kDialogFailed.
using MessageHandler = std::function<bool(HWND dialog, UINT message, WPARAM, LPARAM)>;

struct DialogCalls {
  CApiDriverSettings* settings = nullptr;
  bool ansi = false;
  TextCopier copier;

  int32_t Run(HWND parent, HINSTANCE module, int templateId, const MessageHandler& handler) const;

  // Sends a control a message whose lParam is a text.
  LRESULT SendText(HWND dialog, int id, UINT message, std::u16string_view text) const;
  void SetText(HWND dialog, ControlText text) const;
  // A narrow caption goes through `captionCopier`, which need not be that of the controls.
  void SetCaption(HWND dialog, uint32_t string, const TextCopier& captionCopier) const;
};

}  // namespace voxmod
