/*
 * Checks which clip operators reach the printer, and when a clip may be left out because the
 * printer already holds it. Regions are recognised by their identifier, paths by comparing their
 * records with those sent last. Sent drains the job after each clip, so an empty result means that
 * the clip was recognised, and the order of sends within a job matters.
 */
#include <functional>

#include "pdl/draw/drawing_calls.h"

namespace voxmod::test {
namespace {

const Rect kRegion[] = {{0, 0, 10, 10}, {20, 0, 70000, 10}};

Lines Sent(TestJob& job, CApiClip* clip) {
  job->SendClipRegion(clip);
  return job.Take().Texts();
}

TEST(Clip, OfOneRectangleIsCutToThePrintableArea) {
  TestJob job;
  // The cut must come before narrowing to sixteen bits: 70000 and 65540 would otherwise wrap to
  // 4464 and 4 and still look like coordinates on the page.
  Clip clip(Rect{-70000, 5, 70000, 65540});
  EXPECT_THAT(Sent(job, &clip),
              ElementsAre("SetClipRectangle ClipRegion=0 BoundingBox=(0,5,4760,6814)"));
  EXPECT_THAT(Sent(job, nullptr), ElementsAre("SetClipToPage"));
}

TEST(Clip, OfARegionIsSentOnceForItsIdentifier) {
  TestJob job;
  Clip clip(kRegion, 7);
  // Without an identifier a region cannot be recognised, so the same rectangles go out each time.
  Clip nameless(kRegion);
  const Lines region = {"NewPath", "RectanglePath BoundingBox=(0,0,10,10)",
                        "RectanglePath BoundingBox=(20,0,32767,10)", "SetClipReplace ClipRegion=0"};
  EXPECT_EQ(Sent(job, &clip), region);
  EXPECT_THAT(Sent(job, &clip), IsEmpty());
  EXPECT_EQ(Sent(job, &nameless), region);
  EXPECT_EQ(Sent(job, &nameless), region);
}

TEST(Clip, OfAPathIsNotSentAgainWhileThePrinterHoldsIt) {
  TestJob job;
  Clip first(Oval(), 1);
  Clip equal(Oval(), 2);
  // Begins with the same record as the first path, so comparing just the shared length would
  // wrongly take it for sent.
  Clip longer(Oval().Ellipse({0, 0, 9, 9}), 3);
  Clip other(Oval({0, 0, 40, 21}), 4);
  EXPECT_EQ(Sent(job, &first).size(), 3U);
  EXPECT_THAT(Sent(job, &first), IsEmpty());
  EXPECT_THAT(Sent(job, &equal), IsEmpty());
  EXPECT_EQ(Sent(job, &longer).size(), 4U);
  // The longer path has replaced the oval in the cache, so the oval has to go out again.
  EXPECT_EQ(Sent(job, &equal).size(), 3U);
  EXPECT_EQ(Sent(job, &other).size(), 3U);
}

TEST(Clip, OfAPathIsSentAgainAfterAnyOtherClip) {
  Clip clip(Oval());
  Clip region(kRegion);
  TextOutRecord text{};
  text.clip = &clip;
  text.opaqueRect = &text.box;
  const std::function<void(TestJob&)> interruptions[] = {
      [](TestJob& job) { job->SendClipRegion(nullptr); },
      [&](TestJob& job) { job->SendClipRegion(&region); },
      [&](TestJob& job) { job->SendTextRctBoundClip(text, ClipRegion::Interior, 0); },
      [](TestJob& job) { job.EndPage(), job.StartPage(); },
  };
  for (const auto& interrupt : interruptions) {
    TestJob job;
    const Lines sent = Sent(job, &clip);
    interrupt(job);
    job.Take();
    EXPECT_EQ(Sent(job, &clip), sent);
  }
}

TEST(Clip, TooLongForTheCacheIsSentEveryTime) {
  // Each limit is tested on its own: 129 records of 2 points make 258 points, well under the 512
  // that still pass, so only the number of records can refuse them.
  const struct {
    size_t records;
    size_t points;
    bool cached;
  } cases[] = {{128, 2, true}, {129, 2, false}, {1, 512, true}, {1, 513, false}};
  for (const auto& [records, points, cached] : cases) {
    Path path;
    for (size_t i = 0; i < records; ++i) {
      path.AddRecord(FLAG_PATH_BEGINSUBPATH, std::vector<Point>(points));
    }
    TestJob job;
    Clip clip(path);
    EXPECT_THAT(Sent(job, &clip), Contains("SetClipReplace ClipRegion=0"));
    EXPECT_EQ(Sent(job, &clip).empty(), cached) << records << " x " << points;
  }
}

TEST(Clip, DoesNotTakeInTheFigureThatWasPaintedLast) {
  TestJob job;
  Brush brush;
  Fill(job, Oval({500, 500, 900, 900}), brush);
  job.Take();

  Clip clip(Oval());
  Path boxes;
  const ScanLinesRecord record{&brush, &clip, &boxes.Box({1, 2, 3, 4}), MixMode::CopyPen, {1}};
  job->EmitScanLines(0, &record);
  // The painted oval is still the current path, so without the leading NewPath the clip would take
  // it in as well.
  EXPECT_THAT(job.Take().Names(),
              ElementsAre("NewPath", "EllipsePath", "SetClipReplace", "Rectangle"));
}

TEST(Clip, ThatIsMalformedIsNeitherPaintedNorTakenForSent) {
  TestJob job;
  Clip region(kRegion);
  Sent(job, &region);
  Clip broken(Oval().AddRecord(FLAG_PATH_ELLIPSE, {{1, 1}}));
  // The first ellipse is out before the bad record is met, so a second NewPath discards it and no
  // SetClipReplace follows.
  EXPECT_THAT(Sent(job, &broken),
              ElementsAre("NewPath", "EllipsePath BoundingBox=(0,0,40,20)", "NewPath"));
  EXPECT_FALSE(job->IsClipPathDataInCache(broken.GetPathRecords()));
}

TEST(Clip, OfAPictureIsLeftOutOnlyWhenItCutsNothing) {
  const std::string page = "SetClipToPage";
  const std::string rectangle = "SetClipRectangle ClipRegion=0 BoundingBox=(-10,10,100,100)";
  // Areas are x, y, width and height. The first ends at 100 by 100, exactly like the clip, so
  // nothing is cut; the next four each overstep one edge by a pixel. With INT32_MAX the far edge
  // must not wrap round to a place inside the clip.
  const std::pair<Area, std::string> cases[] = {
      {{-10, 10, 110, 90}, page},
      {{-11, 10, 50, 50}, rectangle},
      {{0, 9, 50, 50}, rectangle},
      {{0, 10, 101, 50}, rectangle},
      {{0, 10, 50, 91}, rectangle},
      {{50, 50, INT32_MAX, INT32_MAX}, rectangle},
      {{50, 50, -5, 5}, "SetClipRectangle ClipRegion=0 BoundingBox=(0,10,100,100)"},
  };
  Clip clip(Rect{-10, 10, 100, 100});
  Clip region(kRegion);
  TestJob job;
  for (const auto& [destination, expected] : cases) {
    // Puts a different clip in force before each case. A region is sent even though this area lies
    // inside its first rectangle.
    job->SendClipRegionCheckInner(&region, ClipRegion::Interior, {0, 0, 5, 5});
    EXPECT_THAT(job.Take().Names(),
                ElementsAre("RectanglePath", "RectanglePath", "SetClipReplace"));
    job->SendClipRegionCheckInner(&clip, ClipRegion::Interior, destination);
    EXPECT_THAT(job.Take().Texts(), ElementsAre(expected));
  }
}

TEST(Clip, ModeCanBeForcedToEvenOdd) {
  TestJob job;
  job->SendClipMode(ClipMode::NonZeroWinding, false);
  job->SendClipMode(ClipMode::NonZeroWinding, true);
  EXPECT_THAT(job.Take().Texts(), ElementsAre("SetClipMode ClipMode=0", "SetClipMode ClipMode=1"));
}

}  // namespace
}  // namespace voxmod::test
