/*
 * Lets the user pick mailboxes in a list box and writes the choice into the job's settings.
 * DoModal first calls Init, which fixes the language, the code page and the kind of calls, then
 * runs the template for that language with DialogProc as handler. WM_INITDIALOG loads the entries
 * into m_Entries and fills the list; WM_DESTROY reads the selection back into them and stores it.
 * Between the two, m_bEnded records that a button closed the dialog.
 */
#include "dialogs/mailbox_dialog.h"

#include <algorithm>

#include "common/records.h"
#include "common/table.h"
#include "dialogs/controls.h"
#include "dialogs/resource_ids.h"

namespace voxmod {
namespace {

using enum Language;

constexpr uint32_t kCaptionString = 194;
constexpr ControlText kTexts[] = {
    {IDOK, kOkString}, {IDCANCEL, kCancelString}, {IDC_MAILBOX_LABEL, 193}};

constexpr CodeValue<Language, int> kEastAsianTemplates[] = {
    {Japanese, IDD_MAILBOXES_JAPANESE},
    {Korean, IDD_MAILBOXES_KOREAN},
    {SimplifiedChinese, IDD_MAILBOXES_SIMPLIFIED_CHINESE},
    {TraditionalChinese, IDD_MAILBOXES_TRADITIONAL_CHINESE},
};

// For the narrow texts of the ANSI platform.
constexpr CodeValue<Language, uint32_t> kCodePages[] = {
    {Arabic, 1256},
    {Persian, 1256},
    {Bulgarian, 1251},
    {Russian, 1251},
    {Catalan, 1252},
    {Danish, 1252},
    {German, 1252},
    {English, 1252},
    {Spanish, 1252},
    {Finnish, 1252},
    {French, 1252},
    {Italian, 1252},
    {Dutch, 1252},
    {Norwegian, 1252},
    {Portuguese, 1252},
    {Swedish, 1252},
    {Czech, 1250},
    {Hungarian, 1250},
    {Polish, 1250},
    {Greek, 1253},
    {Hebrew, 1255},
    {Japanese, 932},
    {Korean, 949},
    {Slovak, 852},
    {Thai, 874},
    {Turkish, 1254},
    {Lithuanian, 1257},
    {Vietnamese, 1258},
    {SimplifiedChinese, 936},
    {TraditionalChinese, 950},
};

// In pixels. OK moves so that it stays in the middle.
struct Widening {
  Language code;
  int width;
  int buttonShift;
};
// The shift is half of the added width, rounded up: 35 pixels move the button by 18, and 90 by 45.
constexpr Widening kWidenings[] = {{German, 35, 18}, {French, 90, 45}};
constexpr int kLabelWidening = 40;

constexpr HelpContext kHelpContexts[] = {
    {IDC_MAILBOX_LABEL, 628}, {IDC_MAILBOX_LIST, 628}, kOkHelp, kCancelHelp, kEndOfContexts};
// For the file that HelpTarget picks by language; the table above goes with ShowContextMenuHelp.
constexpr HelpContext kStaticContexts[] = {
    {IDC_MAILBOX_LABEL, 117}, {IDC_MAILBOX_LIST, 117}, kEndOfContexts};

// The wide call serves both platforms because these messages carry numbers; names go through
// DialogCalls::SendText.
LRESULT SendToList(HWND dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageW(dialog, IDC_MAILBOX_LIST, message, wParam, lParam);
}

void KeepOneItemSelected(HWND dialog) {
  if (SendToList(dialog, LB_GETSELCOUNT) > 0) return;
  // Clearing the last item leaves the caret on it, so that item is selected again; a negative
  // caret index becomes 0.
  SendToList(dialog, LB_SETSEL, TRUE, std::max<LRESULT>(SendToList(dialog, LB_GETCARETINDEX), 0));
}

// The dialog opens while a job prints, when the application's windows lie above the spooler's.
void BringToFront(HWND dialog) {
  SetFocus(GetDlgItem(dialog, IDC_MAILBOX_LIST));
  ShowWindow(dialog, SW_SHOW);
  SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
  SetFocus(dialog);
  SetForegroundWindow(dialog);
}

void WidenForLanguage(HWND dialog, Language language) {
  // A label that is aligned to the right would take its text out of the dialog.
  if (!IsOneOf(language, kRightToLeftTemplates)) {
    ResizeControl(dialog, IDC_MAILBOX_LABEL, kLabelWidening, 0);
  }
  if (const Widening* widening = FindRow(kWidenings, language)) {
    ResizeDialog(dialog, widening->width, 0);
    ResizeControl(dialog, IDC_MAILBOX_LIST, widening->width, 0);
    MoveControl(dialog, IDOK, widening->buttonShift, 0);
  }
}

}  // namespace

int32_t CVMBSelectDlg::DoModal(HWND parent, HINSTANCE module, CApiDriverCore& core) {
  Init(SettingsOf(core));
  // The bound handler is a temporary, which lasts until Run returns and so for the whole life of
  // the dialog.
  return m_Calls.Run(parent, module, GetTemplateId(),
                     std::bind_front(&CVMBSelectDlg::DialogProc, this));
}

void CVMBSelectDlg::Init(CApiDriverSettings& settings) {
  m_nLanguage = LanguageOf(UiLanguageCode(settings));
  m_Calls.settings = &settings;
  m_Calls.ansi = settings.GetPlatformCode() == PlatformCode::Ansi;
  // Narrow texts follow the dialog's language, such as 1250 for Polish; the system's code page
  // serves a language without a row.
  m_Calls.copier.codePage = ValueOf(kCodePages, m_nLanguage).value_or(GetPlatform().AnsiCodePage());
  // Cleared so that an earlier run of the same object does not count for this one.
  m_bEnded = false;
}

int CVMBSelectDlg::GetTemplateId() const {
  // Direction is tested first and holds on the ANSI platform too; the plain and the ANSI template
  // are left for languages in neither table.
  if (IsOneOf(m_nLanguage, kRightToLeftTemplates)) return IDD_MAILBOXES_RIGHT_TO_LEFT;
  return ValueOf(kEastAsianTemplates, m_nLanguage)
      .value_or(m_Calls.ansi ? IDD_MAILBOXES_ANSI : IDD_MAILBOXES);
}

bool CVMBSelectDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return true;
    case WM_COMMAND:
      OnCommand(dialog, wParam);
      return true;
    case WM_DESTROY:
      // The list box still exists here, since Windows destroys child windows after their parent
      // has got WM_DESTROY.
      ApplySelection(dialog);
      return true;
    case WM_HELP:
    case WM_CONTEXTMENU:
      ShowHelp(wParam, lParam, message);
      return true;
    default:
      return false;
  }
}

void CVMBSelectDlg::OnInitDialog(HWND dialog) {
  SetTexts(dialog);
  LoadVMBList();
  FillList(dialog);
  // Item 0 is the first name in sorted order, not necessarily the first entry.
  SendToList(dialog, LB_SETSEL, TRUE, 0);
  WidenForLanguage(dialog, m_nLanguage);
  BringToFront(dialog);
}

void CVMBSelectDlg::SetTexts(HWND dialog) const {
  for (const ControlText& text : kTexts) m_Calls.SetText(dialog, text);
  // The system draws the caption, in its own code page and not in the language's.
  m_Calls.SetCaption(dialog, kCaptionString, {.codePage = GetPlatform().AnsiCodePage()});
}

// An entry that the job could not hold is not offered.
void CVMBSelectDlg::LoadVMBList() {
  m_Entries = LoadVMBData(*m_Calls.settings);
  m_Entries.resize(std::min(m_Entries.size(), kSelectableVMBEntries));
}

// The list box sorts the names, so each item carries the index of its entry.
void CVMBSelectDlg::FillList(HWND dialog) const {
  for (size_t i = 0; i < m_Entries.size(); ++i) {
    const LRESULT item =
        m_Calls.SendText(dialog, IDC_MAILBOX_LIST, LB_ADDSTRING, FieldText(m_Entries[i].name));
    // A negative result means that the item was not added. With the names B and A, A goes in
    // before B: item 0 then carries 1 and item 1 carries 0.
    if (item >= 0) SendToList(dialog, LB_SETITEMDATA, item, static_cast<LPARAM>(i));
  }
}

void CVMBSelectDlg::OnCommand(HWND dialog, WPARAM wParam) {
  const int control = LOWORD(wParam);
  if (control == IDOK || control == IDCANCEL) {
    m_bEnded = true;
    EndDialog(dialog, control == IDOK ? kDialogAccepted : kDialogCancelled);
  } else if (control == IDC_MAILBOX_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
    KeepOneItemSelected(dialog);
  }
}

void CVMBSelectDlg::ApplySelection(HWND dialog) {
  auto* job = static_cast<JobSettings*>(m_Calls.settings->GetSettingsRecord(RecordId::Job, 0));
  // An exception that ends the dialog before a button is used leaves m_bEnded false, and the job
  // as it was.
  if (!m_bEnded || m_Entries.empty() || !job) return;

  const LRESULT itemCount = SendToList(dialog, LB_GETCOUNT);
  for (LRESULT item = 0; item < itemCount; ++item) {
    const auto index = static_cast<size_t>(SendToList(dialog, LB_GETITEMDATA, item));
    // Item data that could not be read arrives as -1, which as size_t lies beyond every index and
    // is skipped.
    if (index < m_Entries.size()) m_Entries[index].chosen = SendToList(dialog, LB_GETSEL, item) > 0;
  }
  StoreVMBSelection(m_Entries, *job);
}

void CVMBSelectDlg::ShowHelp(WPARAM wParam, LPARAM lParam, UINT message) const {
  ShowContextMenuHelp(*m_Calls.settings,
                      HelpControl(reinterpret_cast<HWND>(wParam), lParam, message), message,
                      kHelpContexts);
}

void CVMBSelectDlg::OnContextHelp(HWND window, LPARAM helpInfo, UINT message) {
  if (!OrEmpty(m_Calls.settings->GetModelRecord()).contextHelp) return;
  m_HelpTarget.Prepare(*m_Calls.settings);
  // A file that the settings name outright gets no help from here; ShowHelpFile takes the caller's
  // contexts for a file of whatever kind.
  if (m_HelpTarget.IsChosenByLanguage()) {
    m_HelpTarget.ShowContextMenu(HelpControl(window, helpInfo, message), kStaticContexts);
  }
}

void CVMBSelectDlg::ShowHelpFile(HWND control, const HelpContext* contexts) {
  m_HelpTarget.Prepare(*m_Calls.settings);
  m_HelpTarget.ShowContextMenu(control, contexts);
}

}  // namespace voxmod
