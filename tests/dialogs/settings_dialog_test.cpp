/*
 * Runs the settings dialog against fake settings and a fake platform, with a script that acts as
 * the user, and checks what is shown and which device switches change. Model, language and Windows
 * version decide which boxes appear, where they lie and which template and font are used. The
 * boxes are written back on OK, while smart duplex is cleared as early as on opening when its unit
 * is not installed. Several tests run the dialog more than once to see that nothing is carried
 * over from an earlier run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <map>

#include "dialogs/controls.h"
#include "support/dialog_driver.h"
#include "voxmod/exports.h"

namespace voxmod::test {
namespace {

constexpr int kPrintArea = 1000;
constexpr int kSkipBlank = 1001;
constexpr int kMedia = 1524;
constexpr int kSmartDuplex = 1529;
// The order is that of the digits which Switches returns, not that of the ids; the expected
// strings in the first test rely on it.
constexpr int kBoxes[] = {kSkipBlank, kSmartDuplex, kMedia, kPrintArea};
constexpr uint16_t kJapanese = 17;

// In the order of kBoxes.
std::string Switches(const DeviceSettings& device) {
  return std::to_string(device.skipBlankPages) + std::to_string(device.smartDuplex) +
         std::to_string(device.noAutoMediaSwitching) + std::to_string(device.compatiblePrintArea);
}

void SetAllSwitches(DeviceSettings& device) {
  device.skipBlankPages = device.smartDuplex = true;
  device.noAutoMediaSwitching = device.compatiblePrintArea = true;
}

void Accept(OpenDialog dialog) {
  dialog.Click(IDOK);
}

// Gives the rectangles by control id, with 0 for the window. Hidden controls get no entry, so
// contains() tells whether one was shown. The script sends no command, so the run does not write
// the boxes back.
std::map<int, RECT> Layout(SettingsDialogRun& test) {
  std::map<int, RECT> layout;
  test.Run([&](OpenDialog dialog) {
    for (const int id : {0, IDOK, IDCANCEL, kSkipBlank, kSmartDuplex, kMedia, kPrintArea}) {
      if (id == 0 || dialog.IsVisible(id)) layout[id] = dialog.Rect(id);
    }
  });
  return layout;
}

TEST(SettingsDialog, WritesEachBoxToItsOwnBitAfterOk) {
  const std::string expected[] = {"1000", "0100", "0010", "0001"};
  for (size_t i = 0; i < std::size(kBoxes); ++i) {
    SettingsDialogRun test;
    // The print area box exists in the template for this language, 102, and in none of the others
    // listed in the template test below.
    test.settings.uiLanguage = kJapanese;
    const DeviceSettings before = test.settings.device;
    const auto toggle = [&](bool shownBefore) {
      return test.Run([&](OpenDialog dialog) {
        EXPECT_EQ(dialog.IsChecked(kBoxes[i]), shownBefore);
        dialog.Click(kBoxes[i]);
        dialog.Click(IDOK);
      });
    };
    EXPECT_EQ(toggle(false), 1);
    EXPECT_EQ(Switches(test.settings.device), expected[i]);
    EXPECT_EQ(toggle(true), 1);
    // After the second click each byte has to be as before, which also catches a change outside of
    // the four switches.
    EXPECT_EQ(std::memcmp(&test.settings.device, &before, sizeof(before)), 0);
  }
}

TEST(SettingsDialog, WritesNothingUnlessItEndsWithOkEvenAfterARunThatDid) {
  // The empty script gives no command, and the run then reports kLeftOpen.
  const std::pair<Script, int32_t> endings[] = {
      {[](OpenDialog dialog) { dialog.Click(IDCANCEL); }, 0},
      {[](OpenDialog dialog) { dialog.PressEscape(); }, 0},
      {[](OpenDialog) {}, kLeftOpen},
  };
  SettingsDialogRun test;
  for (const auto& [end, result] : endings) {
    // Puts an accepted run first, so that a leftover of its OK would show as stored boxes in the
    // next run.
    test.Run(Accept);
    const auto clickAll = [&end](OpenDialog dialog) {
      for (const int box : kBoxes) dialog.Click(box);
      end(dialog);
    };
    EXPECT_EQ(test.Run(clickAll), result);
    EXPECT_EQ(Switches(test.settings.device), "0000");
  }
}

TEST(SettingsDialog, ClearsSmartDuplexOnOpeningWhenTheDuplexUnitIsNotInstalled) {
  SettingsDialogRun test;
  SetAllSwitches(test.settings.device);
  test.settings.device.duplexUnitInstalled = false;
  test.Run([](OpenDialog dialog) {
    EXPECT_TRUE(dialog.IsVisible(kSmartDuplex));
    EXPECT_FALSE(dialog.IsEnabled(kSmartDuplex) || dialog.IsChecked(kSmartDuplex));
    dialog.Click(IDCANCEL);
  });
  // Cancel does not bring smart duplex back, because it was cleared before the script began. The
  // three others keep their values.
  EXPECT_EQ(Switches(test.settings.device), "1011");
}

TEST(SettingsDialog, ClearsWhatTheModelDoesNotOfferExceptSmartDuplex) {
  SettingsDialogRun test;
  SetAllSwitches(test.settings.device);
  // The template has no print area box in this language, and that switch survives OK all the same.
  test.Run(Accept);
  EXPECT_EQ(Switches(test.settings.device), "1111");

  test.settings.uiLanguage = kJapanese;
  test.settings.model = {};
  test.settings.model.noMediaSwitchingChoice = true;
  // The missing unit clears nothing here, unlike in the test above, since this model does not
  // offer smart duplex. Media switching and print area are lost, which gives 1100.
  test.settings.device.duplexUnitInstalled = false;
  test.Run([](OpenDialog dialog) {
    EXPECT_FALSE(dialog.IsEnabled(kPrintArea) || dialog.IsChecked(kPrintArea));
    dialog.Click(IDOK);
  });
  EXPECT_EQ(Switches(test.settings.device), "1100");
}

TEST(SettingsDialog, ClosesTheGapOfEachHiddenBox) {
  for (const auto& [language, aboveMedia] : {std::pair{9, kSmartDuplex}, {kJapanese, kPrintArea}}) {
    SettingsDialogRun test;
    test.settings.uiLanguage = language;
    auto full = Layout(test);
    // The rows are measured in the full layout, before a box is hidden. What lies above the media
    // box differs: smart duplex in language 9, the print area in Japanese.
    const int mediaRow = full[kMedia].bottom - full[aboveMedia].bottom;
    const int duplexRow = full[kSmartDuplex].top - full[kSkipBlank].top;

    test.settings.model.noMediaSwitchingChoice = true;
    auto layout = Layout(test);
    // Has to come before any use of layout[kMedia], which would insert an empty rectangle and make
    // contains() true.
    EXPECT_FALSE(layout.contains(kMedia));
    for (const int id : {0, IDOK, IDCANCEL})
      EXPECT_EQ(layout[id].bottom, full[id].bottom - mediaRow);

    // The empty model shows the media box again and hides smart duplex instead. What lies below
    // that, the media box included, moves up by its row, and the box above it stays.
    test.settings.model = {};
    layout = Layout(test);
    EXPECT_FALSE(layout.contains(kSmartDuplex));
    for (const int id : {0, IDOK, IDCANCEL, kMedia}) {
      EXPECT_EQ(layout[id].bottom, full[id].bottom - duplexRow);
    }
    EXPECT_EQ(layout[kSkipBlank].top, full[kSkipBlank].top);
  }
}

TEST(SettingsDialog, WidensForLongerLanguages) {
  SettingsDialogRun test;
  // On version 5 English uses template 106, as language 25 does even on version 10. On a newer
  // version English would use 131, and the positions would come from different templates.
  test.platform.version = OsVersion{true, 5, 1};
  auto english = Layout(test);
  for (const auto& [language, widening] : {std::pair{2, 150}, {8, 100}, {25, 100}, {7, 80}}) {
    test.settings.uiLanguage = language;
    for (const auto& [id, rect] : Layout(test)) {
      EXPECT_EQ(rect.right, english[id].right + widening) << language << " " << id;
      // The two buttons move with the right edge and keep their width; the window and the boxes
      // keep their left edge and grow.
      EXPECT_EQ(rect.left, english[id].left + (id == IDOK || id == IDCANCEL ? widening : 0));
    }
  }
}

TEST(SettingsDialog, TakesItsTemplateAndFontFromLanguageAndWindowsVersion) {
  struct Case {
    uint16_t language;
    uint32_t windows;
    int templateId;
    std::wstring face;
    // 1 is DEFAULT_CHARSET, which the rows without a number get; the checks below take another
    // value as East Asian.
    int charset = 1;
  };
  // The whole language id counts, not just its primary part: 0x40C and 3084, which is 0xC0C, share
  // the primary language 12 but get templates 131 and 106 on the same version. For English,
  // versions 6, 5 and 4 lead to 131, 106 and 101.
  const Case cases[] = {
      {0x409, 6, 131, L"Segoe UI"},
      {9, 5, 106, L"Microsoft Sans Serif"},
      {9, 4, 101, L"Microsoft Sans Serif"},
      {0x40C, 10, 131, L"Segoe UI"},
      {3084, 10, 106, L"Microsoft Sans Serif"},
      {2070, 10, 106, L"Microsoft Sans Serif"},
      {25, 10, 106, L"Microsoft Sans Serif"},
      {1, 10, 107, L"Microsoft Sans Serif"},
      {13, 10, 107, L"Microsoft Sans Serif"},
      {41, 10, 107, L"Microsoft Sans Serif"},
      {17, 10, 102, L"Ms UI Gothic", 128},
      {18, 10, 103, L"Gulim", 129},
      {192, 10, 104, L"Simsun", 134},
      {193, 10, 105, L"PMingliu", 136},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SettingsDialogRun test;
    test.settings.uiLanguage = c.language;
    test.platform.version = OsVersion{true, c.windows, 0};
    test.Run([&](OpenDialog dialog) {
      EXPECT_EQ(test.dialog->GetTemplateId(), c.templateId);
      // Languages 1, 13 and 41 share template 107, in which Cancel lies to the left of OK, but 41
      // is not reported as right to left.
      EXPECT_EQ(test.dialog->IsRightToLeft(), c.language == 1 || c.language == 13);
      EXPECT_EQ(dialog.Control(kPrintArea) != nullptr, c.templateId == 102);
      EXPECT_EQ(dialog.Rect(IDCANCEL).left < dialog.Rect(IDOK).left, c.templateId == 107);

      const LOGFONTW font = dialog.Font(kSkipBlank);
      const bool eastAsian = c.charset != 1;
      EXPECT_EQ(font.lfFaceName, c.face);
      EXPECT_EQ(font.lfCharSet, c.charset);
      // A negative height asks for the height of the characters, not of the whole cell.
      EXPECT_EQ(font.lfHeight, eastAsian ? -12 : -11);
      // MapDialogRect turns the 14 dialog units into pixels by the dialog's own font, so the
      // expected height follows the font; East Asian buttons are two pixels higher than that.
      RECT button = {0, 0, 50, 14};
      MapDialogRect(dialog.window, &button);
      EXPECT_EQ(dialog.Rect(IDOK).bottom - dialog.Rect(IDOK).top,
                button.bottom + (eastAsian ? 2 : 0));
    });
  }
}

TEST(SettingsDialog, PrefersThePrintersLanguage) {
  SettingsDialogRun test;
  test.settings.device.overridesLanguage = 1;
  test.settings.device.language = 18;
  // Language 18 takes effect while uiLanguage keeps its default, with the template and the font of
  // its row in the test above.
  test.Run([&](OpenDialog dialog) {
    EXPECT_EQ(test.dialog->GetTemplateId(), 103);
    EXPECT_STREQ(dialog.Font(IDOK).lfFaceName, L"Gulim");
  });
}

TEST(SettingsDialog, ShowsTheCoresTextsCutToTheirLimitsAndReleasesItsFont) {
  SettingsDialogRun test;
  test.settings.uiLanguage = kJapanese;
  test.settings.strings = {{65, std::u16string(300, u'T')},
                           {8930, std::u16string(500, u'空')},
                           {8931, u"duplex"},
                           {134, u"media"},
                           {1970, u"area"},
                           {915, u"yes"},
                           {916, u"no"}};
  HGDIOBJ font = nullptr;
  test.Run([&](OpenDialog dialog) {
    // The title is cut from 300 to 259 characters, and the text of a box from 500 to 399.
    const std::pair<int, std::wstring> texts[] = {{0, std::wstring(259, L'T')},
                                                  {kSkipBlank, std::wstring(399, L'空')},
                                                  {kSmartDuplex, L"duplex"},
                                                  {kMedia, L"media"},
                                                  {kPrintArea, L"area"},
                                                  {IDOK, L"yes"},
                                                  {IDCANCEL, L"no"}};
    for (const auto& [id, text] : texts) EXPECT_EQ(dialog.Text(id), text);
    font = reinterpret_cast<HGDIOBJ>(SendMessageW(dialog.Control(IDOK), WM_GETFONT, 0, 0));
    EXPECT_EQ(GetObjectType(font), DWORD{OBJ_FONT});
  });
  // The handle was kept beyond the run on purpose: GetObjectType returns 0 once the object is
  // deleted, which shows that the font was released.
  EXPECT_EQ(GetObjectType(font), 0U);
}

TEST(SettingsDialog, OnTheAnsiPlatformNarrowsTextsAndKeepsTheTemplatesFontForWesternLanguages) {
  const std::pair<uint16_t, std::wstring> faces[] = {
      {7, L"Segoe UI"}, {8, L"Sans Serif"}, {17, L"Native Gothic"}};
  for (const auto& [language, face] : faces) {
    SettingsDialogRun test;
    test.settings.platformCode = PlatformCode::Ansi;
    test.settings.uiLanguage = language;
    // Narrowing keeps the low byte of each character: U+0154 becomes 0x54, a T, and U+014F becomes
    // 0x4F, an O. Text 1885 names the font that language 17 gets.
    test.settings.strings = {{65, u"\u0154itle"}, {915, u"\u014FK"}, {1885, u"Native Gothic"}};
    test.Run([&face](OpenDialog dialog) {
      EXPECT_FALSE(IsWindowUnicode(dialog.window));
      EXPECT_EQ(dialog.Text(0), L"Title");
      EXPECT_EQ(dialog.Text(IDOK), L"OK");
      EXPECT_EQ(dialog.Font(IDOK).lfFaceName, face);
    });
  }
}

TEST(SettingsDialog, WithoutTheModelShowsItsTemplateAndStoresTheEmptyBoxes) {
  SettingsDialogRun test;
  SetAllSwitches(test.settings.device);
  // A run with the model comes first, so that a model remembered from it would show in the next
  // one.
  test.Run(Accept);
  test.settings.missing.model = true;
  test.Run([](OpenDialog dialog) {
    EXPECT_EQ(dialog.Text(kSkipBlank), L"Skip Printing Blank Pages*");
    // The boxes are unchecked although all four switches are set, and OK writes them as they
    // stand: 1111 becomes 0000.
    dialog.Click(IDOK);
  });
  EXPECT_EQ(Switches(test.settings.device), "0000");

  // With the device settings missing, OK still has to end the run with 1.
  test.settings.missing = {.device = true};
  EXPECT_EQ(test.Run(Accept), 1);
}

TEST(SettingsDialog, FailsWhenMemoryRunsOutInAMessage) {
  struct ExhaustedSettings : FakeSettings {
    const char16_t* GetDriverDirectory() override {
      // F1 asks for this directory, so the exception arises while a window message is handled. It
      // must not travel through the system's code to the caller; DoModal has to return -1 instead.
      return exhausted ? throw std::bad_alloc() : u"";
    }
    bool exhausted = false;
  } settings;
  FakeUi ui(settings);
  PCLXLDLG dialog;
  const auto doModal = [&] { return dialog.DoModal(nullptr, GetModuleHandleW(nullptr), 0, &ui); };
  const auto askForHelp = [&](OpenDialog open) {
    settings.exhausted = true;
    open.PressF1(IDOK);
  };
  EXPECT_EQ(Drive(doModal, askForHelp), -1);
  // The flag stays set, so a further run, without a script, has to fail as well.
  EXPECT_EQ(Drive(doModal, {}), -1);
}

TEST(SettingsDialog, RunsFromTheLibraryWithTheLibrarysOwnTemplates) {
  HMODULE library = LoadLibraryW(L"Voxmod.dll");
  ASSERT_TRUE(library);
  const auto getClass = std::bit_cast<GetClassFunction>(GetProcAddress(library, "GetClass"));
  auto* dialog = static_cast<CApiPDLDlg*>(getClass("PDLDLG", 14));
  ASSERT_TRUE(dialog);
  FakeSettings settings;
  FakeUi ui(settings);
  // The library is passed as the module, so the templates come out of it and not out of the test
  // program.
  Drive([&] { return dialog->DoModal(nullptr, library, 0, &ui); },
        [](OpenDialog open) {
          open.Click(kSkipBlank);
          open.Click(IDOK);
        });
  EXPECT_EQ(Switches(settings.device), "1000");
  EXPECT_EQ(dialog->DoModal(nullptr, library, 0, nullptr), -1);
  // Has to come before FreeLibrary, because the code that destroys the object lies in the library.
  dialog->Destroy(kDestroyAndFree);
  FreeLibrary(library);
}

TEST(Controls, AreShownAgainAndFoundUnderAScreenPoint) {
  SettingsDialogRun test;
  test.settings.model = {};
  test.Run([](OpenDialog dialog) {
    // The empty model hid this box on opening, so there is something to show again.
    ShowControl(dialog.window, kSmartDuplex);
    EXPECT_TRUE(dialog.IsVisible(kSmartDuplex));

    // As on a monitor to the left of the main one.
    SetWindowPos(dialog.window, nullptr, -2000, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The negative x travels in a 16-bit half of the value: -1900 would arrive as 63636 if it were
    // not read as signed. The top left corner itself counts as inside the control.
    const LPARAM corner = MAKELPARAM(dialog.Rect(IDOK).left - 2000, dialog.Rect(IDOK).top);
    EXPECT_TRUE(IsPointInControl(dialog.window, IDOK, corner));
    EXPECT_FALSE(IsPointInControl(dialog.window, IDCANCEL, corner));
  });
}

TEST(ModelFamily, GoesByNameInTheFirstHelpSetAndByClassInTheSecond) {
  FakeSettings settings;
  // The class is ignored in the first help set, so class 2 gives 0 until the name leads to 1. In
  // the second set the name is ignored: class 2 gives 4 and class 3 gives 0.
  settings.model.modelClass = 2;
  EXPECT_EQ(GetModelFamily(settings), 0U);
  settings.modelName = u"Selo Mono";
  EXPECT_EQ(GetModelFamily(settings), 1U);
  settings.model.secondHelpSet = true;
  EXPECT_EQ(GetModelFamily(settings), 4U);
  settings.model.modelClass = 3;
  EXPECT_EQ(GetModelFamily(settings), 0U);
}

}  // namespace
}  // namespace voxmod::test
