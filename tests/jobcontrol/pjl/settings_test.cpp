// The lines of single settings, and the block of system information.

#include <limits>

#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(SingleSettings, AreLeftOutWhereTheJobOrThePrinterRulesThemOut) {
  const std::pair<const char*, Arrange> cases[] = {
      {"ZPRINTGRAYS", [](JobRig& r) { r.job.colorProduct = ColorProduct::Pantone; }},
      {"ZPRINTGRAYS", [](JobRig& r) { r.device.forceMonochrome = true; }},
      {"ZJOBSPOOLPRINT=ON", [](JobRig& r) { r.device.firstStorage = false; }},
      {"ZFEEDEDGE", [](JobRig& r) { r.job.punch.chosen = r.settings.specialLayoutMode = true; }},
      {"ZFEEDEDGE=SHORT", [](JobRig& r) { r.job.feedEdge.mode = FeedMode::ByOrientation; }},
      {"ZPAGESPERSHEET=4", [](JobRig& r) { r.job.booklet.chosen = r.job.booklet.kind = 1; }},
      {"ZSECURITYWATERMARK", [](JobRig& r) { r.job.colorMode = JobColorMode::DualColor; }},
      {"ZSCREENMODE", [](JobRig& r) { r.job.screenMode = 4; }},
      {"ZSCREENMODE", [](JobRig& r) { r.model.colorModel = false; }},
      {"ZMOIREPREVENTION", [](JobRig& r) { r.job.moirePrevention = 2; }},
      {"ZSUPERRESOLUTION", [](JobRig& r) { r.device.noSuperResolution = true; }},
      {"ZSUPERRESOLUTION", [](JobRig& r) { r.settings.missing.job = true; }},
      {"ZQUIETMODE", [](JobRig& r) { r.device.family = Family::NoQuietMode; }},
      {"ZJOBSUSPENDMODE", [](JobRig& r) { r.device.finishNotice = 0; }},
      {"OSVERSION", [](JobRig& r) { r.job.systemInfo = false; }},
  };
  for (const auto& [line, ruleOut] : cases) {
    JobRig r;
    r.model.colorModel = r.model.printGrays = r.model.jobSpoolPrint = r.model.feedEdge = true;
    r.model.pagesPerSheet = r.model.securityWatermark = r.model.screenMode = true;
    r.model.moirePrevention = r.model.superResolution = r.model.quietMode = true;
    r.model.jobSuspend = r.device.firstStorage = r.device.finishNotice = r.device.jobSuspend = 1;
    r.model.colorClass = r.job.pagesPerSheet = 4;
    r.job.printGrays = r.job.spoolPrint = r.job.feedEdge.chosen = r.job.systemInfo = true;
    r.job.feedEdge.mode = FeedMode::ShortEdgeTurned;
    r.settings.extensionRecords[RecordId::SecurityWatermark].enabled = 1;

    EXPECT_THAT(r.Run(&CPDLInit::SendPJLJobHeader), HasSubstr(line));
    ruleOut(r);
    EXPECT_THAT(r.Run(&CPDLInit::SendPJLJobHeader), Not(HasSubstr(line)));
  }
}

TEST(SystemInfo, HasThirtySixLinesThatEndWithALineFeed) {
  JobRig r;
  r.settings.systemInfo = {u"10.0", u"", u"de", u"1.2",  u"Laser", 7,      0,     u"8 GB", u"2 GB",
                           u"11",   1,   0,     u"LPT1", u"PCL6",  1,      u"A4", u"A5",   u"Wide",
                           0,       4,   100,   1,       0,        0.257F, 0.29F, 1,       1,
                           0,       1,   0,     1,       3,        0,      1,     0,       1};
  std::string expected;
  for (const char* line : {"OSVERSION=10.0",
                           "SERVICEPACKS=",
                           "REGIONALSETTING=de",
                           "DRIVERVERSION=1.2",
                           "PRINTERMODEL=Laser",
                           "SERVER=YES",
                           "WORKSTATION=NO",
                           "TOTALPHYSICALMEMORY=8 GB",
                           "AVAILPHYSICALMEMORY=2 GB",
                           "IEVERSION=11",
                           "USERMODEDRIVER=YES",
                           "KERNELMODEDRIVER=NO",
                           "PRINTINGPORT=LPT1",
                           "PDLSELECTION=PCL6",
                           "GDIMODE=ON",
                           "PAGESIZE=A4",
                           "PRINTSIZE=A5",
                           "PAGEORIENTATION=Wide",
                           "PAGEROTATED=OFF",
                           "PAGESPERSHEET=4",
                           "SCALING=100%",
                           "DUPLEX=ON",
                           "BOOKLETMODE=OFF",
                           "GUTTERWIDTH_LE=25%",
                           "GUTTERWIDTH_SE=29%",
                           "REDUCEIMAGETOFIT=ON",
                           "DOWNLOADTTFBITMAP=OFF",
                           "DOWNLOADTTFOUTLINE=ON",
                           "DISABLEDEVICEFONT=ON",
                           "PRINTTEXTASBLACK=OFF",
                           "MIRRORPRINTING=ON",
                           "OUTPUTCOPIES=3",
                           "COLLATE=OFF",
                           "REVERSEORDER=ON",
                           "WATERMARK=OFF",
                           "PROLOGEPILOG=ON"})
    expected += std::string("@PJL SET ") + line + '\n';
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SystemInfo), expected);
}

TEST(SystemInfo, BoundsUnterminatedTextsAndWildNumbers) {
  JobRig r;
  std::ranges::fill(r.settings.systemInfo.osVersion, u'x');
  r.settings.systemInfo.longEdgeGutter = std::numeric_limits<float>::quiet_NaN();
  r.settings.systemInfo.shortEdgeGutter = -1e30F;
  EXPECT_THAT(r.Run(&CPDLInit::SendPJL_SystemInfo),
              testing::AllOf(HasSubstr("OSVERSION=" + std::string(254, 'x') + '\n'),
                             HasSubstr("_LE=0%\n"), HasSubstr("_SE=0%\n")));
}

}  // namespace
}  // namespace voxmod::test
