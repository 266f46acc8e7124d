/*
 * Checks the PJL lines for output bin, fold, staples and punch holes. They depend on the
 * destination code together with the model, the paper and its orientation, so the tests run tables
 * of such combinations or change one rig step by step. Most finishing lines come in pairs, an
 * option and the FINISH line that asks for the work. Staple and punch options have a second sender
 * for the special layout, whose answers can differ for the same job; the last test shows which
 * header uses which.
 */
#include <map>

#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using enum PageOrientation;
using enum StaplePosition;

// Changes nothing else in the job, so staples, trays and face-up settings from earlier steps stay
// in force.
Arrange To(uint16_t destination) {
  return [=](JobRig& r) {
    r.model.finisher = 1;
    r.output.destination = destination;
  };
}

std::string Bin(const std::string& name) {
  return Set("OUTBIN=" + name + ' ');
}

std::string Stapled(const std::string& option) {
  return Set({"STAPLEOPTION=" + option, "FINISH=STAPLE "});
}

// An empty option still means punching: the option line is left out, but the FINISH line stays.
std::string Punched(const std::string& option) {
  return (option.empty() ? "" : Set("ZPUNCHOPTION=" + option)) + Set("FINISH=ZPUNCH ");
}

TEST(OutputBin, IsNamedForEachDestination) {
  // The codes under the empty name give no line for a plain job. Some of them, such as 23, 47, 61
  // and 62, get a bin when the job or model says more, as the next test shows.
  const std::map<std::string, std::vector<uint16_t>> destinations = {
      {"LOWER", {2, 3, 17, 24, 28, 32, 45}},
      {"OPTIONFACEDOWN", {4, 6, 7, 9, 16, 18, 25, 29, 33, 59, 60, 63}},
      {"STACKER", {21}},
      {"ZMAILBOXFACEUP", {26, 35, 39}},
      {"ZMAILBOXFACEDOWN", {27, 40, 44}},
      {"ZOPTIONSUBFACEUP", {30, 48}},
      {"ZOPTIONSUBFACEDOWN", {31, 72}},
      {"ZTRAY1FACEUP", {49}},
      {"ZTRAY5FACEUP", {53}},
      {"ZTRAY1FACEDOWN", {54, 64}},
      {"ZTRAY5FACEDOWN", {58, 68}},
      {"ZOPTIONSUB2FACEUP", {70}},
      {"ZOPTIONSUB2FACEDOWN", {71, 74, 75}},
      {"ZJOBSEPARATOR2FACEDOWN", {73}},
      {"UPPER", {1, 5, 8, 10, 15, 20, 22, 34, 46, 76}},
      {"", {0, 19, 23, 47, 61, 62, 69}},
  };
  JobRig r;
  for (const auto& [name, codes] : destinations) {
    for (const uint16_t code : codes) {
      To(code)(r);
      EXPECT_EQ(r.Run(&CPDLInit::SendPJL_OUTBIN), name.empty() ? "" : Bin(name)) << code;
    }
  }
}

TEST(OutputBin, FollowsTheJobWhereTheDestinationHasSeveralTrays) {
  // Because the face-up choice stays on, code 9 gives LOWER here but OPTIONFACEDOWN in the table
  // above. A separator tray replaces the bin of code 16 only until stapling becomes available.
  ExpectSteps(&CPDLInit::SendPJL_OUTBIN,
              {
                  {To(6), Bin("OPTIONFACEDOWN")},
                  {[](JobRig& r) { r.job.faceUp = true; }, Bin("LOWER")},
                  {[](JobRig& r) {
                     // The tray index counts from zero, so 3 leads to ZTRAY4 at code 61. The
                     // highest tray is 7, and index 7 ends there too.
                     r.job.outputBin = {3, true, true};
                   },
                   ""},
                  {To(9), Bin("LOWER")},
                  {To(61), Bin("ZTRAY4FACEUP")},
                  {[](JobRig& r) { r.job.outputBin.index = 7; }, Bin("ZTRAY7FACEUP")},
                  {To(62), Bin("ZTRAY7FACEDOWN")},
                  {To(16), Bin("OPTIONFACEDOWN")},
                  {[](JobRig& r) { r.model.separatorTray = 3; }, Bin("ZTRAY3FACEDOWN")},
                  {[](JobRig& r) { r.job.staple.available = true; }, Bin("OPTIONFACEDOWN")},
                  {To(23), Bin("LOWER")},
                  {To(47), Bin("OPTIONFACEDOWN")},
                  {[](JobRig& r) {
                     r.output = {18, 0, 1};
                   },
                   ""},
                  {[](JobRig& r) {
                     // Code 69 has a booklet bin on this model, unless its secondLine is set.
                     r.output.destination = 69;
                     r.model.modelClass = 3;
                     r.model.hasLongModelCode = true;
                     r.model.longModelCode = 62;
                   },
                   Bin("ZBOOKLET")},
                  {[](JobRig& r) { r.model.secondLine = true; }, ""},
              });
}

TEST(Fold, IsAskedByTheDestinationOrBySaddleStaples) {
  const std::string fold = Set("FINISH=ZFOLD ");
  // Code 34 needs saddle staples to fold. Code 69 doesn't fold for them alone: it takes unit type
  // 5, or unit type 4 as here with four sheets. The three-scroll fold drops the line even with
  // reverse folding on.
  ExpectSteps(&CPDLInit::SendPJL_FINISHFOLD,
              {
                  {To(34), ""},
                  {[](JobRig& r) { Staple(r.job, Saddle); }, fold},
                  {To(69), ""},
                  {[](JobRig& r) { r.model.unitType = 5; }, fold},
                  {[](JobRig& r) { r.model.unitType = r.core.pageState.sheetCount = 4; }, fold},
                  {[](JobRig& r) { r.model.reverseFold = true; }, Set("FINISH=ZREVERSEFOLD ")},
                  {[](JobRig& r) { r.job.fold.threeScroll = true; }, ""},
              });
}

TEST(StapleOption, NamesTheEndThatMeetsTheCorner) {
  const struct {
    uint16_t destination;
    Paper paper;
    PageOrientation orientation;
    // ONE and ONEOPPOSED are the two ends of the stapler. The same corner can meet either: at code
    // 16 a portrait Roc16K sheet has its upper left at ONE, at code 19 at ONEOPPOSED.
    const char* upperLeft;
    const char* upperRight;
  } cases[] = {
      {16, Paper::A4, Portrait, "ONE", "ONEOPPOSED"},
      {60, Paper::A4, Landscape, "ONEOPPOSED", "ONE"},
      {25, Paper::A3, Portrait, "ONEOPPOSED", "ONE"},
      {54, Paper::A5, Landscape, "ONE", "ONEOPPOSED"},
      {16, Paper::Roc16K, Portrait, "ONE", "ONEOPPOSED"},
      {19, Paper::Roc16K, Portrait, "ONEOPPOSED", "ONE"},
      {23, Paper::B5, Portrait, "ONE", "ONE"},
      {6, Paper::A3, Portrait, "ONE", "ONE"},
      {6, Paper::A3, Landscape, "ONEOPPOSED", "ONE"},
      {4, Paper::A4, Portrait, "ONEOPPOSED", "ONEOPPOSED"},
      {63, Paper::A4, Landscape, "ONE", "ONE"},
      {47, Paper::A4, Portrait, "ONEOPPOSED", "ONE"},
      {68, Paper::A4, Portrait, "ZUPPERLEFT", "ZUPPERRIGHT"},
  };
  JobRig r;
  for (const auto& c : cases) {
    // The loop variable is a reference into the array, so the difference is the index of the case
    // in a failure message.
    SCOPED_TRACE(&c - cases);
    To(c.destination)(r);
    r.devMode.dmPaperSize = c.paper;
    r.devMode.dmOrientation = c.orientation;
    Staple(r.job, UpperLeft);
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_STAPLEOPTION), Stapled(c.upperLeft));
    Staple(r.job, UpperRight);
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_STAPLEOPTION), Stapled(c.upperRight));
  }
}

TEST(StapleOption, IsLeftOutForFoldedJobsAndFormsThatCannotBeStapled) {
  // Saddle staples and the folding codes 34 and 69 give no option, and the staple choice itself
  // survives them: code 2 brings ZUPPERTWO back. After that the form decides, first by its
  // permission, then by the form that the job points to.
  ExpectSteps(CPDLInit::SendPJL_STAPLEOPTION,
              {
                  {To(16), ""},
                  {[](JobRig& r) { Staple(r.job, Saddle); }, ""},
                  {[](JobRig& r) { Staple(r.job, LowerLeft); }, Stapled("DEFAULT")},
                  {[](JobRig& r) { Staple(r.job, UpperTwo); }, Stapled("ZUPPERTWO")},
                  {To(34), ""},
                  {To(69), ""},
                  {To(2), Stapled("ZUPPERTWO")},
                  {[](JobRig& r) { r.settings.forms[0].staplePermitted = 0; }, ""},
                  {[](JobRig& r) { r.job.formIndex = 1; }, ""},
              });
}

TEST(FeedEdge, DecidesTheStaplersEndAndThePunchPosition) {
  const struct {
    PageOrientation job;
    // The orientation that the feed edge was chosen for. In the first two rows it alone differs,
    // and it turns all three answers round.
    PageOrientation madeFor;
    int mode;
    // The answers are those for the upper left corner; the upper right ones are derived below.
    const char* staple;
    const char* layoutStaple;
    std::string punch;
  } cases[] = {
      {Portrait, Portrait, 0, "ONE", "ONEOPPOSED", "FRONT"},
      {Portrait, Landscape, 0, "ONEOPPOSED", "ONE", "BACK"},
      {Portrait, Portrait, 1, "ONEOPPOSED", "ONE", "BACK"},
      {Portrait, None, 1, "ONE", "ONEOPPOSED", "FRONT"},
      {Portrait, Portrait, 2, "ONEOPPOSED", "ONEOPPOSED", "SIDE"},
      {Portrait, Landscape, 3, "ONE", "ONE", "SIDE"},
      {Portrait, Portrait, 4, "ONEOPPOSED", "ONEOPPOSED", "SIDE"},
      {Portrait, Portrait, 200, "ONE", "ONE", "BACK"},
      {Landscape, Landscape, 0, "ONEOPPOSED", "ONE", "BACK"},
      {Landscape, Portrait, 2, "ONE", "ONE", "SIDE"},
      {Landscape, Landscape, 4, "ONE", "ONEOPPOSED", "FRONT"},
      {Landscape, Landscape, 5, "ONEOPPOSED", "ONEOPPOSED", "FRONT"},
  };
  // SIDE is its own opposite, because a punch position at the side is the same for both corners.
  const std::map<std::string, std::string> other = {{"ONE", "ONEOPPOSED"},
                                                    {"ONEOPPOSED", "ONE"},
                                                    {"FRONT", "BACK"},
                                                    {"BACK", "FRONT"},
                                                    {"SIDE", "SIDE"}};
  JobRig r;
  To(16)(r);
  // The model must support the feed edge and the job must have chosen it; the two flags are set
  // together.
  r.model.feedEdge = r.job.feedEdge.chosen = true;
  r.job.feedEdge.portrait = FeedChoice::ShortEdge;
  r.job.feedEdge.landscape = FeedChoice::LongEdgeTurned;
  Punch(r.job, PunchSetting::Default);
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    r.devMode.dmOrientation = c.job;
    r.job.feedEdge.orientation = c.madeFor;
    r.job.feedEdge.mode = static_cast<FeedMode>(c.mode);
    for (const StaplePosition corner : {UpperLeft, UpperRight}) {
      const auto place = [&](const std::string& left) {
        // In the first row the upper left corner gives ONE and FRONT, the upper right ONEOPPOSED
        // and BACK. A name that isn't in the table makes at() throw, so a new answer needs an
        // entry there.
        return corner == UpperLeft ? left : other.at(left);
      };
      Staple(r.job, corner);
      EXPECT_EQ(r.Run(CPDLInit::SendPJL_STAPLEOPTION), Stapled(place(c.staple)));
      EXPECT_EQ(r.Run(&CPDLInit::SendPJL_STAPLEOPTION2), Stapled(place(c.layoutStaple)));
      EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZPUNCHOPTION2),
                Set("ZPUNCHPOSITION=" + place(c.punch) + ' ') + Punched(""));
    }
  }
}

TEST(StapleOption, OfTheSpecialLayoutGoesByTheJobsOrientation) {
  // Unlike the plain option, code 34 gets a line here, DEFAULT for saddle staples. In portrait the
  // upper left corner is ONEOPPOSED; landscape turns it to ONE, and the model set in the last step
  // turns it back.
  ExpectSteps(&CPDLInit::SendPJL_STAPLEOPTION2,
              {
                  {[](JobRig& r) { Staple(r.job, Saddle); }, ""},
                  {[](JobRig& r) { r.output.destination = 34; }, Stapled("DEFAULT")},
                  {[](JobRig& r) { Staple(r.job, Two); }, Stapled("TWO")},
                  {[](JobRig& r) { Staple(r.job, UpperRight); }, Stapled("ONE")},
                  {[](JobRig& r) { Staple(r.job, UpperLeft); }, Stapled("ONEOPPOSED")},
                  {[](JobRig& r) { r.devMode.dmOrientation = Landscape; }, Stapled("ONE")},
                  {[](JobRig& r) {
                     r.model.modelClass = 3;
                     r.model.longModelCode = 56;
                   },
                   Stapled("ONEOPPOSED")},
              });
}

TEST(PunchOption, DependsOnThePunchUnit) {
  // Setting 2 shows how the units work together: punch unit 2 gives SUB1, but DEFAULT with output
  // unit 25, and punch unit 3 with that output unit gives MAIN. Punch unit 4 has no option for it,
  // yet the job is still punched.
  const struct {
    int setting;
    uint16_t punchUnit;
    uint16_t outputUnit;
    const char* option;
  } cases[] = {
      {0, 0, 0, "DEFAULT"},   {1, 1, 0, ""},          {2, 1, 0, "DEFAULT"},
      {2, 2, 0, "SUB1"},      {2, 2, 25, "DEFAULT"},  {2, 3, 25, "MAIN"},
      {2, 4, 0, ""},          {3, 0, 0, "MAIN"},      {3, 0, 25, "DEFAULT"},
      {4, 4, 0, "DEFAULT"},   {4, 3, 0, "SUB1"},      {4, 2, 0, ""},
      {5, 2, 0, "LEFTSUB"},   {6, 1, 0, "RIGHTMAIN"}, {10, 2, 0, "UPPERMAIN"},
      {12, 1, 0, "RIGHTSUB"}, {14, 2, 0, ""},
  };
  JobRig r;
  r.output.destination = 16;
  for (const auto& c : cases) {
    Punch(r.job, static_cast<PunchSetting>(c.setting));
    r.device.punchUnit = c.punchUnit;
    r.settings.units = {{c.outputUnit}};
    EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZPUNCHOPTION), Punched(c.option)) << &c - cases;
  }
  r.model.secondLine = true;
  // Here the FINISH line is gone as well, unlike in the cases with an empty option.
  EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZPUNCHOPTION), "");
}

TEST(PunchOption, OfTheSpecialLayoutNamesNoEdge) {
  // The position line needs a chosen feed edge. BACK turns to SIDE for two staples, and with two
  // at the left the position gives way to a punch option.
  ExpectSteps(
      CPDLInit::SendPJL_ZPUNCHOPTION2,
      {
          {[](JobRig& r) { Punch(r.job, PunchSetting::LeftEdge); }, ""},
          {To(16), Punched("")},
          {[](JobRig& r) { r.model.feedEdge = r.job.feedEdge.chosen = true; },
           Set("ZPUNCHPOSITION=BACK ") + Punched("")},
          {[](JobRig& r) { Staple(r.job, Two); }, Set("ZPUNCHPOSITION=SIDE ") + Punched("")},
          {[](JobRig& r) { Staple(r.job, LeftTwo); }, Punched("DEFAULT")},
          {[](JobRig& r) { Punch(r.job, PunchSetting::ThreeHoles); }, Punched("MAIN")},
      });
}

TEST(JobHeader, HasTheSpecialLayoutsFinishingOnlyInTheFirstPass) {
  JobRig r;
  To(16)(r);
  Staple(r.job, UpperLeft);
  r.settings.specialLayoutMode = true;
  // The job is the same for both headers, so the opposite ends show which sender ran. The FINISH
  // line in the searched text keeps ONE from matching the start of ONEOPPOSED.
  EXPECT_THAT(r.Run(&CPDLInit::SendPJLJobHeader), testing::HasSubstr(Stapled("ONEOPPOSED")));
  EXPECT_THAT(r.Run(&CPDLInit::SendPJLRestartHeader), testing::HasSubstr(Stapled("ONE")));
}

}  // namespace
}  // namespace voxmod::test
