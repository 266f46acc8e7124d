/*
 * Checks how a page is begun and ended: its operators, orientation, binding, media type and size,
 * and whether it is printed, dropped, held open or left out. BeginPageOf and CustomSizeOf look at
 * the latest page of a running job, so settings can change between calls. Other tests use
 * PrintSides, which sums up a finished job side by side as media type, source, duplex and copies.
 * There "x0" marks a page that was sent but has zero copies, which is how pages are dropped.
 */
#include <cmath>

#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Reads the stream without finishing the job, so it can be called again on the same job. The page
// must really send a BeginPage, or the result is that of an earlier page.
StreamOperator BeginPageOf(TestJob& job, uint32_t flags = 0) {
  job.PrintPage(Page(flags));
  return ReadJobSoFar(job.core.written).All("BeginPage").back();
}

// The sizes are in tenths of a millimetre.
std::vector<int> CustomSizeOf(TestJob& job, uint32_t flags = 0) {
  return BeginPageOf(job, flags).Integers("CustomMediaSize");
}

TEST(PageStart, SetsTheOriginAndBlackInTheJobsColorSpace) {
  {
    TestJob job;
    job.settings.devMode.dmCopies = 3;
    job.PrintPage();
    // Compares the whole stream, so the order of the operators counts as well. The copies are not
    // known to BeginPage; they go out with EndPage.
    EXPECT_THAT(job.Finish().Texts(),
                ElementsAre("BeginSession Measure=0 UnitsPerMeasure=(600,600) ErrorReport=3",
                            "OpenDataSource SourceType=0 DataOrg=1",
                            "BeginPage Orientation=0 MediaSource=1 MediaSize=108 "
                            "MediaType=\"Auto\" SimplexPageMode=0",
                            "SetPageDefaultCTM", "SetPageOrigin PageOrigin=(100,100)",
                            "SetColorSpace ColorSpace=1", "SetBrushSource GrayLevel=0",
                            "SetPenSource GrayLevel=0", "SetClipMode ClipMode=1",
                            "EndPage PageCopies=3", "CloseDataSource", "EndSession"));
  }
  TestJob job(ColorMode::Color);
  job.PrintPage();
  EXPECT_THAT(job.Finish().Texts(),
              IsSupersetOf({"SetColorSpace ColorSpace=2", "SetBrushSource RGBColor=[0,0,0]",
                            "SetPenSource RGBColor=[0,0,0]"}));
}

// Orientation 2 is given to portrait pages alone: an index tab keeps 0 and a landscape page keeps
// 1, although turnPortrait stays set throughout.
TEST(PageStart, TurnsPortraitPagesOtherThanIndexTabs) {
  TestJob job;
  job.settings.job.turnPortrait = 1;
  EXPECT_EQ(BeginPageOf(job).Integer("Orientation"), 2);
  EXPECT_EQ(BeginPageOf(job, kIndexTab).Integer("Orientation"), 0);
  job.settings.devMode.dmOrientation = PageOrientation::Landscape;
  EXPECT_EQ(BeginPageOf(job).Integer("Orientation"), 1);
}

TEST(PageStart, SwapsTheBindingOfLandscapePagesOnTheModelsThatNeedIt) {
  TestJob job;
  AskDuplex(job.settings);
  // The flag is on for all three pages. Portrait keeps mode 1, landscape gets 0, and a simplex
  // page has no binding to swap.
  job.settings.model.swapsLandscapeBinding = true;
  EXPECT_EQ(BeginPageOf(job).Integer("DuplexPageMode"), 1);
  job.settings.devMode.dmOrientation = PageOrientation::Landscape;
  EXPECT_EQ(BeginPageOf(job).Integer("DuplexPageMode"), 0);
  job.settings.job.duplex = {};
  EXPECT_TRUE(BeginPageOf(job).Has("SimplexPageMode"));
}

TEST(PageStart, NamesTheMediaTypeAsTheModelKnowsIt) {
  TestJob job;
  FakeSettings& settings = job.settings;
  const auto print = [&](uint32_t code) {
    settings.devMode.dmMediaType = static_cast<MediaType>(code);
    job.PrintPage();
  };
  // The part above the low 16 bits does not keep this code from being named.
  print(0x10000 + 265);
  print(264);
  print(275);
  // From here the same codes give other names: 264 changes from "Emvelope" to "Envelope" and 275
  // from "Auto" to "None".
  settings.model.spellsEnvelope = settings.model.unspecifiedMediaDefault = true;
  print(264);
  print(275);
  print(285);
  // Code 285, which was "Auto" a moment ago, is now sent with an empty name, while code 1 is still
  // "Plain".
  settings.device.noAutoMediaSwitching = true;
  print(285);
  print(1);
  // Under this protocol even code 1 has no name.
  settings.model.protocol = ProtocolCode::V11;
  print(1);
  EXPECT_THAT(SidesOf(job.Finish()),
              ElementsAre("Card Stock@1", "Emvelope@1", "Auto@1", "Envelope@1", "None@1", "Auto@1",
                          "@1", "Plain@1", "@1"));
}

TEST(CustomSize, ComesFromTheJobOrFromAFormThatThePrinterCannotName) {
  TestJob job;
  FakeSettings& settings = job.settings;
  settings.devMode.dmPaperSize = Paper::Custom;
  // The last number gives the unit. With 0 the sides are thousandths of an inch, so 8500 becomes
  // 8500 * 254 / 1000 = 2159; with 1 they are tenths of a millimetre already and are kept.
  settings.job.customSize = {8500, 11000, 0};
  settings.job.scaledCustomSize = {1000, 1500, 1};
  // The first page needs a size even when the core does not mark it as having its own.
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(2159, 2794));

  // A scale does not bring in the scaled size by itself. The core must also mark the page as
  // having its own size, as it does below.
  settings.job.scale = {50, 100, 0};
  settings.forms = {{Paper::Custom, 0, 0, 0}};
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(2159, 2794));
  job.core.pageState.customSize = true;
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(1000, 1500));
  // The form now decides, though the devmode still says Custom. This envelope gets 600, or 60 mm,
  // added to its length for the flap; the next one does not.
  settings.forms = {{Paper::EnvelopeChou3, 1200, 2350, 0}};
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(1200, 2950));
  settings.forms = {{Paper::EnvelopeYounaga3, 1200, 2350, 0}};
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(1200, 2350));
}

TEST(CustomSize, NeverHasASideOfZero) {
  TestJob job;
  job.settings.devMode.dmPaperSize = Paper::Custom;
  job.core.pageState.customSize = true;
  // Sides that do not fit in 16 bits are cut to 65535.
  job.settings.job.customSize = {65536, UINT32_MAX, 1};
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(65535, 65535));
  // A thousandth of an inch is 0.254 tenths of a millimetre and rounds to zero. Both sides are
  // then taken from the form, although 11000 alone would be usable.
  job.settings.job.customSize = {1, 11000, 0};
  job.settings.forms = {{Paper::A5, 1480, 2100, 0}};
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(1480, 2100));
  // With no form to fall back on, the size is that of A4.
  job.settings.forms.clear();
  EXPECT_THAT(CustomSizeOf(job), ElementsAre(2100, 2970));
}

// The job asks for duplex, but the tab goes out simplex from source 100. Class 4 adds 120 to the
// width of A4: 2100 + 120 = 2220.
TEST(IndexTab, IsFedSimplexByHandInTheSizeOfItsClass) {
  TestJob job;
  AskDuplex(job.settings);
  IndexTabs& tabs = job.settings.job.indexTabs;
  tabs.tabClass = 4;
  EXPECT_EQ(BeginPageOf(job, kIndexTab).ToString(),
            "BeginPage Orientation=0 MediaSource=100 CustomMediaSize=(2220,2970) "
            "CustomMediaSizeUnits=2 MediaType=\"IndexTabs\" SimplexPageMode=0");
  // Starting the page also writes the size back into the devmode.
  EXPECT_EQ(job.settings.devMode.dmPaperWidth, 2220);
  EXPECT_EQ(job.settings.devMode.dmPaperLength, 2970);

  // A width of 12.75 mm adds 127.5 to Letter's 2159, and the fraction is cut off: 2286.
  tabs = {1, IndexTabBase::Letter, 12.75F};
  EXPECT_THAT(CustomSizeOf(job, kIndexTab), ElementsAre(2286, 2794));
  // The given width is used even with a class of 99. The base left empty below counts as A4.
  tabs = {99, IndexTabBase::A4, 15.5F};
  EXPECT_THAT(CustomSizeOf(job, kIndexTab), ElementsAre(2255, 2970));
  tabs.base = {};
  EXPECT_THAT(CustomSizeOf(job, kIndexTab), ElementsAre(2255, 2970));
  // A width that is not a number adds nothing.
  tabs = {1, IndexTabBase::A4, NAN};
  EXPECT_THAT(CustomSizeOf(job, kIndexTab), ElementsAre(2100, 2970));
}

TEST(BlankPage, IsDroppedUnlessItIsDrawnOnOrMustStay) {
  TestJob job;
  AskToSkipBlankPages(job.settings);
  // Nothing is drawn, so this page is dropped. The next one is kept by the drawing between its
  // start and end.
  job.PrintPage();
  job.StartPage();
  Draw(job.pdl);
  job.EndPage();
  EXPECT_THAT(PrintSides(job, {kNeverBlank, kCover, 0}),
              ElementsAre("Auto@1 x0", "Auto@1", "Auto@1", "Auto@0", "Auto@1 x0"));
}

// The printer must offer it through the flag of its own family; the other family's flag has no
// effect. Mode 2 or duplex keeps the page even when the printer agrees.
TEST(BlankPage, IsDroppedOnlyWhenJobAndPrinterAgree) {
  const struct {
    void (*change)(FakeSettings&);
    bool dropped;
  } kCases[] = {
      {[](FakeSettings& s) { s.device.standardSkipsBlankPages = true; }, true},
      {[](FakeSettings& s) { s.device.alternativeSkipsBlankPages = true; }, false},
      {[](FakeSettings& s) {
         s.device.family = Family::Alternative;
         s.device.alternativeSkipsBlankPages = true;
       },
       true},
      {[](FakeSettings& s) { AskToSkipBlankPages(s), s.job.skipBlankMode = 2; }, false},
      {[](FakeSettings& s) { AskToSkipBlankPages(s), AskDuplex(s); }, false},
  };
  for (const auto& test : kCases) {
    TestJob job;
    // Comes before the change, so that a row can set another mode.
    job.settings.job.skipBlankMode = 1;
    test.change(job.settings);
    EXPECT_EQ(PrintSides(job, {0})[0].ends_with("x0"), test.dropped) << &test - kCases;
  }
}

TEST(PageEnd, DropsAPageThatTheCoreSuppresses) {
  TestJob job;
  job.core.pageControl.suppressed = true;
  job.PrintPage();
  job.core.pageControl.suppressed = false;
  EXPECT_THAT(PrintSides(job, {0}), ElementsAre("Auto@1 x0", "Auto@1"));
}

// While a side is held open, further pages from the core go onto it. The index tab below therefore
// begins no page of its own, whatever its flag asks for.
TEST(HeldPage, TakesTheCoresPagesUntilOneEndsTheSide) {
  TestJob job;
  AskToSkipBlankPages(job.settings);
  job.core.pageState.endsSheetSide = false;
  job.StartPage();
  Draw(job.pdl);
  job.EndPage();
  job.pdl.EmitStartPage(0, Page(kIndexTab));
  job.core.pageState.endsSheetSide = true;
  job.pdl.EmitEndPage(0, 0);
  // Only the drawing has been sent since the page began: neither the first end, the second start
  // nor the bare second end reached the stream.
  EXPECT_THAT(job.Take().Names(), ElementsAre("PassThrough"));
  job.EndPage();
  EXPECT_THAT(job.Take().Texts(), ElementsAre("EndPage PageCopies=1"));

  // Finishing the job closes a side that is still held. Nothing was drawn on this one, so it gets
  // no copies.
  job.core.pageState.endsSheetSide = false;
  EXPECT_THAT(PrintSides(job, {0}), ElementsAre("Auto@1", "Auto@1 x0"));
}

TEST(SmartDuplex, SendsASinglePageSimplexAndLeavesOutItsBack) {
  TestJob job;
  AskSmartDuplex(job.settings);
  job.PrintPage(Page(kSmartMark));
  job.Take();
  // The empty back reports success at every step, so the core goes on as usual, but neither it nor
  // what is drawn on it reaches the stream.
  EXPECT_EQ(job.pdl.EmitStartPage(0, Page(kEmptyBack)), kEmitDone);
  EXPECT_EQ(Draw(job.pdl), kEmitDone);
  job.EndPage(/*backSide=*/true);
  EXPECT_THAT(job.Take().Names(), IsEmpty());
  EXPECT_THAT(SidesOf(job.Finish()), ElementsAre("Auto@1"));
}

TEST(SmartDuplex, FollowsTheMarksOfThePages) {
  constexpr char kSide[] = "Auto@1 duplex";
  // The mark makes a page simplex when it comes first or after an uncounted page; after two
  // ordinary pages it stays duplex, though its empty back is still left out. Face-up jobs go by
  // the reversed mark instead.
  const struct {
    void (*change)(FakeSettings&);
    std::vector<uint32_t> pages;
    std::vector<std::string> sides;
  } kCases[] = {
      {[](FakeSettings&) {}, {0, 0, kSmartMark, kEmptyBack}, {kSide, kSide, kSide}},
      {[](FakeSettings&) {}, {kUncounted, kSmartMark}, {kSide, "Auto@1"}},
      {[](FakeSettings& s) { s.job.noSmartDuplex = true; },
       {kSmartMark, kEmptyBack},
       {kSide, kSide}},
      {[](FakeSettings& s) { s.job.faceUp = true; }, {kSmartMark, kEmptyBack}, {kSide, kSide}},
      {[](FakeSettings& s) { s.job.faceUp = true; }, {kReversedMark, kEmptyBack}, {"Auto@1"}},
      // The last empty back ends smart duplex.
      {[](FakeSettings&) {},
       {kSmartMark, kEmptyBack | kReversedMark, kEmptyBack},
       {"Auto@1", kSide}},
      {[](FakeSettings&) {},
       {kSmartMark, kEmptyBack | kReversedMark | kCover},
       {"Auto@1", "Auto@0"}},
      // It is sent without copies, but the pages after it are printed.
      {[](FakeSettings& s) { s.device.sendsSmartDuplexPages = true; },
       {kSmartMark, kEmptyBack, kEmptyBack | kReversedMark, 0},
       {"Auto@1", kSide, "Auto@1 duplex x0", kSide}},
  };
  for (const auto& test : kCases) {
    TestJob job;
    // Comes before the change, which may then switch smart duplex off again.
    AskSmartDuplex(job.settings);
    test.change(job.settings);
    EXPECT_EQ(PrintSides(job, test.pages), test.sides) << &test - kCases;
  }
}

TEST(PassThrough, SendsItsDataWithoutTheirOwnCount) {
  // The first two bytes are a count, low byte first: 2, for the two letters after it.
  const uint8_t data[] = {2, 0, 'a', 'b'};
  TestJob job;
  const auto send = [&](bool countFirst, uint32_t length) {
    PassThroughRecord record{};
    record.countFirst = countFirst;
    record.length = length;
    record.data = data;
    EXPECT_EQ(job->EmitPassThrough(0, &record), kEmitDone);
    // One entry for each operator. An operator with no data is an empty entry, while no operator
    // at all leaves the list empty.
    std::vector<Bytes> sent;
    for (const StreamOperator& op : job.Take().operators) sent.push_back(op.data);
    return sent;
  };
  EXPECT_THAT(send(false, 4), ElementsAre(Bytes{2, 0, 'a', 'b'}));
  EXPECT_THAT(send(true, 4), ElementsAre(Bytes{'a', 'b'}));
  EXPECT_THAT(send(false, 0), ElementsAre(Bytes{}));
  // One byte is too short to hold the count, so nothing is sent, yet the call succeeds. A null
  // record is accepted in the same way.
  EXPECT_THAT(send(true, 1), IsEmpty());
  EXPECT_EQ(job->EmitPassThrough(0, nullptr), kEmitDone);
}

}  // namespace
}  // namespace voxmod::test
