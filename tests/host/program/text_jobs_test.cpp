// Text in real fonts, from the job file through the real library.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "job/files.h"
#include "program/program.h"
#include "support/real_system.h"
#include "support/stream_reader.h"
#include "text/font_reader.h"

namespace voxprint {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using voxmod::test::Stream;

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kLiberationBold = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";

// `keys` goes into the object as it stands, so it must hold at least one JSON member and no comma
// at its end. The font path is not escaped either.
std::string Call(const std::string& keys, const std::string& font = kDejaVu) {
  return R"({"op": "text", "at": [500, 3000], "font": ")" + font + "\", " + keys + "}";
}

class TextJobs : public testing::Test {
 protected:
  // Gives the same calls to each page. `settings` lands right before "pages", so it must be empty
  // or end with a comma.
  ExitStatus Run(const std::string& settings, const std::string& calls, int pages = 1) {
    std::string list;
    for (int i = 0; i < pages; ++i)
      list += (i == 0 ? "{\"draw\": [" : ", {\"draw\": [") + calls + "]}";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // RunProgram opens it.
    std::ofstream(jobFile) << "{" << settings << "\"pages\": [" << list << "]}";
    // One buffer takes both the output and the errors of a run; emptying it keeps the text of an
    // earlier run out of the checks.
    errors.str("");
    return RunProgram({PathToUtf8(jobFile), "-o", PathToUtf8(output)}, errors, errors, false);
  }
  // EXPECT is needed here, since ASSERT returns without a value and does not compile in a function
  // that returns a Stream.
  Stream Print(const std::string& settings, const std::string& calls, int pages = 1) {
    EXPECT_EQ(Run(settings, calls, pages), ExitStatus::Done) << errors.str();
    return voxmod::test::ReadJob(ReadFile(output));
  }

  // Members are initialized in the order of declaration, so the directory must stand before the
  // two paths made from it.
  voxmod::test::ScratchDirectory directory;
  const std::filesystem::path jobFile = directory.Path() / "job.json";
  const std::filesystem::path output = directory.Path() / "out.prn";
  std::ostringstream errors;
};

// CharSize follows the size at 600 units to 72 points: 12 points give 100 and 72 give 600. Mode 3
// sends bitmaps at 72 points but pictures at 300. A resident or substituted font downloads no
// glyph, and its name is padded so that the style ends at 16 characters.
TEST_F(TextJobs, EachModeSendsItsKindOfFont) {
  const struct {
    std::string settings;
    std::string keys;
    std::vector<int> glyphFormats;  // 0 is a bitmap and 1 an outline.
    size_t images;
    std::string font;
  } kCases[] = {
      {"", R"("size": 12)", {1, 1}, 0, "CharSize=100"},
      {R"("devmode": {"dmTTOption": 4},)", R"("size": 12)", {1, 1}, 0, "CharSize=100"},
      {R"("devmode": {"dmTTOption": 1},)", R"("size": 12)", {0, 0}, 0, "CharSize=100"},
      {R"("devmode": {"dmTTOption": 3},)", R"("size": 72)", {0, 0}, 0, "CharSize=600"},
      {R"("devmode": {"dmTTOption": 3},)", R"("size": 300)", {}, 3, ""},
      {"",
       R"("size": 12, "resident": "Courier Italic")",
       {},
       0,
       "\"Courier       It\" CharSize=100 SymbolSet=629"},
      {R"("devmode": {"dmTTOption": 3}, "substitutions": {"Liberation Sans": "Arial"},)",
       R"("size": 12)",
       {},
       0,
       "\"Arial         Bd\" CharSize=100 SymbolSet=629"},
  };
  for (const auto& mode : kCases) {
    SCOPED_TRACE(mode.settings + mode.keys);
    // "HOH" has three letters but two different glyphs: a downloaded font gets two ReadChar, while
    // pictures are sent once for each letter, three in all.
    const Stream job =
        Print(mode.settings, Call(mode.keys + R"(, "text": "HOH")", kLiberationBold));
    std::vector<int> formats;
    for (const auto& glyph : job.All("ReadChar")) formats.push_back(glyph.data.at(0));
    EXPECT_EQ(formats, mode.glyphFormats);
    EXPECT_EQ(job.images.size(), mode.images);
    if (mode.images == 0) {
      // ElementsAre with a single matcher also demands that the whole job selects a font exactly
      // once.
      EXPECT_THAT(job.Texts("SetFont"), ElementsAre(HasSubstr(mode.font)));
    }
  }
}

TEST_F(TextJobs, TheKeysOfACallReachThePrinter) {
  // The surrogate pair counts as one character, so three advances fit. At 90 degrees the line runs
  // up the page: 70 + 80 + 90 = 240, and the background reaches from 3000 to 2760. Its sides are
  // the ascent and descent at 100 pixels per em, 93 left of 500 and 24 right of it.
  const Stream job =
      Print("", Call(R"("size": 12, "text": "a\ud83d\ude00b", "advances": [70, 80, 90], "angle": 90,
      "bold": true, "italic": true, "brush": "#010203", "background": "#040506")"));
  EXPECT_THAT(job.Texts(),
              testing::IsSupersetOf({"SetBrushSource RGBColor=[4,5,6]",
                                     "Rectangle BoundingBox=(407,2760,524,3000)",
                                     "SetBrushSource RGBColor=[1,2,3]", "SetCharAngle CharAngle=90",
                                     "SetCursor Point=(500,3000)"}));
  const auto text = job.All("Text").at(0);
  // A character that the font lacks is sent as U+FFFD, and the last advance as 0 because no
  // character follows it.
  EXPECT_THAT(text.Integers("TextData"), ElementsAre('a', 0xFFFD, 'b'));
  EXPECT_THAT(text.Integers("YSpacingData"), ElementsAre(-70, -80, 0));
  EXPECT_GT(job.All("SetCharBoldValue").back().Get("CharBoldValue").values.at(0), 0);
  EXPECT_GT(job.All("SetCharShear").back().Get("CharShear").values.at(0), 0);
}

// The printer keeps one copy of a glyph, whether it came as a character or as a component.
TEST_F(TextJobs, AComponentInClassOneKeepsItsOwnMetrics) {
  const Stream job =
      Print(R"("model": {"classOneGlyphs": true},)", Call(R"("size": 12, "text": "O\u0150O")"));
  // The index of "O" in DejaVu Sans; 1612 below is its advance in font units.
  constexpr uint16_t kGlyphOfO = 50;
  std::vector<std::pair<int, int>> metrics;
  for (const auto& glyph : job.All("ReadChar")) {
    // Other downloaded glyphs are passed over. Those for "O" must come twice, with the same two
    // metrics each time.
    if (ReadAt<uint16_t>(glyph.data, 8) != kGlyphOfO) continue;
    metrics.emplace_back(ReadAt<int16_t>(glyph.data, 4), ReadAt<uint16_t>(glyph.data, 6));
  }
  EXPECT_THAT(metrics, ElementsAre(std::pair(115, 1612), std::pair(115, 1612)));
}

// Two calls on 100 pages make 200 texts, but "abcab" and "cd e" share six characters, the space
// included. Both kinds of font must outlive the page on which they were sent.
TEST_F(TextJobs, AHundredPagesDownloadEachGlyphOnce) {
  for (const char* settings : {"", R"("devmode": {"dmTTOption": 1},)"}) {
    const Stream job = Print(
        settings,
        Call(R"("size": 10, "text": "abcab")") + "," + Call(R"("size": 10, "text": "cd e")"), 100);
    EXPECT_EQ(job.Count("Text"), 200u);
    EXPECT_EQ(job.Count("BeginFontHeader"), 1u);
    EXPECT_EQ(job.Count("ReadChar"), 6u);
  }
}

// The reader refuses a job that selects a removed font or prints a glyph that the printer lacks.
TEST_F(TextJobs, FontsThatDoNotFitAreEvictedAndDownloadedAgain) {
  std::string calls = Call(R"("size": 10, "text": "abc")");
  // Ten sizes and the first call make 11 bitmap fonts. Without room for them all, the second page
  // has to fetch each one again, hence 22 headers and at least 11 removals.
  for (int size = 60; size < 70; ++size) {
    calls += "," + Call(R"("text": "ABCDEF", "size": )" + std::to_string(size));
  }
  const std::string bitmaps = R"("devmode": {"dmTTOption": 1},)";
  const Stream roomy = Print(bitmaps, calls, 2);
  const Stream tight = Print(bitmaps + R"("device": {"memoryMegabytes": 1},)", calls, 2);

  EXPECT_EQ(roomy.Count("BeginFontHeader"), 11u);
  EXPECT_EQ(tight.Count("BeginFontHeader"), 22u);
  EXPECT_GE(tight.Count("RemoveFont"), 11u);
  // Eviction may change the downloads but not the text that is printed.
  EXPECT_EQ(tight.Texts("Text"), roomy.Texts("Text"));
}

TEST_F(TextJobs, WhatCannotBeUsedIsNamedInOneLine) {
  const std::string keys = R"("size": 12, "text": "ab")";
  const std::pair<std::string, std::string> kCases[] = {
      {Call(keys, "absent.ttf"), "absent.ttf: No such file"},
      {Call(keys, "job.json"), "job.json: not a TrueType font"},
      {Call(keys + R"(, "advances": [1])"), "advances: expected one advance for each character"},
      {Call(keys + R"(, "resident": "Comic")"), "resident: expected a resident font"},
  };
  for (const auto& [call, message] : kCases) {
    EXPECT_EQ(Run("", call), ExitStatus::JobFailed);
    EXPECT_THAT(errors.str(), HasSubstr(message));
    // The first line break must be the last character. Empty text would pass too, as both sides
    // would be npos, but the check above rules that out.
    EXPECT_EQ(errors.str().find('\n'), errors.str().size() - 1);
  }
}

}  // namespace
}  // namespace voxprint
