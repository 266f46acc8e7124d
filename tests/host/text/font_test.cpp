// The expected measures are those of DejaVu Sans, whose em square has 2048 units.

#include "text/font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "drawing/bitmap.h"
#include "drawing/brush.h"
#include "job/files.h"
#include "text/text_line.h"

namespace voxprint {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// At this resolution and 72 points, a pixel is 8 font units.
constexpr int32_t kResolution = 256;

class DejaVuSans : public testing::Test {
 protected:
  // The parameter type admits only a four-letter tag with its terminator. The offset counts from
  // the start of the file, so it can index `bytes`.
  size_t OffsetOf(const char (&table)[5]) {
    FontTableRecord record{};
    EXPECT_TRUE(file.QueryTable(MakeTableTag(table), &record));
    return record.offset;
  }
  // Both pointers lead into the same file data, so their difference is the glyph's place within
  // the table.
  size_t OffsetOfGlyph(char16_t character) {
    return OffsetOf("glyf") + (file.GlyphData(file.GlyphOf(character).index).data() -
                               file.Table(MakeTableTag("glyf")).data());
  }
  // Overwrites the size and resolution of the style, so a case sets only what it is about.
  Font MakeFont(FontStyle style) {
    style.points = 72;
    style.resolution = kResolution;
    return {file, style, 0, 0};
  }

  // Must be declared before `file`, which is built from it; the damage tests patch copies.
  const std::vector<uint8_t> bytes = ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  TrueTypeFile file{bytes};
};

// Right and bottom are exclusive, being the origin plus the size.
Rect BoxOf(CApiGlyphBitmap& bitmap) {
  const auto [origin, width, height] = *bitmap.GetInfo(0);
  return {origin.x, origin.y, origin.x + static_cast<int32_t>(width),
          origin.y + static_cast<int32_t>(height)};
}

// The point must lie inside the box, as nothing checks it. Rows hold one bit per pixel and are
// padded to whole bytes: a width of 25 takes 4.
bool HasInkAt(CApiGlyphBitmap& bitmap, Point point) {
  const auto [origin, width, height] = *bitmap.GetInfo(0);
  const size_t row = point.y - origin.y;
  return ReadPixel(bitmap.GetBits(0) + row * ((width + 7) / 8), point.x - origin.x, 1) != 0;
}

TEST_F(DejaVuSans, BitmapsAreTurnedSlantedAndThickened) {
  // The "I" is a bar from 201 to 403 units, and 1493 high.
  const std::pair<FontStyle, Rect> kCases[] = {
      {{}, {25, -187, 50, 0}},
      {{.escapement = 900}, {-187, -50, 0, -25}},
      {{.italic = true}, {25, -187, 109, 0}},
      {{.bold = true}, {23, -189, 53, 3}},
  };
  for (const auto& [style, box] : kCases) {
    Font font = MakeFont(style);
    CApiGlyphBitmap& bitmap = *font.GetGlyphBitmap('I');
    EXPECT_EQ(BoxOf(bitmap), box);
    EXPECT_TRUE(HasInkAt(bitmap, {box.left + 1, box.bottom - 3}));
    // The slant moves the top of the bar to the right, so only the italic leaves the upper left
    // corner empty.
    EXPECT_EQ(HasInkAt(bitmap, {box.left + 1, box.top + 3}), !style.italic);
  }
}

TEST_F(DejaVuSans, ACompositeHasItsPartsInPlace) {
  Font font = MakeFont({});
  CApiGlyphBitmap& bitmap = *font.GetGlyphBitmap(u'\u00D6');
  EXPECT_TRUE(HasInkAt(bitmap, {25, -93}));    // The ring.
  EXPECT_FALSE(HasInkAt(bitmap, {100, -93}));  // Its hole.
  // The capital is 187 pixels high, so ink at -222 can come only from the dots, and only if they
  // were moved into place.
  EXPECT_TRUE(HasInkAt(bitmap, {76, -222}));   // The dots, and the gap between them.
  EXPECT_FALSE(HasInkAt(bitmap, {100, -222}));
  EXPECT_TRUE(HasInkAt(bitmap, {125, -222}));
}

TEST_F(DejaVuSans, ALineHasItsGlyphsAdvancesAndBoxes) {
  Font font = MakeFont({.escapement = 900});
  Brush brush;
  TextLine line;
  line.LayOut(font, u"j\u4E00O", {1000, 2000});
  const TextOutRecord record = line.MakeRecord(brush, nullptr, &brush);

  // The advances are 569, 1229 and 1612 units; the ascent is 1901 and the descent 483.
  EXPECT_THAT(std::span(record.glyphIndices, 3), testing::ElementsAre(77, 0, 50));
  EXPECT_THAT(std::span(record.increments, 3), testing::ElementsAre(71, 154, 202));
  // The line runs upwards: 2000 - 71 - 154 = 1775, and the last advance of 202 ends it at 1573.
  // The ascent of 238 pixels lies left of 1000 and the descent of 60 right of it.
  EXPECT_EQ(record.positions[2], (Point{1000, 1775}));
  EXPECT_EQ(*record.opaqueRect, (Rect{762, 1573, 1060, 2000}));
  EXPECT_GE(record.box.bottom, 2005) << "The hook of the j lies before the origin.";
}

TEST_F(DejaVuSans, DamageIsNamed) {
  const auto ownIndex = file.GlyphOf(u'\u00D6').index;
  const struct {
    size_t offset;
    std::vector<uint8_t> patch;
    const char* message;
  } kCases[] = {
      {0, {'O', 'T', 'T', 'O'}, "not a TrueType font"},
      {24, {0xFF, 0xFF, 0xFF, 0xFF}, "outside the file"},
      {4, {0, 1}, "no \"glyf\" table"},
      {OffsetOf("head") + 18, {0, 0}, "em square"},
      {OffsetOf("loca") + 4, {0x7F}, "outside its table"},
      {OffsetOf("maxp") + 4, {0xFF}, "damaged"},
      {OffsetOf("hhea") + 34, {0, 0}, "no metrics"},
      {OffsetOf("cmap") + 2, {0, 0}, "no Unicode character map"},
      {OffsetOfGlyph('O') + 12, {0xFF}, "damaged"},
      {OffsetOfGlyph(u'\u00D6') + 12,
       {static_cast<uint8_t>(ownIndex >> 8), static_cast<uint8_t>(ownIndex)},
       "too many components"},
  };
  for (const auto& damage : kCases) {
    std::vector<uint8_t> damaged = bytes;
    std::ranges::copy(damage.patch, &damaged[damage.offset]);
    // Building the file is inside the lambda, so damage may be found there or only when the glyph
    // is looked up.
    EXPECT_THAT([&] { TrueTypeFile(damaged).GlyphOf(u'\u00D6'); },
                ThrowsMessage<BadFont>(HasSubstr(damage.message)));
  }
}

TEST_F(DejaVuSans, RandomDamageIsRefusedOrDrawn) {
  const size_t places[] = {12, OffsetOf("cmap"), OffsetOf("name"), OffsetOfGlyph('O'),
                           OffsetOfGlyph(u'\u00D6')};
  // The default seed gives the same sequence on each run, so a failing round can be repeated.
  std::minstd_rand random;
  int refused = 0;
  for (size_t round = 0; round < 200; ++round) {
    std::vector<uint8_t> damaged = bytes;
    // Offset 12 begins the table directory, whose first four records fill the 64 bytes. The rounds
    // take the five places in turn, 40 each.
    damaged[places[round % std::size(places)] + random() % 64] = static_cast<uint8_t>(random());
    try {
      FontLibrary fonts;
      // Only BadFont is caught, so another exception fails the test.
      Font& font = fonts.GetFont(fonts.AddFile(std::move(damaged)), {.points = 4});
      TextLine().LayOut(font, u"\u00D6", {});
      EXPECT_NE(font.GetGlyphBitmap(u'\u00D6'), nullptr);
    } catch (const BadFont&) {
      ++refused;
    }
  }
  // Shows that some of the damage did reach the parser.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace voxprint
