/*
 * Keeps the language, font and text conversion that a dialog works with. InitBase comes first,
 * because it supplies the settings that the rest reads and decides between the ANSI and the wide
 * calls before SetDialogFont picks a face. SetDialogFont only notes face, character set and size;
 * the GDI font waits for EnsureFont, which needs a window to learn the screen's resolution.
 * RunDialog drops the font once the dialog has closed.
 */
#include "dialogs/base_dialog.h"

#include <string_view>

#include "common/records.h"
#include "common/table.h"
#include "common/trace.h"
#include "dialogs/controls.h"
#include "platform/platform.h"
#include "platform/win32/wide_text.h"

namespace voxmod {
namespace {

using enum Language;

constexpr int kPointsPerInch = 72;
constexpr int kPoints = 8;
// The East Asian fonts are larger, and their controls grow to hold them.
constexpr int kEastAsianPoints = 9;
constexpr int kEastAsianExtraHeight = 2;

struct EastAsianFont {
  Language code;
  BYTE charset;
  std::u16string_view face;
  uint32_t ansiFaceString;  // The ANSI platform knows the face by its native name alone.
};

constexpr EastAsianFont kEastAsianFonts[] = {
    {Japanese, SHIFTJIS_CHARSET, u"Ms UI Gothic", 1885},
    {Korean, HANGUL_CHARSET, u"Gulim", 1888},
    {SimplifiedChinese, GB2312_CHARSET, u"Simsun", 1886},
    {TraditionalChinese, CHINESEBIG5_CHARSET, u"PMingliu", 1887},
};

constexpr Language kSegoeLanguages[] = {German,  English, Spanish,   French,
                                        Italian, Dutch,   Portuguese};
// French of Canada and Portuguese of Portugal.
constexpr uint16_t kVariantsWithoutSegoe[] = {3084, 2070};

// On the ANSI platform the template's own font serves these.
constexpr Language kWesternLanguages[] = {Danish,  German, English,   Spanish,    Finnish, French,
                                          Italian, Dutch,  Norwegian, Portuguese, Swedish};

constexpr char kFontTrace[] = "m_hSmallFont = %d    Error = %d\n";
constexpr char kWideCaptionFontTrace[] = "????m_hSmallFont = %d    Error = %d\n";

bool IsVistaOrLater() {
  return SystemVersion().IsAtLeast(6, 0);
}

// At 96 pixels an inch, 8 points give MulDiv(8, 96, 72) = 11 pixels, rounded from 10.67, and 9
// points give 12.
int PointsToPixels(HWND window, int points) {
  const win32::WindowDc dc(GetDC(window), {window});
  return MulDiv(points, GetDeviceCaps(dc.get(), LOGPIXELSY), kPointsPerInch);
}

}  // namespace

BaseDlg::BaseDlg() : m_bVista(IsVistaOrLater()) {
  m_Calls.copier.codePage = ConversionCodePage();
}

void BaseDlg::InitBase(WindowHandle parent, ModuleHandle module, CApiDriverUI& host) {
  m_hParent = static_cast<HWND>(parent);
  m_hModule = static_cast<HINSTANCE>(module);
  m_Calls.settings = host.GetSettings();
  m_Calls.ansi = host.GetPlatformInfo()->GetPlatformCode() == PlatformCode::Ansi;
  SetDialogFont();
}

int32_t BaseDlg::RunDialog(int templateId, const MessageHandler& handler) {
  const int32_t result = m_Calls.Run(m_hParent, m_hModule, templateId, handler);
  // The next run may be in another language.
  m_hSmallFont.reset();
  return result;
}

Language BaseDlg::GetLanguage() const {
  return LanguageOf(m_nLanguage);
}

bool BaseDlg::IsRightToLeft() const {
  return GetLanguage() == Arabic || GetLanguage() == Hebrew;
}

// Before Vista the first test already fails, so IsSegoeLanguage is not asked and m_nLanguage stays
// as it was.
bool BaseDlg::UsesSegoe(Language language) {
  return m_bVista && (language == English || IsSegoeLanguage());
}

// The table is matched by language but the exceptions by the full code, so 3084 is refused
// although French is listed.
bool BaseDlg::IsSegoeLanguage() {
  m_nLanguage = Settings().GetUILanguage();
  return IsOneOf(GetLanguage(), kSegoeLanguages) && !IsOneOf(m_nLanguage, kVariantsWithoutSegoe);
}

void BaseDlg::SetDialogFont() {
  m_nLanguage = UiLanguageCode(Settings());
  if (const EastAsianFont* font = FindRow(kEastAsianFonts, GetLanguage())) {
    m_Font = {m_Calls.ansi ? LoadCoreText<LF_FACESIZE>(Settings(), font->ansiFaceString)
                           : std::u16string(font->face),
              font->charset, kEastAsianPoints};
    return;
  }
  // UsesSegoe may put another code into m_nLanguage here, on the ANSI platform too, where the face
  // it chooses is not used.
  const char16_t* wideFace = UsesSegoe(GetLanguage()) ? u"Segoe UI" : u"Microsoft Sans Serif";
  m_Font = {m_Calls.ansi ? u"Sans Serif" : wideFace, DEFAULT_CHARSET, kPoints};
}

// Later calls reuse the font; after a failed creation the handle is still null, so the next call
// tries again.
void BaseDlg::EnsureFont(HWND dialog, const char* traceFormat) {
  if (!m_hSmallFont) {
    const auto create = [&](auto createFont, const auto& face) {
      // A negative height asks for the height of the characters, a positive one for that of the
      // whole cell.
      return createFont(-PointsToPixels(dialog, m_Font.points), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                        FALSE, m_Font.charset, OUT_TT_PRECIS, CLIP_EMBEDDED, PROOF_QUALITY,
                        DEFAULT_PITCH, face.c_str());
    };
    m_hSmallFont.reset(m_Calls.ansi ? create(CreateFontA, m_Calls.copier.CopyString(m_Font.face))
                                    : create(CreateFontW, win32::ToWchar(m_Font.face)));
  }
  DebugPrint(traceFormat, m_hSmallFont.get(), GetLastError());
}

void BaseDlg::SetControlTexts(HWND dialog, std::span<const ControlText> texts,
                              uint32_t captionString) {
  // Reads the code anew, since IsSegoeLanguage may have replaced m_nLanguage.
  const bool keepsTemplateFont =
      m_Calls.ansi && IsOneOf(LanguageOf(UiLanguageCode(Settings())), kWesternLanguages);
  for (const ControlText& text : texts) {
    // Only the East Asian branch of SetDialogFont sets this size, so it serves as the mark of
    // those languages. The growth adds to the present height: a second call for the same window
    // would add 2 pixels more.
    if (m_Font.points == kEastAsianPoints) {
      ResizeControl(dialog, text.control, 0, kEastAsianExtraHeight);
    }
    EnsureFont(dialog, kFontTrace);
    if (m_hSmallFont && !keepsTemplateFont) {
      SendDlgItemMessageW(dialog, text.control, WM_SETFONT,
                          reinterpret_cast<WPARAM>(m_hSmallFont.get()), TRUE);
    }
    m_Calls.SetText(dialog, text);
  }
  EnsureFont(dialog, m_Calls.ansi ? kFontTrace : kWideCaptionFontTrace);
  m_Calls.SetCaption(dialog, captionString, m_Calls.copier);
}

}  // namespace voxmod
