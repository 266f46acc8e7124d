// The dialog in which the user picks the virtual mailboxes that a job goes to.
//
// It has no Cancel to be seen: Escape and the close box store the selection as OK does.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "dialogs/dialog_window.h"
#include "dialogs/help.h"
#include "jobcontrol/core/mailboxes.h"
#include "voxmod/driver_core.h"

namespace voxmod {

class CVMBSelectDlg {
 public:
  // `module` holds the templates. When the printer's list cannot be read, the dialog shows an empty
  // one and the job keeps its selection.
  int32_t DoModal(HWND parent, HINSTANCE module, CApiDriverCore& core);

  // These three are for a dialog that is running.
  int GetTemplateId() const;
  // Context help from the file that the core names; the first takes only a file that stands for a
  // language. No message is routed to either.
  void OnContextHelp(HWND window, LPARAM helpInfo, UINT message);
  void ShowHelpFile(HWND control, const HelpContext* contexts);

 private:
  void Init(CApiDriverSettings& settings);
  bool DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog(HWND dialog);
  void SetTexts(HWND dialog) const;
  void LoadVMBList();
  void FillList(HWND dialog) const;
  void OnCommand(HWND dialog, WPARAM wParam);
  void ApplySelection(HWND dialog);
  void ShowHelp(WPARAM wParam, LPARAM lParam, UINT message) const;

  DialogCalls m_Calls;
  Language m_nLanguage = Language::English;
  std::vector<VMBEntry> m_Entries;
  bool m_bEnded = false;
  HelpTarget m_HelpTarget;
};

}  // namespace voxmod
