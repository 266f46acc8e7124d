/*
 * Prints text as bitmaps and checks the three forms it can take: characters of a downloaded bitmap
 * font, one image for each glyph, or one image for a run. The fixture selects the bitmap option,
 * the sample glyph bitmaps come from the recording core, and the resulting operators and image
 * rows are read back from the job. Downloads are remembered between prints, so a test that wants a
 * glyph sent again has to alter the font first.
 */
#include "text/mono_bitmap.h"
#include "text/text_job.h"

namespace voxmod::test {
namespace {

class BitmapText : public TextJob {
 protected:
  BitmapText() { settings.devMode.dmTTOption = TrueTypeOption::Bitmap; }

  // The character that a font not yet seen makes of the sample bitmap.
  std::string Character(float factor = 1) {
    // Changing the description makes the font a new one. Otherwise the character would count as
    // downloaded, no ReadChar would come and at(0) would throw.
    ++font.desc.descriptionWord;
    job.core.glyphScale.scaled = true;
    job.core.glyphScale.factor = factor;
    return DataOf(Print(u"A").All("ReadChar").at(0));
  }
};

TEST_F(BitmapText, DownloadsAFontForEachSizeAndEachCharacterOnce) {
  const Stream first = Print(u"ABA");
  // Symbol set 629 is the one that SetFont names later. The BR part has a length of 4 and holds
  // the resolution, 600 by 600; 0xFFFF with length 0 closes the list.
  EXPECT_EQ(HeaderOf(first), Words({0, 629, 0xFE00, 0xFF00}) + "BR" + Words({0, 4, 600, 600}) +
                                 Words({0xFFFF, 0, 0}));
  EXPECT_EQ(first.Count("ReadChar"), 2U);
  // The second run reuses both the characters and the font still selected, so not even SetFont is
  // repeated.
  EXPECT_THAT(Print(u"BA").Texts(), ElementsAre("SetCursor Point=(100,200)",
                                                "Text TextData=[66,65] XSpacingData=[50,50]"));
  // 24 points are 24 x 600 / 72 = 200 pixels, the new CharSize. A bitmap cannot be resized by the
  // printer, so this size needs a font of its own.
  font.desc.height = 24;
  const Stream larger = Print(u"A");
  EXPECT_EQ(larger.Count("ReadChar"), 1U);
  EXPECT_THAT(larger.Texts(), Contains("SetFont FontName=\"1\" CharSize=200 SymbolSet=629"));
}

TEST_F(BitmapText, DoesNotMistakeTheOutlinesOfItsFontForBitmaps) {
  settings.devMode.dmTTOption = TrueTypeOption::Download;
  font.desc.flags.simulatesBold = font.desc.flags.simulatesItalic = true;
  font.desc.escapement = 300;
  // Leaves an outline font on the printer, along with an angle, a slant and a bold value. The
  // bitmap run of the same font must share none of them, so it downloads its own font and sets all
  // three back to 0.
  Print(u"A");
  settings.devMode.dmTTOption = TrueTypeOption::Bitmap;
  const Stream stream = Print(u"A");
  EXPECT_TRUE(DownloadsBitmapFont(stream));
  EXPECT_THAT(stream.Texts(),
              ::testing::IsSupersetOf({"SetCharAngle CharAngle=0", "SetCharShear CharShear=(0,0)",
                                       "SetCharBoldValue CharBoldValue=0"}));
}

TEST_F(BitmapText, ScalesCharactersByTheNearestPixel) {
  // The words after the first 0 are left 1, top 2, width 4 and height 2, followed by the rows 1010
  // and 0101. At factor 2 each pixel doubles both ways, giving CC CC 33 33. At 0.1 the size would
  // vanish and is held at one pixel, and an absurd factor counts as none.
  EXPECT_EQ(Character(), Words({0, 1, 2, 4, 2}) + Hex("A0 50"));
  EXPECT_EQ(Character(2), Words({0, 2, 4, 8, 4}) + Hex("CC CC 33 33"));
  EXPECT_EQ(Character(0.1F), Words({0, 0, 0, 1, 1}) + Hex("80"));
  EXPECT_EQ(Character(1e30F), Character());
}

TEST_F(BitmapText, ABlankIsOneClearPixel) {
  const std::string blank = Words({0, 0, 0, 1, 1}) + Hex("00");
  // A glyph without width, or without height, still needs a character so that the code is defined.
  // Factor 2 does not enlarge it.
  bitmap.info.width = 0;
  EXPECT_EQ(Character(), blank);
  bitmap.info = {{}, 4, 0};
  EXPECT_EQ(Character(2), blank);
}

TEST_F(BitmapText, AsksForOrientedGlyphsByThePage) {
  job.core.glyphScale.oriented = true;
  Character();
  EXPECT_EQ(bitmap.askedOrientation, -1);
  settings.devMode.dmOrientation = PageOrientation::Landscape;
  Character();
  EXPECT_EQ(bitmap.askedOrientation, 1);
}

TEST_F(BitmapText, DropsARunWhenTheCoreLacksOneOfItsGlyphs) {
  SetText(u"AB");
  // The missing glyph belongs to the second character, but the first is not printed either.
  job.core.glyphBitmaps.erase('B');
  EXPECT_THAT(Print().Texts(), IsEmpty());
}

TEST_F(BitmapText, OneGlyphTooLargeForAFontMakesImagesOfTheRun) {
  SampleBitmap large;
  SampleBitmap blank;
  blank.Resize(0, 0);
  job.core.glyphBitmaps = {{'W', &large}, {' ', &blank}};
  large.Resize(1040, 500);
  // 1040 pixels are 130 bytes a row, so 500 rows make 65,000 bytes, and the head adds 10. One row
  // more, as below, no longer goes into a font.
  EXPECT_EQ(Print(u"W").All("ReadChar").at(0).data.size(), 65'010U);

  // A new size, so that the W already downloaded cannot be reused.
  font.desc.height = 300;
  large.Resize(1040, 501);
  // Marks the start of row 450. The large image arrives in several blocks, and the marked row
  // shows that they join in the right order.
  large.bits[130 * 450] = 0x0F;
  const Stream stream = Print(u"A W");
  EXPECT_EQ(stream.Count("Text"), 0U);
  EXPECT_THAT(stream.Texts(), Contains("SetROP ROP3=226"));
  // The glyphs' origin moves the pen at (100,200) to (101,198). The blank at 150 prints no image,
  // and W follows at 200 + 1.
  EXPECT_THAT(stream.Texts("SetCursor"),
              ElementsAre("SetCursor Point=(101,198)", "SetCursor Point=(201,198)"));
  EXPECT_EQ(stream.Count("ReadImage"), 4U);
  ASSERT_EQ(stream.images.size(), 2U);
  EXPECT_THAT(stream.images[0].rows, ElementsAre(Bytes{0xA0}, Bytes{0x50}));
  EXPECT_EQ(stream.images[1].rows.at(449).at(0), 0xFF);
  EXPECT_EQ(stream.images[1].rows.at(450).at(0), 0x0F);

  large.Resize(20'000, 1);  // Few bytes, but wider than a character may be.
  EXPECT_EQ(Print(u"W").images.size(), 1U);
}

TEST_F(BitmapText, TheFontCanDrawASoftFontItself) {
  SetText(u"ABA");
  job->SendBitmapFontTextAlt(record);
  job->SendBitmapFontTextAlt(record);
  const Stream stream = job.Take();
  EXPECT_TRUE(DownloadsBitmapFont(stream));
  ASSERT_EQ(stream.Count("ReadChar"), 2U);
  // This glyph is 8 by 2 pixels and each row repeats the character code, so the data is the letter
  // B twice.
  EXPECT_EQ(DataOf(stream.All("ReadChar")[1]), Words({0, 0, 2, 8, 2}) + "BB");
  EXPECT_EQ(stream.Count("Text"), 2U);
}

TEST_F(BitmapText, TheFontCanDrawImagesOfCharactersOrOfTheRun) {
  SetText(u"\x0F\x33");
  job->SendLargeGlyphText(record);
  const Stream glyphs = job.Take();
  EXPECT_THAT(glyphs.Texts(),
              ::testing::IsSupersetOf(
                  {"SetROP ROP3=184", "SetCursor Point=(100,198)", "SetCursor Point=(150,198)"}));
  // Image rows hold the inverse of the glyph's bits: 0x33 becomes 0xCC. The image of the whole run
  // sets the glyphs side by side, giving F0 CC in one row.
  EXPECT_THAT(glyphs.images.at(1).rows, ElementsAre(Bytes{0xCC}, Bytes{0xCC}));

  job->SendLargeBitmapText(record);
  EXPECT_EQ(job.Take().images.at(0).rows.at(1), (Bytes{0xF0, 0xCC}));
  SetText(u" ");
  job->SendLargeBitmapText(record);
  EXPECT_THAT(job.Take().Texts(), IsEmpty());
}

TEST(MonoBitmap, TurnsEitherWay) {
  // The source rows are 111 and 100. Turned clockwise, each column is read from bottom to top and
  // gives the rows 11, 01, 01; the other way starts with the last column from top to bottom and
  // gives 10, 10, 11.
  const uint8_t bits[] = {0b1110'0000, 0b1000'0000};
  const MonoBitmap source{bits, {3, 2}};
  EXPECT_THAT(RotateMonoBitmap(source, QuarterTurn::Clockwise), ElementsAre(0xC0, 0x40, 0x40));
  EXPECT_THAT(RotateMonoBitmap(source, QuarterTurn::CounterClockwise),
              ElementsAre(0x80, 0x80, 0xC0));
}

}  // namespace
}  // namespace voxmod::test
