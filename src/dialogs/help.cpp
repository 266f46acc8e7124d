/*
 * Finds a help file in the driver's directory and opens it through the platform layer or the HTML
 * Help library. ShowContextMenuHelp and ShowHtmlHelpTopic choose the file by language and turn to
 * the English one if the translation cannot be read. HelpTarget goes by the name in the settings
 * instead: Prepare sorts it into a kind and builds the path, and ShowContextMenu depends on both,
 * so Prepare comes first.
 */
#include "dialogs/help.h"

#include "common/records.h"
#include "common/text.h"
#include "dialogs/help_files.h"
#include "platform/win32/wide_text.h"

namespace voxmod {
namespace {

constexpr std::u16string_view kHelpViewer = u"C:\\WINDOWS\\hh.exe ";

using HtmlHelpFunction = HWND WINAPI(HWND window, const wchar_t* file, UINT command,
                                     DWORD_PTR data);
constexpr UINT kHtmlHelpContextMenu = 16;  // HH_TP_HELP_CONTEXTMENU.

// Adds no separator, so the directory has to end with one.
std::u16string InDriverDirectory(CApiDriverSettings& settings, std::u16string_view name) {
  return std::u16string(CoreText(settings.GetDriverDirectory())).append(name);
}

// The English file may be missing too.
std::u16string TranslationOrEnglish(CApiDriverSettings& settings,
                                    std::u16string (*selectFile)(Language), Language language) {
  std::u16string path = InDriverDirectory(settings, selectFile(language));
  if (GetPlatform().IsReadableFile(path)) return path;
  return InDriverDirectory(settings, selectFile(Language::English));
}

}  // namespace

HWND HelpControl(HWND window, LPARAM lParam, UINT message) {
  // WM_CONTEXTMENU brings the window itself; WM_HELP brings it inside the HELPINFO behind lParam.
  if (message != WM_HELP) return window;
  return static_cast<HWND>(OrEmpty(reinterpret_cast<const HELPINFO*>(lParam)).hItemHandle);
}

bool ShowContextMenuHelp(CApiDriverSettings& settings, HWND control, UINT message,
                         const HelpContext* contexts) {
  const bool popup = message == WM_HELP;
  // On the ANSI platform only WM_HELP is refused; the context menu goes on to look for a file.
  if (!control || (popup && settings.GetPlatformCode() == PlatformCode::Ansi)) return false;

  const std::u16string file =
      TranslationOrEnglish(settings, SelectWinHelpFile, LanguageOf(UiLanguageCode(settings)));
  // The English path comes back unchecked, so the file is tested here for both cases.
  if (!GetPlatform().IsReadableFile(file)) return false;
  GetPlatform().StartWinHelp(control, file,
                             popup ? WinHelpCommand::Popup : WinHelpCommand::ContextMenu, contexts);
  return true;
}

bool ShowHtmlHelpTopic(CApiDriverSettings& settings, Language language, std::u16string_view topic) {
  if (topic.empty()) return false;
  const bool secondSet = OrEmpty(settings.GetModelRecord()).secondHelpSet;
  // With the first set, German and the topic /a.htm, the page ends in VOXHP1DE.CHM::/a.htm.
  std::u16string page =
      TranslationOrEnglish(settings, secondSet ? SelectHelpFile2 : SelectHelpFile, language);
  page.append(u"::").append(topic);

  // The quotes keep the page one argument. No real path has one of its own, which would end them.
  if (Contains(page, u"\"")) return false;
  return GetPlatform().StartProgram(std::u16string(kHelpViewer) + u'"' + page + u'"');
}

void HelpTarget::Prepare(CApiDriverSettings& settings) {
  const std::u16string_view name = CoreText(settings.GetHelpFileName());
  // This test goes before that of the extension: VOXHP1EN.CHM counts as English and leads to
  // VOXMODEN.HLP, while VOXHP1DE.CHM stays a compiled file.
  const bool english = ContainsIgnoringCase(name, u"EN");
  if (english || ContainsIgnoringCase(name, u"J")) {
    m_nKind = Kind::WinHelpByLanguage;
    m_Path = InDriverDirectory(settings,
                               SelectWinHelpFile(english ? Language::English : Language::Japanese));
  } else if (name.ends_with(u"CHM") || name.ends_with(u"chm")) {
    m_nKind = Kind::Compiled;
    m_Path = InDriverDirectory(settings, name) + u"::/context.txt";
  } else {
    m_nKind = Kind::WinHelp;
    m_Path = InDriverDirectory(settings, name);
  }
}

void HelpTarget::ShowContextMenu(HWND control, const HelpContext* contexts) {
  if (m_nKind != Kind::Compiled) {
    GetPlatform().StartWinHelp(control, m_Path, WinHelpCommand::ContextMenu, contexts);
    return;
  }
  // Loaded at first need and kept; if that fails nothing is shown, and the next call tries again.
  if (!m_pHtmlHelp) m_pHtmlHelp = GetPlatform().OpenSystemLibrary(u"hhctrl.ocx");
  if (auto* htmlHelp = m_pHtmlHelp ? m_pHtmlHelp->Find<HtmlHelpFunction>("HtmlHelpW") : nullptr) {
    htmlHelp(control, win32::ToWchar(m_Path).c_str(), kHtmlHelpContextMenu,
             reinterpret_cast<DWORD_PTR>(contexts));
  }
}

}  // namespace voxmod
