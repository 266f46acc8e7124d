/*
 * Checks the cache of raster patterns, which maps the caller's ids to the download ids used in the
 * stream. A pattern is collected between Begin and End, compared with those already sent, and
 * written only if it is new. Tests then look at which download id the caller's id leads to, how
 * much memory is counted, and whether brush and pen are selected again. The fixture sets a colour
 * space beforehand and discards that output.
 */
#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

constexpr RasterFormat kIndexed = {ColorDepth::Bits4, ColorMapping::Indexed, {8, 1}, {8, 1}};

class Pattern : public WriterTest {
 protected:
  Pattern() {
    printer.SetColorSpace(ColorSpace::Gray);
    Skip();
  }
};

TEST_F(Pattern, IsSentWhenCompleteAndSelectedByItsDownloadId) {
  printer.SetColorSpacePalette(ColorSpace::Gray, Bytes(16));
  Skip();
  printer.BeginRastPattern({ColorDepth::Bits4, ColorMapping::Indexed, {8, 3}, {16, 6}}, 0xC001);
  printer.ReadRastPattern({Compression::None, 0, 2}, Bytes(8));
  // 0xFD is -3 in run-length coding and repeats the next byte four times, one row of eight 4-bit
  // pixels.
  printer.ReadRastPattern({Compression::RunLength, 2, 1}, Bytes{0xFD, 7});
  EXPECT_THAT(Sent().Names(), IsEmpty());

  printer.EndRastPattern();
  printer.SetPatternBrush(0xC001, {1, 2}, {32, 12});
  printer.SetPatternBrush(0xC001, {1, 2}, {32, 12});
  // Only the origin differs, which is enough to send the brush again.
  printer.SetPatternBrush(0xC001, {1, 3}, {32, 12});
  EXPECT_THAT(
      Sent().Texts(),
      ElementsAre(
          "BeginRastPattern ColorDepth=1 ColorMapping=1 SourceWidth=8 SourceHeight=3 "
          "DestinationSize=(16,6) PatternDefineID=1 PatternPersistence=2",
          "ReadRastPattern CompressMode=0 StartLine=0 BlockHeight=2 <8 bytes>",
          "ReadRastPattern CompressMode=1 StartLine=2 BlockHeight=1 <2 bytes>", "EndRastPattern",
          "SetBrushSource PatternSelectID=1 PatternOrigin=(1,2) NewDestinationSize=(32,12)",
          "SetBrushSource PatternSelectID=1 PatternOrigin=(1,3) NewDestinationSize=(32,12)"));
  // 14 for the pattern, 16 for its palette, and for each block 12 plus its data as passed in,
  // still compressed.
  EXPECT_EQ(printer.GetMemoryUsed(), 14U + 16 + (12 + 8) + (12 + 2));
}

TEST_F(Pattern, AnEqualOneIsNotSentAgainAndTakesTheNewId) {
  DefinePattern(5, 1);
  NextPage();
  DefinePattern(6, 1, {ColorDepth::Bits8, ColorMapping::Direct, {4, 1}, {40, 10}});
  EXPECT_THAT(Sent().Names(), IsEmpty());
  EXPECT_EQ(printer.GetPatternDownloadId(6), 1);
  // 65535 stands for an id without a pattern: the download now belongs to id 6 alone.
  EXPECT_EQ(printer.GetPatternDownloadId(5), 65535);
  EXPECT_FALSE(printer.IsPatternCached(5));
}

TEST_F(Pattern, PalettesAreComparedWholeAndOutliveThePage) {
  Bytes palette(16);
  printer.SetColorSpacePalette(ColorSpace::Gray, palette);
  DefinePattern(1, 1, kIndexed);
  palette[0] = palette[4] = 9;  // These two cancel in the hash.
  printer.SetColorSpacePalette(ColorSpace::Gray, palette);
  DefinePattern(2, 1, kIndexed);
  NextPage();
  // No palette is set on this page, so matching the second pattern shows that the palette is still
  // remembered.
  DefinePattern(3, 1, kIndexed);
  EXPECT_EQ(printer.GetPatternDownloadId(3), 2);
}

TEST_F(Pattern, AnIdStandsForThePatternLastDefinedUnderIt) {
  DefinePattern(5, 1);
  DefinePattern(5, 2);
  DefinePattern(6, 3);
  // The second definition got download id 2 and took over the caller's id; the first one stays
  // behind without it.
  EXPECT_EQ(printer.GetPatternDownloadId(5), 2);
}

TEST_F(Pattern, The301stRedefinesTheOldestAndIsSelectedAnew) {
  for (uint16_t id = 1; id <= 300; ++id) DefinePattern(id, id);
  // Defining the first one again makes it the newest, so the second is now the oldest. Selecting
  // that one as brush and pen does not save it.
  DefinePattern(1, 1);
  printer.SetPatternBrush(2, {}, {4, 1});
  printer.SetPatternPen(2, {}, {4, 1});
  const uint64_t used = printer.GetMemoryUsed();
  Skip();

  DefinePattern(301, 0x04030201);
  // The download id is 2 as before, but a different pattern is behind it, so brush and pen must
  // both be sent again.
  printer.SetPatternBrush(301, {}, {4, 1});
  printer.SetPatternPen(301, {}, {4, 1});
  const Stream sent = Sent();
  EXPECT_EQ(sent.patterns.at(0).begin.Integer("PatternDefineID"), 2);
  // The rows are the bytes of 0x04030201, lowest first.
  EXPECT_THAT(sent.patterns.at(0).rows, ElementsAre(ElementsAre(1, 2, 3, 4)));
  EXPECT_EQ(sent.Count("SetBrushSource") + sent.Count("SetPenSource"), 2U);
  EXPECT_FALSE(printer.IsPatternCached(2));
  // The new pattern is as large as the one it replaces, whose memory has to be given back.
  EXPECT_EQ(printer.GetMemoryUsed(), used);
}

TEST_F(Pattern, OneThatWasAbandonedOrIsEmptyNeverReachesThePrinter) {
  printer.BeginRastPattern(kOneRowOfFour, 1);
  printer.ReadRastPattern({Compression::None, 0, 1}, Bytes(4));
  // Starting another pattern discards the unfinished one. Its End then finds no rows, and the End
  // after that finds no pattern.
  printer.BeginRastPattern(kOneRowOfFour, 2);
  printer.EndRastPattern();
  printer.EndRastPattern();
  EXPECT_THAT(Sent().Names(), IsEmpty());
  DefinePattern(3, 0);
  // Neither attempt used up a download id.
  EXPECT_EQ(Sent().patterns.at(0).begin.Integer("PatternDefineID"), 1);
}

TEST_F(Pattern, ClearingTheCacheStartsTheIdsAgain) {
  DefinePattern(1, 1);
  DefinePattern(2, 2);
  printer.ClearPatternCache();
  EXPECT_EQ(printer.GetMemoryUsed(), 0U);
  EXPECT_FALSE(printer.IsPatternCached(2));
  DefinePattern(2, 2);
  // Numbering restarts, so the caller's id 2 now leads to download id 1.
  EXPECT_EQ(printer.GetPatternDownloadId(2), 1);
}

}  // namespace
}  // namespace voxmod::test
