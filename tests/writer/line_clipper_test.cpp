/*
 * Checks the clipping of 32-bit polylines to the 16-bit coordinate range. A table pins down exact
 * points for single lines, including halves, corners and differences that overflow 32 bits. A
 * randomised test then compares winding numbers before and after clipping, because a filled
 * outline must cover the same part of the page even where its edges run outside the range.
 */
#include "writer/line_clipper.h"

#include <gtest/gtest.h>

#include <random>

namespace voxmod::test {
namespace {

constexpr int16_t kLow = INT16_MIN;
constexpr int16_t kHigh = INT16_MAX;

std::vector<Point16> Clipped(Point start, const std::vector<Point>& points) {
  // The leftover point shows that the output is replaced, not appended to; it appears in none of
  // the expected results.
  std::vector<Point16> clipped = {{1, 1}};
  ClipLineSegments(start, points, clipped);
  return clipped;
}

// Lines to (3,-65536) and (-3,-65536) cross the edge at x = 1.5 and -1.5, expected as 2 and -1, so
// halves round upwards. The line to (131068,65536) leaves at a quarter of its way, y = 16384, and
// then adds the corner it ends beyond. A line that stays beyond one side leaves no point, but one
// that ends beyond a corner leaves that corner.
TEST(LineClipper, KeepsWhatIsInsideAndTheCornersPassedOutside) {
  const struct {
    Point from;
    Point to;
    std::vector<Point16> clipped;
  } cases[] = {
      {{3, 4}, {3, 4}, {{3, 4}}},
      {{0, 0}, {100000, 0}, {{0, 0}, {kHigh, 0}}},
      {{0, 0}, {-40000, -40000}, {{0, 0}, {kLow, kLow}}},
      {{0, 0}, {3, -65536}, {{0, 0}, {2, kLow}}},
      {{0, 0}, {-3, -65536}, {{0, 0}, {-1, kLow}}},
      {{0, 0}, {131068, 65536}, {{0, 0}, {kHigh, 16384}, {kHigh, kHigh}}},
      {{131068, 65536}, {0, 0}, {{kHigh, kHigh}, {kHigh, 16384}, {0, 0}}},
      {{-40000, 0}, {-40000, 100}, {}},
      {{-40000, 0}, {-40000, 40000}, {{kLow, kHigh}}},
      {{-100000, -50000}, {100000, -50000}, {{kLow, kLow}, {kHigh, kLow}}},
      {{-200000, 300000}, {300000, -200000}, {{kLow, kHigh}, {kHigh, kHigh}, {kHigh, kLow}}},
      {{INT32_MIN, 0}, {INT32_MAX, 1000}, {{kLow, 500}, {kHigh, 500}}},
      {{7, INT32_MAX}, {7, INT32_MIN}, {{7, kHigh}, {7, kLow}}},
      {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {{kLow, kLow}, {kHigh, kHigh}}},
      {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}, {{kHigh, kLow}, {kLow, kHigh}}},
      {{INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MIN}, {{kHigh, kLow}, {kLow, kLow}}},
  };
  for (const auto& [from, to, clipped] : cases) {
    EXPECT_EQ(Clipped(from, {to}), clipped)
        << from.x << ',' << from.y << ' ' << to.x << ',' << to.y;
  }
}

// How often a closed outline goes round a point.
template <class P>
int Winding(const std::vector<P>& outline, double x, double y) {
  int winding = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const P a = outline[i];
    const P b = outline[(i + 1) % outline.size()];
    // Counting only edges with one end below y and one not below takes a shared vertex once and
    // skips horizontal edges, which would divide by zero.
    if ((a.y < y) == (b.y < y)) continue;
    // Multiplying by 1.0 moves the subtraction into floating point, as the difference of two
    // 32-bit coordinates can overflow.
    const double crossing = a.x + (y - a.y) * (1.0 * b.x - a.x) / (1.0 * b.y - a.y);
    if (crossing > x) winding += a.y < y ? 1 : -1;
  }
  return winding;
}

TEST(LineClipper, AClosedOutlineOfAnySizeFillsTheSamePartOfThePage) {
  // The fixed seed makes a failing round reproducible.
  std::mt19937 random(1);
  const auto coordinate = [&] {
    const auto value = static_cast<int32_t>(random());
    // Shifting by 0 to 17 bits mixes sizes from the full 32-bit range down to about 16384, so
    // outlines lie inside, across and far outside the range.
    return value >> random() % 18;
  };
  for (int round = 0; round < 10000; ++round) {
    std::vector<Point> outline(5);
    for (Point& point : outline) point = {coordinate(), coordinate()};
    // Starting from the last point makes the closing edge part of what is clipped.
    const std::vector<Point16> clipped = Clipped(outline.back(), outline);

    // Rounding may move an edge across a probe, but not across all four pixels around it.
    const double x = static_cast<double>(random() % 65000) - 32500.5;
    const double y = static_cast<double>(random() % 65000) - 32500.5;
    bool agrees = false;
    for (const int dx : {-1, 1}) {
      for (const int dy : {-1, 1}) {
        agrees |= Winding(outline, x + dx, y + dy) == Winding(clipped, x, y);
      }
    }
    ASSERT_TRUE(agrees) << round;
  }
}

}  // namespace
}  // namespace voxmod::test
