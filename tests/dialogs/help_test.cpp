/*
 * Drives the dialogs through F1, right clicks and direct calls, and checks which help file and
 * which context a request ends in. The requests reach the fake platform, which records started
 * programs and WinHelp calls. A file exists there as soon as its path has been used as a key of
 * the files map, so the tests steer the choice of file by the paths they name and by when they
 * name them.
 */
#include <gmock/gmock.h>

#include "dialogs/help_files.h"
#include "support/dialog_driver.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What WinHelp would find for the control that it was called for; 0 for none.
int32_t ContextOf(const WinHelpCall& call) {
  // A row with control 0 ends the table, so the loop needs no length.
  for (const HelpContext* row = call.contexts; row->control != 0; ++row) {
    if (row->control == GetDlgCtrlID(static_cast<HWND>(call.window))) return row->context;
  }
  return 0;
}

void PressF1(OpenDialog dialog) {
  dialog.PressF1(IDOK);
}

TEST(HelpViewer, OpensTheTopicInTheLanguagesFileOfTheModelsSetOrElseInEnglish) {
  SettingsDialogRun test;
  test.settings.uiLanguage = 6;
  // Language 6 gets a file in the first set only. In the second set its file is missing, and the
  // English name is used although that file was not added either.
  test.platform.files[u"C:\\Driver\\VOXHP1DA.CHM"];
  test.Run(PressF1);
  test.settings.model.secondHelpSet = true;
  test.Run(PressF1);
  EXPECT_THAT(test.platform.startedPrograms,
              ElementsAre(uR"(C:\WINDOWS\hh.exe "C:\Driver\VOXHP1DA.CHM::64814.html")",
                          uR"(C:\WINDOWS\hh.exe "C:\Driver\VOXHP2EN.CHM::64814.html")"));
}

TEST(HelpViewer, GetsThePathAsOneWholeArgumentOrDoesNotStart) {
  SettingsDialogRun test;
  // The quote in the path would close the quoted argument and turn the rest into a switch of its
  // own, so nothing may start.
  test.settings.driverDirectory = u"C:\\x\" -decompile \"";
  test.Run(PressF1);
  EXPECT_THAT(test.platform.startedPrograms, IsEmpty());

  // The low byte of U+0122 is a quote.
  test.settings.driverDirectory = u"C:\\\u0122 -decompile " + std::u16string(400, u'd') + u"\\";
  // Four hundred characters are more than MAX_PATH, and the command line still has to carry the
  // path uncut.
  test.Run(PressF1);
  EXPECT_THAT(test.platform.startedPrograms,
              ElementsAre(u"C:\\WINDOWS\\hh.exe \"" + test.settings.driverDirectory +
                          u"VOXHP1EN.CHM::64814.html\""));
}

TEST(ContextMenu, AsksForTheControlsContextInTheFirstWinHelpFileThatExists) {
  SettingsDialogRun test;
  test.settings.uiLanguage = 7;
  const std::vector<WinHelpCall>& calls = test.platform.winHelpCalls;
  test.Run([&](OpenDialog dialog) {
    dialog.RightClick(IDOK);
    EXPECT_TRUE(calls.empty());

    for (const char16_t* file : {u"C:\\Driver\\VOXMODEN.HLP", u"C:\\Driver\\VOXMODDE.HLP"}) {
      // The English file is added first and stays, so in the second pass both exist and the one
      // for language 7 must win.
      test.platform.files[file];
      for (const auto& [control, context] : {std::pair{IDOK, 124}, {1524, 826}, {1529, 0}}) {
        dialog.RightClick(control);
        // Leaves the script before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().file, file);
        EXPECT_EQ(calls.back().command, WinHelpCommand{HELP_CONTEXTMENU});
        EXPECT_EQ(ContextOf(calls.back()), context);
      }
    }
  });
}

TEST(MailboxHelp, AnswersF1WithAPopupExceptOnTheAnsiPlatform) {
  MailboxDialogRun test;
  test.platform.files[u"C:\\Driver\\VOXMODEN.HLP"];
  const std::vector<WinHelpCall>& calls = test.platform.winHelpCalls;
  test.Run([&](OpenDialog dialog) {
    dialog.PressF1(1008);
    test.settings.platformCode = PlatformCode::Ansi;
    dialog.PressF1(1008);
    dialog.RightClick(IDOK);
    // The F1 on the ANSI platform adds no call: the two are the first F1 and the right click.
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].command, WinHelpCommand{HELP_WM_HELP});
    EXPECT_EQ(ContextOf(calls[0]), 628);
    EXPECT_EQ(ContextOf(calls[1]), 124);
  });
}

TEST(ContextHelp, UsesTheFileThatTheCoresNameStandsFor) {
  struct Case {
    std::u16string name;
    bool modelHasContextHelp;
    std::u16string settingsFile;
    std::u16string mailboxFile;
  };
  // An empty file name stands for no WinHelp call at all. Only drvj.hlp, on a model with context
  // help, gives the mailbox dialog a file.
  const Case cases[] = {
      {u"jenny.chm", false, u"VOXMODEN.HLP", u""},
      {u"drvj.hlp", true, u"VOXMODJA.HLP", u"VOXMODJA.HLP"},
      {u"driver.hlp", true, u"driver.hlp", u""},
      {u"driver.hlp", false, u"", u""},
  };
  for (const Case& c : cases) {
    // Generic, because the two dialogs are run by different test types.
    const auto check = [&](auto& test, auto askForHelp, const std::u16string& file, int context) {
      test.settings.helpFileName = c.name;
      test.settings.model.contextHelp = c.modelHasContextHelp;
      test.Run([&](OpenDialog dialog) {
        askForHelp(dialog);
        ASSERT_EQ(test.platform.winHelpCalls.size(), file.empty() ? 0U : 1U);
        for (const WinHelpCall& call : test.platform.winHelpCalls) {
          EXPECT_EQ(call.file, u"C:\\Driver\\" + file);
          EXPECT_EQ(ContextOf(call), context);
        }
      });
    };
    SettingsDialogRun settings;
    check(
        settings,
        [&](OpenDialog open) {
          // The direct call gives control 1524 the context 438, where a right click on it led to
          // 826.
          settings.dialog->OnContextHelp(open.Control(1524), 0, WM_CONTEXTMENU);
        },
        c.settingsFile, 438);
    MailboxDialogRun mailboxes;
    check(
        mailboxes,
        [&](OpenDialog open) {
          mailboxes.dialog.OnContextHelp(open.Control(1008), 0, WM_CONTEXTMENU);
        },
        c.mailboxFile, 117);
  }
}

TEST(ContextHelp, GoesToHtmlHelpForACompiledFile) {
  // Static, because a lambda that becomes a plain function pointer cannot capture.
  static std::wstring openedFile;
  MailboxDialogRun test;
  test.settings.helpFileName = u"driver.chm";
  test.platform.systemLibraries[u"hhctrl.ocx"].Add(
      "HtmlHelpW", +[](HWND window, const wchar_t* file, UINT command, DWORD_PTR) {
        if (command == 16) openedFile = file;
        return window;
      });
  test.Run([&](OpenDialog dialog) { test.dialog.ShowHelpFile(dialog.window, &kEndOfContexts); });
  EXPECT_EQ(openedFile, L"C:\\Driver\\driver.chm::/context.txt");
  EXPECT_TRUE(test.platform.winHelpCalls.empty());
}

TEST(HelpFiles, ExistForFewerLanguagesInWinHelpAndDifferForAFewModels) {
  // Danish has a file for HTML Help, VOXHP1DA.CHM in the first test, but falls back to English in
  // WinHelp.
  EXPECT_EQ(SelectWinHelpFile(Language::Danish), u"VOXMODEN.HLP");
  EXPECT_EQ(SelectHelpFile(Language::Thai), u"VOXHP1EN.CHM");

  MdBase model{};
  // Captures the model by reference, so the second call sees the changed code: 820 moves the guide
  // and the tips to their second files and leaves the index.
  const auto names = [&] {
    return SelectGuideFile(Language::Danish, model) + SelectTipsFile(model) + SelectIndexFile();
  };
  EXPECT_EQ(names(), u"VOXGD1DA.CHMVOXTIPS1.CHMVOXINDEX.CHM");
  model.longModelCode = 820;
  EXPECT_EQ(names(), u"VOXGD2DA.CHMVOXTIPS2.CHMVOXINDEX.CHM");
}

}  // namespace
}  // namespace voxmod::test
