#include <functional>

#include "pdl/draw/drawing_calls.h"
#include "support/allocation_watch.h"
#include "text/text_job.h"
#include "text/text_mode.h"

namespace voxmod::test {
namespace {

class TextOut : public TextJob {};

TEST_F(TextOut, DropsARunThatLiesOffThePageExceptOnAnIndexTab) {
  const std::pair<Rect, size_t> cases[] = {
      {{-9, 0, -1, 9}, 0},     {{-9, 0, 0, 9}, 1},      {{0, -9, 9, -2}, 0},
      {{0, -9, 9, -1}, 1},     {{4761, 0, 4800, 9}, 0}, {{4760, 0, 4800, 9}, 1},
      {{0, 6814, 9, 6900}, 1}, {{0, 6815, 9, 6900}, 0},
  };
  settings.job.unturnedLayout = 1;
  for (const auto& [box, texts] : cases) {
    record.box = box;
    EXPECT_EQ(Print(u"A").Count("Text"), texts) << box.left << ' ' << box.top;
  }
  EXPECT_EQ(job.core.openSavedStates, 0);

  job.EndPage();
  PageDescriptor tab{};
  tab.indexTab = true;
  job.StartPage(tab);
  EXPECT_EQ(Print().Count("Text"), 1U);
}

TEST_F(TextOut, ALoneBlankLeavesThePageBlankAndIsNotSentAsABitmap) {
  settings.device.skipBlankPages = true;
  settings.job.skipBlankMode = 1;
  const auto endPage = [this] {
    job.EndPage();
    const int copies = job.Take().All("EndPage").at(0).Integer("PageCopies");
    job.StartPage();
    return copies;
  };
  Print(u"A ");
  EXPECT_EQ(endPage(), 1);
  EXPECT_EQ(Print(u" ").Count("Text"), 1U);
  EXPECT_EQ(endPage(), 0);
  settings.devMode.dmTTOption = TrueTypeOption::Bitmap;
  EXPECT_THAT(Print(u" ").Texts(), IsEmpty());
  EXPECT_EQ(endPage(), 0);
}

TEST_F(TextOut, ComesAfterAPendingStrokeAndInsideItsWidenedBox) {
  Pen pen;
  Stroke(job, Path().MoveTo({0, 0}).LineTo({50, 50}), pen);
  job.Take();

  Clip clip(Rect{0, 0, 2000, 2000});
  record.clip = &clip;
  record.opaqueRect = &record.box;
  font.desc.flags.simulatesItalic = true;
  const std::vector<std::string> texts = Print(u"A").Texts();
  EXPECT_EQ(texts.at(0), "PaintPath");
  EXPECT_THAT(texts, Contains("RectanglePath BoundingBox=(0,100,1000,220)"));
}

TEST_F(TextOut, SplitsAVerticalRunByCodeWidthAndPaintsItsBackgroundOnce) {
  font.desc.faceName = u"@Sample";
  font.desc.charset = Charset::ShiftJis;
  record.opaqueBrush = record.foreBrush;
  record.opaqueRect = &record.box;
  record.opaqueMix = MixMode::CopyPen;
  const Stream stream = Print(u"AB\u6F22\u5B57C");
  EXPECT_THAT(stream.Texts("Text"), ElementsAre("Text TextData=[65,66] XSpacingData=[50,50]",
                                                "Text TextData=[28450,23383] XSpacingData=[50,50]",
                                                "Text TextData=[67] XSpacingData=[50]"));
  EXPECT_THAT(stream.Texts("SetCursor"),
              ElementsAre("SetCursor Point=(100,200)", "SetCursor Point=(288,212)",
                          "SetCursor Point=(300,200)"));
  EXPECT_EQ(DataOf(stream.All("ReadChar").at(2)).substr(4, 2), Words({0x22}));
  EXPECT_EQ(stream.Count("Rectangle"), 1U);

  EXPECT_EQ(Print(u"\u6F22\u5B57").Count("Text"), 1U);
  font.desc.faceName = u"Sample";
  EXPECT_EQ(Print(u"A\u6F22").Count("Text"), 1U);
}

TEST_F(TextOut, CutsARunThatOneOperatorCannotCarry) {
  const std::vector<StreamOperator> texts = Print(std::u16string(70'000, u'A')).All("Text");
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].Integers("TextData").size(), 65'535U);
  EXPECT_EQ(texts[1].Integers("XSpacingData").size(), 4'465U);
}

TEST_F(TextOut, AllocatesNothingForCharactersThatThePrinterHas) {
  job.core.written.reserve(1 << 20);
  StoreSubstitutes({{u"Another Face", 1}});
  for (const bool glyphCodes : {false, true}) {
    for (const auto option :
         {TrueTypeOption::Bitmap, TrueTypeOption::Download, TrueTypeOption::Substitute}) {
      font.desc.flags.glyphIndices = glyphCodes;
      settings.devMode.dmTTOption = option;
      Print(u"A line of text that is long enough for no small buffer to hold it.");
      const AllocationWatch watch;
      job->EmitTextOut(0, &record);
      EXPECT_EQ(watch.count, 0U) << static_cast<int>(option);
    }
  }
}

// Each case starts from a 12-point TrueType font, the text "A", and one resident font.
class TextModes : public TextJob {
 protected:
  using enum TextMode;

  struct Case {
    const char* name;
    std::function<void()> change;
    TextMode mode;
  };

  void Check(int option, const std::vector<Case>& cases) {
    deviceFonts.Add(u"Helvetica");
    const FontDesc described = desc;
    std::vector<uint8_t> tableBuffer;
    for (const Case& c : cases) {
      desc = described;
      SetText(u"A");
      record.foreMix = {};
      settings.devMode.dmTTOption = static_cast<TrueTypeOption>(option);
      settings.devMode.dmYResolution = 600;
      settings.fontData.reset();
      settings.printerData.clear();
      job.platform.ansiCodePage = 1252;
      c.change();
      EXPECT_EQ(GetTextMode(job.core, record, tableBuffer), c.mode) << c.name;
    }
  }

  void MakeResident() {
    desc.faceName = nullptr;
    desc.flags.deviceFont = true;
    desc.deviceFontId = 1;
  }
  void Substitute() { StoreSubstitutes({{u"Sample Sans", 1}, {u"@Sample", 1}}); }
  void UseBitmapFontData() { SetFieldText(settings.fontData.emplace().fileName, u"JyBitPCL.fdf"); }
  void Write(Charset charset, std::u16string_view text) {
    desc.charset = charset;
    SetText(text);
  }

  FontDesc& desc = font.desc;
};

// clang-format off
TEST_F(TextModes, AnyOtherOptionPrintsBitmapsOrResidentText) {
  Check(7, {
    {"TrueType", [] {}, Bitmap},
    {"resident with indices", [&] { MakeResident(); }, Bitmap},
    {"resident", [&] { MakeResident(); record.glyphIndices = nullptr; }, Resident},
  });
}

TEST_F(TextModes, DownloadTakesEveryTrueTypeFontThatHasIndices) {
  Check(2, {
    {"large and embedded", [&] { desc.height = 300; desc.faceName = u"a.tmp"; }, Download},
    {"no indices", [&] { record.glyphIndices = nullptr; }, Bitmap},
    {"resident", [&] { MakeResident(); record.glyphIndices = nullptr; }, Resident},
    {"not TrueType", [&] { desc.flags.trueType = false; }, Bitmap},
  });
}

TEST_F(TextModes, TheRegistrySwitchSendsAwkwardRunsAsBitmaps) {
  job.core.registry["DisableOutlineFont"] = DwordValue(1);
  Check(4, {
    {"71.9 points", [&] { desc.height = 71.9F; }, Outline},
    {"72 points", [&] { desc.height = 72; }, LargeBitmap},
    {"bold", [&] { desc.height = 40; desc.flags.simulatesBold = true; }, LargeBitmap},
    {"1200 dpi", [&] { desc.height = 40; settings.devMode.dmYResolution = 1200; }, LargeBitmap},
    {"condensed", [&] { desc.height = 36; desc.transform.m11 = 0.05F; }, LargeBitmap},
    {"embedded", [&] { desc.faceName = u"a.b.TMP"; }, Bitmap},
    {"Hangul", [&] { desc.charset = Charset::Hangul; }, Bitmap},
    {"user-defined", [&] { Write(Charset::ShiftJis, u"A\uE757"); }, Bitmap},
    {"beyond user-defined", [&] { Write(Charset::ShiftJis, u"\uE758"); }, Outline},
    {"last glyph", [&] { desc.flags.glyphIndices = true; SetText(u"\x7F"); }, Outline},
    {"missing glyph", [&] { desc.flags.glyphIndices = true; SetText(u"\x80"); }, Bitmap},
    {"bitmap font data", [&] { UseBitmapFontData(); }, Bitmap},
    {"resident", [&] { MakeResident(); UseBitmapFontData(); }, Resident},
  });
}

TEST_F(TextModes, SubstitutionFallsBackByTheFontAndItsCharacters) {
  Check(3, {
    {"no substitute", [] {}, Outline},
    {"substitute", [&] { Substitute(); desc.height = 300; }, Resident},
    {"wide first code", [&] { Substitute(); SetText(u"\u0150A"); }, Download},
    {"glyph indices", [&] { Substitute(); desc.flags.glyphIndices = true; }, Download},
    {"far-eastern font", [&] { desc.charset = Charset::Big5; }, Bitmap},
    {"far-eastern system", [&] { job.platform.ansiCodePage = 949; }, Bitmap},
    {"bitmap font data", [&] { UseBitmapFontData(); }, Bitmap},
    {"transparent", [&] { Substitute(); record.foreMix = kTransparentText; }, Resident},
    {"transparent Greek", [&] { Substitute(); record.foreMix = kTransparentText;
                                desc.charset = Charset::Greek; }, Bitmap},
    {"kanji", [&] { Substitute(); Write(Charset::ShiftJis, u"\u6F22?"); }, Resident},
    {"not in Shift-JIS", [&] { MakeResident(); Write(Charset::ShiftJis, u"A\uAC00"); }, Bitmap},
    {"slanting Shift-JIS", [&] { Substitute(); desc.charset = Charset::ShiftJis;
                                 desc.escapement = 450; }, Bitmap},
    {"vertical Shift-JIS", [&] { Substitute(); desc.charset = Charset::ShiftJis;
                                 desc.faceName = u"@Sample"; }, Bitmap},
  });
}
// clang-format on

}  // namespace
}  // namespace voxmod::test
