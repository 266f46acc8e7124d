/*
 * Runs bit block transfers through the job and checks whether they become a rectangle fill, an
 * image or nothing, and which brush, raster operation and transparency go with them. A helper
 * builds records with one fixed destination, and the tests then vary the operation, clip and
 * flags. Several tests look at the order of operators, since a brush or a transparency mode counts
 * only from its place in the stream onwards.
 */
#include <gmock/gmock.h>

#include "drawing/brush.h"
#include "drawing/clip.h"
#include "pdl/image/pictures.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using voxprint::Brush;
using voxprint::Clip;
using voxprint::Surface;

BltRecord BlitOf(CApiSurface* source, CApiBrush* brush, uint8_t rop3) {
  // Front and back operation are equal here; a test that needs them to differ sets backRop
  // afterwards.
  const RasterOp rop = RasterOp::FromRop3(rop3);
  return {source, brush, nullptr, {10, 20, 4, 3}, {}, rop, rop, {}};
}

Stream Draw(TestJob& job, const BltRecord& record) {
  EXPECT_EQ(job->EmitBitBlt(0, &record), kEmitDone);
  return job.Take();
}

TEST(Blit, IsAFillWithoutASourceAndForBlackOrWhite) {
  Surface surface({4, 3}, 24);
  Brush gray(Color{80, 80, 80});
  const struct {
    BltRecord record;
    const char* brush;
    // 0x00 and 0xFF depend on neither brush nor source, so they go out as 0xF0, a copy of the
    // brush, with the brush made black or white. 0x5A passes unchanged.
    int rop3;
  } cases[] = {
      {BlitOf(&surface, &gray, 0x00), "SetBrushSource GrayLevel=0", 0xF0},
      {BlitOf(&surface, nullptr, 0xFF), "SetBrushSource GrayLevel=255", 0xF0},
      {BlitOf(nullptr, &gray, 0x5A), "SetBrushSource GrayLevel=80", 0x5A},
      {BlitOf(nullptr, nullptr, 0xF0), "SetBrushSource NullBrush=0", 0xF0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.brush);
    TestJob job;
    const Stream stream = Draw(job, c.record);
    EXPECT_THAT(stream.images, IsEmpty());
    EXPECT_THAT(stream.Texts(), Contains("SetPenSource NullPen=0"));
    EXPECT_EQ(stream.Texts("SetBrushSource").back(), c.brush);
    EXPECT_EQ(stream.All("SetROP").at(0).Integer("ROP3"), c.rop3);
    EXPECT_EQ(stream.Texts().back(), "Rectangle BoundingBox=(10,20,14,23)");
  }
}

TEST(Blit, SendsNothingWhenItKeepsThePageOrHasNoSourcePixels) {
  TestJob job;
  Surface surface({4, 3}, 24);
  Surface noBits({4, 3}, std::vector<uint8_t>());
  EXPECT_EQ(job->EmitBitBlt(0, nullptr), kEmitDone);
  EXPECT_EQ(job->EmitStretchBlt(0, nullptr), kEmitDone);
  // 0xAA is the raster operation that leaves the destination as it is.
  EXPECT_THAT(Draw(job, BlitOf(&surface, nullptr, 0xAA)).operators, IsEmpty());
  EXPECT_THAT(DrawCopy(job, noBits, {}, {0, 0, 4, 3}).operators, IsEmpty());
  EXPECT_THAT(DrawCopy(job, surface, {0, -1}, {0, 0, 4, 3}).operators, IsEmpty());
  EXPECT_THAT(DrawStretched(job, surface, {3, 0, -2, 3}, {0, 0, 4, 3}).operators, IsEmpty());
}

TEST(Blit, HasATransparentSourceForItsOwnImageOnly) {
  TestJob job;
  Surface surface({4, 3}, 24);
  BltRecord record = BlitOf(&surface, nullptr, 0xCC);
  record.flags.transparentSource = 1;
  const Stream stream = Draw(job, record);
  // The mode goes back to 0 as the last operator; otherwise later images would be transparent too.
  EXPECT_THAT(stream.Texts("SetSourceTxMode"),
              ElementsAre("SetSourceTxMode TxMode=1", "SetSourceTxMode TxMode=0"));
  EXPECT_LT(stream.All("SetSourceTxMode")[0].offset, stream.images.at(0).begin.offset);
  EXPECT_EQ(stream.Names().back(), "SetSourceTxMode");
}

TEST(Blit, ThroughAMaskIsMarkedAsTextUnlessItIsCutOnTheHost) {
  TestJob job(ColorMode::Color);
  SetModel(job.settings.model, 3, 30);
  Surface mask({4, 3}, 1);
  // 0xE2 paints the brush where the mask is 1 and keeps the page where it is 0.
  BltRecord record = BlitOf(&mask, nullptr, 0xE2);
  EXPECT_EQ(Draw(job, record).Count("Comment"), 2);

  // Ends at 12, inside the picture's columns 10 to 13, so half of it is cut away.
  Clip clip(Rect{0, 0, 12, 100});
  record.clip = &clip;
  EXPECT_EQ(Draw(job, record).Count("Comment"), 0);

  record.clip = nullptr;
  record.backRop = kSourceCopy;
  EXPECT_EQ(Draw(job, record).Count("Comment"), 0);
}

TEST(Blit, KeepsItsBrushWhenThePaletteChangesTheColourSpace) {
  Surface mask({4, 3}, 1);
  Surface tile({8, 8}, 24);
  Brush solid(Color{255, 0, 0});
  Brush pattern(tile);
  Clip cutting(Rect{0, 0, 12, 100});
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    for (const auto& [brush, clip] :
         {std::pair<Brush*, Clip*>(&solid, nullptr), {&pattern, nullptr}, {&solid, &cutting}}) {
      TestJob job(mode);
      // 0xB8 is 0xE2 with the mask reversed: zeros take the brush, ones keep the page. The brush
      // has to be valid while the image is drawn, so it is sent again after the palette's colour
      // space.
      BltRecord record = BlitOf(&mask, brush, 0xB8);
      record.clip = clip;
      const Stream stream = Draw(job, record);
      const auto brushes = stream.All("SetBrushSource");
      ASSERT_EQ(brushes.size(), 2);
      EXPECT_EQ(brushes[1].ToString(), brushes[0].ToString());
      EXPECT_GT(brushes[1].offset, stream.All("SetColorSpace").back().offset);
      EXPECT_EQ(stream.images.at(0).palette.size(), mode == ColorMode::Color ? 6 : 2);
    }
  }
  TestJob job;
  // 0xCC copies the source and ignores the brush, so no second brush is needed.
  EXPECT_EQ(Draw(job, BlitOf(&mask, &solid, 0xCC)).Count("SetBrushSource"), 1);
}

// Declines both requests, which makes the job take its other way to the same pixels.
class NotRendering : public voxprint::RenderHelper {
  bool RenderStretchBlt(CApiSurface*, const StretchBltRecord*) override { return false; }
  bool RenderBitBlt(CApiSurface*, const BltRecord*) override { return false; }
};

TEST(RenderedBlit, IsSentAtTheDevicesResolutionByEitherOfTheCoresWays) {
  const Pixels pixels = Noise({2, 1}, 24);
  const auto& p = pixels[0];
  Surface surface = SurfaceOf(pixels);
  NotRendering notRendering;
  for (const bool renders : {true, false}) {
    TestJob job(ColorMode::Color);
    if (!renders) job.core.renderHelper = &notRendering;
    // Starts at 14 and runs 4 dots to the left, thus covering 10 to 13 with the two pixels doubled
    // and their order reversed.
    StretchBltRecord stretch{&surface,        nullptr,     nullptr, {0, 0, 2, 1},
                             {14, 20, -4, 1}, kSourceCopy, {}};
    const BltRecord copy{&surface, nullptr, nullptr, {30, 40, 1, 1}, {1, 0}, kSourceCopy, {}, {}};
    EXPECT_EQ(job->StretchBltByRender(stretch), kEmitDone);
    EXPECT_EQ(job->BitBltByRender(copy), kEmitDone);
    // INT32_MIN has no positive counterpart in 32 bits, so this width cannot be turned around.
    stretch.destination.width = INT32_MIN;
    EXPECT_EQ(job->StretchBltByRender(stretch), kEmitFailed);

    const Stream stream = job.Take();
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{10, 20, 4, 1}, Area{30, 40, 1, 1}));
    EXPECT_EQ(PixelsOf(stream.images[0]), (Pixels{{p[1], p[1], p[0], p[0]}}));
    EXPECT_EQ(PixelsOf(stream.images[1]), (Pixels{{p[1]}}));
  }
}

}  // namespace
}  // namespace voxmod::test
