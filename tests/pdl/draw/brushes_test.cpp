/*
 * Checks what a brush or solid colour puts into the printer stream: its gray or RGB value, the
 * downloaded pattern, and the size and origin of the tile. The pattern tests pass a brush through
 * Sent and compare the operators and patterns that come back. The job remembers what it has sent,
 * so the order of sends matters where a test reuses one job.
 */
#include "pdl/draw/drawing_calls.h"

namespace voxmod::test {
namespace {

using Rows = std::vector<Bytes>;

// Red and blue above white and red.
const Color kPixels[] = {kRed, kBlue, kWhite, kRed};

// Take hands over what was written since the previous Take, so the result shows this one send and
// is empty when nothing new was needed.
Stream Sent(TestJob& job, Brush& brush) {
  job->SendBrush(&brush);
  return job.Take();
}

// The colour bytes of each row, looked up in the palette where there is one.
Rows ColorsOf(const StreamRaster& pattern, size_t bitCount, size_t components) {
  if (pattern.palette.empty()) return pattern.rows;
  Rows rows;
  for (const Bytes& row : pattern.rows) {
    Bytes& colors = rows.emplace_back();
    for (size_t bit = 0; bit < pattern.width * bitCount; bit += bitCount) {
      // Samples are packed from the high bits down: at 4 bits the first pixel is row[0] >> 4 and
      // the second row[0] & 15, while at 8 bits the shift is zero.
      const size_t index = row[bit / 8] >> (8 - bitCount - bit % 8) & ((1 << bitCount) - 1);
      const auto entry = std::span(pattern.palette).subspan(index * components, components);
      colors.insert(colors.end(), entry.begin(), entry.end());
    }
  }
  return rows;
}

TEST(SolidColor, IsAWeightedAndTransferredGrayInMonochrome) {
  TestJob job;
  job->SetSolidColor(PaintSource::Brush, {0, 255, 0});
  // Affects only the colours set after it: green has already gone out as 143, while blue, 31
  // without a transfer, becomes 56.
  job->SetBrightContrast(20, 0);
  job->SetSolidColor(PaintSource::Pen, kBlue);
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("SetBrushSource GrayLevel=143", "SetPenSource GrayLevel=56"));
}

TEST(SolidColor, ThatIsNoGrayMakesAColorPageWhilePagesAreCounted) {
  for (const bool counted : {true, false}) {
    TestJob job(ColorMode::Color);
    job.settings.device.metadata = counted;
    job->SetSolidColor(PaintSource::Brush, {9, 9, 9});
    EXPECT_EQ(job->IsColorPage(), 0);
    job->SetSolidColor(PaintSource::Pen, {9, 9, 10});
    job->SetSolidColor(PaintSource::Pen, kBlack);
    EXPECT_EQ(job->IsColorPage(), counted ? 1 : 0);
  }
}

TEST(PatternBrush, KeepsItsPixelsAtEveryBitCount) {
  for (const uint16_t bitCount : {4, 8, 16, 24, 32}) {
    SCOPED_TRACE(bitCount);
    Surface bitmap({2, 2}, bitCount, kPixels);
    Brush brush(bitmap);
    TestJob color(ColorMode::Color);
    const Stream sent = Sent(color, brush);
    EXPECT_EQ(ColorsOf(sent.patterns.at(0), bitCount, 3),
              (Rows{{255, 0, 0, 0, 0, 255}, {255, 255, 255, 255, 0, 0}}));
    EXPECT_EQ(sent.All("ReadRastPattern").at(0).Integer("CompressMode"), bitCount > 8 ? 3 : 0);
    TestJob gray;
    EXPECT_EQ(ColorsOf(Sent(gray, brush).patterns.at(0), bitCount, 1), (Rows{{79, 31}, {255, 79}}));
  }
}

TEST(PatternBrush, IsDownloadedOnceAndAgainWhenItsPixelsChange) {
  TestJob job(ColorMode::Color);
  Surface bitmap({2, 2}, 24, kPixels);
  Brush brush(bitmap);
  EXPECT_EQ(Sent(job, brush).patterns.size(), 1U);
  EXPECT_THAT(Sent(job, brush).Names(), IsEmpty());
  // The brush refers to the bitmap's own pixels, so this write has to be noticed, and the new
  // pattern gets its own identifier, 2.
  bitmap.GetBits()[0] = 7;
  const Stream sent = Sent(job, brush);
  EXPECT_EQ(sent.patterns.size(), 1U);
  EXPECT_EQ(sent.operators.back().Integer("PatternSelectID"), 2);
}

TEST(PatternBrush, GoesAsJpegHoweverSmallUnlessItIsOnePixelWide) {
  for (const int32_t width : {1, 2}) {
    TestJob job(ColorMode::Color);
    job.settings.model.alwaysJpeg = 1;
    Surface bitmap({width, 2}, 24);
    Brush brush(bitmap);
    EXPECT_EQ(Sent(job, brush).patterns.at(0).jpeg.empty(), width == 1);
  }
}

TEST(PatternBrush, ThatCannotBeSentPaintsNothing) {
  const struct {
    Size size;
    uint16_t bitCount;
  } cases[] = {{{0, 1}, 1}, {{8, -1}, 1}, {{65536, 1}, 1}, {{8, 1}, 7}, {{INT32_MAX, 1}, 32}};
  for (const auto& [size, bitCount] : cases) {
    TestJob job;
    // The bitmap starts out valid and its header is overwritten once the brush exists, so the bad
    // values are met at the send. They include a width one past sixteen bits and a row whose size
    // in bits overflows 32.
    Surface bitmap({65536, 1}, 1);
    Brush brush(bitmap);
    BitmapInfoHeader& header = *bitmap.GetBitmapInfoHeader();
    header.biWidth = size.width;
    header.biHeight = size.height;
    header.biBitCount = bitCount;
    EXPECT_THAT(Sent(job, brush).Texts(), ElementsAre("SetBrushSource NullBrush=0"));
  }
}

TEST(HatchBrush, IsATileOfItsColorOnWhite) {
  TestJob job(ColorMode::Color);
  job.settings.job.patternScale = 3;
  Brush brush(Hatch::Horizontal, kBlue);
  const StreamRaster pattern = Sent(job, brush).patterns.at(0);
  EXPECT_THAT(pattern.palette, ElementsAre(0, 0, 255, 255, 255, 255));
  // A zero bit picks palette entry 0, the hatch colour, so the line is the one row of zeros.
  EXPECT_EQ(pattern.rows, (Rows{{255}, {255}, {255}, {0}, {255}, {255}, {255}, {255}}));

  Brush unknown(static_cast<Hatch>(99), kBlue);
  EXPECT_THAT(Sent(job, unknown).Names(), IsEmpty());
}

// The sizes fit a factor of dotsPerInch / 150 / patternScale that is at least one: 600 gives 4, so
// 10000 by 2 becomes 40000 by 8, and 300 with scale 3 stays at 1. At 1200 the width would be 80000
// and is held at 65535.
TEST(PatternTile, GrowsWithResolutionAndScaleButNeverVanishes) {
  const struct {
    int16_t dotsPerInch;
    uint16_t patternScale;
    bool fixedSize;
    std::vector<int> tile;
  } cases[] = {
      {600, 1, false, {40000, 8}}, {1200, 1, false, {65535, 16}}, {300, 2, false, {10000, 2}},
      {300, 3, false, {10000, 2}}, {1200, 1, true, {10000, 2}},   {150, 1, false, {10000, 2}},
  };
  for (const auto& [dotsPerInch, patternScale, fixedSize, tile] : cases) {
    TestJob job;
    job.settings.devMode.dmPrintQuality = dotsPerInch;
    job.settings.job.patternScale = patternScale;
    Surface bitmap({10000, 2}, 1);
    Brush brush(bitmap);
    brush.SetFixedSize(fixedSize);
    EXPECT_EQ(Sent(job, brush).operators.back().Integers("NewDestinationSize"), tile);
  }
}

TEST(PatternTile, MovesOnePixelOnALandscapePage) {
  TestJob job;
  job.settings.devMode.dmOrientation = PageOrientation::Landscape;
  Brush brush(Hatch::Cross, kBlack);
  brush.SetOrigin({3, -4});
  EXPECT_THAT(Sent(job, brush).operators.back().Integers("PatternOrigin"), ElementsAre(4, -4));
  // Landscape adds one to x, which must not wrap here; the result is held at 32767.
  brush.SetOrigin({INT32_MAX, 0});
  EXPECT_THAT(Sent(job, brush).operators.back().Integers("PatternOrigin"), ElementsAre(32767, 0));
}

}  // namespace
}  // namespace voxmod::test
