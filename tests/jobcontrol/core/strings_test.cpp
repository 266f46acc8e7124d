#include "jobcontrol/core/strings.h"

#include <gtest/gtest.h>

#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

class Strings : public testing::Test {
 protected:
  FakePlatform platform;
  RecordingCore core;
};

TEST_F(Strings, AreOnlyWidenedAndNarrowedOnAWesternSystemUnlessForced) {
  const CPDLInit init;
  EXPECT_EQ(init.CopyString("a\xE9"), u"a\uFFE9");
  EXPECT_EQ(init.CopyString(u"a\uFFE9€"), "a\xE9\xAC");
  EXPECT_EQ(init.CopyString("\xE9", true), u"é");
  EXPECT_EQ(init.CopyString(u"€", true), "\x80");
}

TEST_F(Strings, AreConvertedOnANonLatinSystemAndEmptyWhenThatFails) {
  platform.ansiCodePage = 1251;
  platform.TurnTraceOn();
  const CPDLInit init;
  EXPECT_EQ(init.CopyString(u"Яя"), "\xDF\xFF");
  EXPECT_EQ(init.CopyString("\xDF\xFF"), u"Яя");

  platform.conversionsFail = true;
  EXPECT_EQ(init.CopyString(u"Я"), "");
  EXPECT_EQ(platform.debugOutput,
            "Wz User  : BaseDlg::CopyString(): Error - Could not convert the string!\n");
}

TEST_F(Strings, FallBackOnPlainCopiesWhereACodePageIsNamed) {
  platform.conversionsFail = true;
  EXPECT_EQ(MultiByteToWide("\xE9", kUtf8CodePage), u"\uFFE9");
  EXPECT_EQ(WideToMultiByte(u"\u0141", kUtf8CodePage), "A");
}

TEST_F(Strings, BecomeUtf8WithATimeStampOnlyWhenAskedAndAllowed) {
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "caf\xE9"), "café");

  core.settings.job.name.format = JobNameFormat::Underscores;
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "\xE9-3456789012345678", true),
            "é-3456789012345 121926 143015123");
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, std::string(256, 'x'), true), std::string(256, 'x'));

  core.settings.job.name.noTimeStamp = 1;
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "Report", true), "Report");
}

TEST_F(Strings, KeepOnlyPrintableAsciiOnTheFirstNarrowTextSystem) {
  core.settings.platformCode = PlatformCode::Ansi;
  platform.version = OsVersion{false, 4, 0};
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "c\taf\xE9\x7F"), "caf\x7F");
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "\xE9\xE8"), "No JobName");

  platform.version = OsVersion{false, 4, 10};
  EXPECT_EQ(CPDLInit::ConvertToUTF8(core, "\xE9"), "é");
}

TEST_F(Strings, SuitASmallPanelUntilACharacterOfThreeBytes) {
  for (const char* text : {"", "Отчёт", "\xC3", "\x80\xE3\x81\x82", "\xFE\xE3\x81\x82"}) {
    EXPECT_TRUE(IsAsciiUTF8(text)) << text;
  }
  for (const char* text : {"éあ", "a\xE3", "😀", "\xFD"}) EXPECT_FALSE(IsAsciiUTF8(text)) << text;
}

TEST_F(Strings, HaveTheirBackslashesDoubledUpToTheCap) {
  EXPECT_EQ(DoubleBackslashes(R"(C:\a\b)", 256), R"(C:\\a\\b)");
  EXPECT_EQ(DoubleBackslashes(std::string(200, '\\'), 256), std::string(256, '\\'));
  EXPECT_EQ(DoubleBackslashes("\\é", 3), R"(\\)");
}

TEST_F(Strings, ConvertDigitsInEitherStoredForm) {
  EXPECT_EQ(DigitsToText(Bytes{0, 9, '0', '9'}), "0909");
  EXPECT_EQ(DigitsToText(Bytes{1, 2, '\n', 4}), "12");
  EXPECT_EQ(TextToDigits("19x\x07"), (Bytes{1, 9, 0, 7}));
}

}  // namespace
}  // namespace voxmod::test
