/*
 * Checks how path records become cursor, line, curve and figure operators, and the geometry behind
 * them: where arcs end, how angles run and which paths are rectangles. Sent writes one path to a
 * fresh job, so no earlier path or cursor affects the result. Coordinates are held within sixteen
 * bits, and the cursor position after a figure decides where the next line starts.
 */
#include "pdl/draw/drawing_calls.h"
#include "pdl/draw/geometry.h"

namespace voxmod::test {
namespace {

constexpr uint32_t kLines = 0;
constexpr uint32_t kBeginCurves = FLAG_PATH_BEGINSUBPATH | FLAG_PATH_BEZIERS;

// The flag is the result expected of SendSubPath, which is false for a path without records or
// with a malformed one.
Lines Sent(Path path, bool complete = true) {
  TestJob job;
  EXPECT_EQ(job->SendSubPath(&path), complete);
  return job.Take().Texts();
}

TEST(Path, SendsLinesAndCurvesAndClosesThem) {
  EXPECT_THAT(Sent(Path()
                       .MoveTo({0, 0})
                       .LineTo({200, 0})
                       .CurveTo({1, 2}, {3, 4}, {50000, 0})
                       .MoveTo({9, 9})),
              ElementsAre("SetCursor Point=(0,0)", "LinePath NumberOfPoints=1 PointType=3 (200,0)",
                          "BezierPath ControlPoint1=(1,2) ControlPoint2=(3,4) EndPoint=(32767,0)",
                          "SetCursor Point=(9,9)"));
  // Short steps go as offsets, whereas the step of 200 above went as an absolute point. Closing
  // first draws the line back to the start, here (-10,-20).
  EXPECT_THAT(
      Sent(Path().MoveTo({0, 0}).LineTo({10, 0}).LineTo({10, 20}).Close()),
      ElementsAre("SetCursor Point=(0,0)", "LineRelPath NumberOfPoints=2 PointType=1 (10,0) (0,20)",
                  "LineRelPath NumberOfPoints=1 PointType=1 (-10,-20)", "CloseSubPath"));
}

TEST(Path, SkipsIncompleteCurvesAndStopsAtMalformedFigures) {
  // Three points are a start and two controls without an end, so just the cursor moves, and the
  // ellipse still follows.
  EXPECT_THAT(Sent(Path().AddRecord(kBeginCurves, {{1, 1}, {2, 2}, {3, 3}}).Ellipse({0, 0, 4, 4})),
              ElementsAre("SetCursor Point=(1,1)", "EllipsePath BoundingBox=(0,0,4,4)"));
  for (const uint32_t figure : {FLAG_PATH_ELLIPSE, FLAG_PATH_PIE}) {
    // One point cannot describe either figure; sending stops there and the later MoveTo is not
    // reached.
    EXPECT_THAT(Sent(Path().AddRecord(figure, {{1, 1}}).MoveTo({5, 5}), false), IsEmpty());
  }
  EXPECT_THAT(Sent(Path(), false), IsEmpty());
  // Unlike a path without records, a record without points is passed over and counts as complete.
  EXPECT_THAT(Sent(Path().AddRecord(kBeginCurves | FLAG_PATH_CLOSEFIGURE, {})), IsEmpty());
}

TEST(Path, ThatBeginsNoSubPathStartsAtItsFirstPoint) {
  EXPECT_THAT(
      Sent(Path().AddRecord(kLines, {{500, 500}, {510, 500}})),
      ElementsAre("SetCursor Point=(500,500)", "LineRelPath NumberOfPoints=1 PointType=1 (10,0)"));
  EXPECT_THAT(Sent(Path().CurveTo({1, 2}, {3, 4}, {5, 6})).front(), "SetCursor Point=(1,2)");
}

TEST(Path, DrawsNoStrayLineFromAFigure) {
  const Rect box{100, 100, 200, 200};
  const std::string arc = "BoundingBox=(100,100,200,200) StartPoint=(200,150) EndPoint=(150,100)";
  EXPECT_THAT(Sent(Path().Pie(box, {300, 150}, {150, 0}).Close()), ElementsAre("PiePath " + arc));
  // The arc ends at (150,100), so the line to (150,150) is the offset (0,50), and closing returns
  // to the arc's start at (200,150).
  EXPECT_THAT(Sent(Path().Arc(box, {300, 150}, {150, 0}).LineTo({150, 150}).Close()),
              ElementsAre("ArcPath " + arc, "LineRelPath NumberOfPoints=1 PointType=1 (0,50)",
                          "LineRelPath NumberOfPoints=1 PointType=1 (50,0)", "CloseSubPath"));
  // A chord is complete in itself, so the cursor goes back to (5,5) and the next line starts
  // there.
  EXPECT_THAT(Sent(Path().MoveTo({5, 5}).Chord(box, {300, 150}, {150, 0}).LineTo({5, 15})),
              ElementsAre("SetCursor Point=(5,5)", "ChordPath " + arc, "SetCursor Point=(5,5)",
                          "LineRelPath NumberOfPoints=1 PointType=1 (0,10)"));
}

TEST(Path, KeepsFiguresWithinSixteenBitsAndLeavesOutFlatArcs) {
  EXPECT_THAT(Sent(Oval({-40000, 10, 70000, 20})),
              ElementsAre("EllipsePath BoundingBox=(-32768,10,32767,20)"));
  // The width of this box overflows 32 bits, so it must be limited before the ends are worked out.
  const Rect everything{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
  EXPECT_THAT(Sent(Path().Pie(everything, {INT32_MAX, 0}, {0, INT32_MIN})),
              ElementsAre("PiePath BoundingBox=(-32768,-32768,32767,32767) StartPoint=(32767,0) "
                          "EndPoint=(1,-32767)"));
  EXPECT_THAT(Sent(Path().Arc({10, 0, 10, 50}, {10, 0}, {10, 50})), IsEmpty());
}

TEST(Path, TooLongForOneOperatorGoesInSeveral) {
  std::vector<Point> points;
  // x switches between 1000 and 0, which keeps the steps too long for offsets, so the points go as
  // LinePath.
  for (int32_t i = 1; i <= 70000; ++i) points.push_back({i % 2 * 1000, i / 10});
  TestJob job;
  Path path;
  job->SendSubPath(&path.MoveTo({0, 0}).LinesTo(points));
  const auto lines = job.Take().All("LinePath");
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0].Integer("NumberOfPoints") + lines[1].Integer("NumberOfPoints"), 70000);
}

TEST(Arc, EndsWhereItsRaysMeetTheEllipse) {
  // In the third case the ray leaves the centre (50,50) diagonally; 50 / sqrt(2) is about 35,
  // which gives (85,15). In the last, both rays would round to (100,50) and look like a whole
  // ellipse, so they come back unprojected.
  const struct {
    Rect box;
    ArcEnds rays;
    ArcEnds ends;
  } cases[] = {
      {{0, 0, 200, 100}, {{300, 50}, {100, 0}}, {{200, 50}, {100, 0}}},
      {{0, 0, 100, 200}, {{50, 900}, {-7, 100}}, {{50, 200}, {0, 100}}},
      {{0, 0, 100, 100}, {{100, 0}, {0, 100}}, {{85, 15}, {15, 85}}},
      // Equal rays are a whole ellipse, but a sliver is not.
      {{0, 0, 100, 100}, {{900, 50}, {900, 50}}, {{100, 50}, {100, 50}}},
      {{0, 0, 100, 100}, {{900, 50}, {900, 48}}, {{900, 50}, {900, 48}}},
  };
  for (const auto& [box, rays, ends] : cases) {
    const ArcEnds projected = ProjectOntoEllipse(box, rays);
    EXPECT_EQ(projected.start, ends.start);
    EXPECT_EQ(projected.end, ends.end);
  }
}

// The printer reports an error for that.
TEST(Arc, NeverEndsAtTheCentreOfItsBox) {
  for (const int32_t corner : {-7, 0, 1, 1001}) {
    for (int32_t width = -6; width <= 6; ++width) {
      for (int32_t height = -6; height <= 6; ++height) {
        if (width == 0 || height == 0) continue;
        const Rect box{corner, -corner, corner + width, height - corner};
        for (int32_t ray = 0; ray < 49; ++ray) {
          // A grid of 7 by 7 points around the corner. In small boxes it includes the centre
          // itself: corner 0, size 2 by 2 and ray 32 give (1,1).
          const Point through{corner + ray % 7 - 3, ray / 7 - 3 - corner};
          const Point end = ProjectOntoEllipse(box, {through, through}).end;
          // Comparing doubled values avoids halves: along an odd side no whole coordinate is the
          // centre.
          ASSERT_FALSE(2 * end.x == box.left + box.right && 2 * end.y == box.top + box.bottom)
              << corner << ": " << width << " x " << height;
        }
      }
    }
  }
}

TEST(Angle, RunsCounterClockwiseOnThePage) {
  // y grows downwards, so (0,-1) points up the page and is 90 degrees.
  const Point steps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(GetAngle(steps[i].x, steps[i].y), 45 * i, 0.001);
  EXPECT_EQ(GetAngle(0, 0), 0);
}

TEST(Path, IsToldApartByItsShape) {
  // The closing line counts: from (1,5) back to (0,0) it slants, so that path is not straight. So
  // does the join between two records, from (9,0) to (10,5). A curve or a flat ellipse does not
  // pass as straight even when its points lie on one line.
  struct {
    Path path;
    bool straight;
    bool rectangle;
  } cases[] = {
      {Path().Box({0, 0, 9, 5}), true, true},
      {Line({0, 0}, {0, 5}).LineTo({9, 5}).LineTo({9, 0}).LineTo({0, 0}).Close(), true, true},
      {Line({0, 0}, {0, 5}).LineTo({9, 5}).LineTo({9, 0}), true, false},
      {Path().Box({0, 0, 9, 5}).Box({20, 20, 30, 30}), true, false},
      {Line({0, 0}, {9, 0}).LineTo({9, 5}).LineTo({1, 5}).Close(), false, false},
      {Line({0, 0}, {9, 0}).AddRecord(kLines, {{10, 5}}), false, false},
      {Path().MoveTo({0, 0}).CurveTo({1, 0}, {2, 0}, {3, 0}), false, false},
      {Oval({0, 0, 9, 0}), false, false},
      {Path(), false, false},
  };
  for (auto& shape : cases) {
    SCOPED_TRACE(&shape - cases);
    EXPECT_EQ(IsHorzVertLineOnly(shape.path), shape.straight);
    EXPECT_EQ(IsRectangle(shape.path), shape.rectangle);
  }
}

}  // namespace
}  // namespace voxmod::test
