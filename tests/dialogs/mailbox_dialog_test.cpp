/*
 * Opens the mailbox dialog on fake settings, works its list box by messages and checks the mask
 * that it leaves in the job. Names are stored in one order and listed in another, so a bit of the
 * mask stands for the stored position, not for the row. Both OK and Escape store the selection,
 * while a run that ends without a command, or whose list could not be read, leaves the job alone.
 * The later tests cover code page, template and widths by language.
 */
#include <gmock/gmock.h>

#include "support/dialog_driver.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;

constexpr int kList = 1008;
constexpr int kLabel = 1009;

LRESULT SendToList(OpenDialog dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendMessageW(dialog.Control(kList), message, wParam, lParam);
}

std::vector<std::wstring> Names(OpenDialog dialog) {
  std::vector<std::wstring> names;
  // The item is signed like the result of LB_GETCOUNT, so LB_ERR, which is -1, yields no names
  // instead of a very long loop.
  for (LRESULT item = 0; item < SendToList(dialog, LB_GETCOUNT); ++item) {
    // LB_GETTEXT is given no buffer size, so the buffer must exceed the longest name that a test
    // lists, which is 64 characters.
    wchar_t name[256] = {};
    SendToList(dialog, LB_GETTEXT, item, reinterpret_cast<LPARAM>(name));
    names.emplace_back(name);
  }
  return names;
}

TEST(MailboxDialog, ListsTheNamesSortedAndStoresTheChoiceByStoredPosition) {
  MailboxDialogRun test;
  test.StoreMailboxes({u"Gamma", u"Alpha", u"Beta"});
  test.settings.strings = {{193, u"Boxes"}, {194, u"Choose"}, {915, u"Go"}};
  // Old bits that must not survive, in the first and the last word of the mask.
  test.settings.job.mailboxMask[0] = test.settings.job.mailboxMask[7] = 0xFF;
  const int32_t result = test.Run([](OpenDialog dialog) {
    EXPECT_THAT(Names(dialog), ElementsAre(L"Alpha", L"Beta", L"Gamma"));
    EXPECT_EQ(dialog.Text(0) + dialog.Text(kLabel) + dialog.Text(IDOK), L"ChooseBoxesGo");
    EXPECT_FALSE(dialog.IsVisible(IDCANCEL));
    // Row 2 is Gamma, stored at position 0. Alpha, in row 0 and stored at position 1, is already
    // selected on opening, so the mask becomes 0b011.
    SendToList(dialog, LB_SETSEL, TRUE, 2);
    dialog.Click(IDOK);
  });
  EXPECT_EQ(result, 1);
  EXPECT_THAT(test.settings.job.mailboxMask, ElementsAre(0b011, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(test.settings.job.anyMailboxChosen, 1);
}

TEST(MailboxDialog, KeepsTheItemAtTheCaretSelectedAndStoresItOnEscapeToo) {
  MailboxDialogRun test;
  test.StoreMailboxes({u"Gamma", u"Alpha", u"Beta"});
  const int32_t result = test.Run([](OpenDialog dialog) {
    SendToList(dialog, LB_SETSEL, FALSE, -1);
    // Row 1 is Beta, stored at position 2, hence 0b100. Moving the caret selects nothing by
    // itself; the dialog does that when the LBN_SELCHANGE sent by hand arrives.
    SendToList(dialog, LB_SETCARETINDEX, 1);
    SendMessageW(dialog.window, WM_COMMAND, MAKEWPARAM(kList, LBN_SELCHANGE), 0);
    dialog.PressEscape();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(test.settings.job.mailboxMask[0], 0b100U);

  // A store here would give 0b010, since a new run opens with Alpha selected.
  test.Run([](OpenDialog) {});
  EXPECT_EQ(test.settings.job.mailboxMask[0], 0b100U) << "It ended without a command.";
}

TEST(MailboxDialog, OffersNoMoreMailboxesThanTheJobCanHoldHoweverMuchIsStored) {
  MailboxDialogRun test;
  test.StoreMailboxes(std::vector<std::u16string>(300, std::u16string(32, u'N')));
  // Both the 300 names and this count are above the limit of 256, which is eight mask words of 32
  // bits.
  test.settings.printerData[u"WzVMBCount"] = DwordValue(290);
  test.Run([](OpenDialog dialog) {
    EXPECT_EQ(Names(dialog), std::vector<std::wstring>(256, std::wstring(32, L'N')));
    // Index -1 addresses all rows at once.
    SendToList(dialog, LB_SETSEL, TRUE, -1);
    dialog.Click(IDOK);
  });
  EXPECT_THAT(test.settings.job.mailboxMask, testing::Each(0xFFFFFFFF));
  EXPECT_EQ(test.settings.job.anyMailboxChosen, 1);
}

TEST(MailboxDialog, LeavesTheJobsSelectionWhenTheListCannotBeRead) {
  MailboxDialogRun test;
  // A count without stored names is what makes the list unreadable here.
  test.settings.printerData[u"WzVMBCount"] = DwordValue(3);
  test.settings.job.mailboxMask[0] = 0b110;
  test.settings.job.anyMailboxChosen = 1;
  test.Run([](OpenDialog dialog) {
    EXPECT_TRUE(Names(dialog).empty());
    dialog.Click(IDOK);
  });
  EXPECT_EQ(test.settings.job.mailboxMask[0], 0b110U);
  EXPECT_EQ(test.settings.job.anyMailboxChosen, 1);
}

TEST(MailboxDialog, OnTheAnsiPlatformConvertsWholeNamesInTheLanguagesCodePage) {
  MailboxDialogRun test;
  test.settings.platformCode = PlatformCode::Ansi;
  test.settings.uiLanguage = 17;
  test.StoreMailboxes({std::u16string(32, u'ア')});
  test.Run([&](OpenDialog dialog) {
    // The test runs in code page 1252, where the bytes 0x83 0x41 read as these two.
    std::wstring expected;
    // Each character takes two bytes, so a name of 32 is shown as 64 characters; a cut at 32 bytes
    // would lose half of it.
    for (int i = 0; i < 32; ++i) expected += L"\u0192A";
    EXPECT_THAT(Names(dialog), ElementsAre(expected));
  });
}

TEST(MailboxDialog, TakesItsTemplateFromLanguageAndPlatform) {
  // Language 9 is the one listed with both platforms, and its two rows show that the platform
  // alone can change the template.
  const std::tuple<uint16_t, PlatformCode, int> cases[] = {
      {17, PlatformCode::Wide, 124},  {18, PlatformCode::Wide, 125}, {192, PlatformCode::Wide, 126},
      {193, PlatformCode::Ansi, 127}, {41, PlatformCode::Wide, 128}, {9, PlatformCode::Ansi, 129},
      {9, PlatformCode::Wide, 130}};
  for (const auto& [language, platform, templateId] : cases) {
    MailboxDialogRun test;
    test.settings.uiLanguage = language;
    test.settings.platformCode = platform;
    bool scrollsOnTheLeft = false;
    test.Run([&](OpenDialog dialog) {
      scrollsOnTheLeft = GetWindowLongW(dialog.Control(kList), GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR;
    });
    EXPECT_EQ(test.dialog.GetTemplateId(), templateId);
    EXPECT_EQ(scrollsOnTheLeft, templateId == 128);
  }
}

TEST(MailboxDialog, WidensItsLabelUnlessThatIsAlignedToTheRight) {
  for (const auto& [language, overhang] : {std::pair{9, 40}, {13, 0}}) {
    MailboxDialogRun test;
    test.settings.uiLanguage = language;
    RECT label{};
    RECT list{};
    test.Run([&](OpenDialog dialog) {
      label = dialog.Rect(kLabel);
      list = dialog.Rect(kList);
    });
    // A list box draws its border outside of the template's rectangle.
    EXPECT_NEAR(label.right - list.right, overhang, 2);
  }
}

TEST(MailboxDialog, WidensForGermanAndFrench) {
  const auto rightEdges = [](uint16_t language) {
    MailboxDialogRun test;
    test.settings.uiLanguage = language;
    std::vector<LONG> edges;
    test.Run([&](OpenDialog dialog) {
      // Id 0 stands for the window itself. The button moves by half of the widening, rounded up:
      // 35 gives 18 and 90 gives 45.
      for (const int id : {0, kList, IDOK}) edges.push_back(dialog.Rect(id).right);
    });
    return edges;
  };
  const std::vector<LONG> english = rightEdges(9);
  EXPECT_THAT(rightEdges(7), ElementsAre(english[0] + 35, english[1] + 35, english[2] + 18));
  EXPECT_THAT(rightEdges(12), ElementsAre(english[0] + 90, english[1] + 90, english[2] + 45));
}

}  // namespace
}  // namespace voxmod::test
