// The module's settings dialog: four check boxes, each for one bit of the printer's DeviceSettings.
// The model decides which of them are offered, and the bits are written only after OK.
#pragma once

#include <cstdint>

#include "dialogs/base_dialog.h"
#include "dialogs/help.h"

namespace voxmod {

class PCLXLDLG final : public BaseDlg {
 public:
  int32_t OnCommand(WindowHandle dialog, uint64_t wParam, int64_t lParam) override;
  int32_t OnInitDialog(WindowHandle window, uint64_t wParam, int64_t lParam) override;
  int32_t ApplySettings(WindowHandle dialog, uint64_t wParam, int64_t lParam) override;
  int32_t DoModal(WindowHandle parent, ModuleHandle module, uint64_t reserved,
                  CApiDriverUI* host) override;

  // These three are for a dialog that is running.
  using BaseDlg::IsRightToLeft;
  int GetTemplateId();
  // Context help from the file that the core names. No message is routed here.
  void OnContextHelp(HWND window, LPARAM helpInfo, UINT message);

 private:
  struct Switches {
    bool skipBlankPages = false;
    bool smartDuplex = false;
    bool noAutoMediaSwitching = false;
    bool compatiblePrintArea = false;
  };

  bool DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
  void LoadTexts(HWND dialog);
  void ReadSwitches(const MdBase& model);
  void ShowSwitches(HWND dialog, const MdBase& model) const;
  void AdjustLayoutForLanguage(HWND dialog) const;

  Switches m_Switches;
  bool m_bAccepted = false;
  HelpTarget m_HelpTarget;
};

// The family of the printer model, from 1; 0 when it belongs to none.
uint32_t GetModelFamily(CApiDriverSettings& settings);

}  // namespace voxmod
