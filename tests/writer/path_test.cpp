/*
 * Checks how paths become operators: which lines go out as byte steps, when the cursor is known,
 * and what happens to points outside the 16-bit range. The printer tracks the cursor through each
 * operator, since relative lines are measured from it. The methods ending in L take wide
 * coordinates and also remember the true start and end of a subpath, so that clipping and closing
 * work from unclamped points.
 */
#include <functional>

#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

using Path = WriterTest;
using Points = std::vector<Point>;

// Points one step apart, so that every move fits a signed byte until x wraps after 29999.
Points Staircase(size_t count) {
  Points points;
  for (int i = 1; points.size() < count; ++i) points.push_back({i % 30000, i % 2});
  return points;
}

TEST_F(Path, ShortLinesWithSmallStepsAreSentAsBytes) {
  const auto lineSent = [&](const Points& points) {
    // Sets the cursor to a known place first, so that the first step is measured from the origin.
    printer.SetCursorL({0, 0});
    printer.LinePathL(points);
    return Sent().operators.back();
  };
  // The steps are 127,-128, which just fit, and then 120 - 127 = -7 and -100 + 128 = 28.
  EXPECT_EQ(lineSent({{127, -128}, {120, -100}}).ToString(),
            "LineRelPath NumberOfPoints=2 PointType=1 (127,-128) (-7,28)");
  EXPECT_EQ(lineSent({{128, 0}}).ToString(), "LinePath NumberOfPoints=1 PointType=3 (128,0)");
  // From 1 to -128 is a step of -129, so a single step out of range turns the whole line absolute.
  EXPECT_EQ(lineSent({{1, 1}, {1, -128}}).name, "LinePath");
  // 95 points take 2 bytes each as steps. One point more and the line goes out in absolute form,
  // with 4 bytes each.
  EXPECT_EQ(lineSent(Staircase(95)).data.size(), 190U);
  EXPECT_EQ(lineSent(Staircase(96)).data.size(), 384U);
}

// Every case starts at (10,20) and is followed by the same line to (0,0). It goes out as the step
// (-30,-40) only if the printer knows that the cursor is at (30,40); if the position is lost or
// too far away, the line must be absolute.
TEST_F(Path, StepsCountFromWhereEachOperatorLeavesTheCursor) {
  constexpr Rect kBox = {30, 40, 90, 90};
  const std::string absolute = "LinePath NumberOfPoints=1 PointType=3 (0,0)";
  const std::string relative = "LineRelPath NumberOfPoints=1 PointType=1 (-30,-40)";
  CPclXLPrinter& p = printer;
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] {
         p.SetCursor32({30, 40});
       },
       relative},
      {[&] {
         p.SetCursorRel({20, 20});
       },
       relative},
      {[&] {
         p.LinePathPoint({30, 40});
       },
       relative},
      {[&] {
         p.LineRelPathPoint({20, 20});
       },
       relative},
      {[&] {
         // 10 + 25 - 5 = 30 and 20 + 10 + 10 = 40: all the steps are added up, not just the last.
         p.LineRelPath(std::vector<Point16>{{25, 10}, {-5, 10}});
       },
       relative},
      {[&] {
         p.BezierPath({1, 1}, {2, 2}, {30, 40});
       },
       relative},
      {[&] { p.RectanglePath(kBox); }, relative},
      {[&] {
         p.ArcPath({}, {1, 1}, {30, 40});
       },
       relative},
      {[&] {
         p.SetCursor32({INT32_MIN, INT32_MAX});
       },
       absolute},
      {[&] {
         // The end would be near enough for byte steps, so the absolute line shows that the
         // position is not tracked here.
         p.BezierRelPath({1, 1}, {2, 2}, {3, 3});
       },
       absolute},
      {[&] { p.NewPath(); }, absolute},
      {[&] { p.CloseSubPath(); }, absolute},
      {[&] { p.EndImage(); }, absolute},
      {[&] { p.EndScan(); }, absolute},
      {[&] { p.PassThrough({}); }, absolute},
      {[&] { p.SetPathToClip(); }, absolute},
      {[&] { p.SetClipRectangle(ClipRegion::Interior, kBox); }, absolute},
      {[&] { p.SetClipReplace(1, ClipRegion::Interior); }, absolute},
      {[&] { p.SetClipToPage(); }, absolute},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    p.SetCursor({10, 20});
    cases[i].first();
    Skip();
    p.LinePath(std::vector<Point16>{{0, 0}});
    EXPECT_THAT(ReadOperators(SentBytes()).Texts(), ElementsAre(cases[i].second)) << i;
  }
}

TEST_F(Path, ASubPathStartsEvenWhereTheLastOneEnded) {
  printer.SetCursorL({0, 0});
  printer.LinePathL(Points{{10, 0}});
  // The cursor is already here, but without this operator the curve would continue the previous
  // subpath. The repeat after it draws nothing in between and is dropped.
  printer.SetCursorL({10, 0});
  printer.SetCursorL({10, 0});
  printer.BezierPathL({11, 1}, {12, 2}, {20, 0});
  printer.SetCursorL({20, 0});
  printer.Rectangle({5, 5, 9, 9});
  printer.SetCursor32({5, 5});
  EXPECT_THAT(Sent().Names(), ElementsAre("SetCursor", "LineRelPath", "SetCursor", "BezierPath",
                                          "SetCursor", "Rectangle", "SetCursor"));
}

TEST_F(Path, FarPointsAreClampedButLinesKeepTheirDirection) {
  printer.SetCursorL({40000, 10});
  // Clamps to the same point as before, so nothing is sent, yet it becomes the true start of the
  // subpath.
  printer.SetCursorL({50000, 10});
  printer.BezierPathL({0, -50000}, {0, 0}, {65534, 2000});
  // Runs from the true end (65534,2000), not the clamped one, so it enters the range halfway, at y
  // = 1000.
  printer.LinePathL(Points{{0, 0}});
  // The closing line heads for (50000,10) and leaves the range at y = 10 * 32767 / 50000 = 6.55,
  // rounded to 7.
  printer.CloseSubPathL();
  EXPECT_THAT(
      Sent().Texts(),
      ElementsAre("SetCursor Point=(32767,10)",
                  "BezierPath ControlPoint1=(0,-32768) ControlPoint2=(0,0) EndPoint=(32767,2000)",
                  "LinePath NumberOfPoints=2 PointType=3 (32767,1000) (0,0)",
                  "LinePath NumberOfPoints=1 PointType=3 (32767,7)", "CloseSubPath"));
}

TEST_F(Path, ALineOfNoLengthIsSentOnlyForAPdfDocument) {
  printer.SetCursorL({5, 5});
  printer.CloseSubPathL();
  EXPECT_THAT(Sent().Names(), ElementsAre("SetCursor", "CloseSubPath"));

  // The name is matched without regard to case and not just at its end.
  core.documentName = u"Scan.PDF - Viewer";
  printer.SetCursorL({5, 5});
  printer.LinePathL(Points{{5, 5}});
  EXPECT_EQ(Sent().Texts().back(), "LineRelPath NumberOfPoints=1 PointType=1 (0,0)");
}

TEST_F(Path, MorePointsThanOneOperatorCarriesGoInSeveral) {
  printer.SetCursorL({0, 0});
  // The last point is (70000 % 30000, 70000 % 2) = (10000,0). The first operator takes 65535
  // points, the most a 16-bit count can hold.
  printer.LinePathL(Staircase(70000));
  std::vector<StreamOperator> lines = Sent().All("LinePath");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].Integer("NumberOfPoints"), 65535);
  EXPECT_THAT(lines[1].ToString(), ::testing::EndsWith("(9999,1) (10000,0)"));

  // Each crossing of the range leaves two points, so clipping doubles this line.
  Points zigzag;
  for (int i = 0; i < 40000; ++i) zigzag.push_back({i % 2 == 0 ? 65536 : -65536, i % 1000 * 10});
  printer.SetCursorL({-65536, 5000});
  printer.LinePathL(zigzag);
  lines = Sent().All("LinePath");
  ASSERT_EQ(lines.size(), 2U);
  // The 40000 points given would fit one operator, so the split has to go by the 80000 points left
  // after clipping.
  EXPECT_EQ(lines[1].Integer("NumberOfPoints"), 80000 - 65535);
}

}  // namespace
}  // namespace voxmod::test
