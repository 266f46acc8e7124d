/*
 * Checks the CMNT comments written into the print stream and the page counts handed to the core. A
 * test fills in the settings of a TestJob, prints, and compares the list that CommentsOf takes
 * from the stream. Settings take effect page by page, so one job can go through several cases.
 * AskPageComments switches on the comments about pages, JobComments those about the job as a
 * whole.
 */
#include "common/text.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Must agree with AskPageComments, where the name A4 comes from.
constexpr char kPaperSize[] = "!R! CMNT PaperSize=A4; EXIT;";

// The paper's name is looked up by number: nameId 7 leads to strings[7], so both have to change
// together.
void AskPageComments(FakeSettings& settings) {
  settings.device.metadata = true;
  settings.geometry.nameId = 7;
  settings.strings[7] = u"A4";
}

// Set everything else in the job before calling this, since it prints the page and finishes the
// job.
std::vector<std::string> JobComments(TestJob& job) {
  job.settings.device.firstCommentSwitch = job.settings.device.secondCommentSwitch = 1;
  job.PrintPage();
  return CommentsOf(job.Finish());
}

// All three pages are undrawn. The first is dropped as blank and gets no Page comment; the others
// go out because interleaving is on by then.
TEST(PageComments, CountEverySheetThatIsPrinted) {
  TestJob job;
  AskPageComments(job.settings);
  AskToSkipBlankPages(job.settings);
  // The two kinds of copies differ so that they can be told apart: the 2 shows in the Page
  // comments, the 5 only in the total.
  job.settings.devMode.dmCopies = 2;
  job.settings.job.copies = 5;
  job.PrintPage();
  job.settings.job.interleave.on = true;
  job.PrintPage();
  // Leaves the last side open, so that finishing the job has to close it.
  job.core.pageState.endsSheetSide = false;
  job.PrintPage();
  // The total is (2 transparencies + 1 backing sheet) * 5 job copies = 15. The side held open to
  // the end has its Page comment but adds nothing here; with its 2 the total would be 25.
  EXPECT_THAT(CommentsOf(job.Finish()),
              ElementsAre(kPaperSize,                              // Blank.
                          kPaperSize, "!R! CMNT Page=0,2; EXIT;",  // A transparency.
                          kPaperSize, "!R! CMNT Page=0,1; EXIT;",  // Its backing sheet.
                          kPaperSize, "!R! CMNT Page=0,2; EXIT;",  // Held open to the end.
                          "!R! CMNT Color=0, Mono=15; EXIT;"));
}

TEST(PageComments, NeedTheCommandLanguage) {
  TestJob job;
  AskPageComments(job.settings);
  // The model can take metadata, so the empty result is due to the command language being off.
  job.settings.model.metadata = job.settings.model.commandLanguageOff = true;
  job.PrintPage();
  EXPECT_THAT(CommentsOf(job.Finish()), IsEmpty());
}

TEST(PageCounts, AreReportedForEverySetOfTheJob) {
  for (const bool carbonCopies : {false, true}) {
    TestJob job;
    AskPageComments(job.settings);
    job.settings.device.reportsPageCounts = 1;
    job.settings.job.copies = 2;
    // Without carbon copies the count is 3 pages * 2 copies = 6. With them it is 33, or 11 for
    // each page; being odd, it shows that the job's 2 copies no longer multiply it.
    job.settings.job.carbonCopies = {carbonCopies, 1, {{2, {}}, {3, {}}, {5, {}}}};
    PrintSides(job, {0, 0, 0});
    EXPECT_EQ(job.core.monoPageCount, carbonCopies ? 33u : 6u);
    EXPECT_EQ(job.core.colorPageCount, 0u);
  }
}

// The two texts are joined by a colon, and theirs is the one comment that ends in a line feed. A
// simplex job has no Binding line; the manual duplex cases of the next test do.
TEST(JobComments, DescribeAPlainJobInSixLines) {
  TestJob job;
  SetFieldText(job.settings.device.managementTexts[0], u"anna");
  SetFieldText(job.settings.device.managementTexts[1], u"4711");
  EXPECT_THAT(
      JobComments(job),
      ElementsAre("!R! CMNT Rosk=anna:4711; EXIT;\n", "!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;",
                  "!R! CMNT Duplex=SIMPLEX; EXIT;", "!R! CMNT Staple=OFF; EXIT;",
                  "!R! CMNT Punch=OFF; EXIT;", "!R! CMNT Booklet=OFF; EXIT;"));
}

TEST(JobComments, NameTheSettings) {
  // A row looks for a single comment among all those of its job, so it says nothing about the
  // others.
  const struct {
    void (*change)(JobSettings&);
    std::string says;
  } kCases[] = {
      {[](JobSettings& j) { j.colorMode = JobColorMode::ByOptions; }, "Colormode=FULL_COLOR"},
      {[](JobSettings& j) { j.colorMode = JobColorMode::ByOptions, j.color.grayPrint = 1; },
       "Colormode=BLACK_AND_WHITE"},
      {[](JobSettings& j) { j.duplex.manual = 1; }, "Duplex=DUPLEX"},
      {[](JobSettings& j) { j.duplex.manual = 1; }, "Binding=TOP"},
      {[](JobSettings& j) { j.duplex.manual = 1, j.binding = DuplexMode::LongEdge; },
       "Binding=LEFT_RIGHT"},
      {[](JobSettings& j) {
         j.staple = StapleWord{StaplePosition::LowerRight, 0, 1, 0};
       },
       "Staple=LOWER_RIGHT"},
      {[](JobSettings& j) {
         // Two staples are reported as a booklet, not as a position.
         j.staple = StapleWord{StaplePosition::Two, 0, 1, 0};
       },
       "Staple=BOOKLET"},
      {[](JobSettings& j) {
         j.staple = StapleWord{StaplePosition::Default, 0, 1, 0};
       },
       "Staple=OFF"},
      {[](JobSettings& j) {
         // A position is given, but with the second and third numbers the other way round from the
         // rows above, and the staple counts as off.
         j.staple = StapleWord{StaplePosition::UpperLeft, 1, 0, 0};
       },
       "Staple=OFF"},
      {[](JobSettings& j) {
         j.punch = PunchWord{PunchSetting::ThreeHoles, 0, 1};
       },
       "Punch=THREE"},
      {[](JobSettings& j) {
         // An edge is no number of holes, so it is reported as no punching.
         j.punch = PunchWord{PunchSetting::LeftEdge, 0, 1};
       },
       "Punch=OFF"},
      {[](JobSettings& j) {
         j.booklet = {1, 0, 0, 0, 0};
       },
       "Booklet=LEFT_EDGE"},
      {[](JobSettings& j) {
         j.booklet = {1, 1, 0, 0, 0};
       },
       "Booklet=RIGHT_EDGE"},
      {[](JobSettings& j) {
         // Differs from the row before in the last number alone, which turns the booklet off.
         j.booklet = {1, 1, 0, 0, 1};
       },
       "Booklet=OFF"},
  };
  for (const auto& test : kCases) {
    TestJob job;
    job.settings.model.colorClass = 4;
    test.change(job.settings.job);
    EXPECT_THAT(JobComments(job), Contains("!R! CMNT " + test.says + "; EXIT;"));
  }
}

TEST(JobComments, LetNoTextEndOrOverrunTheirLine) {
  {
    TestJob job;
    // U+013B and U+010A are narrowed to a semicolon and a line feed.
    SetFieldText(job.settings.device.managementTexts[0], u"a;RES\u013B\u010A\r");
    // The quotes are left out, and so is U+0100, whose low byte is zero. Only "bc" remains.
    SetFieldText(job.settings.device.managementTexts[1], u"\"b'\u0100c");
    EXPECT_EQ(JobComments(job)[0], "!R! CMNT Rosk=aRES:bc; EXIT;\n");
  }
  TestJob job;
  // Fills the arrays to their last unit, leaving no terminator, so reading has to stop at the size
  // of the array.
  std::ranges::fill(job.settings.device.managementTexts[0], u'a');
  std::ranges::fill(job.settings.device.managementTexts[1], u'b');
  // Both texts are cut, the second much shorter. The whole line has 14 + 221 + 1 + 15 + 8 = 259
  // characters.
  EXPECT_EQ(JobComments(job)[0],
            "!R! CMNT Rosk=" + std::string(221, 'a') + ':' + std::string(15, 'b') + "; EXIT;\n");
}

// The rows stand on both sides of the first code that gets brackets: 33 in class 1, 28 in class 2
// and 30 in class 3. Class 4 gets none even at 99, nor does a monochrome job.
TEST(ObjectTypeComments, BracketTextImagesInColorOnTheLaterModels) {
  const struct {
    ColorMode colorMode;
    uint32_t modelClass;
    uint16_t code;
    bool marked;
  } kCases[] = {
      {ColorMode::Color, 1, 32, false}, {ColorMode::Color, 1, 33, true},
      {ColorMode::Color, 2, 27, false}, {ColorMode::Color, 2, 28, true},
      {ColorMode::Color, 3, 29, false}, {ColorMode::Color, 3, 30, true},
      {ColorMode::Color, 4, 99, false}, {ColorMode::Monochrome, 3, 30, false},
  };
  const std::vector<std::string> brackets = {"!R! CMNT OT r=t; EXIT;", "!R! CMNT OT; EXIT;"};
  for (const auto& test : kCases) {
    TestJob job(test.colorMode);
    SetModel(job.settings.model, test.modelClass, test.code);
    job.StartPage();
    { const CPdlPclXL::TextImageScope scope(job.pdl); }
    // The scope has ended by now, so its closing comment is in the stream too. The difference of
    // pointers is the number of the row, which needs the loop to go by reference.
    EXPECT_EQ(CommentsOf(job.Take()), test.marked ? brackets : std::vector<std::string>())
        << &test - kCases;
  }
}

}  // namespace
}  // namespace voxmod::test
