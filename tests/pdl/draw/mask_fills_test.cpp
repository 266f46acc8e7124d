/*
 * Checks fills and strokes that are rendered to a one-bit mask and sent as one rectangle per run
 * of pixels instead of as a path. The fixture holds a white box on a monochrome job, and tests
 * alter its record, job or helper before sending. Clip rectangles are applied to the runs
 * themselves, and the path is painted as usual in color or when no suitable surface can be had.
 */
#include "pdl/draw/drawing_calls.h"

namespace voxmod::test {
namespace {

// Two rows of ten pixels. Each run is sent up to its last pixel.
const Rect kBox{100, 50, 110, 52};

class MaskFill : public ::testing::Test {
 protected:
  MaskFill() { job.renderHelper.SetMaskFills(true); }

  Stream Sent() {
    job->EmitFillPath(0, &record);
    return job.Take();
  }

  TestJob job;
  Path path = Path().Box(kBox);
  Brush brush{kWhite};
  // Must be declared after path and brush, because its initialiser takes their addresses and the
  // bounds.
  FillPathRecord record = FillOf(path, brush);
};

TEST_F(MaskFill, PaintsEachRunWithTheBrushAndLeavesTheCoresObjectsAsTheyWere) {
  EXPECT_THAT(Sent().Texts(),
              ElementsAre("NewPath", "SetBrushSource GrayLevel=255", "SetPenSource NullPen=0",
                          "SetROP ROP3=240", "Rectangle BoundingBox=(100,50,109,51)",
                          "Rectangle BoundingBox=(100,51,109,52)"));
  EXPECT_EQ(brush.GetLogBrush()->lbColor, kWhite);
  EXPECT_EQ(path.Records()->Points()[0], (Point{100, 50}));
}

TEST_F(MaskFill, IsCutToEachClipRectangleInPlaceOfThePrintersClip) {
  // The first rectangle leaves pixels 100 to 102 of row 50, the second 105 to 109 of row 51, and
  // the third misses the box.
  const Rect region[] = {{0, 0, 103, 51}, {105, 51, 900, 900}, {500, 0, 600, 10}};
  Clip clip(region);
  job->SendClipRegion(&clip);
  record.clip = &clip;
  const Stream sent = Sent();
  EXPECT_EQ(sent.Count("SetClipToPage"), 1U);
  EXPECT_THAT(sent.Texts("Rectangle"), ElementsAre("Rectangle BoundingBox=(100,50,102,51)",
                                                   "Rectangle BoundingBox=(105,51,109,52)"));
}

TEST_F(MaskFill, CoversOnlyWhatCanBePainted) {
  path.Clear().Box({-70000, -70000, 3, 1});
  // The width of these bounds does not fit 32 bits, so they must be cut to the page before a mask
  // is sized from them.
  record.bounds = {INT32_MIN, INT32_MIN, INT32_MAX, 1};
  EXPECT_THAT(Sent().Texts("Rectangle"), ElementsAre("Rectangle BoundingBox=(0,0,2,1)"));
}

TEST_F(MaskFill, PaintsNothingForAMixThatKeepsThePage) {
  record.mix = MixMode::NoOperation;
  EXPECT_EQ(Sent().Count("Rectangle"), 0U);
}

TEST_F(MaskFill, GivesWayToThePathWhenNoOneBitSurfaceCanBeHad) {
  Surface colorPage({1, 1}, 24);
  record.surface = &colorPage;
  const Stream sent = Sent();
  EXPECT_EQ(sent.Count("Rectangle"), 0U);
  EXPECT_EQ(sent.Count("PaintPath"), 1U);
}

TEST_F(MaskFill, IsNotUsedInColor) {
  TestJob colorJob(ColorMode::Color);
  colorJob.renderHelper.SetMaskFills(true);
  colorJob->EmitFillPath(0, &record);
  EXPECT_EQ(colorJob.Take().Count("PaintPath"), 1U);
}

TEST_F(MaskFill, ThatFailsPaintsNothingAndReleasesItsSurface) {
  struct FailingHelper : voxprint::RenderHelper {
    bool RenderPathMask(const FillPathRecord*) override { return false; }
    CApiSurface* ReleaseSurface(CApiSurface*) override { return ++released, nullptr; }
    int released = 0;
  } helper;
  job.core.renderHelper = &helper;
  job->RefreshCoreObject();
  // True although rendering failed: the fill counts as handled and paints nothing, but the surface
  // must still be given back, and just once.
  EXPECT_TRUE(job->FillPathByRender(record));
  EXPECT_EQ(job.Take().Count("Rectangle"), 0U);
  EXPECT_EQ(helper.released, 1);
  EXPECT_EQ(path.Records()->Points()[0], (Point{100, 50}));
}

TEST_F(MaskFill, OfAStrokeIsPaintedWithThePen) {
  Pen pen(kBlack, 2);
  // The pen's brush takes precedence over its black, hence the gray level of 255.
  pen.SetBrush(&brush);
  Path line = Line({0, 51}, {200, 51});
  StrokePathRecord stroke = StrokeOf(line, pen);
  // The line is two wide and so covers rows 50 and 51; the bounds limit it to the ten columns of
  // the box.
  stroke.bounds = kBox;
  EXPECT_TRUE(job->StrokePathByRender(stroke));
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("SetPenSource GrayLevel=255", "SetBrushSource NullBrush=0",
                          "SetPenWidth PenWidth=0", "SetROP ROP3=240",
                          "Rectangle BoundingBox=(100,50,109,51)",
                          "Rectangle BoundingBox=(100,51,109,52)"));
}

TEST_F(MaskFill, FindsTheRunsOfEitherInk) {
  // The twelve columns read 0000 1111 1011, and the four set bits after them must not lengthen the
  // last run. Column 9 is a clear run of a single pixel, which is still sent one wide, from 29 to
  // 30.
  const uint8_t row[] = {0x0F, 0xBF};
  job->SendRectOnePack({20, 5}, 12, row, MaskInk::ClearBits);
  job->SendRectOnePack({20, 6}, 12, row, MaskInk::SetBits);
  EXPECT_THAT(
      job.Take().Texts(),
      ElementsAre("Rectangle BoundingBox=(20,5,23,6)", "Rectangle BoundingBox=(29,5,30,6)",
                  "Rectangle BoundingBox=(24,6,28,7)", "Rectangle BoundingBox=(30,6,31,7)"));
}

}  // namespace
}  // namespace voxmod::test
