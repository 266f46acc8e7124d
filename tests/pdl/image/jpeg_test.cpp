/*
 * Checks how the frame header of a JPEG stream is read and how such a stream is drawn. The header
 * tests pass bytes to GetBitsPerComponent and compare depth, width and height. The blit tests put
 * the same bytes in a Surface, draw it with DrawStretched or DrawCopy, and look at the operators
 * written. The stream goes out whole, so a cropped source becomes a larger image behind a clip
 * rectangle.
 */
#include "pdl/image/jpeg.h"

#include <gmock/gmock.h>

#include "drawing/clip.h"
#include "pdl/image/pictures.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using voxprint::Surface;

// The head of a picture of 300 x 200 pixels: a table segment that holds a decoy, then the frame.
std::vector<uint8_t> Jpeg(uint8_t components = 3, uint8_t frameMarker = 0xC0) {
  // The table's length of 4 counts its own two bytes, so its content is FF C0, which a plain byte
  // search would take for the frame. One more FF pads the real marker. Height precedes width: 1,
  // 44 is 1 * 256 + 44 = 300.
  return {0xFF, 0xD8,        0xFF, 0xC4, 0, 4, 0xFF, 0xC0, 0xFF,  //
          0xFF, frameMarker, 0,    8,    8, 0, 200,  1,    44,   components, 0xFF, 0xD9};
}

TEST(JpegHeader, GivesTheSizeAndDepthOfTheFrame) {
  EXPECT_THAT(GetBitsPerComponent(Jpeg()), FieldsAre(24, 300, 200));
  EXPECT_THAT(GetBitsPerComponent(Jpeg(1, 0xC2)), FieldsAre(8, 300, 200));
  EXPECT_THAT(GetBitsPerComponent(Jpeg(4)), FieldsAre(24, 300, 200));
}

TEST(JpegHeader, GivesNoSizeWhenItIsCutShortOrOutOfStep) {
  const std::vector<uint8_t> whole = Jpeg(1);
  // The longest prefix has 18 of the 21 bytes and lacks just the component count before the end
  // marker. The whole stream would give depth 8, so 24 shows the fallback.
  for (auto end = whole.begin(); end < whole.end() - 2; ++end) {
    EXPECT_THAT(GetBitsPerComponent(std::vector(whole.begin(), end)), FieldsAre(24, 0, 0));
  }
  // Byte 8 follows the table directly, where the next marker has to begin.
  for (const size_t spoiled : {1, 2, 8}) {
    std::vector<uint8_t> stream = whole;
    stream[spoiled] = 0;
    EXPECT_THAT(GetBitsPerComponent(stream), FieldsAre(24, 0, 0));
  }
}

TEST(JpegBlit, PassesTheStreamOnUpToItsEndInItsOwnColourSpace) {
  for (const auto& [components, space] : {std::pair<uint8_t, int>(3, 2), {1, 1}}) {
    TestJob job(components == 1 ? ColorMode::Color : ColorMode::Monochrome);
    std::vector<uint8_t> padded = Jpeg(components);
    padded.resize(padded.size() + 3);
    Surface surface({300, 200}, padded);
    const Stream stream = DrawStretched(job, surface, {0, 0, 300, 200}, {10, 20, 300, 200});
    ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{10, 20, 300, 200}));
    EXPECT_EQ(stream.images[0].jpeg, Jpeg(components));
    EXPECT_EQ(stream.All("SetColorSpace").at(0).Integer("ColorSpace"), space);
    EXPECT_EQ(stream.Count("SetClipRectangle"), 0);
  }
}

TEST(JpegBlit, ShowsACroppedPartInPlace) {
  // The whole lies at the destination minus the source offset times the scale. In the first case
  // the scale is 100 / 50 = 2 across and 120 / 40 = 3 down, which gives 500 - 100 * 2 = 300 and
  // 600 - 50 * 3 = 450.
  const struct {
    Area source;
    Area destination;
    Area whole;
  } cases[] = {
      {{100, 50, 50, 40}, {500, 600, 100, 120}, {300, 450, 600, 600}},
      {{100, 50, 50, 40}, {500, 600, 50, 40}, {400, 550, 300, 200}},
      {{0, 0, 50, 40}, {500, 600, 50, 40}, {500, 600, 300, 200}},
      {{100, 50, 50, 40}, {30, 20, 50, 40}, {-70, -30, 300, 200}},
  };
  Surface surface({300, 200}, Jpeg());
  for (const auto& [source, to, whole] : cases) {
    for (const int16_t dpi : {600, 1200}) {
      for (const bool copy : {false, source.width == to.width}) {
        TestJob job;
        job.settings.devMode.dmPrintQuality = dpi;
        const Stream stream = copy ? DrawCopy(job, surface, {source.x, source.y}, to)
                                   : DrawStretched(job, surface, source, to);
        EXPECT_THAT(PlacesOf(stream), ElementsAre(whole));
        EXPECT_THAT(stream.All("SetClipRectangle").at(0).Integers("BoundingBox"),
                    ElementsAre(to.x, to.y, to.x + to.width, to.y + to.height));
      }
    }
  }
}

TEST(JpegBlit, NarrowsTheRecordsClipToACroppedPartForThatCallOnly) {
  TestJob job;
  Surface surface({300, 200}, Jpeg());
  const Rect region[] = {{0, 0, 520, 900}, {530, 0, 900, 900}};
  voxprint::Clip clip(region, 7);
  Stream stream = DrawCopy(job, surface, {100, 50}, {500, 600, 50, 40}, &clip);
  EXPECT_THAT(stream.Names(), testing::IsSupersetOf({"SetClipReplace", "SetClipIntersect"}));
  EXPECT_EQ(stream.Texts("RectanglePath").back(), "RectanglePath BoundingBox=(500,600,550,640)");

  // The whole picture needs no crop, so the record's clip is set again without the narrowing of
  // the call before.
  stream = DrawCopy(job, surface, {0, 0}, {500, 600, 300, 200}, &clip);
  EXPECT_EQ(stream.Count("SetClipReplace"), 1);
  EXPECT_EQ(stream.Count("SetClipIntersect"), 0);
}

TEST(JpegBlit, ScalesTheWholeStreamWhenTheCoreHasAnotherSizeForIt) {
  TestJob job;
  Surface surface({30, 20}, Jpeg());
  const Stream stream = DrawStretched(job, surface, {0, 0, 30, 20}, {10, 10, 900, 400});
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{10, 10, 900, 400}));
  EXPECT_EQ(stream.images[0].width, 300);
  EXPECT_EQ(stream.images[0].height, 200);
}

TEST(JpegBlit, IsPlacedInLargerUnitsWhenTheWholeOutgrowsSixteenBits) {
  TestJob job;
  Surface surface({300, 200}, Jpeg());
  // The whole is 120000 x 20000 dots, at -99000, -4000.
  const Stream stream = DrawStretched(job, surface, {250, 50, 10, 10}, {1000, 1000, 4000, 1000});
  // Widths are divided by 4 because half of -99000 is still below -32768. The height fits as it
  // is, so the vertical scale stays 1. PlacesOf gives the numbers as written, without the page
  // scale.
  EXPECT_THAT(PlacesOf(stream), ElementsAre(Area{-24750, -4000, 30000, 20000}));
  EXPECT_THAT(stream.Texts("SetPageScale"),
              ElementsAre("SetPageScale PageScale=(4,1)", "SetPageScale PageScale=(0.25,1)"));
  EXPECT_LT(stream.All("SetClipRectangle").at(0).offset, stream.All("SetPageScale").at(0).offset);
  EXPECT_EQ(stream.Names().back(), "SetPageScale");
}

TEST(JpegBlit, IsDroppedWhenTooLargeEmptyOrNoJpegAtAll) {
  TestJob job;
  Surface surface({300, 200}, Jpeg());
  // One pixel across 900000 dots makes the whole 300 * 900000 dots wide. The helpers expect
  // kEmitDone, so a dropped picture still counts as done.
  EXPECT_THAT(DrawStretched(job, surface, {0, 0, 1, 1}, {0, 0, 900000, 9}).images, IsEmpty());
  EXPECT_THAT(DrawStretched(job, surface, {0, 0, 300, 200}, {5, 5, 0, 9}).images, IsEmpty());
  surface.GetBits()[0] = 0;
  EXPECT_THAT(DrawCopy(job, surface, {}, {0, 0, 300, 200}).images, IsEmpty());
  surface.GetBitmapInfoHeader()->biSizeImage = 0;
  EXPECT_THAT(DrawCopy(job, surface, {}, {0, 0, 300, 200}).images, IsEmpty());
}

}  // namespace
}  // namespace voxmod::test
