#include "dialogs/settings_dialog.h"

#include <initializer_list>
#include <memory>

#include "common/records.h"
#include "common/table.h"
#include "dialogs/controls.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/resource_ids.h"

namespace voxmod {
namespace {

using enum Language;

constexpr uint32_t kCaptionString = 65;
constexpr ControlText kTexts[] = {
    {IDOK, kOkString},
    {IDCANCEL, kCancelString},
    {IDC_PRINT_AREA, 1970},
    {IDC_NO_MEDIA_SWITCHING, 134},
    {IDC_SKIP_BLANK_PAGES, 8930},
    {IDC_SMART_DUPLEX, 8931},
};

constexpr CodeValue<Language, int> kEastAsianTemplates[] = {
    {Japanese, IDD_SETTINGS_JAPANESE},
    {Korean, IDD_SETTINGS_KOREAN},
    {SimplifiedChinese, IDD_SETTINGS_SIMPLIFIED_CHINESE},
    {TraditionalChinese, IDD_SETTINGS_TRADITIONAL_CHINESE},
};

// The pixels that a language's texts need beyond the template's width.
constexpr int kUsualWidening = 80;
constexpr CodeValue<Language, int> kWidenings[] = {
    {Arabic, 0},
    {English, 0},
    {Hebrew, 0},
    {Japanese, 0},
    {Korean, 0},
    {SimplifiedChinese, 0},
    {TraditionalChinese, 0},
    {Bulgarian, 150},
    {Greek, 100},
    {Russian, 100},
};

constexpr std::u16string_view kHelpTopic = u"64814.html";
constexpr int32_t kNoHelp = -1;
// Neither is in these templates; -1 is the number of any label.
constexpr HelpContext kFrameHelp = {1277, kNoHelp};
constexpr HelpContext kLabelHelp = {-1, kNoHelp};
constexpr HelpContext kRightClickContexts[] = {{IDC_NO_MEDIA_SWITCHING, 826},
                                               {IDC_PRINT_AREA, 827},
                                               kFrameHelp,
                                               kOkHelp,
                                               kCancelHelp,
                                               kEndOfContexts};
constexpr HelpContext kStaticContexts[] = {
    kFrameHelp, {IDC_NO_MEDIA_SWITCHING, 438}, {IDC_PRINT_AREA, 437}, kLabelHelp, kEndOfContexts};

// The models of the first help set are known by name, those of the second by their class.
constexpr CodeValue<std::u16string_view, uint32_t> kFamiliesByName[] = {{u"Selo Mono", 1},
                                                                        {u"Selo Color", 2}};
constexpr CodeValue<uint32_t, uint32_t> kFamiliesByClass[] = {{1, 3}, {2, 4}};

bool IsWin2000OrLater() {
  return SystemVersion().IsAtLeast(5, 0);
}

bool OffersSmartDuplex(const MdBase& model) {
  return model.duplexUnit || model.optionalDuplexUnit;
}

// Hides a box, and moves what lies below it and the dialog's lower edge by `dy`.
void RemoveBox(HWND dialog, int box, int dy, std::initializer_list<int> controlsBelow) {
  HideControl(dialog, box);
  for (const int control : controlsBelow) MoveControl(dialog, control, 0, dy);
  ResizeDialog(dialog, 0, dy);
}

void RemoveBoxesNotOffered(HWND dialog, const MdBase& model) {
  if (model.noMediaSwitchingChoice) {
    // Only the Japanese template has the print-area box.
    const int boxAbove = GetDlgItem(dialog, IDC_PRINT_AREA) ? IDC_PRINT_AREA : IDC_SMART_DUPLEX;
    const int dy =
        ControlRect(dialog, boxAbove).bottom - ControlRect(dialog, IDC_NO_MEDIA_SWITCHING).bottom;
    DisableControl(dialog, IDC_NO_MEDIA_SWITCHING);
    RemoveBox(dialog, IDC_NO_MEDIA_SWITCHING, dy, {IDOK, IDCANCEL});
  }
  if (!OffersSmartDuplex(model)) {
    const int dy =
        ControlRect(dialog, IDC_SKIP_BLANK_PAGES).top - ControlRect(dialog, IDC_SMART_DUPLEX).top;
    RemoveBox(dialog, IDC_SMART_DUPLEX, dy,
              {IDOK, IDCANCEL, IDC_PRINT_AREA, IDC_NO_MEDIA_SWITCHING});
  }
}

bool LacksItsDuplexUnit(const MdBase& model, const DeviceSettings* device) {
  return OffersSmartDuplex(model) && !OrEmpty(device).duplexUnitInstalled;
}

}  // namespace

CApiPDLDlg* CreateSettingsDialog() {
  return std::make_unique<PCLXLDLG>().release();
}

int32_t PCLXLDLG::DoModal(WindowHandle parent, ModuleHandle module, uint64_t /*reserved*/,
                          CApiDriverUI* host) {
  if (!host) return kDialogFailed;
  m_Switches = {};
  m_bAccepted = false;
  try {
    InitBase(parent, module, *host);
    return RunDialog(GetTemplateId(), std::bind_front(&PCLXLDLG::DialogProc, this));
  } catch (...) {
    return kDialogFailed;
  }
}

int PCLXLDLG::GetTemplateId() {
  const Language language = LanguageOf(UiLanguageCode(Settings()));
  if (IsOneOf(language, kRightToLeftTemplates)) return IDD_SETTINGS_RIGHT_TO_LEFT;
  if (const auto eastAsian = ValueOf(kEastAsianTemplates, language)) return *eastAsian;
  if (UsesSegoe(language)) return IDD_SETTINGS_SEGOE;
  return IsWin2000OrLater() ? IDD_SETTINGS : IDD_SETTINGS_OLD_WINDOWS;
}

bool PCLXLDLG::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog, wParam, lParam);
      return false;
    case WM_COMMAND:
      OnCommand(dialog, wParam, lParam);
      return false;
    case WM_DESTROY:
      ApplySettings(dialog, wParam, lParam);
      return false;
    case WM_HELP:
      ShowHtmlHelpTopic(Settings(), GetLanguage(), kHelpTopic);
      return true;
    case WM_CONTEXTMENU:
      ShowContextMenuHelp(Settings(), reinterpret_cast<HWND>(wParam), message, kRightClickContexts);
      return true;
    default:
      return false;
  }
}

int32_t PCLXLDLG::OnInitDialog(WindowHandle window, uint64_t, int64_t) {
  const MdBase* model = IsBound() ? Settings().GetModelRecord() : nullptr;
  if (!model) return FALSE;

  auto* dialog = static_cast<HWND>(window);
  try {
    LoadTexts(dialog);
    m_HelpTarget.Prepare(Settings());
  } catch (...) {
    EndDialog(dialog, kDialogFailed);
    return FALSE;
  }
  ReadSwitches(*model);
  ShowSwitches(dialog, *model);
  RemoveBoxesNotOffered(dialog, *model);
  AdjustLayoutForLanguage(dialog);
  ShowWindow(dialog, SW_SHOW);
  return TRUE;
}

void PCLXLDLG::LoadTexts(HWND dialog) {
  SetControlTexts(dialog, kTexts, kCaptionString);
}

void PCLXLDLG::ReadSwitches(const MdBase& model) {
  DeviceSettings* device = Settings().GetDeviceSettings();
  if (!device) return;
  // This is no choice of the user's, so it holds even if the dialog is cancelled.
  if (LacksItsDuplexUnit(model, device)) device->smartDuplex = false;

  m_Switches = {
      .skipBlankPages = device->skipBlankPages != 0,
      .smartDuplex = device->smartDuplex != 0,
      .noAutoMediaSwitching = device->noAutoMediaSwitching && !model.noMediaSwitchingChoice,
      .compatiblePrintArea = device->compatiblePrintArea && model.compatiblePrintArea,
  };
}

void PCLXLDLG::ShowSwitches(HWND dialog, const MdBase& model) const {
  CheckControl(dialog, IDC_SKIP_BLANK_PAGES, m_Switches.skipBlankPages);
  CheckControl(dialog, IDC_SMART_DUPLEX, m_Switches.smartDuplex);
  CheckControl(dialog, IDC_NO_MEDIA_SWITCHING, m_Switches.noAutoMediaSwitching);
  CheckControl(dialog, IDC_PRINT_AREA, m_Switches.compatiblePrintArea);

  (model.compatiblePrintArea ? EnableControl : DisableControl)(dialog, IDC_PRINT_AREA);
  if (LacksItsDuplexUnit(model, Settings().GetDeviceSettings())) {
    DisableControl(dialog, IDC_SMART_DUPLEX);
  }
}

void PCLXLDLG::AdjustLayoutForLanguage(HWND dialog) const {
  const int widening = ValueOf(kWidenings, GetLanguage()).value_or(kUsualWidening);
  ResizeDialog(dialog, widening, 0);
  for (const int button : {IDOK, IDCANCEL}) MoveControl(dialog, button, widening, 0);
  for (const int box : {IDC_NO_MEDIA_SWITCHING, IDC_SKIP_BLANK_PAGES, IDC_SMART_DUPLEX}) {
    ResizeControl(dialog, box, widening, 0);
  }
}

int32_t PCLXLDLG::OnCommand(WindowHandle dialog, uint64_t wParam, int64_t) {
  static constexpr CodeValue<int, bool Switches::*> kBoxes[] = {
      {IDC_SKIP_BLANK_PAGES, &Switches::skipBlankPages},
      {IDC_SMART_DUPLEX, &Switches::smartDuplex},
      {IDC_NO_MEDIA_SWITCHING, &Switches::noAutoMediaSwitching},
      {IDC_PRINT_AREA, &Switches::compatiblePrintArea},
  };

  const int control = LOWORD(wParam);
  if (control == IDOK || control == IDCANCEL) {
    m_bAccepted = control == IDOK;
    EndDialog(static_cast<HWND>(dialog), m_bAccepted ? kDialogAccepted : kDialogCancelled);
  } else if (const auto* box = FindRow(kBoxes, control)) {
    bool& state = m_Switches.*box->value;
    state = !state;
  }
  return TRUE;
}

int32_t PCLXLDLG::ApplySettings(WindowHandle, uint64_t, int64_t) {
  if (DeviceSettings* device =
          m_bAccepted && IsBound() ? Settings().GetDeviceSettings() : nullptr) {
    device->skipBlankPages = m_Switches.skipBlankPages;
    device->smartDuplex = m_Switches.smartDuplex;
    device->noAutoMediaSwitching = m_Switches.noAutoMediaSwitching;
    device->compatiblePrintArea = m_Switches.compatiblePrintArea;
  }
  return 0;
}

void PCLXLDLG::OnContextHelp(HWND window, LPARAM helpInfo, UINT message) {
  if (m_HelpTarget.IsChosenByLanguage() || OrEmpty(Settings().GetModelRecord()).contextHelp) {
    m_HelpTarget.ShowContextMenu(HelpControl(window, helpInfo, message), kStaticContexts);
  }
}

uint32_t GetModelFamily(CApiDriverSettings& settings) {
  const MdBase& model = OrEmpty(settings.GetModelRecord());
  if (model.secondHelpSet) return ValueOf(kFamiliesByClass, model.modelClass).value_or(0);
  return ValueOf(kFamiliesByName, CoreText(settings.GetModelName())).value_or(0);
}

}  // namespace voxmod
