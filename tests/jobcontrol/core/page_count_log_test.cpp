#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/real_system.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr const char16_t* kSwitchKey = u"SOFTWARE\\Brivane Selo\\Shared Files";
constexpr const char16_t* kSwitch = u"IsColorPageCounterLog";
const std::string kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
const std::string kEntry = "2025/01/10 08:05:09, Report, Color = 2, Mono = 5";
constexpr SystemTime kToday = {2025, 1, 5, 10, 8, 5, 9, 0};

class PageCountLog : public testing::Test {
 protected:
  PageCountLog() {
    platform.SetDword(RegistryHive::LocalMachine, kSwitchKey, kSwitch, 1);
    platform.localTime = kToday;
    platform.TurnTraceOn();
  }

  bool LogJob() { return CPDLInit().CreateColorCountLog(core, 2, 5); }
  std::string& Log() {
    return platform.files[u"C:\\Windows\\System32\\spool\\drivers\\w32x86\\JYACNT.log"];
  }

  FakePlatform platform;
  RecordingCore core;
};

TEST_F(PageCountLog, IsWrittenOnlyWhenItsSwitchIsOne) {
  platform.SetDword(RegistryHive::LocalMachine, kSwitchKey, kSwitch, 2);
  EXPECT_TRUE(LogJob());
  EXPECT_TRUE(platform.files.empty());
}

TEST_F(PageCountLog, HasAnEntryForEachDocumentButOneForAllCopies) {
  CPDLInit init;
  EXPECT_TRUE(init.CreateColorCountLog(core, 2, 5));
  core.settings.job.copies = 3;
  EXPECT_TRUE(init.CreateColorCountLog(core, 2, 5));
  EXPECT_TRUE(init.CreateColorCountLog(core, 2, 5));
  EXPECT_EQ(Log(), kHeader + kEntry + "\r\n2025/01/10 08:05:09, Report, Color = 6, Mono = 15");
}

TEST_F(PageCountLog, DatesAnEntryByItsSubmissionInLocalTime) {
  core.jobInfo = JobInfo{{2024, 12, 2, 31, 23, 30, 0, 0}};
  platform.minutesEastOfUtc = 60;
  LogJob();
  EXPECT_EQ(Log(), kHeader + "2025/01/01 00:30:00, Report, Color = 2, Mono = 5");
}

TEST_F(PageCountLog, NamesAJobInTheAnsiCodePageWithin80BytesAndOneLine) {
  const std::pair<std::u16string, std::string> cases[] = {
      {u"5 €", "5 \x80"},
      {std::u16string(80, u'x'), std::string(80, 'x')},
      {std::u16string(81, u'x'), ""},
      {u"a\r\n2025/01/10 b", "a  2025/01/10 b"},
  };
  for (const auto& [document, name] : cases) {
    core.documentName = document;
    LogJob();
    EXPECT_THAT(Log(), EndsWith("08:05:09, " + name + ", Color = 2, Mono = 5"));
  }
}

TEST_F(PageCountLog, HasItsOwnPathCopiesAndConversionOnTheNarrowTextPlatform) {
  core.settings.platformCode = PlatformCode::Ansi;
  core.copyCount = 2;
  core.documentName = u"a\u010A" + std::u16string(300, u'x');
  LogJob();
  EXPECT_EQ(platform.files[u"C:\\Windows\\System32\\JYACNT.log"],
            kHeader + "2025/01/10 08:05:09, a " + std::string(257, 'x') + ", Color = 4, Mono = 10");
}

TEST_F(PageCountLog, DropsEntriesFromItsFrontUntilOneIsWithin30Days) {
  constexpr SystemTime kMarch10 = {2025, 3, 1, 10, 8, 5, 9, 0};
  const struct {
    const char* before;
    const char* kept;
    SystemTime today = kToday;
  } cases[] = {
      {"2024/12/10 a\r\n2024/12/11 b", "2024/12/11 b"},
      {"2024/11/01 a\r\n2025/01/05 b\r\n2024/10/01 c", "2025/01/05 b\r\n2024/10/01 c"},
      {"2023/12/31 a\r\n2025/06/01 b", "2025/06/01 b"},
      {"2026/01/01 a", "2026/01/01 a"},
      {"\r\nnonsense\r\n2024/99/99 a\r\n2024/12/31 b", "2024/12/31 b"},
      {"2024/01/01 a\r\n20", ""},
      {"2026/01/02 a\r\n2024/01/01 b\r\n2025/03/01 c", "2025/03/01 c", kMarch10},
      {"2025/12/31 a\r\n2024/01/01 b", "2025/12/31 a\r\n2024/01/01 b", kMarch10},
      // A sign may stand before the digits: the month +2 is February, and -2 is no month.
      {"2025/+2/15 a\r\n2025/03/09 b", "2025/+2/15 a\r\n2025/03/09 b", kMarch10},
      {"2025/-2/15 a\r\n2025/03/09 b", "2025/03/09 b", kMarch10},
  };
  // The new entry has the same date whatever day it is.
  core.jobInfo = JobInfo{kToday};
  for (const auto& [before, kept, today] : cases) {
    platform.localTime = today;
    Log() = kHeader + before;
    EXPECT_TRUE(LogJob());
    EXPECT_EQ(Log(), kHeader + kept + "\r\n" + kEntry);
  }
}

TEST_F(PageCountLog, CountsTheLeapDay) {
  platform.localTime = {2024, 3, 5, 1, 8, 5, 9, 0};
  Log() = kHeader + "2024/01/30 a\r\n2024/01/31 b";
  LogJob();
  EXPECT_THAT(Log(), HasSubstr(kHeader + "2024/01/31 b\r\n"));
}

TEST_F(PageCountLog, LosesNoEntryThatWasToStayWhereverATrimFails) {
  const std::string kept = "2025/01/05 b\r\n2025/01/06 c\r\n2025/01/07 d";
  const std::string before = kHeader + "2024/01/01 old\r\n" + kept;
  for (size_t writable = 0; writable < kept.size(); ++writable) {
    Log() = before;
    platform.writableBytes = writable;
    EXPECT_FALSE(LogJob());
    for (const char* entry : {"2025/01/05 b", "2025/01/06 c", "2025/01/07 d"}) {
      EXPECT_THAT(Log(), HasSubstr(entry)) << writable;
    }
  }

  Log() = before;
  platform.writableBytes = SIZE_MAX;
  platform.fileTruncateFails = true;
  EXPECT_FALSE(LogJob());
  EXPECT_EQ(Log(), before);
  EXPECT_THAT(platform.debugOutput,
              EndsWith("ManageColorCountLog(): Error writing to log file.\n"));
}

TEST_F(PageCountLog, ReportsAFailureAndLeavesNoHalfLine) {
  platform.writableBytes = 10;
  EXPECT_FALSE(LogJob());
  EXPECT_EQ(Log(), "");
  EXPECT_THAT(platform.debugOutput, EndsWith("CountHeader(): Error writing to log file.\n"));

  platform.writableBytes = kHeader.size() + 10;
  EXPECT_FALSE(LogJob());
  EXPECT_EQ(Log(), kHeader);
  EXPECT_THAT(platform.debugOutput,
              EndsWith("CreateColorCountLog(): Error writing to log file.\n"));

  platform.writableBytes = SIZE_MAX;
  platform.fileReadFails = true;
  EXPECT_FALSE(LogJob());
  EXPECT_EQ(Log(), kHeader);
  EXPECT_THAT(platform.debugOutput, EndsWith("Error opening log file.\n"));
}

TEST_F(PageCountLog, IsKeptThroughTheRealRegistryAndFileCalls) {
  const auto registry = ScratchRegistry::Make();
  registry->SetValue(RegistryHive::LocalMachine, kSwitchKey, kSwitch, DwordValue(1));
  const ScratchDirectory system;
  const std::filesystem::path path = system.Path() / "spool" / "drivers" / "w32x86" / "JYACNT.log";
  std::filesystem::create_directories(path.parent_path());
  platform.systemDirectory = system.Path().u16string();
  platform.usesRealStorage = true;

  core.jobInfo = JobInfo{{2024, 6, 6, 1, 12, 0, 0, 0}};
  core.documentName = u"An old entry that is longer than the two after it together, to be cut off";
  EXPECT_TRUE(LogJob());
  core.jobInfo.reset();
  core.documentName = u"Report";
  EXPECT_TRUE(LogJob());
  EXPECT_TRUE(LogJob());
  {
    const auto otherJob = SystemPlatform().OpenExclusive(path.u16string());
    EXPECT_FALSE(LogJob());
  }

  std::ifstream file(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            kHeader + kEntry + "\r\n" + kEntry);
}

}  // namespace
}  // namespace voxmod::test
