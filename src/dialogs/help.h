// Help for the dialogs: WinHelp or HTML Help for one control, and the help viewer for a topic.
// Paths stay wide all the way, because narrowing can turn a character into a quote or a separator.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "voxmod/driver_settings.h"

namespace voxmod {

inline constexpr HelpContext kOkHelp = {IDOK, 124};
inline constexpr HelpContext kCancelHelp = {IDCANCEL, 125};
inline constexpr HelpContext kEndOfContexts = {0, 0};

// The control that a WM_HELP or WM_CONTEXTMENU asks about. `window` is the latter's wParam.
HWND HelpControl(HWND window, LPARAM lParam, UINT message);

// Shows a control's help from the WinHelp file of the user's language, or else from the English
// one. False when there is nothing to show.
bool ShowContextMenuHelp(CApiDriverSettings& settings, HWND control, UINT message,
                         const HelpContext* contexts);

// Opens a topic of the compiled help in the help viewer. False when that did not start.
bool ShowHtmlHelpTopic(CApiDriverSettings& settings, Language language, std::u16string_view topic);

// The help file that the core names.
class HelpTarget {
 public:
  void Prepare(CApiDriverSettings& settings);

  // Whether the core's name only told the language, and the file is the module's own for it.
  bool IsChosenByLanguage() const { return m_nKind == Kind::WinHelpByLanguage; }
  void ShowContextMenu(HWND control, const HelpContext* contexts);

 private:
  enum class Kind { WinHelpByLanguage, WinHelp, Compiled };

  std::u16string m_Path;
  Kind m_nKind = Kind::WinHelp;
  // Its popups outlive the call that opens them, so the library stays loaded.
  std::unique_ptr<Library> m_pHtmlHelp;
};

}  // namespace voxmod
