/*
 * Renders paths and strokes into surfaces and compares them as text, or by counting black pixels
 * where a curve makes the exact outline unimportant. Render creates a surface, fills it with
 * white, calls the chosen RenderHelper method and takes the sketch while the helper still lives.
 * The last tests cover the surfaces themselves and the rectangles that a clip breaks into.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "drawing/clip.h"
#include "drawing/pen.h"
#include "drawing/render_helper.h"
#include "host/drawing/sketch.h"

namespace voxprint::test {
namespace {

using ::testing::ElementsAre;

template <class Record>
Sketch Render(Size size, Record record, bool (RenderHelper::*render)(const Record*)) {
  RenderHelper helper;
  record.surface = helper.CreateSurface(nullptr, size.width, size.height);
  helper.FillSurface(record.surface, 255, size.width, size.height);
  EXPECT_TRUE((helper.*render)(&record));
  return SketchOf(*record.surface);
}

Sketch FillMask(Size size, Path path, bool nonZero = true) {
  FillPathRecord record{};
  record.path = &path;
  record.fillFlags.nonZeroWinding = nonZero;
  return Render(size, record, &RenderHelper::RenderPathMask);
}

double InkOf(const Sketch& sketch) {
  double ink = 0;
  for (const std::string& row : sketch) ink += static_cast<double>(std::ranges::count(row, '#'));
  return ink;
}

// The rectangles are copied into the vector before the helper goes out of scope.
std::vector<Rect> RectsOf(Clip clip) {
  RenderHelper helper;
  const Rect* rects = nullptr;
  const int32_t count = helper.EnumClipRects(&clip, &rects);
  return {rects, rects + count};
}

TEST(Mask, FollowsTheFillRuleAndStaysInsideItsSurface) {
  const Path boxes = Path().Box({-9, -9, 3, 2}).Box({2, 1, 99, 3});
  EXPECT_THAT(FillMask({5, 4}, boxes), ElementsAre("###..", "#####", "..###", "....."));
  // The boxes overlap in column 2 of row 1 alone. Even-odd counts that pixel twice and leaves it
  // white, while the nonzero rule fills it. Right and bottom edges are exclusive.
  EXPECT_THAT(FillMask({5, 4}, boxes, false), ElementsAre("###..", "##.##", "..###", "....."));
}

TEST(Mask, CoversTheAreaOfCurvedFigures) {
  constexpr Rect kBox{0, 0, 200, 100};
  constexpr double kEllipse = std::numbers::pi * 100 * 50;
  EXPECT_NEAR(InkOf(FillMask({200, 100}, Path().Ellipse(kBox))), kEllipse, 40);
  // Counter-clockwise from the right to the top is the quarter at the top right.
  const Sketch pie = FillMask({200, 100}, Path().Pie(kBox, {300, 50}, {100, 0}));
  EXPECT_NEAR(InkOf(pie), kEllipse / 4, 20);
  // This pixel is 5 right of and 5 above the centre. It belongs to the pie but not to the chord
  // between the same two points, which runs far above it.
  EXPECT_EQ(pie[45][105], '#');
  // With the points swapped the arc covers the other three quarters, and the straight cut adds the
  // triangle between the centre and both points, 100 * 50 / 2 = 2500.
  EXPECT_NEAR(InkOf(FillMask({200, 100}, Path().Chord(kBox, {100, 0}, {300, 50}))),
              kEllipse * 3 / 4 + 100 * 50 / 2.0, 40);
  // A curve whose control points are the other corners of a box covers three fifths of it.
  const Path curve = Path().MoveTo({0, 0}).CurveTo({0, 100}, {200, 100}, {200, 0});
  EXPECT_NEAR(InkOf(FillMask({200, 100}, curve)), 200 * 100 * 0.6, 40);
}

TEST(Mask, OfAStrokeHasNoHolesWhereItsPiecesOverlap) {
  Path path = Path().Box({1, 1, 6, 5});
  Pen pen(kBlack, 2);
  StrokePathRecord record{};
  record.path = &path;
  record.pen = &pen;
  // A pen of width 2 reaches 1 to each side, so the ink spans 0 to 7 by 0 to 6 around a hole from
  // 2 to 5 by 2 to 4.
  EXPECT_THAT(Render({8, 7}, record, &RenderHelper::RenderStrokeMask),
              ElementsAre("#######.", "#######.", "##...##.", "##...##.", "#######.", "#######.",
                          "........"));
}

TEST(Mask, SurfaceGivesBackTheOneThatItReplaced) {
  RenderHelper helper;
  Surface page = SurfaceOf({"rb"}, 4);
  CApiSurface* created = helper.CreateSurface(&page, 3, 1);
  // At 4 bits the byte 0x01 is the two pixels 0 and 1, red and blue in the table taken from page.
  // The size of 99 by 99 must be cut to the surface.
  helper.FillSurface(created, 0x01, 99, 99);
  EXPECT_THAT(SketchOf(*created), ElementsAre("rbr"));
  EXPECT_EQ(helper.ReleaseSurface(created), &page);
  EXPECT_EQ(helper.CreateSurface(nullptr, 0, 1), nullptr);
  EXPECT_EQ(helper.CreateSurface(nullptr, INT32_MAX, INT32_MAX), nullptr);
}

TEST(ClipRects, AreGivenForEveryKindOfClip) {
  const std::vector<Rect> region = {{0, 0, 2, 2}, {5, 5, 6, 9}};
  EXPECT_EQ(RectsOf(Clip(region)), region);
  EXPECT_THAT(RectsOf(Clip(region[1])), ElementsAre(region[1]));
  // The inner box is a hole under the even-odd rule, so row 0 is one rectangle and row 1 falls
  // into two.
  EXPECT_THAT(RectsOf(Clip(Path().Box({0, 0, 6, 2}).Box({2, 1, 4, 2}))),
              ElementsAre(Rect{0, 0, 6, 1}, Rect{0, 1, 2, 2}, Rect{4, 1, 6, 2}));
  // No rectangle at all would mean no clip.
  EXPECT_THAT(RectsOf(Clip(Path())), ElementsAre(Rect{}));
}

}  // namespace
}  // namespace voxprint::test
