/*
 * Draws bitmaps of several depths through the job, decodes the stream again and compares place,
 * pixels, palette, block heights and compression with the source. Rows travel in blocks of up to
 * 200, except that JPEG puts the whole picture in one. A picture too large for 16-bit numbers
 * becomes several images. Helpers that fail or are absent lead back to plain data or to no image
 * at all. The last tests call the band readers and the run length coder directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <new>

#include "pdl/image/bands.h"
#include "pdl/image/pictures.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using voxprint::Surface;

constexpr int kPlain = 0;
constexpr int kRunLength = 1;
constexpr int kJpeg = 2;
constexpr int kDeltaRow = 3;

// One value per block in stream order, so the length of the list also tells how many blocks there
// were.
std::vector<int> BlockValues(const Stream& stream, std::string_view attribute) {
  std::vector<int> values;
  for (const auto& block : stream.All("ReadImage")) values.push_back(block.Integer(attribute));
  return values;
}

std::vector<int> Compressions(const Stream& stream) {
  return BlockValues(stream, "CompressMode");
}

Pixels Mirrored(Pixels pixels, bool across, bool down) {
  if (down) std::ranges::reverse(pixels);
  for (auto& row : pixels) {
    if (across) std::ranges::reverse(row);
  }
  return pixels;
}

TEST(Image, ShowsTheSourcePixelsWholeCroppedAndMirrored) {
  const struct {
    Area source;
    // A negative length runs back from its start: 500 with -100 covers 400 to 500, so all the
    // roads land on the same place. Sources of more than 200 rows also cross from one block into
    // the next.
    Area destination;
  } roads[] = {
      {{0, 0, 19, 210}, {400, 300, 100, 600}},   {{3, 2, 13, 205}, {400, 300, 100, 600}},
      {{0, 7, 9, 3}, {400, 300, 100, 600}},      {{8, 0, 11, 1}, {400, 300, 100, 600}},
      {{3, 2, 13, 205}, {500, 300, -100, 600}},  {{3, 2, 13, 205}, {400, 900, 100, -600}},
      {{0, 1, 17, 204}, {500, 900, -100, -600}},
  };
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    for (const SourceKind kind : kSourceKinds) {
      TestJob job(mode);
      const Pixels pixels = Noise({19, 210}, kind.bitCount);
      Surface surface = SurfaceOf(pixels, kind);
      for (const auto& [source, destination] : roads) {
        SCOPED_TRACE(testing::PrintToString(std::tuple(mode, kind.bitCount, source, destination)));
        const Stream stream = DrawStretched(job, surface, source, destination);
        ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{400, 300, 100, 600}));
        EXPECT_EQ(PixelsOf(stream.images[0]),
                  Mirrored(InMode(Crop(pixels, source), mode), destination.width < 0,
                           destination.height < 0));
      }
    }
  }
}

TEST(Image, HasTheFormatAndCompressionOfItsDepthAndMode) {
  constexpr ColorMode kMono = ColorMode::Monochrome;
  constexpr ColorMode kColor = ColorMode::Color;
  const struct {
    ColorMode mode;
    uint16_t bitCount;
    // In this table a start other than 0 costs a bitmap of four or eight bits its palette, and its
    // pixels go out directly. One-bit pictures keep theirs even from column 3.
    int32_t sourceX;
    size_t paletteSize;
    int depth;
    int compression;
  } cases[] = {
      {kMono, 1, 3, 2, 0, kRunLength},  {kColor, 1, 3, 6, 0, kRunLength},
      {kMono, 4, 0, 16, 1, kRunLength}, {kColor, 4, 0, 48, 1, kRunLength},
      {kMono, 4, 2, 0, 2, kRunLength},  {kColor, 4, 2, 0, 2, kDeltaRow},
      {kMono, 8, 0, 0, 2, kRunLength},  {kColor, 8, 0, 768, 2, kRunLength},
      {kColor, 8, 5, 0, 2, kDeltaRow},  {kMono, 24, 0, 0, 2, kRunLength},
      {kColor, 24, 0, 0, 2, kDeltaRow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TestJob job(c.mode);
    Surface surface({10, 450}, c.bitCount);
    const Stream stream = DrawCopy(job, surface, {c.sourceX, 0}, {0, 0, 5, 450});
    EXPECT_THAT(stream.images.at(0).palette, SizeIs(c.paletteSize));
    EXPECT_EQ(stream.images[0].begin.Integer("ColorDepth"), c.depth);
    EXPECT_EQ(Compressions(stream), std::vector(3, c.compression));
    EXPECT_THAT(BlockValues(stream, "BlockHeight"), ElementsAre(200, 200, 50));
  }
}

TEST(Image, WidensAllSixBitsOfGreen) {
  TestJob job(ColorMode::Color);
  Surface surface = SurfaceOf({{kBlack, kBlack}}, {16, PixelLayout::Rgb565});
  // Little-endian 0x0020 and 0x0400 hold green values of 1 and 32. Scaled by 255 / 63 and cut they
  // give 4 and 129; with five bits the first would be 0.
  std::ranges::copy(std::vector<uint8_t>{0x20, 0x00, 0x00, 0x04}, surface.GetBits());
  EXPECT_EQ(PixelsOf(DrawCopy(job, surface, {}, {0, 0, 2, 1}).images.at(0)),
            (Pixels{{{0, 4, 0}, {0, 129, 0}}}));
}

TEST(Image, IsRunLengthCodedWhenADeltaRowCouldOutgrowItsCount) {
  TestJob job(ColorMode::Color);
  const Pixels pixels = Noise({21000, 1}, 24);
  Surface surface = SurfaceOf(pixels);
  // 21000 pixels are 63000 bytes, and a delta row can add one byte for eight, giving 70875, more
  // than a 16-bit count can hold. The 14000 pixels below need at most 47250.
  const Stream wide = DrawCopy(job, surface, {}, {0, 0, 21000, 1});
  EXPECT_THAT(Compressions(wide), ElementsAre(kRunLength));
  EXPECT_EQ(PixelsOf(wide.images.at(0)), pixels);
  EXPECT_THAT(Compressions(DrawCopy(job, surface, {}, {0, 0, 14000, 1})), ElementsAre(kDeltaRow));
}

TEST(Image, IsOneJpegBlockWhenAskedForAndWorthIt) {
  const struct {
    Size size;
    int32_t destinationWidth;
    uint16_t bitCount;
    int compression;
  } cases[] = {
      {{22, 10}, 50, 24, kJpeg},     {{22, 300}, 50, 24, kJpeg},   {{20, 10}, 50, 24, kDeltaRow},
      {{1, 200}, 50, 24, kDeltaRow}, {{22, 10}, 1, 24, kDeltaRow}, {{22, 10}, 50, 32, kDeltaRow},
  };
  TestJob job(ColorMode::Color);
  // Sets both the model's and the job's switch; alwaysJpeg further down works without the job's.
  job.settings.model.jpegOption = job.settings.job.jpeg = 1;
  for (const auto& c : cases) {
    Surface surface(c.size, c.bitCount);
    const Stream stream = DrawStretched(job, surface, {0, 0, c.size.width, c.size.height},
                                        {0, 0, c.destinationWidth, 50});
    EXPECT_THAT(Compressions(stream), ElementsAre(c.compression)) << &c - cases;
  }

  Surface surface({22, 10}, 24);
  job.settings.job.jpeg = 0;
  EXPECT_THAT(Compressions(DrawCopy(job, surface, {}, {0, 0, 22, 10})), ElementsAre(kDeltaRow));
  job.settings.model.alwaysJpeg = 1;
  EXPECT_THAT(Compressions(DrawCopy(job, surface, {}, {0, 0, 22, 10})), ElementsAre(kJpeg));
}

// Fails in three ways: run length reports no bytes, delta row a length beyond any buffer, and JPEG
// no bytes while leaving its output pointer unset.
class BrokenCompressors : public voxprint::RenderHelper {
 public:
  uint32_t CompressRunLength(const uint8_t*, uint32_t, uint8_t*) override { return 0; }
  uint32_t CompressDeltaRow(const uint8_t*, const uint8_t*, uint32_t, uint8_t*) override {
    return UINT32_MAX;
  }
  uint32_t CompressJPEG(uint32_t, uint32_t, const uint8_t* rows, const uint8_t**) override {
    // One row is 21 * 3 = 63 bytes, so 66 bytes reach through the first pixel of the second row.
    // With rows padded to 64 that pixel would come one byte later.
    jpegInput.assign(rows, rows + 66);
    return 0;
  }

  std::vector<uint8_t> jpegInput;
};

TEST(Image, IsSentUncompressedWithoutCompressorsThatWork) {
  BrokenCompressors broken;
  const Pixels pixels = Noise({21, 210}, 24);
  Surface surface = SurfaceOf(pixels);
  for (const ColorMode mode : {ColorMode::Monochrome, ColorMode::Color}) {
    for (CApiRenderHelper* helper : std::vector<CApiRenderHelper*>{&broken, nullptr}) {
      TestJob job(mode);
      job.settings.model.alwaysJpeg = 1;
      job.core.renderHelper = helper;
      const Stream stream = DrawCopy(job, surface, {}, {0, 0, 21, 210});
      EXPECT_THAT(Compressions(stream), ElementsAre(kPlain, kPlain));
      EXPECT_EQ(PixelsOf(stream.images.at(0)), InMode(pixels, mode));
    }
  }
  // The JPEG compressor was offered rows without padding.
  const Color second = pixels[1][0];
  EXPECT_THAT(std::span(broken.jpegInput).last(3),
              ElementsAre(second.red, second.green, second.blue));
}

TEST(Image, IsNotBegunWhenItsFirstBandCannotBeHad) {
  class : public voxprint::RenderHelper {
    void RenderMirroredSource(const Area*, const Area*, CApiSurface*, uint8_t*) override {
      throw std::bad_alloc();
    }
  } helper;
  TestJob job;
  job.core.renderHelper = &helper;
  Surface surface({4, 4}, 8);
  // The negative width asks for mirroring, which in monochrome goes through the helper method that
  // throws.
  StretchBltRecord record{&surface, nullptr, nullptr, {0, 0, 4, 4}, {9, 9, -4, 4}, kSourceCopy, {}};
  record.flags.transparentSource = 1;
  // The exception has to end inside the call as a failed result, and the transparent mode must be
  // back at 0 although no image was begun.
  EXPECT_EQ(job->EmitStretchBlt(0, &record), kEmitFailed);
  const Stream stream = job.Take();
  EXPECT_EQ(stream.Count("BeginImage"), 0);
  EXPECT_EQ(stream.Texts().back(), "SetSourceTxMode TxMode=0");
}

TEST(Image, IsCutToItsBitmapWithoutMovingTheRest) {
  TestJob job(ColorMode::Color);
  const Pixels pixels = Noise({10, 10}, 24);
  Surface surface = SurfaceOf(pixels);

  // Only 4 of the 8 columns and 5 of the 20 rows exist. At 10 dots a pixel the place shrinks to 40
  // by 50 instead of stretching what is left.
  Stream stream = DrawStretched(job, surface, {6, 5, 8, 20}, {100, 100, 80, 200});
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{100, 100, 40, 50}));
  EXPECT_EQ(PixelsOf(stream.images[0]), Crop(pixels, {6, 5, 4, 5}));

  // Mirrored, the missing pixels fall on the left and top, so the rest keeps its place at 180 - 40
  // = 140 and 300 - 50 = 250.
  stream = DrawStretched(job, surface, {6, 5, 8, 20}, {180, 300, -80, -200});
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{140, 250, 40, 50}));
  EXPECT_EQ(PixelsOf(stream.images[0]), Mirrored(Crop(pixels, {6, 5, 4, 5}), true, true));

  // The first starts at the right edge, the second far outside with a sum that overflows, and the
  // third has no width.
  for (const Area& source : {Area{10, 0, 5, 5}, {0, INT32_MAX, 5, INT32_MAX}, {0, 0, 0, 5}}) {
    EXPECT_THAT(DrawStretched(job, surface, source, {0, 0, 50, 50}).images, IsEmpty());
  }
  EXPECT_THAT(DrawStretched(job, surface, {0, 0, 10, 10}, {5, 5, 50, 0}).images, IsEmpty());
}

TEST(Image, GoesInPiecesWhenItsNumbersExceedSixteenBits) {
  TestJob job(ColorMode::Color);
  const Pixels pixels = Noise({70000, 1}, 1);
  Surface surface = SurfaceOf(pixels, {1});

  // 70000 columns exceed 65535, so the picture is halved into 35000 pixels on 2000 dots each.
  Stream stream = DrawStretched(job, surface, {0, 0, 70000, 1}, {100, 50, 4000, 10});
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{100, 50, 2000, 10}, Area{2100, 50, 2000, 10}));
  EXPECT_EQ(PixelsOf(stream.images[1]), Crop(pixels, {35000, 0, 35000, 1}));

  // Of four pixels of 100000 dots each, the page sees the border between the second and third.
  stream = DrawStretched(job, surface, {0, 0, 4, 1}, {-199000, 0, 400000, 10});
  // The border is at -199000 + 2 * 100000 = 1000, and 1000 + 31767 = 32767 is the largest signed
  // 16-bit coordinate.
  ASSERT_THAT(PlacesOf(stream), ElementsAre(Area{0, 0, 1000, 10}, Area{1000, 0, 31767, 10}));
  EXPECT_EQ(PixelsOf(stream.images[1]), Crop(pixels, {2, 0, 1, 1}));
}

TEST(Image, HasAWideCursorAt1200DpiUnlessItBeginsOffThePage) {
  TestJob job;
  job.settings.devMode.dmPrintQuality = 1200;
  Surface surface({4, 4}, 8);
  // 40000 is too large for a signed 16-bit cursor and -2 too small for an unsigned one; the third
  // place has both.
  for (const Area& place : {Area{10, 40000, 4, 4}, {-2, 10, 4, 4}, {-2, 40000, 4, 4}}) {
    EXPECT_THAT(PlacesOf(DrawCopy(job, surface, {}, place)), ElementsAre(place));
  }
}

TEST(Image, IsDroppedWhenItsHeaderDoesNotDescribeItsBits) {
  // 256 + 8 has the low byte of a valid depth, so comparing one byte would accept it. A depth of
  // 24 or a vast width describes more bytes than the 8-bit surface holds.
  const std::function<void(BitmapInfoHeader&)> faults[] = {
      [](auto& header) { header.biBitCount = 0; },
      [](auto& header) { header.biBitCount = 2; },
      [](auto& header) { header.biBitCount = 256 + 8; },
      [](auto& header) { header.biBitCount = 24; },
      [](auto& header) { header.biWidth = INT32_MAX; },
      [](auto& header) { header.biWidth = -4; },
      [](auto& header) { header.biHeight = -4; },
      [](auto& header) { header.biCompression = BitmapCompression{1}; },
  };
  TestJob job(ColorMode::Color);
  for (const auto& fault : faults) {
    Surface surface({4, 4}, 8);
    fault(*surface.GetBitmapInfoHeader());
    EXPECT_THAT(DrawCopy(job, surface, {}, {0, 0, 4, 4}).images, IsEmpty()) << &fault - faults;
  }
}

class SurfaceWithTable : public Surface {
 public:
  explicit SurfaceWithTable(std::vector<PaletteEntry> table)
      : Surface({3, 1}, 8), m_Entries(std::move(table)) {
    GetBitmapInfoHeader()->biClrUsed = static_cast<uint32_t>(m_Entries.size());
    std::ranges::copy(std::vector<uint8_t>{0, 1, 200}, GetBits());
  }
  // A null result stands for having no table; then the index itself is the gray, so 200 gives
  // (200,200,200).
  PaletteEntry* GetColorTable() override { return m_Entries.empty() ? nullptr : m_Entries.data(); }

 private:
  std::vector<PaletteEntry> m_Entries;
};

TEST(Image, HasBlackBeyondAShortColourTableAndGraysWithoutOne) {
  TestJob job(ColorMode::Color);
  SurfaceWithTable two({{1, 2, 3}, {0x10, 0x20, 0x30}});
  // Entries are stored blue first, so {1,2,3} is red 3, green 2, blue 1. Index 200 lies beyond the
  // two entries and becomes black.
  EXPECT_EQ(PixelsOf(DrawCopy(job, two, {0, 0}, {0, 0, 3, 1}).images.at(0)),
            (Pixels{{{3, 2, 1}, {0x30, 0x20, 0x10}, kBlack}}));
  // From column 1 on the pixels are sent directly and not by palette, and index 200 must still be
  // black.
  EXPECT_EQ(PixelsOf(DrawCopy(job, two, {1, 0}, {0, 0, 2, 1}).images.at(0)),
            (Pixels{{{0x30, 0x20, 0x10}, kBlack}}));

  SurfaceWithTable none({});
  EXPECT_EQ(PixelsOf(DrawCopy(job, none, {}, {0, 0, 3, 1}).images.at(0)),
            (Pixels{{kBlack, {1, 1, 1}, {200, 200, 200}}}));
}

TEST(BandReaders, CanKeepTheStoredOrderOfRows) {
  TestJob job;
  const std::vector<uint8_t> stored = {0x80, 0, 0, 0, 0x40, 0, 0, 0};
  const Bitmap bitmap = Bitmap::BlackAndWhite(stored, {2, 2});
  std::vector<uint8_t> rows(8, 0xEE);
  job->GetNormalBitmapIndexed(bitmap, rows);
  EXPECT_EQ(rows, stored);
  job->GetNormalBitmapDirect(bitmap, rows);
  // Bits 10 and 01 widen to a byte each, and the rows are padded to four bytes.
  EXPECT_THAT(rows, ElementsAre(255, 0, 0, 0, 0, 255, 0, 0));
}

TEST(BandReaders, FillIndexedRowsWithZerosAfterTheLastPixel) {
  const struct {
    uint16_t bitCount;
    int32_t sourceX;
    int32_t width;
    // Five bits give 0xF8, and 33 bits spill into a fifth byte, which pads the row to eight.
    std::vector<uint8_t> row;
  } cases[] = {
      {1, 0, 8, {0xFF, 0, 0, 0}},           {1, 0, 5, {0xF8, 0, 0, 0}},
      {1, 8, 5, {0xF8, 0, 0, 0}},           {1, 3, 8, {0xFF, 0, 0, 0}},
      {1, 3, 9, {0xFF, 0x80, 0, 0}},        {1, 7, 2, {0xC0, 0, 0, 0}},
      {1, 5, 27, {0xFF, 0xFF, 0xFF, 0xE0}}, {1, 1, 33, {0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0}},
      {4, 0, 3, {0xFF, 0xF0, 0, 0}},
  };
  TestJob job;
  for (const auto& c : cases) {
    // Every bit is set, beyond the picture as well as in it.
    Surface surface({48, 1}, c.bitCount);
    std::fill_n(surface.GetBits(), surface.GetStride(), 0xFF);
    const Bitmap part = Bitmap::OfSurface(surface, nullptr)->Part({c.sourceX, 0, c.width, 1});
    std::vector<uint8_t> rows(c.row.size(), 0xEE);
    job->GetReverseBitmapIndexed(part, rows);
    EXPECT_EQ(rows, c.row) << &c - cases;
  }
}

TEST(PairCoder, CountsRunsOfUpTo256) {
  std::vector<uint8_t> data(258, 7);
  data.push_back(1);
  // A count is stored less one: 258 sevens become 255 for 256 of them and 1 for the other two,
  // then 0 for the single 1.
  EXPECT_THAT(CompressRunLength(data), ElementsAre(255, 7, 1, 7, 0, 1));
}

}  // namespace
}  // namespace voxmod::test
