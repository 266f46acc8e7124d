/*
 * Checks the PageOrigin that a page is given, in dots of its resolution. It is the printer's
 * margin or a point from the core, moved past the flap for some envelopes. Both tests run tables
 * of settings through OriginsOf, which prints one page and reads the origins from the finished
 * stream.
 */
#include <optional>

#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;

// For each page its origin, or "none".
std::vector<std::string> OriginsOf(TestJob& job) {
  // Relies on BeginPage coming before SetPageOrigin: the first adds an entry and the second
  // replaces it, so a page without an origin stays "none".
  job.PrintPage();
  std::vector<std::string> origins;
  for (const StreamOperator& op : job.Finish().operators) {
    if (op.name == "BeginPage") origins.emplace_back("none");
    if (op.name != "SetPageOrigin") continue;
    const std::vector<int> origin = op.Integers("PageOrigin");
    origins.back() = std::to_string(origin[0]) + ',' + std::to_string(origin[1]);
  }
  return origins;
}

// The margin is a sixth of an inch: 50, 100 and 200 dots at 300, 600 and 1200 dpi, while 720 is
// treated like 600. Each coordinate snaps by itself: 98 is 2 dots from 100 and moves there, 97 is
// 3 away and stays.
TEST(PageOrigin, IsTheMarginOrTheCoresPointSnappedToIt) {
  const struct {
    int16_t dpi;
    std::optional<Point> fromCore;
    const char* origin;
  } kCases[] = {
      {300, {}, "50,50"},
      {720, {}, "100,100"},
      {1200, {}, "200,200"},
      {300, Point{49, 47}, "50,47"},
      {600, Point{97, 98}, "97,100"},
      {1200, Point{199, 99}, "200,99"},
  };
  for (const auto& test : kCases) {
    TestJob job;
    job.settings.devMode.dmPrintQuality = test.dpi;
    job.settings.pageOrigin = test.fromCore;
    EXPECT_THAT(OriginsOf(job), ElementsAre(test.origin));
  }

  TestJob job;
  job.settings.pageOrigin = Point{7, 7};
  // With no forms the core's point is ignored and the margin is used.
  job.settings.forms.clear();
  EXPECT_THAT(OriginsOf(job), ElementsAre("100,100"));
}

// The flap takes 1417 dots at 600 dpi, so 2834 at 1200 and 708 at 300. In the first row 99 snaps
// to 100 before the flap is added, which gives 1517. A sum too large for the stream stops at
// 32767. In landscape the flap moves x instead of y, and which of the two landscapes it applies to
// depends on the model class.
TEST(PageOrigin, SkipsTheFlapOfAnEnvelopeThatTheModelDoesNotKnow) {
  enum Lie { Portrait, Landscape, ReverseLandscape };
  const struct {
    uint32_t modelClass;
    uint16_t code;
    int16_t dpi;
    Lie lie;
    std::optional<Point> fromCore;
    const char* origin;
  } kCases[] = {
      {2, 40, 600, Portrait, Point{99, 99}, "100,1517"},
      {2, 40, 600, Portrait, Point{0, INT32_MAX}, "0,32767"},
      {2, 40, 1200, Landscape, Point{0, 0}, "2834,0"},
      {2, 40, 600, ReverseLandscape, Point{0, 0}, "0,0"},
      {3, 60, 600, Landscape, Point{0, 0}, "0,0"},
      {3, 60, 300, ReverseLandscape, Point{0, 0}, "708,0"},
      {3, 58, 600, ReverseLandscape, Point{0, 0}, "0,0"},
      {3, 62, 600, Portrait, {}, "100,100"},
      {2, 40, 300, Portrait, {}, "50,758"},
      {2, 89, 1200, Landscape, {}, "3034,200"},
      {2, 89, 600, ReverseLandscape, {}, "none"},
  };
  for (const auto& test : kCases) {
    TestJob job;
    FakeSettings& settings = job.settings;
    SetModel(settings.model, test.modelClass, test.code);
    settings.devMode.dmPaperSize = Paper::EnvelopeChou3;
    settings.devMode.dmPrintQuality = test.dpi;
    // Both landscapes have the same orientation in the devmode; turnPage alone tells them apart.
    if (test.lie != Portrait) settings.devMode.dmOrientation = PageOrientation::Landscape;
    settings.job.turnPage = test.lie == ReverseLandscape;
    settings.pageOrigin = test.fromCore;
    EXPECT_THAT(OriginsOf(job), ElementsAre(test.origin)) << &test - kCases;
  }
}

}  // namespace
}  // namespace voxmod::test
