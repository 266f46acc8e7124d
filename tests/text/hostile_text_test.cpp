// Fonts and records that lie. The job's stream reader checks every byte that is written for them.
#include <cmath>
#include <functional>
#include <random>

#include "support/allocation_watch.h"
#include "text/text_job.h"

namespace voxmod::test {
namespace {

// Runs each test twice, without and with class-one glyphs, because the two forms put heads of
// different length before the glyph data. The member source refers to the job's font, so spoiling
// it spoils what the next Print reads.
class HostileFont : public TextJob, public ::testing::WithParamInterface<bool> {
 protected:
  HostileFont() { settings.model.classOneGlyphs = GetParam(); }

  // A sound font that the printer has not seen yet.
  void Renew() {
    source = m_Sound;
    // Restoring the data is not enough: the font must also look new, or glyphs sent for an earlier
    // case would be taken as present and the spoiled data would go unread.
    ++font.desc.descriptionWord;
  }

  // The last two bytes of either head are the glyph index, which a test below relies on when it
  // cuts the data at HeadSize() - 2.
  size_t HeadSize() const { return GetParam() ? 10 : 6; }

  SampleSource& source = font.source;

 private:
  SampleSource m_Sound;
};

INSTANTIATE_TEST_SUITE_P(GlyphClass, HostileFont, ::testing::Bool());

TEST_P(HostileFont, AFaultyGlyphPrintsAsABlankAmongSoundOnes) {
  std::map<uint16_t, std::string>& glyphs = source.glyphs;
  // Makes a chain: glyph A is built from glyph 1, that from glyph 2 and so on, each naming its
  // successor width times. nest(7, 1000) would lead to 1000 to the 7th visits, so a limit on depth
  // alone would not end it in time. The parentheses in std::vector matter, since braces would make
  // a list of two numbers.
  const auto nest = [&](int levels, size_t width) {
    for (int level = 0; level < levels; ++level) {
      glyphs[level == 0 ? 'A' : level] = Composite(std::vector(width, level + 1));
    }
  };
  // The single-byte changes hit the big-endian fields of a simple glyph with one contour: byte 0
  // is the contour count, byte 10 the last point index and byte 12 the instruction length, each
  // raised to 0x7F00 or more. The head before them is 10 bytes long, so 9 bytes cut it.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"contains itself",
       [&] {
         glyphs['A'] = Composite({1, 'A'});
       }},
      {"by way of another", [&] { nest(1, 1), glyphs[1] = Composite({'A'}); }},
      {"too deep", [&] { nest(30, 1); }},
      {"fans out", [&] { nest(7, 1000); }},
      {"unknown component", [&] { glyphs['A'] = Composite({128}); }},
      {"cut component",
       [&] {
         glyphs['A'] = Composite({1, 2}).substr(0, 21);
       }},
      {"faulty component", [&] { nest(1, 1), glyphs[1].pop_back(); }},
      {"cut head", [&] { glyphs['A'].resize(9); }},
      {"cut coordinates", [&] { glyphs['A'].pop_back(); }},
      {"too many contours", [&] { glyphs['A'][0] = 0x7F; }},
      {"too many points", [&] { glyphs['A'][10] = 0x7F; }},
      {"too many instructions", [&] { glyphs['A'][12] = 0x7F; }},
  };
  for (const auto& [name, spoil] : cases) {
    Renew();
    spoil();
    std::vector<size_t> sizes;
    for (const StreamOperator& op : Print(u"AB").All("ReadChar")) sizes.push_back(op.data.size());
    // A is sent as a bare head with no outline, which prints nothing, while B keeps its full data.
    // A fault must not drop the run or its neighbour.
    EXPECT_THAT(sizes, ElementsAre(HeadSize(), HeadSize() + Triangle().size())) << name;
  }
}

TEST_P(HostileFont, AGlyphThatTheFontLacksPrintsAsItsMissingCharacter) {
  SetText(u"AB");
  // Glyph indices start at 0, so the count itself is the first index beyond the font. Glyph 0 is
  // sent in its place.
  glyphIndices[0] = SampleSource::kGlyphCount;
  EXPECT_EQ(DataOf(Print().All("ReadChar").at(0)).substr(HeadSize() - 2), Words({0}) + Triangle());
}

TEST_P(HostileFont, WhatASoftFontCannotCarryPrintsFromBitmaps) {
  // Fills the character to exactly 65,535 bytes, the most that a 16-bit size can state. One more
  // instruction byte is too many, and so are 65,530 in a component once the head is added.
  const size_t mostInstructions = 65'535 - HeadSize() - Triangle().size();
  source.glyphs['A'] = Triangle(mostInstructions);
  EXPECT_EQ(Print(u"A").All("ReadChar").at(0).data.size(), 65'535U);

  const std::pair<const char*, std::function<void()>> cases[] = {
      {"long glyph", [&] { source.glyphs['B'] = Triangle(mostInstructions + 1); }},
      {"long component",
       [&] { source.glyphs['B'] = Composite({1}), source.glyphs[1] = Triangle(65'530); }},
      {"no hmtx", [&] { source.Drop("hmtx"); }},
      {"no hhea", [&] { source.Drop("hhea"); }},
      {"short hmtx", [&] { source.Table("hmtx").pop_back(); }},
      {"short hhea", [&] { source.Table("hhea").pop_back(); }},
      {"no advances", [&] { source.Table("hhea").back() = 0; }},
      {"short maxp", [&] { source.Table("maxp").resize(5); }},
      {"lying maxp", [&] { source.Table("maxp")[4] = 0x7F; }},
      {"short head", [&] { source.Table("head").pop_back(); }},
      {"the components' code", [&] { SetText(u"A\xFFFF"); }},
  };
  for (const auto& [name, spoil] : cases) {
    Renew();
    SetText(u"AB");
    // Spoiling comes after SetText because one case replaces the text itself.
    spoil();
    const Stream stream = Print();
    EXPECT_TRUE(DownloadsBitmapFont(stream)) << name;
    EXPECT_EQ(stream.Count("Text"), 1U) << name;
  }
}

TEST_P(HostileFont, ALackOfMemoryLeavesNothingHalfSent) {
  // Room for all output is set aside first, so that the recording core does not use up the
  // allocations meant for the code being tested.
  job.core.written.reserve(1 << 20);
  record.foreMix = kTransparentText;
  Print(u"A");
  for (const auto option : {TrueTypeOption::Download, TrueTypeOption::Bitmap}) {
    settings.devMode.dmTTOption = option;
    // Raises the number of allocations allowed by one each time until the call succeeds, so that
    // each allocation on the way has failed once.
    for (size_t limit = 0;; ++limit) {
      Renew();
      source.glyphs['A'] = Composite({1, 2});
      SetText(u"A\u0142");
      const size_t start = job.core.written.size();
      // The lambda ends the watch before the same record is printed again without a limit.
      const uint32_t result = [&] {
        const AllocationWatch watch(limit);
        return job->EmitTextOut(0, &record);
      }();
      EXPECT_EQ(job->EmitTextOut(0, &record), kEmitDone);
      // Both calls are read together: a glyph cut off halfway would make the bytes unreadable, and
      // one sent twice or forgotten would change the count. As outlines there are 4, the two
      // components, A and the second letter; as bitmaps there are 2.
      EXPECT_EQ(ReadOperators(job.core.written.substr(start)).Count("ReadChar"),
                option == TrueTypeOption::Download ? 4U : 2U)
          << limit;
      if (result == kEmitDone) break;
    }
  }
}

TEST_P(HostileFont, AnyRecordGivesAValidStream) {
  // Fixed seeds make a failing round repeatable, and each glyph form gets its own sequence.
  std::minstd_rand random(GetParam() ? 1 : 2);
  const auto pick = [&random]<typename T>(std::initializer_list<T> values) {
    return values.begin()[random() % values.size()];
  };
  const auto real = [&] { return pick({0.F, 0.1F, -1.F, 12.F, 1e-40F, 3e38F, INFINITY, NAN}); };
  const auto number = [&] { return pick({0, 1, 2, -1, -900, 3700, 40'000, INT32_MIN, INT32_MAX}); };
  const std::u16string longFace(5000, u'@');
  deviceFonts.Add(u"@Mincho");
  deviceFonts.names.emplace_back();
  StoreSubstitutes({{u"Sample Sans", 1}});
  FontDesc& desc = font.desc;
  // The document and page begin with sound settings, since the loop changes the resolution and
  // other options before each print.
  job.StartPage();

  for (int round = 0; round < 1000; ++round) {
    settings.devMode.dmTTOption = static_cast<TrueTypeOption>(random() % 6);
    settings.devMode.dmYResolution = static_cast<int16_t>(number());
    job.core.glyphScale.scaled = random() % 2;
    job.core.glyphScale.factor = real();
    bitmap.info.origin = {number(), number()};
    desc.flags = std::bit_cast<FontFlags>(static_cast<uint32_t>(random()));
    // The type is spelled out because nullptr and the string pointers would not deduce to a common
    // one.
    desc.faceName = pick.operator()<const char16_t*>({nullptr, u"Sample Sans", longFace.c_str()});
    desc.charset = pick({Charset::Ansi, Charset::Symbol, Charset::ShiftJis});
    desc.deviceFontId = random() % 2 ? 0 : number();
    desc.transform = {real(), real(), real(), real(), real(), real()};
    desc.height = real();
    desc.escapement = number();
    desc.unitsPerEm = number();
    std::string& glyph = source.glyphs['A'] = random() % 2 ? Triangle() : Composite({1, 2});
    // Spoils one byte anywhere in the glyph, which may hit its head, its point data or a component
    // number.
    glyph[random() % glyph.size()] = static_cast<char>(random());

    // The length given for the text with an embedded null keeps what follows it, and 0xD800 is
    // half of a surrogate pair.
    SetText(pick.operator()<std::u16string_view>({u"A", u"\u6F22A\xD800", {u"A\0B", 3}, u""}));
    for (Point& position : positions) position = {number(), number()};
    record.spacingMode = static_cast<SpacingMode>(number());
    if (random() % 4 == 0) record.glyphIndices = nullptr;
    if (random() % 4 == 0) record.increments = nullptr;
    if (random() % 20 == 0) record.positions = nullptr;
    if (random() % 20 == 0) record.codes = nullptr;
    if (random() % 20 == 0) record.count = -record.count;
    ASSERT_EQ(job->EmitTextOut(0, &record), kEmitDone);
  }
  record.font = nullptr;
  EXPECT_EQ(job->EmitTextOut(0, &record), kEmitDone);
  EXPECT_EQ(job->EmitTextOut(0, nullptr), kEmitDone);
  // Whatever the record held, the job must read as valid to its end. The lower bound keeps the
  // test from passing when nearly all runs are simply dropped.
  EXPECT_GT(job.Finish().Count("Text"), 200U);
}

}  // namespace
}  // namespace voxmod::test
