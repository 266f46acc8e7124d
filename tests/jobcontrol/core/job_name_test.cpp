/*
 * Tests the job name that CPDLInit builds from a document name or a configured name and a suffix.
 * The fixture keeps the platform, the core and its settings for a whole test, while NameFor asks a
 * new CPDLInit each time, as if for a new job. Settings therefore carry over from one check to the
 * next within a test, and so does the stored job number. Limits are counted in the bytes of the
 * code page in force, though the result may be in UTF-8.
 */
#include <gtest/gtest.h>

#include "common/text.h"
#include "jobcontrol/core/job_stamp.h"
#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

// 17 bytes: month, day and year, then the time down to milliseconds. The lengths below are worked
// out from it.
const std::string kStamp = " 121926 143015123";

template <typename Char>
std::basic_string<Char> Repeated(const Char* text, size_t count) {
  std::basic_string<Char> result;
  while (count-- > 0) result += text;
  return result;
}

class JobNames : public testing::Test {
 protected:
  std::string NameFor(std::u16string document) {
    core.documentName = std::move(document);
    return CPDLInit().ModifyJobName(core);
  }

  // Both settings go together: the model's class asks for the job stamp, and the ordinary time
  // stamp is off.
  void UseJobStamp() {
    model.deviceClass = DeviceClass::StampedJobName;
    choice.noTimeStamp = 1;
  }

  FakePlatform platform;
  RecordingCore core;
  // These two refer into `core`, which must therefore be declared before them.
  MdBase& model = core.settings.model;
  JobName& choice = core.settings.job.name;
};

TEST_F(JobNames, AreCutForTheSuffixUnlessOneByteOverTheLimit) {
  EXPECT_EQ(NameFor(u""), kStamp);
  // 16 + 17 = 33 bytes are let through, but one more byte cuts the name to 15, which makes 32 with
  // the stamp.
  EXPECT_EQ(NameFor(u"1234567890123456"), "1234567890123456" + kStamp);
  EXPECT_EQ(NameFor(u"12345678901234567"), "123456789012345" + kStamp);
  model.wJobNameSize = 4;
  EXPECT_EQ(NameFor(u"123456"), "1234" + kStamp);
}

TEST_F(JobNames, ShortenALongDocumentNameEvenWithoutASuffix) {
  choice.noTimeStamp = 1;
  // The numbers fit a loss of 15 units from 50 on, with 49 as the most that stays: 50 gives 35, 64
  // gives 49, and 300 gives 49 too.
  const std::pair<size_t, size_t> cases[] = {{49, 49}, {50, 35}, {64, 49}, {65, 49}, {300, 49}};
  for (const auto& [units, kept] : cases) {
    EXPECT_EQ(NameFor(std::u16string(units, u'x')), std::string(kept, 'x')) << units;
  }
}

TEST_F(JobNames, AreNeverCutInsideAUtf8Character) {
  // Eight é fill 16 bytes. A € after 14 digits would end at byte 17 and is dropped, while one
  // after 13 ends at byte 16 and stays.
  EXPECT_EQ(NameFor(Repeated(u"é", 10)), Repeated("é", 8) + kStamp);
  EXPECT_EQ(NameFor(u"12345678901234€€"), "12345678901234" + kStamp);
  EXPECT_EQ(NameFor(u"1234567890123€€"), "1234567890123€" + kStamp);

  choice.noTimeStamp = 1;
  // Each emoji takes two UTF-16 units, so 49 units would split one; 24 of them make 48.
  EXPECT_EQ(NameFor(Repeated(u"😀", 40)), Repeated("😀", 24));
  choice.useCustom = true;
  // The backslash is doubled before the cut at 80 bytes: 2 + 26 * 3 = 80 leaves no room for the x.
  // Below, 3 + 26 * 3 = 81 costs a whole €.
  SetFieldText(choice.custom, "\\" + Repeated("€", 26) + "x");
  EXPECT_EQ(NameFor(u""), "\\\\" + Repeated("€", 26));
  SetFieldText(choice.custom, "\\x" + Repeated("€", 26));
  EXPECT_EQ(NameFor(u""), "\\\\x" + Repeated("€", 25));
}

TEST_F(JobNames, AreMeasuredInDoubleBytesButKeptInUtf8OnCodePage932) {
  platform.ansiCodePage = 932;
  // A kana counts as two bytes, so eight make 16, though they take 24 in UTF-8. After an x only
  // seven fit, as an eighth would end at byte 17.
  EXPECT_EQ(NameFor(u"あいうえおかきくけこ"), "あいうえおかきく" + kStamp);
  EXPECT_EQ(NameFor(u"xあいうえおかきくけこ"), "xあいうえおかき" + kStamp);
  EXPECT_EQ(NameFor(u"あいうえおかき"), "あいうえおかき" + kStamp);
}

TEST_F(JobNames, AreMeasuredInSingleBytesButKeptInUtf8OnCodePage1251) {
  platform.ansiCodePage = 1251;
  EXPECT_EQ(NameFor(u"Квартальный отчёт"), "Квартальный отч" + kStamp);
  // Here 16 bytes are already too many, and the backslash below is not doubled.
  EXPECT_EQ(NameFor(u"1234567890123456"), "123456789012345" + kStamp);
  EXPECT_EQ(NameFor(u"a\\b"), "a\\b" + kStamp);

  model.wJobNameSize = 100;
  EXPECT_EQ(NameFor(Repeated(u"я", 60)), Repeated("я", 45) + kStamp);
  choice.noTimeStamp = 1;
  EXPECT_EQ(NameFor(Repeated(u"я", 60)), Repeated("я", 60));
  EXPECT_EQ(NameFor(Repeated(u"я", 300)), Repeated("я", 80));
}

TEST_F(JobNames, StampTheDateInTheOrderOfTheLanguage) {
  const struct {
    uint16_t language;
    JobNameFormat format;
    const char* stamp;
  } cases[] = {
      {0x0411, {}, " 261219 143015123"},
      {0x0411, JobNameFormat::Underscores, "_261219_143015123"},
      {0x0407, {}, "_191226_143015123"},
      {0x0816, {}, "_191226_143015123"},
      {0x0409, JobNameFormat::Underscores, "_121926_143015123"},
  };
  for (const auto& [language, format, stamp] : cases) {
    core.settings.uiLanguage = language;
    choice.format = format;
    EXPECT_EQ(NameFor(u""), stamp);
  }

  core.settings.device.overridesLanguage = 1;
  core.settings.device.language = 0x040C;
  // The parts of this time all differ, so a swapped pair would show. The format is still
  // Underscores from the last case.
  platform.localTime = {2005, 1, 0, 2, 3, 4, 5, 6};
  EXPECT_EQ(NameFor(u""), "_020105_030405006");
}

TEST_F(JobNames, TakeTheDeviceSuffixOnlyInTheUnderscoreFormatAndWhenItIsHarmless) {
  DeviceSettings& device = core.settings.device;
  device.useJobNameSuffix = true;
  SetFieldText(device.jobNameSuffix, "-second-floor-west-wing");
  EXPECT_EQ(NameFor(u"Plan"), "Plan" + kStamp);
  choice.format = JobNameFormat::Underscores;
  // The suffix takes the place of the stamp and is cut to 17 bytes.
  EXPECT_EQ(NameFor(u"Plan"), "Plan-second-floor-wes");

  // A suffix with a quote or line break is dropped whole, and no stamp replaces it.
  SetFieldText(device.jobNameSuffix, "\"\r\n@PJL");
  EXPECT_EQ(NameFor(u"Plan"), "Plan");
}

TEST_F(JobNames, PreferTheFixedNameThenTheCustomOnesOnEveryCodePage) {
  for (const uint32_t codePage : {1252, 932}) {
    platform.ansiCodePage = codePage;
    model.wJobNameSize = 40;
    // Clears the names that the previous code page left behind.
    choice = {};
    SetFieldText(choice.secondCustom, "Second");
    EXPECT_EQ(NameFor(u"Document"), "Document" + kStamp);
    choice.useCustom = true;
    EXPECT_EQ(NameFor(u"Document"), "Second" + kStamp);
    SetFieldText(choice.custom, Repeated("é", 30));
    EXPECT_EQ(NameFor(u"Document"), Repeated("é", 15) + kStamp);
    SetFieldText(choice.fixed, "Fixed");
    EXPECT_EQ(NameFor(u"Document"), "Fixed" + kStamp);
    // The fixed name does not depend on useCustom, unlike the other two.
    choice.useCustom = false;
    EXPECT_EQ(NameFor(u"Document"), "Fixed" + kStamp);
  }
}

TEST_F(JobNames, AreEmptyWhenTheyCouldEndTheirLine) {
  for (const uint32_t codePage : {1252, 932, 1251}) {
    platform.ansiCodePage = codePage;
    choice = {};
    // One bad character empties the whole name and leaves the stamp. A bad fixed name does not
    // fall back to the document's.
    EXPECT_EQ(NameFor(u"a\tb"), kStamp);
    EXPECT_EQ(NameFor(u"é\""), kStamp);
    SetFieldText(choice.fixed, "x\r\n@PJL RESET");
    EXPECT_EQ(NameFor(u"Report"), kStamp);
  }
}

TEST_F(JobNames, AreCheckedAfterNarrowingOnASystemThatIsNotNt) {
  platform.version = OsVersion{false, 4, 10};
  // Narrowing keeps the low byte: U+0141 becomes "A", and U+010A becomes a line feed, which a
  // check made before narrowing would miss.
  EXPECT_EQ(NameFor(u"\u0141\\é"), "A\\\\\xE9" + kStamp);
  EXPECT_EQ(NameFor(u"a\u010A"), kStamp);
}

TEST_F(JobNames, NeverPass258Bytes) {
  platform.version = OsVersion{false, 4, 10};
  model.wJobNameSize = 1000;
  // 241 + 17 = 258 just fits, while a longer name is cut to 240.
  EXPECT_EQ(NameFor(std::u16string(241, u'x')), std::string(241, 'x') + kStamp);
  EXPECT_EQ(NameFor(std::u16string(255, u'x')), std::string(240, 'x') + kStamp);

  choice.useCustom = true;
  choice.noTimeStamp = 1;
  // Fills the field without a terminator, so reading has to stop at its end.
  std::ranges::fill(choice.secondCustom, 'y');
  EXPECT_EQ(NameFor(u""), std::string(256, 'y'));
}

TEST_F(JobNames, LoseTheApplicationWhenTheModelOrTheJobAsks) {
  model.wJobNameSize = 40;
  EXPECT_EQ(NameFor(u"Microsoft Word - a"), "Microsoft Word - a" + kStamp);
  model.logonUserName = true;
  // What stands before the application's name goes too. The model's flag leaves Excel alone, while
  // the job's flag below also removes PowerPoint.
  EXPECT_EQ(NameFor(u"1 Microsoft Word - a"), "a" + kStamp);
  EXPECT_EQ(NameFor(u"Microsoft Excel - a"), "Microsoft Excel - a" + kStamp);

  model = {};
  choice.removeApplication = true;
  platform.ansiCodePage = 932;
  EXPECT_EQ(NameFor(u"Microsoft PowerPoint - 会議"), "会議" + kStamp);
}

TEST_F(JobNames, CarryTheSubmissionTimeAndANumberThatAdvancesOncePerJob) {
  UseJobStamp();
  // 23:30:05 UTC plus 60 minutes falls in the next year, so the date has to move along with the
  // hour.
  core.jobInfo = JobInfo{{2026, 12, 4, 31, 23, 30, 5, 0}};
  platform.minutesEastOfUtc = 60;
  core.settings.printerData[u"WzJobNumber"] = DwordValue(998);

  CPDLInit init;
  EXPECT_EQ(init.ModifyJobName(core), "Report-003005-270101-999");
  EXPECT_EQ(init.ModifyJobName(core), "Report-003005-270101-999");
  // A new object takes the next number, and 999 wraps to 1. The empty document name and the call
  // with false use up none, as the stored value shows.
  EXPECT_EQ(NameFor(u"Next"), "Next-003005-270101-001");
  EXPECT_EQ(NameFor(u""), "Unknown");
  EXPECT_EQ(AppendJobStamp("Same", core, false), "Same-003005-270101-001");
  EXPECT_EQ(core.settings.printerData[u"WzJobNumber"], DwordValue(1));
}

TEST_F(JobNames, AreStampedWithPlaceholdersForWhatCannotBeHad) {
  UseJobStamp();
  core.settings.printerDataWritable = false;
  // Without a submission time the local clock is used, and a number that cannot be stored is
  // printed as 000.
  EXPECT_EQ(NameFor(u"a"), "a-143015-261219-000");
  // Hour 25 is invalid, so the time becomes nines while the date is kept.
  core.jobInfo = JobInfo{{2026, 12, 4, 31, 25, 0, 0, 0}};
  EXPECT_EQ(NameFor(u"a"), "a-999999-261231-000");
}

TEST_F(JobNames, MakeRoomForTheStampAtAWholeCharacter) {
  UseJobStamp();
  EXPECT_EQ(NameFor(Repeated(u"€", 21)), Repeated("€", 21) + "-143015-261219-001");
  // 22 € take 66 bytes and must shrink to 62, which with the 18 of the stamp makes 80. Only 20
  // whole ones fit, while the 63 bytes above pass uncut.
  EXPECT_EQ(NameFor(Repeated(u"€", 22)), Repeated("€", 20) + "-143015-261219-002");

  // The second byte of the kanji could also begin a character.
  platform.ansiCodePage = 932;
  EXPECT_EQ(NameFor(Repeated(u"あ", 32)), Repeated("あ", 31) + "-143015-261219-003");
  EXPECT_EQ(NameFor(Repeated(u"亜", 32)), Repeated("亜", 31) + "-143015-261219-004");
  // 1 + 30 * 2 = 61; one more kanji would reach 63.
  EXPECT_EQ(NameFor(u"x" + Repeated(u"亜", 32)), "x" + Repeated("亜", 30) + "-143015-261219-005");
}

TEST_F(JobNames, AreFitForAFileNameInAUserBox) {
  choice.noTimeStamp = 1;
  core.settings.job.hold.on = true;
  core.settings.job.hold.mode = HoldMode::UserBox;
  EXPECT_EQ(NameFor(u"a:b"), "a:b");
  model.boxNameRule = true;
  // The backslash is doubled first, so it leaves two underscores.
  EXPECT_EQ(NameFor(u"a*/:<>?|b\\"), "a_______b__");
  EXPECT_EQ(NameFor(u""), "Unknown");

  platform.ansiCodePage = 932;
  EXPECT_EQ(NameFor(u"あ:表"), "あ_表");
  // The first 5C is the second byte of a character and must stay; the next one is a real backslash
  // and is replaced. The lone lead byte at the end is kept.
  SetFieldText(choice.fixed, "\x95\x5C\x5C\x95");
  EXPECT_EQ(NameFor(u""), "\x95\x5C_\x95");
}

}  // namespace
}  // namespace voxmod::test
