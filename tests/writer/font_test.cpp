/*
 * Checks how soft fonts are named, downloaded, measured against a memory budget and evicted. The
 * printer keeps one record per distinct font; the tests drive it through lookup, header,
 * characters and selection, then compare the operators it wrote. Reading the sent stream consumes
 * it, so each check covers only what was written since the one before, and Skip() throws away
 * set-up output. The last two tests exercise the record of downloaded characters on its own,
 * without a printer.
 */
#include <cmath>
#include <functional>

#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

using Font = WriterTest;

TEST_F(Font, IsDownloadedOnceUnderItsSerialInHexadecimal) {
  FakeFont font;
  // Looking up ids 0 to 25 uses up 26 serials without sending anything, so the font with id 26
  // gets serial 26, which is 1A in hexadecimal.
  for (; font.desc.fontId < 26; ++font.desc.fontId) printer.FindFont(font);
  EXPECT_FALSE(printer.GetFontDownloadState(font));
  Download(font, {0x141});
  EXPECT_THAT(Sent().Texts(),
              ElementsAre("BeginFontHeader FontName=\"1A\" FontFormat=0",
                          "ReadFontHeader FontHeaderLength=14 <14 bytes>", "EndFontHeader",
                          "BeginChar FontName=\"1A\"",
                          "ReadChar CharCode=321 CharDataSize=6 <6 bytes>", "EndChar"));
  // 14 header bytes plus 6 character bytes; the operators around them are not counted.
  EXPECT_EQ(printer.GetMemoryUsed(), 20U);

  // A download outlives its page, so a second header is refused and nothing is written.
  NextPage();
  EXPECT_TRUE(printer.GetFontDownloadState(font));
  EXPECT_FALSE(printer.BeginFontHeader(font));
  EXPECT_THAT(Sent().Names(), IsEmpty());
}

TEST_F(Font, ALongHeaderGoesInChunks) {
  const std::string chunk(65532, 'x');
  // FCFF is 65532 as a little-endian 16-bit length attribute; FA then introduces the embedded data
  // with the same length in 32 bits.
  const std::string whole = Hex("C1FCFFF8A7 50 FAFCFF0000") + chunk;
  printer.ReadFontHeader(BytesOf(chunk));
  // Empty data must leave no operator behind, or it would show up between the two whole chunks.
  printer.ReadFontHeader({});
  // 65533 bytes split into a full chunk and one byte, whose data length then fits the one-byte FB
  // form.
  printer.ReadFontHeader(BytesOf(chunk + "y"));
  EXPECT_TRUE(SentBytes() == whole + whole + Hex("C10100F8A7 50 FB01") + "y");
}

TEST_F(Font, AGlyphTooLongForItsOperatorIsRefused) {
  FakeFont font;
  Download(font, {});
  printer.BeginChar(font);
  // 65535 is the largest value of a 16-bit size. The longer glyph is neither sent nor marked as
  // downloaded, so a later text can't rely on it.
  EXPECT_TRUE(printer.ReadChar(1, TrueTypeGlyph(65535)));
  EXPECT_FALSE(printer.ReadChar(2, TrueTypeGlyph(65536)));
  EXPECT_TRUE(printer.IsCharDownloaded(1));
  EXPECT_FALSE(printer.IsCharDownloaded(2));
  printer.EndChar();
  // The query answers only while a character download is open: after EndChar even code 1 is
  // reported as absent.
  EXPECT_FALSE(printer.IsCharDownloaded(1));
  EXPECT_EQ(Sent().Count("ReadChar"), 1U);
}

TEST_F(Font, NewCharactersAreListedOnceAndZeroCountsOnlyAmongGlyphIndices) {
  FakeFont font;
  Download(font, {66});
  const Codes run = {65, 66, 65, 0, 0x4E00};
  // 65 counts once although it occurs twice, 66 is already downloaded and 0 is passed over, which
  // leaves 65 and 0x4E00.
  EXPECT_EQ(printer.CountNewChars(font, run), 2U);
  // The second value is the position of the first occurrence in the run. Unlike the count, this
  // list does include the zero.
  EXPECT_THAT(printer.CollectNewChars(font, run),
              ElementsAre(NewChar{65, 0}, NewChar{0, 3}, NewChar{0x4E00, 4}));
  Codes codes = run;
  // Here the zero ends the text, so 0x4E00 behind it is cut off; the N variant goes through the
  // whole run and drops just the zero.
  printer.RemoveDownloadedChars(font, codes);
  EXPECT_THAT(codes, ElementsAre(65));
  codes = run;
  printer.RemoveDownloadedCharsN(font, codes);
  EXPECT_THAT(codes, ElementsAre(65, 0x4E00));

  // As a glyph index 0 is an ordinary glyph. The flag also makes this a different font, so 66 is
  // new again: 65, 66, 0 and 0x4E00 make four.
  font.desc.flags.glyphIndices = true;
  EXPECT_EQ(printer.CountNewChars(font, run), 4U);
  codes = {};
  printer.RemoveDownloadedChars(font, codes);
  EXPECT_THAT(codes, ElementsAre(0));
}

TEST_F(Font, AResidentOneHasEverythingAndGoesByItsOwnName) {
  FakeDeviceFontList list;
  list.names = {"Courier         ", "Univers       Md"};
  core.settings.deviceFonts = &list;
  FakeFont font(nullptr);
  font.desc.flags.deviceFont = true;
  // Device font ids count from 1, so 2 picks the second name, which is sent with its padding.
  font.desc.deviceFontId = 2;

  EXPECT_TRUE(printer.GetFontDownloadState(font));
  EXPECT_EQ(printer.CountNewChars(font, Codes{65}), 0U);
  printer.SetFont(font, 100, 629);
  // A resident font is recognised by the printer's name for it, so another face name causes no
  // second SetFont. Clearing sends no RemoveFont either, since nothing was downloaded.
  font.desc.faceName = u"Another";
  printer.SetFont(font, 100, 629);
  printer.ClearFontCache(true);
  EXPECT_THAT(Sent().Texts(),
              ElementsAre("SetFont FontName=\"Univers       Md\" CharSize=100 SymbolSet=629"));
}

TEST_F(Font, IdentityCoversSizeOnlyForBitmaps) {
  FakeFontFile file;
  file.checksum = 99;
  const struct {
    std::function<void(FakeFont&)> change;
    bool sameScalable;
    bool sameBitmap;
  } cases[] = {
      {[](FakeFont& f) { f.desc.escapement = 900; }, true, true},
      {[](FakeFont& f) { f.desc.height = 12.0001F; }, true, false},
      {[](FakeFont& f) { f.desc.transform.dy = 1; }, true, false},
      {[](FakeFont& f) { f.desc.flags.simulatesBold = true; }, true, false},
      {[](FakeFont& f) { f.desc.flags.simulatesItalic = true; }, true, false},
      {[](FakeFont& f) { f.desc.flags.hashedApart = true; }, true, false},
      {[](FakeFont& f) { f.desc.faceName = u"Simple Sans"; }, false, false},
      {[](FakeFont& f) { f.desc.faceName = u"Sample-Sans"; }, false, false},
      {[](FakeFont& f) { f.desc.styleName = u"Reverse"; }, false, false},
      {[](FakeFont& f) { f.desc.charset = Charset::Symbol; }, false, false},
      {[](FakeFont& f) { f.desc.descriptionWord = 1; }, false, false},
      {[](FakeFont& f) { f.desc.flags.sizeDependent ^= 1; }, false, false},
      {[&](FakeFont& f) { f.file = &file; }, false, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    for (const bool bitmap : {false, true}) {
      FakeFont font;
      SetOutlineFont(font, bitmap);
      EXPECT_NE(font.desc.flags.scalable, bitmap);
      // The serial is read before the change. Getting the same one afterwards means that the
      // changed font was matched to the same record and would share its download.
      const uint32_t serial = printer.FindFont(font).serial;
      cases[i].change(font);
      EXPECT_EQ(printer.FindFont(font).serial == serial,
                bitmap ? cases[i].sameBitmap : cases[i].sameScalable)
          << i;
    }
  }
}

TEST_F(Font, AnOddlyDescribedOneKeepsItsNameThroughItsDownload) {
  FakeFont font(nullptr);
  font.desc.deviceFontId = 3;
  // NaN is not equal to itself, so a plain comparison of heights would miss the record at every
  // lookup and give the font a new name halfway through its download.
  font.desc.height = std::nanf("");
  SetOutlineFont(font, true);
  Download(font, {65});
  EXPECT_THAT(Sent().Texts("BeginChar"), ElementsAre("BeginChar FontName=\"0\""));
}

TEST_F(Font, TheBudgetFollowsTheInstalledMemory) {
  // Before any device settings arrive, a fixed default applies.
  EXPECT_EQ(CPclXLPrinter().GetMemoryBudget(), 2'000'000U);
  const struct {
    uint32_t megabytes;
    uint64_t plain;
    uint64_t besideStorage;
  } cases[] = {{0, 0, 0},
               {4, 368'640, 368'640},
               {5, 512'000, 512'000},
               {16, 1'228'800, 819'200},
               {20, 1'638'400, 1'024'000},
               {32, 2'785'280, 1'638'400},
               {64, 5'898'240, 3'276'800},
               {65, 6'323'200, 6'656'000}};
  for (const auto& [megabytes, plain, besideStorage] : cases) {
    for (const bool storage : {false, true}) {
      core.settings.device.secondStorage = storage;
      SetMemory(megabytes);
      EXPECT_EQ(printer.GetMemoryBudget(), storage ? besideStorage : plain) << megabytes;
    }
  }
}

TEST_F(Font, TheLeastRecentlyUsedGivesWayAndTheSelectedOneLast) {
  SetMemory(4);
  FakeFont fonts[] = {FakeFont(u"A"), FakeFont(u"B"), FakeFont(u"C")};
  // Each font costs 14 header bytes plus 986 character bytes, 1000 in all.
  for (FakeFont& font : fonts) Download(font, {65}, 986);
  // From least to most recently used the order is now 0, 2, 1. Font 0 is selected, however, so it
  // is passed over until no other is left.
  printer.SetFont(fonts[0], 100, 629);
  printer.FindFont(fonts[2]);
  printer.FindFont(fonts[1]);
  Skip();

  // The budget for 4 MB, less 20,000 bytes held back and the 3,000 in use. Exactly this much still
  // fits; one byte more costs a font.
  constexpr uint64_t kFree = 368'640 - 20'000 - 3'000;
  printer.ReserveFontMemory(kFree);
  EXPECT_THAT(Sent().Names(), IsEmpty());
  printer.ReserveFontMemory(kFree + 1);
  EXPECT_THAT(Sent().Texts(), ElementsAre("RemoveFont FontName=\"2\""));
  printer.ReserveFontMemory(UINT32_MAX);
  EXPECT_THAT(Sent().Texts(),
              ElementsAre("RemoveFont FontName=\"1\"", "RemoveFont FontName=\"0\""));
  EXPECT_EQ(printer.GetMemoryUsed(), 0U);

  // An evicted font has to be downloaded again and gets the next serial, 3, rather than its old
  // name.
  EXPECT_EQ(printer.CountNewChars(fonts[0], Codes{65}), 1U);
  Download(fonts[0], {65});
  printer.SetFont(fonts[0], 100, 629);
  EXPECT_EQ(Sent().All("SetFont").at(0).String("FontName"), "3");
}

TEST_F(Font, TheOneBeingDownloadedIsNeverEvicted) {
  FakeFont font;
  Download(font, {65});
  printer.SetFont(font, 100, 629);
  // A selected font can be evicted as a last resort, so it is the character still open here that
  // protects it.
  printer.BeginChar(font);
  EXPECT_FALSE(printer.EvictFont());
}

TEST_F(Font, The258thEvictsOne) {
  FakeFont font;
  // Ids 0 to 256 make 257 downloads, all of which fit. A mere lookup of the next font is enough to
  // push out the oldest.
  for (; font.desc.fontId < 257; ++font.desc.fontId) Download(font, {});
  EXPECT_EQ(Sent().Count("RemoveFont"), 0U);
  printer.FindFont(font);
  EXPECT_THAT(Sent().Texts(), ElementsAre("RemoveFont FontName=\"0\""));
  ++font.desc.fontId;
  // With true as second argument, a lookup beyond the limit sends no removal.
  printer.FindFont(font, true);
  EXPECT_THAT(Sent().Names(), IsEmpty());
}

TEST_F(Font, ClearingRemovesOnlyWhatThePrinterHasAndKeepsCountingNames) {
  FakeFont downloaded(u"A");
  FakeFont lookedUp(u"B");
  // The first round uses serials 0 and 1 and clears silently. The second gets 2 and 3, and only 2
  // was downloaded, so it is the only one removed.
  for (const bool remove : {false, true}) {
    Download(downloaded, {65});
    printer.FindFont(lookedUp);
    printer.ClearFontCache(remove);
    EXPECT_EQ(printer.GetMemoryUsed(), 0U);
  }
  EXPECT_THAT(Sent().Texts("RemoveFont"), ElementsAre("RemoveFont FontName=\"2\""));
}

TEST(FontRecord, HoldsCodesOfAll256Rows) {
  DownloadFont record;
  Codes codes;
  // Multiplying by 257 repeats the row in both bytes, 0x0000, 0x0101 up to 0xFFFF, so each high
  // byte occurs once. Marking them backwards shows that the list comes out sorted.
  for (int row = 0; row < 256; ++row) codes.push_back(static_cast<uint16_t>(row * 257));
  for (size_t i = codes.size(); i-- > 0;) record.MarkCharUsed(codes[i], 1);
  EXPECT_EQ(record.ListChars(), codes);
}

TEST(FontRecord, CharacterIdsCountUpAndSkipALowByteOfZero) {
  DownloadFont record;
  // A character can be marked as used without having an id.
  record.MarkCharUsed(0xFF, 0);
  EXPECT_EQ(record.GetCharId(0), std::nullopt);
  for (uint16_t code = 0; code < 255; ++code) EXPECT_EQ(record.AssignCharId(code, 2), code + 1);
  // Id 255 was the last one given; 0x100 has a low byte of zero, so 0x101 follows.
  EXPECT_EQ(record.AssignCharId(0x1234, 2), 0x101);
  // SetCharId reuses the latest id instead of counting on, so two codes now share 0x101.
  EXPECT_EQ(record.SetCharId(0xFFFF, 2), 0x101);
  EXPECT_EQ(record.GetCharId(254), 255);
  EXPECT_EQ(record.GetCharId(0xFFFF), 0x101);
  EXPECT_EQ(record.GetCharId(0x1235), std::nullopt);
  // 257 characters were added with 2 bytes each, and the marked one with 0.
  EXPECT_EQ(record.size, 514U);
}

}  // namespace
}  // namespace voxmod::test
