/*
 * Checks pictures drawn through a clip: whether only the visible pixels are sent or the printer
 * gets a clip rectangle along with the picture. When the picture is cut beforehand, its place and
 * its pixels have to shrink together. When the clip runs through a large pixel, that pixel is sent
 * whole and the printer's clip hides the rest. Mirrored pictures need a helper that offers the
 * clip for them too, and a job derived from that helper installs it. The last test runs extreme
 * geometry through both colour modes.
 */
#include <gmock/gmock.h>

#include "drawing/clip.h"
#include "pdl/image/pictures.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using voxprint::Clip;
using voxprint::Surface;

// Offers a clip's rectangle for every picture, mirrored or not.
class AlwaysCutting : public voxprint::RenderHelper {
 public:
  const Rect* GetBltClipRect(const Area*, CApiClip* clip) override {
    return clip != nullptr ? clip->GetRectangle() : nullptr;
  }
};

// The job is its own render helper. The helper is the first base, so it is built before the
// TestJob and destroyed after it. renderHelper points into the object itself, so a copy would
// still use the original's helper.
struct CuttingJob : private AlwaysCutting, TestJob {
  explicit CuttingJob(ColorMode mode) : TestJob(mode) { core.renderHelper = this; }
};

std::vector<int> ClipOf(const Stream& stream) {
  const auto clips = stream.All("SetClipRectangle");
  return clips.empty() ? std::vector<int>() : clips.back().Integers("BoundingBox");
}

TEST(ClippedImage, HoldsOnlyTheVisiblePixelsInColour) {
  for (const SourceKind kind : kSourceKinds) {
    SCOPED_TRACE(kind.bitCount);
    TestJob job(ColorMode::Color);
    job->SetNoBltShortcut();
    const Pixels pixels = Noise({24, 440}, kind.bitCount);
    Surface surface = SurfaceOf(pixels, kind);

    Clip clip(Rect{103, 105, 110, 1000});
    Stream stream = DrawCopy(job, surface, {0, 0}, {100, 100, 24, 440}, &clip);
    // The picture covers 100 to 124 across and 100 to 540 down. The clip leaves 110 - 103 = 7
    // columns and 540 - 105 = 435 rows, starting at pixel (3,5).
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{103, 105, 7, 435}));
    EXPECT_EQ(PixelsOf(stream.images[0]), Crop(pixels, {3, 5, 7, 435}));

    // Halved: the left and lower pixel of each four.
    stream = DrawStretched(job, surface, {0, 0, 24, 440}, {100, 100, 12, 220}, &clip);
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{103, 105, 7, 215}));
    Pixels expected(215);
    for (size_t y = 0; y < 215; ++y) {
      // The first visible dot is (3,5), which takes column 2 * 3 = 6 and row 2 * 5 + 1 = 11.
      for (size_t x = 0; x < 7; ++x) expected[y].push_back(pixels[2 * (y + 5) + 1][2 * (x + 3)]);
    }
    EXPECT_EQ(PixelsOf(stream.images[0]), expected);

    // One pixel is 10 dots wide, so a clip from 50 on skips exactly five of them, 2 + 5 = 7, and
    // no printer clip is needed.
    Clip half(Rect{50, 0, 100, 100});
    stream = DrawStretched(job, surface, {2, 1, 10, 10}, {0, 0, 100, 100}, &half);
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{50, 0, 50, 100}));
    EXPECT_EQ(PixelsOf(stream.images[0]), Crop(pixels, {7, 1, 5, 10}));
    EXPECT_THAT(ClipOf(stream), IsEmpty());
  }
}

TEST(ClippedImage, KeepsLargePixelsInPlaceWhenTheClipCutsThroughThem) {
  TestJob job(ColorMode::Color);
  const Pixels pixels = Noise({10, 10}, 24);
  Surface surface = SurfaceOf(pixels);
  // The pixels are 100.5 dots wide and high. Only the top edge is next to a border between them.
  Clip clip(Rect{250, 200, 260, 2000});
  const Stream stream = DrawStretched(job, surface, {0, 0, 10, 10}, {0, 0, 1005, 1005}, &clip);
  // Column 2 runs from 201 to 301.5 and is sent whole, 101 dots wide, with the printer's clip
  // trimming it to 250 to 260. The clip's top of 200 is one dot from the border at 201, so row 2
  // starts there, and 1005 - 200 = 805 dots remain.
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{201, 200, 101, 805}));
  EXPECT_EQ(PixelsOf(stream.images[0]), Crop(pixels, {2, 2, 1, 8}));
  EXPECT_THAT(ClipOf(stream), ElementsAre(250, 200, 260, 1005));
}

TEST(ClippedImage, CanBeMirrored) {
  const Pixels row = Noise({8, 1}, 24);
  const auto& p = row[0];
  Surface surface = SurfaceOf(row);
  Clip clip(Rect{0, 0, 103, 100});
  CuttingJob color(ColorMode::Color);
  color->SetNoBltShortcut();

  Stream stream = DrawCopy(color, surface, {}, {108, 0, -8, 1}, &clip);
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{100, 0, 3, 1}));
  EXPECT_EQ(PixelsOf(stream.images[0]), (Pixels{{p[7], p[6], p[5]}}));

  // Two pixels share a dot. Unmirrored, the left one of a pair would be taken, and mirroring keeps
  // that choice: 6, 4, 2, 0, of which the clip leaves three.
  stream = DrawStretched(color, surface, {0, 0, 8, 1}, {104, 0, -4, 1}, &clip);
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{100, 0, 3, 1}));
  EXPECT_EQ(PixelsOf(stream.images[0]), (Pixels{{p[6], p[4], p[2]}}));
}

TEST(ClippedImage, IsRenderedToBlackAndWhiteByTheCoreInMonochrome) {
  Pixels pixels = Noise({20, 230}, 24);
  for (auto& row : pixels) {
    // Pure black and white leave no shades to decide when reducing to one bit, so the result can
    // be compared pixel by pixel.
    for (Color& pixel : row) pixel = pixel.red < 128 ? kBlack : kWhite;
  }
  for (const SourceKind kind : kSourceKinds) {
    SCOPED_TRACE(kind.bitCount);
    TestJob job;
    Surface surface = SurfaceOf(pixels, kind);
    Clip clip(Rect{103, 105, 110, 1000});
    const Stream stream = DrawCopy(job, surface, {1, 0}, {100, 100, 19, 230}, &clip);
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{103, 105, 7, 225}));
    EXPECT_THAT(stream.images[0].palette, ElementsAre(0, 255));
    EXPECT_EQ(PixelsOf(stream.images[0]), Crop(pixels, {4, 5, 7, 225}));
  }
}

TEST(ClippedImage, IsLeftToThePrinterWhenItScalesEvenlyOrIsEnlargedOrMirroredInMonochrome) {
  const struct {
    ColorMode mode;
    Area destination;
    // The clip expected in the stream, as the image still has all 10 columns. In colour one even
    // factor, 30 / 10 = 3, is enough even if the other is 2.5.
    std::vector<int> printerClip;
  } cases[] = {
      {ColorMode::Color, {0, 0, 30, 25}, {12, 0, 100, 100}},
      {ColorMode::Color, {0, 0, 25, 30}, {12, 0, 100, 100}},
      {ColorMode::Monochrome, {0, 0, 25, 25}, {12, 0, 25, 25}},
      {ColorMode::Monochrome, {15, 0, -7, 7}, {12, 0, 100, 100}},
  };
  Surface surface({10, 10}, 24);
  Clip clip(Rect{12, 0, 100, 100});
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    CuttingJob job(c.mode);
    const Stream stream = DrawStretched(job, surface, {0, 0, 10, 10}, c.destination, &clip);
    EXPECT_EQ(stream.images.at(0).width, 10);
    EXPECT_EQ(ClipOf(stream), c.printerClip);
  }
}

TEST(ClippedImage, NeedsNoLeastSizeForJpeg) {
  TestJob job(ColorMode::Color);
  job.settings.model.alwaysJpeg = 1;
  Surface surface({50, 50}, 24);
  // Two by two visible pixels still make a JPEG; one column of 50 does not.
  Clip square(Rect{0, 0, 2, 2});
  EXPECT_FALSE(DrawCopy(job, surface, {}, {0, 0, 50, 50}, &square).images.at(0).jpeg.empty());
  Clip line(Rect{0, 0, 1, 50});
  EXPECT_TRUE(DrawCopy(job, surface, {}, {0, 0, 50, 50}, &line).images.at(0).jpeg.empty());
}

TEST(ClippedImage, FailsOutsideTheClipAndWhenTheCoreCannotRenderIt) {
  class : public voxprint::RenderHelper {
    bool RenderClippedMono(CApiSurface*, const Area*, const Area*, const Rect*, uint8_t*, uint32_t,
                           bool) override {
      return false;
    }
  } helper;
  TestJob job;
  job.core.renderHelper = &helper;
  Surface surface({10, 10}, 24);
  // The picture starts at 100. A clip ending at 99 fails, one ending at 100 is done with nothing
  // to show, and one ending at 105 reaches the helper, whose refusal becomes the result.
  for (const auto& [right, result] :
       {std::pair(99, kEmitFailed), {100, kEmitDone}, {105, kEmitFailed}}) {
    Clip clip(Rect{0, 0, right, 500});
    const BltRecord record{&surface, nullptr, &clip, {100, 100, 10, 10}, {}, kSourceCopy, {}, {}};
    EXPECT_EQ(job->EmitBitBlt(0, &record), result) << right;
  }
  EXPECT_THAT(job.Take().images, IsEmpty());
}

TEST(Blit, GivesAValidStreamForAnyGeometry) {
  constexpr int32_t kValues[] = {INT32_MIN, -70000, -3, 0, 1, 5, 70000, INT32_MAX};
  Surface bitmap({7, 7}, 4);
  Surface jpeg({7, 7}, std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9});
  Clip small(Rect{1, 1, 4, 4});
  Clip vast(Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX});
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    // One job serves all combinations of a mode, so state left by one picture carries into the
    // next.
    CuttingJob job(mode);
    for (const int32_t to : kValues) {
      for (const int32_t length : kValues) {
        for (const int32_t count : {0, 3, INT32_MAX}) {
          for (const auto& [surface, clip] : {std::pair<Surface*, Clip*>(&bitmap, nullptr),
                                              {&bitmap, &small},
                                              {&bitmap, &vast},
                                              {&jpeg, &vast}}) {
            const Area place{to, to, length, length};
            const StretchBltRecord stretch{surface, nullptr,     clip, {1, 1, count, count},
                                           place,   kSourceCopy, {}};
            const BltRecord copy{surface, nullptr, clip, place, {count, 1}, kSourceCopy, {}, {}};
            job->EmitStretchBlt(0, &stretch);
            job->EmitBitBlt(0, &copy);
          }
        }
      }
    }
    EXPECT_FALSE(job.Finish().images.empty());
  }
}

}  // namespace
}  // namespace voxmod::test
