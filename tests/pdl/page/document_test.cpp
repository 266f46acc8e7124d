#include <algorithm>

#include "drawing/brush.h"
#include "drawing/path.h"
#include "drawing/pen.h"
#include "support/fake_extension.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

void Fill(TestJob& job, voxprint::Brush&& brush) {
  const Rect rect = {0, 0, 10, 10};
  const FillRectRecord record = {&brush, nullptr, &rect, 1};
  job->EmitFillRect(0, &record);
}

// Leaves a stroke that waits for others to merge with.
void Stroke(TestJob& job, voxprint::Pen pen = voxprint::Pen()) {
  voxprint::Path path;
  path.MoveTo({0, 0}).LineTo({10, 10});
  StrokePathRecord record{};
  record.path = &path;
  record.pen = &pen;
  record.mix = MixMode::CopyPen;
  job->EmitStrokePath(0, &record);
}

TEST(Document, WithoutPagesWritesNothing) {
  TestJob job;
  DeviceSettings& device = job.settings.device;
  device.firstCommentSwitch = device.secondCommentSwitch = device.reportsPageCounts = 1;
  EXPECT_EQ(job.pdl.EmitStartDoc(0), kEmitDone);
  EXPECT_EQ(job.pdl.EmitEndDoc(), kEmitDone);
  EXPECT_EQ(job.core.written, "");
  EXPECT_FALSE(job.core.monoPageCount);
}

TEST(Document, IsFramedOnceByHeaderAndTrailer) {
  TestJob job;
  job.settings.commandLanguage = true;
  job.settings.model.feedSwitch = job.settings.model.needsReset = true;
  PrintSides(job, {0, 0});
  std::vector<std::string> frame = job.Finish().lines;
  std::erase_if(frame, [](const std::string& line) {
    return line.starts_with("@PJL SET") || line.starts_with("@PJL RDYMSG") ||
           line.starts_with("@PJL COMMENT") || line.starts_with("!R! CMNT");
  });
  EXPECT_THAT(frame, ElementsAre(HasSubstr("F_OF"), "!R!SEM6;EXIT;", kUel, StartsWith("@PJL JOB "),
                                 "@PJL ENTER LANGUAGE=PCLXL ", StartsWith("!R!"),
                                 StartsWith(") HP-PCL XL;3;0;"), kUel, StartsWith("@PJL EOJ "),
                                 kUel, HasSubstr("RES"), HasSubstr("F_ON")));
}

TEST(Document, IsInColorOnlyWhenModelDeviceAndJobAllowIt) {
  const struct {
    uint8_t deviceClass;
    JobColorMode jobMode;
    int colorSpace;
  } kCases[] = {{2, JobColorMode::ByOptions, 2},
                {2, JobColorMode::Monochrome, 1},
                {1, JobColorMode::Color, 1}};
  for (const auto& test : kCases) {
    TestJob job(ColorMode::Color);
    job.settings.caps.colorClass = test.deviceClass;
    job.settings.job.colorMode = test.jobMode;
    job.PrintPage();
    EXPECT_EQ(job.Finish().All("SetColorSpace").at(0).Integer("ColorSpace"), test.colorSpace);
  }
}

TEST(Document, HasASessionInTheJobsResolutionIfItHasOne) {
  const std::pair<int16_t, int> kCases[] = {{300, 300}, {720, 720}, {0, 600}, {-4, 600}};
  for (const auto& [quality, units] : kCases) {
    TestJob job;
    job.settings.devMode.dmPrintQuality = quality;
    job.settings.model.deviceClass = DeviceClass::NoErrorReport;
    job.PrintPage();
    const StreamOperator begin = job.Finish().operators.at(0);
    EXPECT_THAT(begin.Integers("UnitsPerMeasure"), ElementsAre(units, units));
    EXPECT_EQ(begin.Integer("ErrorReport"), 0);
  }
}

// A dashed and a dotted line, a hatch and a 40 x 30 pattern: each is measured in the resolution.
std::vector<std::string> DrawnAt(int16_t quality) {
  TestJob job;
  job.settings.devMode.dmPrintQuality = job.settings.devMode.dmYResolution = quality;
  for (const PenDash dash : {PenDash::Dash, PenDash::Dot}) {
    PenStyle style{};
    style.dash = dash;
    Stroke(job, voxprint::Pen(kBlack, 1, style));
  }
  Fill(job, voxprint::Brush(voxprint::Hatch::Cross, kBlack));
  voxprint::Surface pattern({40, 30}, 1);
  Fill(job, voxprint::Brush(pattern));
  const Stream stream = job.Finish();
  std::vector<std::string> drawn = stream.lines;
  std::ranges::copy(stream.Texts(), std::back_inserter(drawn));
  return drawn;
}

TEST(Document, DrawsAtAResolutionCodeAsAtTheUsualResolution) {
  const std::vector<std::string> usual = DrawnAt(600);
  for (const int16_t code : {0, -1, -2, -3, -4}) EXPECT_EQ(DrawnAt(code), usual) << code;
  for (const int16_t quality : {150, 300, 1200}) EXPECT_NE(DrawnAt(quality), usual) << quality;
}

TEST(Document, CountsAPageAsColorByWhatItDraws) {
  TestJob job(ColorMode::Color);
  job.settings.device.metadata = true;
  job.settings.device.reportsPageCounts = 1;
  job.settings.device.copySource = CopySource::Document;
  job.settings.devMode.dmCopies = 3;
  job.settings.job.copies = 2;
  Fill(job, voxprint::Brush({255, 0, 0}));
  EXPECT_EQ(job->IsColorPage(), 1);
  job.EndPage();
  job.StartPage();
  Fill(job, voxprint::Brush({9, 9, 9}));
  EXPECT_EQ(job->IsColorPage(), 0);
  job.EndPage();
  job.PrintPage();

  EXPECT_THAT(CommentsOf(job.Finish()), testing::IsSupersetOf({"!R! CMNT Page=1,3; EXIT;",
                                                               "!R! CMNT Color=3, Mono=6; EXIT;"}));
  EXPECT_EQ(job.core.colorPageCount, 2u);
  EXPECT_EQ(job.core.monoPageCount, 4u);
}

TEST(Document, TellsTheExtensionsAndTheListedAccountingOfItsEnd) {
  struct Formatter : Implementation<CApiDllNameFormatter> {
    void FormatDllName(const char16_t*, char16_t*, uint32_t) override {}
  } formatter;
  FakeExtension events({Capability::JobEvents});
  FakeExtension accounting({Capability::Accounting});
  for (const std::string_view library : {"Other.dll", "WzAcnt.dll"}) {
    TestJob job;
    job.core.extensions = {{&events, 0}, {&accounting, 0}};
    job.settings.formatter = &formatter;
    Bytes& featureSet = job.settings.printerData[u"FeatureSet2"] = Bytes(sizeof(FeatureSet));
    std::ranges::copy(library, featureSet.begin() + offsetof(FeatureSet, library));
    PrintSides(job, {0});
    EXPECT_EQ(events.lastNotice.event, JobEvent::End);
  }
  EXPECT_EQ(events.calls.size(), 4u);
  EXPECT_THAT(accounting.calls, ElementsAre("Execute"));
}

TEST(GrayTransfer, ThatTheCoreSetsLastsUntilTheNextPage) {
  TestJob job;
  const auto grayLevel = [&] {
    Fill(job, voxprint::Brush({100, 100, 100}));
    return job.Take().All("SetBrushSource").back().Integer("GrayLevel");
  };
  job.settings.job.brightness = 20;
  const int ofTheJob = grayLevel();
  EXPECT_NE(ofTheJob, 100);
  job->SetBrightContrast(0, 0);
  EXPECT_EQ(grayLevel(), 100);
  job.EndPage();
  job.StartPage();
  EXPECT_EQ(grayLevel(), ofTheJob);
}

TEST(PendingStroke, IsPaintedBeforePassThroughDataAndBeforeAnyEndOfItsPage) {
  TestJob job;
  const auto afterStroke = [&](auto&& call) {
    Stroke(job);
    job.Take();
    call();
    return job.Take().Names();
  };
  job.settings.device.metadata = true;
  EXPECT_THAT(afterStroke([&] { Draw(job.pdl); }), ElementsAre("PaintPath", "PassThrough"));
  EXPECT_THAT(afterStroke([&] { job.EndPage(); }),
              ElementsAre("PaintPath", "Comment", "Comment", "EndPage"));
  job.StartPage();
  EXPECT_EQ(afterStroke([&] { job.pdl.EmitEndDoc(); }).at(0), "PaintPath");
}

TEST(ManualDuplex, SendsTheSecondPassAsAJobThatDownloadsEverythingAgain) {
  TestJob job;
  AskTwoPasses(job.settings);
  job.core.pageList = {Page(0), Page(0), Page(kSecondPass), Page(kLastEntry)};
  std::vector<std::string> lastOperators;
  for (const PageDescriptor page : job.core.pageList) {
    job.StartPage(page);
    Fill(job, voxprint::Brush(voxprint::Hatch::Cross, kBlack));
    job.EndPage();
    lastOperators.push_back(job.Take().Names().back());
  }
  EXPECT_THAT(lastOperators, ElementsAre("EndPage", "EndSession", "EndPage", "EndPage"));

  const Stream stream = job.Finish();
  EXPECT_THAT(SidesOf(stream), ElementsAre("Auto@1", "Auto@1", "|", "Auto@1", "Auto@1"));
  EXPECT_EQ(stream.patterns.size(), 2u);
  EXPECT_THAT(stream.lines, Contains(StartsWith("@PJL JOB ")).Times(2));
  EXPECT_THAT(stream.lines, Contains(StartsWith("@PJL EOJ ")).Times(1));
}

TEST(ManualDuplex, StaysOneJobOnAModelThatTakesNoSecond) {
  TestJob job;
  job.settings.job.duplex.manual = true;
  job.core.pageList = {Page(0), Page(kSecondPass | kLastEntry)};
  EXPECT_THAT(PrintSides(job, {0, kSecondPass}), ElementsAre("Auto@1", "Auto@1"));
}

TEST(ManualDuplex, SplitsWhateverThePageListSays) {
  constexpr char kSide[] = "Auto@1";
  const std::vector<PageDescriptor> announcing = {Page(0), Page(kSecondPass | kLastEntry)};
  const struct {
    std::vector<PageDescriptor> list;
    bool held;
    std::vector<uint32_t> pages;
    std::vector<std::string> sides;
  } kCases[] = {
      {{}, false, {0, kSecondPass}, {kSide, "|", kSide}},
      {{}, false, {kSecondPass}, {"|", kSide}},
      {{Page(kLastEntry)}, false, {0, 0, kSecondPass}, {kSide, kSide, "|", kSide}},
      {announcing, false, {0, 0}, {kSide, "|", kSide}},
      {announcing, false, {0}, {kSide}},
      {announcing, true, {0, kSecondPass}, {kSide, "|", kSide}},
      {{}, true, {0, kSecondPass}, {kSide, "|", kSide}},
  };
  for (const auto& test : kCases) {
    TestJob job;
    AskTwoPasses(job.settings);
    job.core.pageList = test.list;
    job.core.pageState.endsSheetSide = !test.held;
    EXPECT_EQ(PrintSides(job, test.pages), test.sides) << &test - kCases;
  }
}

TEST(NoticeSheet, ComesOnceBeforeTheFirstPassAndIsNotCounted) {
  TestJob job;
  AskTwoPasses(job.settings);
  job.settings.job.duplex.noticeSheet = true;
  job.settings.device.metadata = true;
  job.settings.devMode.dmCopies = 2;
  job.core.noticeSurface = std::make_unique<voxprint::Surface>(Size{40, 30}, 1).release();
  EXPECT_THAT(PrintSides(job, {0, kSecondPass}), ElementsAre("@1", "Auto@1 x2", "|", "Auto@1 x2"));

  const Stream stream = job.Finish();
  EXPECT_EQ(CommentsOf(stream).back(), "!R! CMNT Color=0, Mono=2; EXIT;");
  ASSERT_EQ(stream.images.size(), 1u);
  EXPECT_THAT(stream.images[0].begin.Integers("DestinationSize"), ElementsAre(40, 30));
  EXPECT_LT(stream.images[0].begin.offset, stream.All("EndPage")[0].offset);
}

TEST(NoticeSheet, IsBlankWithoutASurfaceAndLeftOutForASingleSide) {
  for (const uint32_t sequence : {0, 1}) {
    TestJob job;
    job.settings.job.duplex.manual = job.settings.job.duplex.noticeSheet = true;
    job.PrintPage(Page(kSmartMark, sequence));
    const Stream stream = job.Finish();
    EXPECT_EQ(stream.Count("BeginPage"), sequence == 1 ? 1u : 2u);
    EXPECT_THAT(stream.Names(), Not(Contains(testing::AnyOf("BeginImage", "Rectangle"))));
  }
}

}  // namespace
}  // namespace voxmod::test
