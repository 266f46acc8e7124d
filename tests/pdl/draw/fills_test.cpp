/*
 * Checks what the filling calls write: raster operation, brush, null pen, clip and fill mode, then
 * the shape itself. State that has not changed is left out of the stream, so the expected lists
 * depend on what a page starts with and on earlier calls in the same job. A transparent hatch
 * takes two passes, and records without objects must still leave a stream the job accepts.
 */
#include "pdl/draw/drawing_calls.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

TEST(FillPath, SetsItsStateAndPaintsOnce) {
  TestJob job(ColorMode::Color);
  Path path = Oval();
  Brush brush(kRed);
  Clip clip(Rect{1, 2, 30, 40});
  FillPathRecord record = FillOf(path, brush);
  record.clip = &clip;
  record.fillFlags.nonZeroWinding = 0;
  job->EmitFillPath(0, &record);
  // The clip comes before the ellipse because a clip may itself build a path, which would replace
  // the one to be painted.
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("NewPath", "SetROP ROP3=240", "SetBrushSource RGBColor=[255,0,0]",
                  "SetPenSource NullPen=0", "SetClipRectangle ClipRegion=0 BoundingBox=(1,2,30,40)",
                  "SetFillMode FillMode=1", "EllipsePath BoundingBox=(0,0,40,20)", "PaintPath"));
}

TEST(FillPath, FollowsItsMix) {
  // Mixes 1 and 16 are painted as plain black and white with ROP3 240, whatever the brush. 0x0D10
  // has 16 in its low byte but is not 16, so it keeps the brush and gets ROP3 255. Mix 11 keeps
  // the page and the last two are out of range, so nothing is painted for them.
  const std::pair<uint32_t, Lines> cases[] = {
      {0, {"SetROP ROP3=0", "SetBrushSource GrayLevel=79"}},
      {1, {"SetROP ROP3=240"}},  // The page starts with a black brush.
      {7, {"SetROP ROP3=90", "SetBrushSource GrayLevel=79"}},
      {16, {"SetROP ROP3=240", "SetBrushSource GrayLevel=255"}},
      {0x0D10, {"SetROP ROP3=255", "SetBrushSource GrayLevel=79"}},
      {11, {}},
      {17, {}},
      {UINT32_MAX, {}},
  };
  for (auto [mix, expected] : cases) {
    TestJob job;
    Path path = Oval();
    Brush brush(kRed);
    FillPathRecord record = FillOf(path, brush);
    record.mix = static_cast<MixMode>(mix);
    job->EmitFillPath(0, &record);
    if (!expected.empty()) {
      expected.insert(expected.end(), {"SetPenSource NullPen=0",
                                       "EllipsePath BoundingBox=(0,0,40,20)", "PaintPath"});
    }
    expected.insert(expected.begin(), "NewPath");
    EXPECT_EQ(job.Take().Texts(), expected) << mix;
  }
}

// A mix less one is the truth table of pen and page, which a ROP3 repeats for each source bit.
TEST(RasterOperation, OfAMixHasTheSameTruthTable) {
  for (int mix = 1; mix <= 16; ++mix) {
    TestJob job;
    const int table = mix - 1;
    // Table bits 0 and 1 are for pen off, bits 2 and 3 for pen on, and each pair is doubled within
    // its half of the ROP3. Mix 7 has table 6, which gives 2 * 0x05 + 1 * 0x50 = 90.
    const int rop3 = (table & 3) * 0x05 + (table >> 2) * 0x50;
    const Lines expected = rop3 == 0xAA ? Lines{} : Lines{"SetROP ROP3=" + std::to_string(rop3)};
    EXPECT_EQ(job->SendROP2To3(static_cast<MixMode>(mix)), rop3 != 0xAA);
    // The result says whether there is anything to paint, not whether an operator was sent: this
    // call repeats the ROP3 already in force and adds nothing to the stream.
    EXPECT_EQ(job->SendROP(RasterOp::FromRop3(rop3)), rop3 != 0xAA);
    EXPECT_EQ(job.Take().Texts(), expected);
  }
}

TEST(FillRect, PaintsAtLeastAPixelAndStaysInThePrintersRange) {
  TestJob job;
  // Puts another raster operation in force, so that the one for rectangles has to appear below.
  job->SendROP(kSourceCopy);
  job.Take();
  Brush brush;
  // An empty or inverted side becomes one pixel long, and the result is held between 0 and 32767.
  // The last rectangle starts at INT32_MAX, where adding that pixel must not overflow.
  const Rect rects[] = {{10, 10, 10, 10}, {-5, 40000, 3, 40000}, {INT32_MAX, 9, INT32_MIN, 2}};
  const FillRectRecord record{&brush, nullptr, rects, 3};
  job->EmitFillRect(0, &record);
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("NewPath", "SetROP ROP3=252", "SetPenSource NullPen=0",
                  "Rectangle BoundingBox=(10,10,11,11)", "Rectangle BoundingBox=(0,32767,3,32767)",
                  "Rectangle BoundingBox=(32767,9,32767,10)"));
}

TEST(FillRect, HasNoOutlineAfterItsBrushChangedTheColorSpace) {
  TestJob job(ColorMode::Color);
  Brush solid(kRed);
  Brush hatch(Hatch::Cross, kRed);
  const Rect rect{0, 0, 9, 9};
  for (Brush* brush : {&solid, &hatch, &solid}) {
    const FillRectRecord record{brush, nullptr, &rect, 1};
    job->EmitFillRect(0, &record);
    const Lines sent = job.Take().Texts();
    // The null pen is expected right before the rectangle, since one sent ahead of a colour space
    // change cannot be relied on.
    EXPECT_EQ(sent.end()[-2], "SetPenSource NullPen=0");
  }
}

TEST(PatBlt, PaintsItsRectangleOrTheBoundsOfItsClip) {
  TestJob job;
  Brush brush;
  Clip clip(Oval({5, 5, 20, 20}));
  Clip nothing(Rect{5, 5, 5, 5});
  for (Clip* each : {static_cast<Clip*>(nullptr), &clip, &nothing}) {
    const PatBltRecord record{each, &brush, {1, 2, 3, 4}, MixMode::CopyPen};
    job->EmitPatBlt(0, &record);
  }
  // The bounds of a clip replace the record's own rectangle, and the empty clip paints nothing, so
  // three calls leave two rectangles.
  EXPECT_THAT(job.Take().Texts("Rectangle"),
              ElementsAre("Rectangle BoundingBox=(1,2,3,4)", "Rectangle BoundingBox=(5,5,21,21)"));
}

TEST(ScanLines, PaintOnlyTheirBoxes) {
  TestJob job;
  Brush brush;
  Path boxes;
  // Records that are not boxes are skipped, here one with five points and one with four that does
  // not begin a subpath.
  boxes.Box({1, 2, 3, 4}).AddRecord(FLAG_PATH_BEGINSUBPATH, std::vector<Point>(5));
  boxes.AddRecord(0, std::vector<Point>(4)).Box({5, 6, 70000, 8});
  const ScanLinesRecord record{&brush, nullptr, &boxes, MixMode::CopyPen, {0}};
  job->EmitScanLines(0, &record);
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("SetROP ROP3=240", "SetPenSource NullPen=0", "SetFillMode FillMode=1",
                  "Rectangle BoundingBox=(1,2,3,4)", "Rectangle BoundingBox=(5,6,32767,8)"));
}

Stream FillTransparently(TestJob& job, Brush& brush) {
  Path path = Oval();
  FillPathRecord record = FillOf(path, brush);
  record.backMix = MixMode::NoOperation;
  job->EmitFillPath(0, &record);
  return job.Take();
}

TEST(TransparentHatch, ClearsItsLinesAndThenColorsThem) {
  TestJob job(ColorMode::Color);
  Brush brush(Hatch::Cross, kRed);
  const Stream sent = FillTransparently(job, brush);
  // ROP3 160 is pattern AND page, 250 is pattern OR page. A line pixel is ANDed with black and
  // ORed with red, which gives red; a gap is ANDed with white and ORed with black, which leaves
  // the page as it was.
  EXPECT_THAT(sent.Texts("SetROP"), ElementsAre("SetROP ROP3=160", "SetROP ROP3=250"));
  EXPECT_EQ(sent.Count("PaintPath"), 2U);
  EXPECT_EQ(sent.Texts("SetPenSource"), Lines(2, "SetPenSource NullPen=0"));
  ASSERT_EQ(sent.patterns.size(), 2U);
  EXPECT_THAT(sent.patterns[0].palette, ElementsAre(0, 0, 0, 255, 255, 255));
  EXPECT_THAT(sent.patterns[1].palette, ElementsAre(255, 0, 0, 0, 0, 0));
  EXPECT_EQ(sent.patterns[0].rows, sent.patterns[1].rows);
  // The passes need other palettes, but the brush must have its own white back afterwards.
  EXPECT_EQ(brush.GetPalette()[1], kWhite);
}

TEST(TransparentHatch, DoesNotTintItsGapsWithTheGrayTransfer) {
  TestJob job;
  job->SetBrightContrast(0, -100);
  Brush brush(Hatch::Cross, kBlack);
  const Stream sent = FillTransparently(job, brush);
  ASSERT_EQ(sent.patterns.size(), 2U);
  EXPECT_THAT(sent.patterns[0].palette, ElementsAre(0, 255));
  // The black line becomes 64, but the gap must stay 0, because ORing 64 into the page would tint
  // it.
  EXPECT_THAT(sent.patterns[1].palette, ElementsAre(64, 0));
  EXPECT_EQ(job->TransferGrayBrightContrast(0), 64);
}

TEST(TransparentHatch, OfAFixedPatternWithoutGapsIsPaintedPlainly) {
  TestJob job(ColorMode::Color);
  Surface bitmap({2, 2}, 24);
  Brush brush(bitmap);
  brush.SetFixedSize(true);
  const Stream sent = FillTransparently(job, brush);
  EXPECT_THAT(sent.Texts("SetROP"), ElementsAre("SetROP ROP3=240"));
  EXPECT_EQ(sent.Count("PaintPath"), 1U);
}

// Even such a call keeps the page from being dropped as blank. The job checks the stream.
template <typename Record>
void ExpectToTakeAnEmptyRecord(uint32_t (CPdlPclXL::*slot)(uint32_t, const Record*)) {
  TestJob job;
  job.renderHelper.SetMaskFills(true);
  AskToSkipBlankPages(job.settings);
  job.StartPage();
  Record record{};
  // Claims five items while the pointer to them stays null.
  if constexpr (requires { record.count; }) record.count = 5;
  EXPECT_EQ((job.pdl.*slot)(0, &record), kEmitDone);
  EXPECT_EQ((job.pdl.*slot)(0, nullptr), kEmitDone);
  job.EndPage();
  EXPECT_THAT(job.Take().Texts("EndPage"), ElementsAre("EndPage PageCopies=1"));
}

TEST(DrawingCall, WithoutItsObjectsLeavesAValidStream) {
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitFillRect);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitPatBlt);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitFillPath);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitScanLines);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitLineTo);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitStrokePath);
  ExpectToTakeAnEmptyRecord(&CPdlPclXL::EmitStrokeAndFillPath);
}

}  // namespace
}  // namespace voxmod::test
