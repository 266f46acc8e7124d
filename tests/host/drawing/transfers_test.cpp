/*
 * Draws small sketches through the transfer methods of RenderHelper and compares the resulting
 * pixels. An Area is a position with a width and height, and a negative size mirrors the picture;
 * a Rect has edges. The cases are chosen so that scaling, mirroring, clipping and raster
 * operations each move or change pixels that the sketch shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing/brush.h"
#include "drawing/clip.h"
#include "drawing/render_helper.h"
#include "host/drawing/sketch.h"

namespace voxprint::test {
namespace {

using ::testing::ElementsAre;

// The result is just as large as the visible part, whose edges are given in the coordinates of the
// destination.
Sketch RenderMono(Surface source, const Area& destination, const Rect& visible) {
  const Area whole{0, 0, source.GetSize().width, source.GetSize().height};
  Surface result({visible.right - visible.left, visible.bottom - visible.top}, 1);
  EXPECT_TRUE(RenderHelper().RenderClippedMono(&source, &whole, &destination, &visible,
                                               result.GetBits(), result.GetStride(), true));
  return SketchOf(result);
}

TEST(Transfer, MirrorsAPartOfThePictureAtEveryBitCount) {
  for (const uint16_t bitCount : kBitCounts) {
    Surface source = SurfaceOf({"#####", "##..#", "#...#"}, bitCount);
    const auto mirrored = [&](const Area& destination) {
      const Area part{1, 1, 3, 2};
      // Only the bits of this surface are overwritten. Its first two pixels put black and white
      // into the palette in the same order as in the source, so copied indices keep their colours.
      Surface result = SurfaceOf({"#.#", "###"}, bitCount);
      RenderHelper().RenderMirroredSource(&part, &destination, &source, result.GetBits());
      return SketchOf(result);
    };
    EXPECT_THAT(mirrored({0, 0, -30, 20}), ElementsAre("..#", "...")) << bitCount;
    EXPECT_THAT(mirrored({0, 0, 30, -20}), ElementsAre("...", "#..")) << bitCount;
  }
}

TEST(Transfer, RendersTheVisiblePartInOneBit) {
  // Each source pixel becomes 3 wide and 2 high. The visible part starts one pixel in from the
  // left and top, so 2 columns of the first pixel and 1 row of the upper ones remain.
  EXPECT_THAT(RenderMono(SurfaceOf({"#.", ".#"}, 24), {10, 10, 6, 4}, {11, 11, 15, 14}),
              ElementsAre("##..", "..##", "..##"));
}

TEST(Transfer, HalftoneKeepsTheToneAndLinesUpAcrossClips) {
  const std::array gray = {Color{64, 64, 64}};
  const Surface source({1, 1}, 24, gray);
  const Sketch whole = RenderMono(source, {0, 0, 99, 99}, {0, 0, 8, 8});
  int64_t white = 0;
  for (const std::string& row : whole) white += std::ranges::count(row, '.');
  // Level 64 of 255 is about a quarter, and a quarter of 8 by 8 pixels is 16.
  EXPECT_EQ(white, 16);
  // The dots must depend on the position on the page, not in the clip, or strips drawn one by one
  // would not join up.
  EXPECT_EQ(RenderMono(source, {0, 0, 99, 99}, {3, 2, 8, 3})[0], whole[2].substr(3));
}

TEST(Transfer, CombinesSourceBrushAndTargetByTheOperation) {
  Surface source = SurfaceOf({"#."}, 1);
  Brush brush(kRed);
  // Where the source is white the target stays; elsewhere the brush paints.
  const StretchBltRecord stretch{
      &source, &brush, nullptr, {0, 0, 2, 1}, {50, 50, -4, 1}, RasterOp::FromRop3(0xB8), {}};
  Surface target = SurfaceOf({"bbbbb", "bbbbb"}, 16);
  EXPECT_TRUE(RenderHelper().RenderStretchBlt(&target, &stretch));
  // The corner of the destination falls on the first target pixel, even though it is given as 50,
  // 50 and the width is negative. Stretched to 4 and mirrored, the black source pixel covers
  // columns 2 and 3.
  EXPECT_THAT(SketchOf(target), ElementsAre("bbrrb", "bbbbb"));

  const RasterOp paint = RasterOp::FromRop3(0xF0);
  const BltRecord noSource{nullptr, &brush, nullptr, {50, 50, 1, 2}, {7, 7}, paint, paint, {}};
  EXPECT_TRUE(RenderHelper().RenderBitBlt(&target, &noSource));
  EXPECT_THAT(SketchOf(target), ElementsAre("rbrrb", "rbbbb"));
}

TEST(Transfer, LeavesOutWhatLiesOutsideEitherBitmap) {
  Surface source = SurfaceOf({"rb", "#r"}, 24);
  Surface target = SurfaceOf({"#rb.", "...."}, 4);
  const SurfaceBlit blit{.source = &source,
                         .sourceArea = {-1, 0, 40, 40},
                         .bits = target.GetBits(),
                         .stride = target.GetStride(),
                         .height = 2,
                         .colorTable = target.GetColorTable(),
                         .bitCount = 4,
                         .destination = {0, 1, 40, 40},
                         .rop = kSourceCopy};
  EXPECT_TRUE(RenderHelper().BlitSurfaces(&blit));
  // Column 0 would come from source column -1 and column 3 from column 2, which do not exist, so
  // both keep their white.
  EXPECT_THAT(SketchOf(target), ElementsAre("#rb.", ".rb."));
}

TEST(Transfer, IsOfferedAClipRectangleOnlyWhereCuttingKeepsThePicture) {
  RenderHelper helper;
  const auto offered = [&](Clip clip, const Area& destination) {
    return helper.GetBltClipRect(&destination, &clip) != nullptr;
  };
  constexpr Rect kRect{0, 0, 50, 50};
  // With a width of 41 the right edge is 51, one past the clip. At 40 the picture lies inside the
  // clip and there is nothing to cut.
  EXPECT_TRUE(offered(Clip(kRect), {10, 10, 41, 40}));
  EXPECT_FALSE(offered(Clip(kRect), {10, 10, 40, 40}));
  EXPECT_FALSE(offered(Clip(kRect), {60, 10, -41, 40}));
  EXPECT_FALSE(offered(Clip(Path().Ellipse(kRect)), {10, 10, 41, 40}));
}

}  // namespace
}  // namespace voxprint::test
