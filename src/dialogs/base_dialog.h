// What every dialog behind CApiPDLDlg needs: the user interface's records, and texts in a font that
// suits its language.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

#include "dialogs/dialog_window.h"
#include "platform/win32/gdi.h"
#include "voxmod/user_interface.h"

namespace voxmod {

class BaseDlg : public Implementation<CApiPDLDlg> {
 protected:
  BaseDlg();

  // Binds the dialog to the user interface; the first step of every DoModal.
  void InitBase(WindowHandle parent, ModuleHandle module, CApiDriverUI& host);
  int32_t RunDialog(int templateId, const MessageHandler& handler);

  void SetControlTexts(HWND dialog, std::span<const ControlText> texts, uint32_t captionString);

  bool IsBound() const { return m_Calls.settings != nullptr; }
  CApiDriverSettings& Settings() const { return *m_Calls.settings; }
  Language GetLanguage() const;
  bool IsRightToLeft() const;
  // Whether the system has Segoe UI and the language is set in it. For any language but English
  // this asks IsSegoeLanguage, with the effect that that has.
  bool UsesSegoe(Language language);

 private:
  struct Font {
    std::u16string face;
    BYTE charset = DEFAULT_CHARSET;
    int points = 0;
  };

  // Goes by the language of the user interface, whatever the printer's settings say, and makes
  // that the dialog's language.
  bool IsSegoeLanguage();
  void SetDialogFont();
  // Creates m_hSmallFont unless that exists, and traces it.
  void EnsureFont(HWND dialog, const char* traceFormat);

  DialogCalls m_Calls;
  HWND m_hParent = nullptr;
  HINSTANCE m_hModule = nullptr;
  uint16_t m_nLanguage = static_cast<uint16_t>(Language::English);
  bool m_bVista;
  Font m_Font;
  win32::GdiObject<HFONT> m_hSmallFont;
};

}  // namespace voxmod
