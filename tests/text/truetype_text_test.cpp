#include <deque>

#include "text/text_job.h"
#include "text/truetype_header.h"
#include "text/ttf_table.h"

namespace voxmod::test {
namespace {

std::string Entry(const std::string& tag, int offset, int length) {
  return tag + Words({0, 0, 0, offset, 0, length});
}

Bytes ToBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

const std::string kNoTag(4, '\0');
const std::string kClosingSegments =
    "GC" + Words({0, 12, 0, 0xFFFF, 1, 0, 0xFF, 0x20}) + Words({0xFFFF, 0, 0});

class TrueTypeText : public TextJob {
 protected:
  // The character code and the head of each glyph record, as 16-bit words.
  static std::vector<std::string> GlyphHeads(const Stream& stream) {
    std::vector<std::string> heads;
    for (const StreamOperator& op : stream.All("ReadChar")) {
      heads.push_back(Words({op.Integer("CharCode")}) + DataOf(op).substr(0, op.data[1] ? 10 : 6));
    }
    return heads;
  }

  SampleSource& source = font.source;
};

TEST_F(TrueTypeText, DownloadsEachGlyphOnceForTheWholeJob) {
  const Stream first = Print(u"AB A");
  EXPECT_THAT(GlyphHeads(first),
              ElementsAre(Words({'A', 0x100, 24, 'A'}), Words({'B', 0x100, 24, 'B'}),
                          Words({32, 0x100, 4, 32})));
  EXPECT_EQ(DataOf(first.All("ReadChar").at(0)).substr(6), Triangle());

  job.EndPage();
  job.StartPage();
  font.desc.height = 24;
  EXPECT_THAT(Print(u"BA").Texts(), ElementsAre("SetFont FontName=\"0\" CharSize=200 SymbolSet=629",
                                                "SetCursor Point=(100,200)",
                                                "Text TextData=[66,65] XSpacingData=[50,50]"));
  const Stream third = Print(u"ABC");
  EXPECT_EQ(third.Count("BeginFontHeader"), 0U);
  EXPECT_THAT(GlyphHeads(third), ElementsAre(Words({'C', 0x100, 24, 'C'})));
}

TEST_F(TrueTypeText, HeaderOfClass0ListsTheTablesInTheFontsOrder) {
  source.Table("name") = "not sent";
  source.Table("cvt ") = "odd";
  const std::string tables = source.Table("head") + source.Table("maxp") + source.Table("hhea") +
                             source.Table("hmtx") + "odd";
  EXPECT_EQ(HeaderOf(Print(u"A")),
            Words({0, 629, 0x100, 1024}) + "GT" + Words({0, 721, 1, 0, 8, 0x40, 2, 0x20}) +
                Entry("head", 140, 54) + Entry("maxp", 194, 32) + Entry("hhea", 226, 36) +
                Entry("hmtx", 262, 456) + Entry("cvt ", 718, 3) + Entry(kNoTag, 721, 0) +
                Entry(kNoTag, 721, 0) + Entry("gdir", 0, 0) + tables + kClosingSegments);
}

TEST_F(TrueTypeText, HeaderOfClass1HasNoMetricsAndNoRepeatedOrForeignEntries) {
  settings.model.classOneGlyphs = true;
  font.desc.charset = Charset::Symbol;
  source.Table("gdir") = "the font's own";
  source.tables.insert(source.tables.end(), 20, {MakeTableTag("head"), "again"});
  EXPECT_EQ(HeaderOf(Print(u"A")),
            Words({0, 621, 0x100, 1024}) + "GT" + Words({0, 194, 1, 0, 6, 0x40, 2, 0x20}) +
                Entry("head", 108, 54) + Entry("maxp", 162, 32) + Entry(kNoTag, 194, 0) +
                Entry(kNoTag, 194, 0) + Entry(kNoTag, 194, 0) + Entry("gdir", 0, 0) +
                source.Table("head") + source.Table("maxp") + kClosingSegments);
}

TEST_F(TrueTypeText, EveryClass1ComponentHasItsOwnMetrics) {
  settings.model.classOneGlyphs = true;
  source.glyphs['A'] = Composite({'O', 110});
  source.glyphs[110] = Composite({5, 'O'});
  EXPECT_THAT(GlyphHeads(Print(u"A")), ElementsAre(Words({'A', 0x101, 30, 'A', 1065, 'A'}),
                                                   Words({0xFFFF, 0x101, 28, 'O', 1079, 'O'}),
                                                   Words({0xFFFF, 0x101, 30, 110, 1099, 110}),
                                                   Words({0xFFFF, 0x101, 28, 5, 1005, 5})));
}

TEST_F(TrueTypeText, SendsAComponentWithoutAnOutlineToo) {
  source.glyphs['A'] = Composite({' '});
  EXPECT_THAT(GlyphHeads(Print(u"A")), Contains(Words({0xFFFF, 0x100, 4, ' '})));
}

TEST_F(TrueTypeText, StepsOverEveryFormOfComponent) {
  source.glyphs['A'] = Words({-2, 0, 0, 0, 0}) + Words({0x21, 1, 0, 0}) + Words({0xE8, 2, 0, 0}) +
                       Words({0xE1, 3, 0, 0, 0, 0}) + Words({0xA0, 4, 0, 0, 0, 0, 0}) +
                       Words({0x100, 5, 0}) + Words({2, 0});
  std::string indices;
  for (const std::string& head : GlyphHeads(Print(u"A"))) indices += head.substr(6);
  EXPECT_EQ(indices, Words({'A', 1, 2, 3, 4, 5}));
}

TEST_F(TrueTypeText, SendsTheAttributesInOrderAndTakesTransparencyBack) {
  Print(u"A");
  font.desc.flags.simulatesBold = font.desc.flags.simulatesItalic = true;
  font.desc.transform.m11 = 0.05F;
  font.desc.transform.m22 = 0.2F;
  font.desc.escapement = 5;
  record.foreMix = kTransparentText;
  EXPECT_THAT(
      Print(u"A").Texts(),
      ElementsAre("SetSourceTxMode TxMode=1", "SetPaintTxMode TxMode=1", "SetROP ROP3=168",
                  "SetCharBoldValue CharBoldValue=0.01", "SetCharShear CharShear=(0.3162,0)",
                  "SetCharScale CharScale=(0.5,1)", "SetCharAngle CharAngle=0",
                  "SetCursor Point=(100,200)", "Text TextData=[65] XSpacingData=[50]",
                  "SetSourceTxMode TxMode=0", "SetPaintTxMode TxMode=0", "SetROP ROP3=252"));
}

TEST_F(TrueTypeText, SendsNothingWithoutOutlinesOrInk) {
  EXPECT_THAT(Print(u"  ").Texts(), IsEmpty());
  EXPECT_THAT(Print({u"\0A", 2}).Texts(), IsEmpty());
  font.hasSource = false;
  EXPECT_THAT(Print(u"A").Texts(), IsEmpty());
}

// The stream reader refuses a Text operator with a code that its font lacks.
TEST_F(TrueTypeText, DownloadsTheCodesBehindAZero) {
  EXPECT_EQ(Print({u"A\0B", 3}).Count("ReadChar"), 3U);
}

TEST_F(TrueTypeText, GlyphIndicesNeedNoArrayOfTheirOwn) {
  settings.devMode.dmTTOption = TrueTypeOption::Substitute;
  SetText({u"\0\7", 2});
  record.glyphIndices = nullptr;
  font.desc.flags.glyphIndices = true;
  EXPECT_THAT(GlyphHeads(Print()), ElementsAre(Words({0, 0x100, 24, 0}), Words({7, 0x100, 24, 7})));
}

TEST_F(TrueTypeText, DownloadsAgainWhatWasEvictedEvenByItsOwnRun) {
  settings.device.memoryMegabytes = 1;  // About 72,000 bytes for fonts.
  job.pdl.AttachCore(&job.core);
  std::deque<SampleFont> fonts;
  for (const char16_t* face : {u"One", u"Two", u"Three"}) {
    fonts.emplace_back(face).source.Table("fpgm").resize(30'000);
  }
  const auto print = [&](size_t index, std::u16string_view text) {
    record.font = &fonts[index];
    return Print(text);
  };
  print(0, u"AB");
  print(1, u"AB");
  EXPECT_THAT(print(2, u"AB").Texts("RemoveFont"), ElementsAre("RemoveFont FontName=\"0\""));
  EXPECT_EQ(print(0, u"AB").Count("ReadChar"), 2U);

  fonts[0].source.glyphs['C'] = Triangle(50'000);
  const Stream stream = print(0, u"ABC");
  EXPECT_EQ(stream.Count("RemoveFont"), 2U);
  EXPECT_EQ(stream.Count("ReadChar"), 3U);
}

TEST(VerticalSegments, ListTheHalfWidthGlyphsAndTheVerticalForms) {
  SampleFont font;
  EXPECT_THAT(BuildVESegment(font), IsEmpty());
  EXPECT_THAT(BuildVTSegment(font), IsEmpty());

  font.source.Table("OS/2") = Words({1, 1002});
  font.source.Table("hmtx").replace(4 * 99, 2, Words({500}));
  EXPECT_EQ(BuildVESegment(font), ToBytes("VE" + Words({0, 10, 2, 0, 2, 99, 127})));

  std::string& mort = font.source.Table("mort");
  mort = Words({1, 0, 0, 1, 0, 1, 0, 0, 3, 1}) + std::string(3 * 12 + 8, '\0') +
         Words({6, 4, 2, 0, 0, 0, 10, 110, 11, 111});
  EXPECT_EQ(BuildVTSegment(font), ToBytes("VT" + Words({0, 12, 10, 110, 11, 111, 0xFFFF, 0xFFFF})));
  mort.pop_back();
  EXPECT_THAT(BuildVTSegment(font), IsEmpty());
}

TEST(TtfTables, KeepTheirLengthAndSumThePaddedWords) {
  const Bytes first = {0xFF, 0xFF, 0, 1, 2};
  const Bytes second = {0, 1, 0, 0};
  CObjTtf tables;
  tables.AddTable(MakeTableTag("cvt "), first);
  tables.AddTable(MakeTableTag("cvt "), second);
  tables.AddGlyph(7, second);

  EXPECT_THAT(tables.FindTable(MakeTableTag("cvt ")), ::testing::ElementsAreArray(first));
  EXPECT_EQ(tables.GetTable(0)->GetChecksum(), 0x01FF0001U);
  EXPECT_EQ(tables.GetTable(1)->GetChecksum(), 65536U);
  EXPECT_EQ(tables.GetTable(2), nullptr);
  EXPECT_EQ(tables.GetGlyphCount(), 1U);
  EXPECT_EQ(tables.FindGlyph(7).size(), 4U);
  EXPECT_THAT(tables.FindGlyph(8), IsEmpty());
}

}  // namespace
}  // namespace voxmod::test
