#include <gmock/gmock.h>

#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

const std::string kUel = "\x1B%-12345X";
const std::string kJob = "@PJL JOB NAME=\"Memo\"\r\n@PJL SET TIMEOUT=300 \r\n";
const std::string kResolution = "@PJL SET RESOLUTION=600\r\n";
const std::string kDomain = "@PJL COMMENT=\"USERDOMAIN:office.example;\"\r\n";
const std::string kEnter = "@PJL ENTER LANGUAGE=PCLXL \r\n";

void NameTheJob(JobRig& r) {
  r.core.documentName = u"Memo";
  r.job.name.noTimeStamp = 1;
}

void UseEveryBasicLine(JobRig& r) {
  NameTheJob(r);
  r.settings.commandLanguage = true;
  r.model.feedSwitch = r.model.tonerSavePercent = true;
  r.model.resolutionConversion = 2;
  r.device.readyMessage = true;
  r.job.tonerSaveLevel = 2;
  r.job.fold.twoFold = true;
  r.job.fold.twoFoldCount = 4;
}

const std::string kReady = "@PJL RDYMSG DISPLAY=\"Memo\"\r\n";
const std::string kConverted =
    kResolution + "@PJL SET ZRESOLUTIONCONVERSION=ON \r\n@PJL SET BITSPERPIXEL=8 \r\n";

TEST(JobHeader, HasItsBasicLinesInOrder) {
  ExpectSteps(&CPDLInit::SendPJLJobHeader,
              {
                  {[](JobRig& r) {
                     NameTheJob(r);
                     r.settings.commandLanguage = false;
                   },
                   kUel + kJob + kResolution + "@PJL SET BITSPERPIXEL=1 \r\n" + kDomain +
                       "@PJL SET ECONOMODE=OFF \r\n" + kEnter},
                  {UseEveryBasicLine, "!R!F_OF;EXIT;!R!SEM6;EXIT;" + kUel + kJob + kReady +
                                          kConverted + kDomain +
                                          "@PJL SET ZECOPLEVEL=75 \r\n@PJL SET ZBOOKLETFOLD =TWO "
                                          "\r\n@PJL SET ZBOOKLETCOUNT=4\r\n" +
                                          kEnter},
              });
}

TEST(JobHeader, OfTheSecondLineHasNoFeedSwitchCommentOrBooklet) {
  const std::string start = "!R!SEM6;EXIT;" + kUel + kJob + kReady + kConverted;
  ExpectSteps(&CPDLInit::SendPJLJobHeaderM,
              {
                  {UseEveryBasicLine, start + "@PJL SET ZECOPLEVEL=75 \r\n" + kEnter},
                  {[](JobRig& r) { r.model.tonerSaveLevels = 1; },
                   start + "@PJL SET ECONOMODE=ON \r\n@PJL SET ZECOPRNLEVEL=2 \r\n" + kEnter},
              });
}

TEST(JobHeader, OfASecondPassHasThePlainTonerSaveLineAndNoConversion) {
  JobRig r;
  UseEveryBasicLine(r);
  EXPECT_THAT(
      r.Run(&CPDLInit::SendPJLRestartHeader),
      testing::AllOf(testing::StartsWith(kUel + kJob + kReady + kResolution +
                                         "@PJL SET BITSPERPIXEL=8 \r\n@PJL SET ECONOMODE=ON \r\n"),
                     testing::EndsWith(kEnter)));
}

TEST(JobTrailer, EndsTheJobAndClearsTheDisplayWhereTheModelTakesThat) {
  const std::string end = kUel + "@PJL EOJ NAME=\"Memo\"\r\n";
  ExpectSteps(&CPDLInit::SendPJLJobTrailer,
              {
                  {NameTheJob, end + "@PJL RDYMSG DISPLAY=\"\"\r\n" + kUel},
                  {[](JobRig& r) { r.model.deviceClass = DeviceClass::NoJobLines; }, kUel + kUel},
                  {[](JobRig& r) {
                     r.model.deviceClass = DeviceClass::SingleExit;
                     r.model.noReadyDisplay = true;
                   },
                   end},
              });
}

TEST(JobHeader, IsWholeWhicheverRecordsAreMissing) {
  using Missing = FakeSettings::Missing;
  constexpr bool Missing::*kRecords[] = {&Missing::devMode, &Missing::job,    &Missing::model,
                                         &Missing::device,  &Missing::output, &Missing::options};
  for (unsigned mask = 1; mask < 1U << std::size(kRecords); ++mask) {
    SCOPED_TRACE(mask);
    JobRig r;
    UseEveryBasicLine(r);
    for (size_t i = 0; i < std::size(kRecords); ++i)
      r.settings.missing.*kRecords[i] = (mask >> i & 1) != 0;

    for (const auto header : {&CPDLInit::SendPJLJobHeader, &CPDLInit::SendPJLJobHeaderM,
                              &CPDLInit::SendPJLRestartHeader}) {
      EXPECT_THAT(r.Run(header), testing::EndsWith("\n" + kEnter));
    }
    for (const auto preamble :
         {&CPDLInit::SendVortapineJobHeader, &CPDLInit::SendVortapineJobHeaderM})
      EXPECT_THAT(r.Run(preamble), testing::EndsWith("EXIT;"));
    EXPECT_THAT(r.Run(&CPDLInit::SendPJLJobTrailer), testing::EndsWith(kUel));
  }
}

}  // namespace
}  // namespace voxmod::test
