/*
 * Checks how brightness, contrast and colour mode change what is sent for pictures and for fills
 * over an area. The tone settings act on gray values but leave coloured pictures alone, and a flag
 * on the job remembers whether a pixel that is not gray was sent.
 */
#include <gmock/gmock.h>

#include "pdl/image/pictures.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using voxprint::Surface;

TEST(GrayTransfer, AppliesContrastAndThenBrightness) {
  const struct {
    int32_t brightness;
    int32_t contrast;
    uint8_t gray;
    uint8_t expected;
  } cases[] = {
      {0, 0, 77, 77},      {0, 100, 200, 255},
      {0, 100, 100, 72},   {0, -100, 0, 64},
      {0, -100, 255, 191}, {0, 50, 150, 159},
      {20, 0, 100, 125},   {-20, 0, 10, 0},
      {10, 10, 100, 109},  {INT32_MIN, INT32_MAX, 200, 0},
  };
  TestJob job;
  for (const auto& c : cases) {
    // The values fit contrast as a factor of 2^(contrast/100) around 128: at 100, gray 100 gives
    // 128 - 28 * 2 = 72. With 10 and 10, contrast first gives about 98 and brightness then 109;
    // the other order would end higher.
    job->SetBrightContrast(c.brightness, c.contrast);
    EXPECT_EQ(job->TransferGrayBrightContrast(c.gray), c.expected) << &c - cases;
  }
}

TEST(GrayTransfer, ReachesPalettesAndGrayRowsButNotColour) {
  const Pixels pixels{{kBlack, kWhite}};
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    for (const uint16_t bitCount : {1, 24}) {
      TestJob job(mode);
      job->SetBrightContrast(0, -100);
      Surface surface = SurfaceOf(pixels, {bitCount});
      EXPECT_EQ(PixelsOf(DrawCopy(job, surface, {}, {0, 0, 2, 1}).images.at(0)),
                (mode == ColorMode::Color ? pixels : Pixels{{{64, 64, 64}, {191, 191, 191}}}));
    }
  }
}

TEST(ColorPage, IsOneOnWhichAPixelThatIsNotGrayWasSent) {
  const Pixels pixels{{kWhite, kWhite, kWhite}, {kWhite, kWhite, {255, 255, 0}}};
  for (const SourceKind kind : kSourceKinds) {
    SCOPED_TRACE(kind.bitCount);
    TestJob job(ColorMode::Color);
    job.settings.device.metadata = true;
    Surface surface = SurfaceOf(pixels, kind);
    // The yellow pixel is in the third column, so this copy is gray. The gray copy after the
    // coloured one must not clear the flag.
    DrawCopy(job, surface, {}, {0, 0, 2, 2});
    EXPECT_FALSE(job->IsColorPage());
    DrawCopy(job, surface, {}, {0, 0, 3, 2});
    DrawCopy(job, surface, {}, {0, 0, 2, 2});
    EXPECT_TRUE(job->IsColorPage());
  }
}

TEST(ColorPage, IsNotLookedForInMonochromeOrWithoutMetadata) {
  Surface surface = SurfaceOf({{{255, 0, 0}}}, {1});
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    TestJob job(mode);
    // Gives each mode one of the two conditions and withholds the other.
    job.settings.device.metadata = mode == ColorMode::Monochrome;
    DrawCopy(job, surface, {}, {0, 0, 1, 1});
    EXPECT_FALSE(job->IsColorPage());
  }
}

TEST(ColorSpace, IsTracedByItsNumber) {
  TestJob job;
  job.platform.TurnTraceOn();
  job->SendColorSpace(ColorSpace::Rgb);
  EXPECT_THAT(job.platform.debugOutput, testing::HasSubstr("CPdlPclXL::SendColorSpace  = 2"));
}

TEST(ToneFill, DarkensOrLightensWithAGray) {
  TestJob job(ColorMode::Color);
  job->SendBrightnessFill(-2, {0, 0, 9, 9});
  job->SendContrastFill(-50, {0, 0, 9, 9});
  EXPECT_THAT(job.Take().operators, IsEmpty());

  // 255 less 10 percent is 230. Operation 175, or 0xAF, ors the page with the inverted gray, so
  // black rises to 25 and white stays.
  job->SendContrastFill(10, {0, 0, 9, 9});
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("SetColorSpace ColorSpace=1", "SetBrushSource GrayLevel=230",
                          "SetROP ROP3=175", "Rectangle BoundingBox=(0,0,9,9)"));

  job.settings.job.brightness = -20;
  job.settings.pageSize = {400, 500};
  // -20 gives 255 * 80 / 100 = 204, and operation 160, or 0xA0, ands that with the page, so white
  // falls to 204.
  job->FillInBrightContrast();
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("NewPath", "SetPenSource NullPen=0", "SetBrushSource GrayLevel=204",
                          "SetROP ROP3=160", "Rectangle BoundingBox=(0,0,400,500)"));
}

}  // namespace
}  // namespace voxmod::test
