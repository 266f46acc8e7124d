#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

void Staple(JobRig& r, StaplePosition position) {
  r.job.staple = StapleWord{position, true, true, 0};
}

TEST(OutputStack, DoesForTheJobWhatTheDestinationCan) {
  const struct {
    uint16_t destination;
    const char* offset;
    const char* offsetPunchedAndStapled;
    const char* onFinisherModel;
  } kCases[] = {
      {0, "", "", ""},
      {1, "STAK1;", "STAK1;", ""},
      {2, "STAK2;", "STAK2;", ""},
      {4, "STAK3;JOG;", "STPL1;", ""},
      {6, "STAK3;JOG;", "STPL5;", ""},
      {8, "CSTK;", "CSTK;", "CSTK;"},
      {9, "STAK3;JOG;", "STAK3;JOG;", ""},
      {16, "STAK3;JOG;", "STAK3;PNCH;STPL52;", ""},
      {17, "STAK2;JOG;", "STAK2;JOG;PNCH;", ""},
      {18, "STAK3;", "STAK3;", ""},
      {19, "MSTK;", "STAK3;", "MSTK;"},
      {23, "MSTK;", "STAK2;", "MSTK;"},
      {24, "STAK2;JOG;", "STAK2;JOG;", ""},
      {26, "STAK52;MSTK3;", "STAK52;MSTK3;", "MSTK3;"},
      {27, "STAK51;MSTK3;", "STAK51;MSTK3;", "MSTK3;"},
      {30, "STAK62;JOG;", "STAK62;PNCH;STPL52;", ""},
      {34, "FOLD1;", "FOLD1;", ""},
      {39, "STAK52;MSTK5;JOG;", "STAK52;MSTK5;JOG;PNCH;", "MSTK5;"},
      {40, "STAK51;MSTK1;JOG;", "STAK51;MSTK1;PNCH;STPL52;", "MSTK1;"},
      {64, "STAK1;", "STAK1;", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.destination);
    JobRig r;
    r.output.destination = c.destination;
    r.job.offsetStacking = true;
    r.job.outputBin.index = 2;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapineFinishing), c.offset);

    r.model.finisher = 1;
    EXPECT_EQ(r.Run(CPDLInit::SendVortapineFinishing), c.onFinisherModel);

    r.model.finisher = 0;
    r.job.punch = PunchWord{PunchSetting::Default, true, true};
    Staple(r, StaplePosition::LeftTwo);
    EXPECT_EQ(r.Run(CPDLInit::SendVortapineFinishing), c.offsetPunchedAndStapled);
  }
}

TEST(OutputStack, OfASorterIsTheChosenMailboxOrFollowsCollation) {
  ExpectSteps(
      CPDLInit::SendVortapineFinishing,
      {
          {[](JobRig& r) {
             r.output = {18, 0, 1};
             r.job.collate = true;
           },
           "CSTK;"},
          {[](JobRig& r) { r.device.collateFromJob = true; }, "SSTK;"},
          {[](JobRig& r) {
             r.output = {6, 0, 0};
             r.job.faceUp = true;
           },
           "STAK2;"},
          {[](JobRig& r) {
             r.job.outputBin = {4, true, false};
           },
           "MSTK5;"},
          {[](JobRig& r) { r.output.destination = 18; }, "MSTK5;"},
          {[](JobRig& r) {
             r.output.destination = 6;
             Staple(r, StaplePosition::UpperLeft);
           },
           "STPL2;"},
          {[](JobRig& r) { r.devMode.dmOrientation = PageOrientation::Landscape; }, "STPL1;"},
          {[](JobRig& r) { r.model.finisher = 2; }, "MSTK5;"},
      });
}

TEST(OutputStack, OfAMailboxUnitFollowsItsTrayAndTheStaple) {
  ExpectSteps(
      CPDLInit::SendVortapineFinishing,
      {
          {[](JobRig& r) {
             r.output.destination = 47;
             r.model.shortModelCode = 13;
             r.job.offsetStacking = true;
           },
           "STAK3;"},
          {[](JobRig& r) { r.output.trayVariant = 5; }, "STAK2;"},
          {[](JobRig& r) { r.job.mainStack = true; }, "STAK3;JOG;"},
          {[](JobRig& r) { Staple(r, StaplePosition::UpperLeft); }, "STPL2;"},
          {[](JobRig& r) { r.devMode.dmOrientation = PageOrientation::Landscape; }, "STPL1;"},
          {[](JobRig& r) { r.devMode.dmPaperSize = Paper::A3; }, "STPL2;"},
          {[](JobRig& r) { Staple(r, StaplePosition::UpperRight); }, "STPL3;"},
          {[](JobRig& r) { Staple(r, StaplePosition::Two); }, "STPL3;"},
      });
}

TEST(PunchCommand, DependsOnThePunchUnit) {
  const struct {
    uint16_t setting;
    uint16_t punchUnit;
    uint16_t outputUnit;
    const char* command;
  } kCases[] = {
      {1, 1, 0, ""},         {2, 1, 0, "PNCH;"},    {2, 2, 0, "PNCH2;"},  {2, 2, 25, "PNCH;"},
      {2, 3, 25, "PNCH1;"},  {2, 4, 0, ""},         {3, 1, 0, "PNCH1;"},  {3, 1, 25, "PNCH;"},
      {4, 4, 0, "PNCH;"},    {4, 3, 0, "PNCH2;"},   {6, 1, 0, "PNCH61;"}, {6, 2, 0, "PNCH62;"},
      {10, 2, 0, "PNCH71;"}, {11, 1, 0, "PNCH52;"}, {14, 2, 0, ""},
  };
  for (const auto& c : kCases) {
    JobRig r;
    r.job.punch = PunchWord{PunchSetting{c.setting}, true, true};
    r.device.punchUnit = c.punchUnit;
    r.settings.units = {{c.outputUnit}};
    EXPECT_EQ(r.Run(CPDLInit::SendVortapinePunch), c.command) << c.setting << ' ' << c.punchUnit;
  }
}

TEST(StapleCommand, NamesTheEndOfTheStaplerThatReachesTheCorner) {
  ExpectSteps(
      CPDLInit::SendVortapineStaple,
      {
          {[](JobRig& r) { Staple(r, StaplePosition::UpperLeft); }, "STPL2;"},
          {[](JobRig& r) { r.devMode.dmPaperSize = Paper::Folio; }, "STPL1;"},
          {[](JobRig& r) { r.devMode.dmOrientation = PageOrientation::Landscape; }, "STPL2;"},
          {[](JobRig& r) { Staple(r, StaplePosition::Two); }, ""},
          {[](JobRig& r) { r.devMode.dmPaperSize = Paper::B5; }, "STPL3;"},
          {[](JobRig& r) { Staple(r, StaplePosition::UpperRight); }, "STPL2;"},
          {[](JobRig& r) { r.devMode.dmPaperSize = Paper::A5; }, ""},
          {[](JobRig& r) { r.settings.units = {{33}}; }, "STPL51;"},
          {[](JobRig& r) { Staple(r, StaplePosition::LowerLeft); }, "STPL;"},
          {[](JobRig& r) { Staple(r, StaplePosition::Saddle); }, "STPC0;FOLD;"},
          {[](JobRig& r) { r.model.finisher = 1; }, ""},
          {[](JobRig& r) {
             r.model.finisher = 0;
             r.settings.forms[0].staplePermitted = 0;
           },
           ""},
      });
}

TEST(StapleCount, GoesToFinisherModelsWhenThereIsOne) {
  ExpectSteps(CPDLInit::SendVortapine_STPC,
              {
                  {[](JobRig& r) {
                     r.job.staple = StapleWord{StaplePosition::Two, true, true, 30};
                     r.job.longStapleCount = 100;
                   },
                   ""},
                  {[](JobRig& r) { r.model.finisher = 1; }, "STPC30;"},
                  {[](JobRig& r) { r.model.longStapleCount = 1; }, "STPC100;"},
                  {[](JobRig& r) { r.job.staple.position = StaplePosition::Saddle; }, ""},
                  {[](JobRig& r) { r.core.pageState.sheetCount = 12; }, "STPC12;"},
                  {[](JobRig& r) { r.job.staple.available = false; }, ""},
              });
}

TEST(BookletCommand, NeedsADuplexUnitAndStorage) {
  ExpectSteps(CPDLInit::SendVortapine_BKLT,
              {
                  {[](JobRig& r) {
                     r.job.booklet.chosen = true;
                     r.device.secondStorage = true;
                   },
                   ""},
                  {[](JobRig& r) { r.device.duplexUnitInstalled = true; }, "BKLT1;"},
                  {[](JobRig& r) { r.job.booklet.edge = 2; }, ""},
                  {[](JobRig& r) { r.job.booklet.edge = 1; }, "BKLT2;"},
                  {[](JobRig& r) {
                     r.device.secondStorage = false;
                     r.device.thirdStorage = true;
                   },
                   ""},
              });
}

}  // namespace
}  // namespace voxmod::test
