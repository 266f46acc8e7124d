/*
 * Checks how paths, surfaces and brushes store what they are given. Path steps are read back as a
 * chain of records, surfaces as raw bytes and as sketches, and brushes by their palette and hatch
 * bits. The order of bytes, rows and palette entries matters in these tests, not just the picture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drawing/brush.h"
#include "drawing/path.h"
#include "drawing/render_helper.h"
#include "host/drawing/sketch.h"

namespace voxprint::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

TEST(Path, JoinsLikeStepsInOneRecordAndMarksOnlyTheLast) {
  Path path;
  path.Ellipse({-900, -900, 900, 900}).Clear();
  path.MoveTo({1, 2}).LineTo({5, 2}).LineTo({5, 9});
  path.CurveTo({0, 3}, {4, 4}, {5, 5}).CurveTo({6, 6}, {7, 7}, {8, 8}).Close().LineTo({3, 3});
  path.Pie({2, 2, 20, 10}, {500, 0}, {0, -500});

  std::vector<std::pair<uint32_t, uint32_t>> records;
  for (const PathRecord* record = path.GetFirstRecord(); record; record = record->Next()) {
    records.emplace_back(record->flags, record->count);
  }
  // A move and two lines share a record of 3 points and two curves one of 6. Close ends that
  // record, so the next line starts its own.
  EXPECT_THAT(records, ElementsAre(Pair(0x10, 3), Pair(0x84, 6), Pair(0, 1), Pair(0x8100, 5)));
  // The left edge 0 is a control point of the first curve. Right and bottom lie one past the
  // largest coordinates, 20 and 10. Neither the cleared ellipse nor the far points that only give
  // the pie its directions count.
  EXPECT_EQ(path.Bounds(), (Rect{0, 2, 21, 11}));
  EXPECT_EQ(path.Clear().GetFirstRecord(), nullptr);
}

TEST(Surface, StoresRowsFromTheBottomInEachFormat) {
  // The bytes start with the lower row, "bb". Palette entries are numbered by first use from the
  // top, so red is 0 and blue 1: at 1 bit "bb" is 0xC0 and "rb" 0x40. Rows are padded to a
  // multiple of 4 bytes, as from 6 to 8 at 24 bits.
  const struct {
    uint16_t bitCount;
    PixelLayout layout;
    std::vector<uint8_t> bytes;
  } kCases[] = {
      {1, PixelLayout::Rgb888, {0xC0, 0, 0, 0, 0x40, 0, 0, 0}},
      {4, PixelLayout::Rgb888, {0x11, 0, 0, 0, 0x01, 0, 0, 0}},
      {8, PixelLayout::Rgb888, {1, 1, 0, 0, 0, 1, 0, 0}},
      {16, PixelLayout::Rgb555, {0x1F, 0, 0x1F, 0, 0, 0x7C, 0x1F, 0}},
      {16, PixelLayout::Rgb565, {0x1F, 0, 0x1F, 0, 0, 0xF8, 0x1F, 0}},
      {24, PixelLayout::Rgb888, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0}},
      {32, PixelLayout::Rgb888, {255, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}},
      {32, PixelLayout::Bgr888, {0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 0}},
  };
  const Sketch sketch{"rb", "bb"};
  for (const auto& [bitCount, layout, bytes] : kCases) {
    SCOPED_TRACE(bitCount);
    Surface surface = SurfaceOf(sketch, bitCount, layout);
    EXPECT_EQ(std::vector(surface.GetBits(), surface.GetBits() + 2 * surface.GetStride()), bytes);
    EXPECT_EQ(SketchOf(surface), sketch);
    const BitmapCompression compression = surface.GetBitmapInfoHeader()->biCompression;
    EXPECT_EQ(LayoutOf(bitCount, compression, Brush(surface).GetPalette()), layout);
  }
  EXPECT_THROW(SurfaceOf({"rb#"}, 1), TooManyColors);
}

TEST(Brush, HasItsPaletteWithRedFirst) {
  Surface pattern = SurfaceOf({"rb"}, 4);
  EXPECT_EQ(pattern.GetColorTable()[0], (PaletteEntry{.blue = 0, .green = 0, .red = 255}));
  EXPECT_EQ(Brush(pattern).GetPalette()[0], kRed);
}

TEST(Brush, DrawsAHatchWithItsLinesInEntryZero) {
  Brush brush(Hatch::ForwardDiagonal, kRed);
  ASSERT_TRUE(brush.RenderHatch(10, 3, 0, 1, 1));
  Surface copy({10, 3}, 1);
  // GetHatchBitmap gets the same values as RenderHatch, but in another order.
  std::copy_n(brush.GetBits(), brush.GetHatchBitmap(1, 1, 10, 3, 0)->biSizeImage, copy.GetBits());
  EXPECT_THAT(SketchOf(copy), ElementsAre("#.......#.", ".#.......#", "..#......."));
  EXPECT_THAT(std::span(brush.GetPalette(), 2), ElementsAre(kRed, kWhite));
  EXPECT_FALSE(Brush(kRed).RenderHatch(8, 8, 0, 1, 1));
}

}  // namespace
}  // namespace voxprint::test
