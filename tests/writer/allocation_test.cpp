#include <array>

#include "support/allocation_watch.h"
#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

class Allocation : public WriterTest {
 protected:
  // The core's own record of the output must not count.
  Allocation() { core.written.reserve(100'000); }

  // Runs `action` with memory for no allocation, then for one, and so on until it gets through.
  // `check` runs after each failure.
  template <class Action, class Check>
  void RunShortOfMemory(Action action, Check check) {
    for (size_t limit = 0;; ++limit) {
      try {
        const AllocationWatch watch(limit);
        action();
        EXPECT_GT(limit, 0U);
        return;
      } catch (const std::bad_alloc&) {
        check();
      }
    }
  }

  FakeFont font;
};

TEST_F(Allocation, StrokesAndTextThatThePrinterHasNeedNone) {
  const Codes run(80, 65);
  const std::vector<int16_t> spacing(80, 60);
  Download(font, {65});
  const auto draw = [&] {
    printer.SetCursorL({0, 0});
    printer.LinePathL(std::array{Point{1000, 1000}});
    printer.CountNewChars(font, run);
    printer.CollectNewChars(font, run);
    printer.SetFont(font, 100, 629);
    printer.SendText(run, spacing);
  };
  draw();  // The first call of all reads the trace switch.

  const AllocationWatch watch;
  draw();
  EXPECT_EQ(watch.count, 0U);
}

TEST_F(Allocation, APatternThatLacksMemoryIsDroppedWhole) {
  const Bytes row(4);
  RunShortOfMemory(
      [&] {
        printer.BeginRastPattern({ColorDepth::Bits8, ColorMapping::Direct, {4, 2}, {4, 2}}, 7);
        printer.ReadRastPattern({Compression::None, 0, 1}, row);
        printer.ReadRastPattern({Compression::None, 1, 1}, row);
        printer.EndRastPattern();
      },
      [&] {
        printer.EndRastPattern();
        EXPECT_THAT(Sent().Names(), IsEmpty());
        EXPECT_FALSE(printer.IsPatternCached(7));
        EXPECT_EQ(printer.GetMemoryUsed(), 0U);
      });
  EXPECT_EQ(Sent().patterns.at(0).begin.Integer("PatternDefineID"), 1);
}

TEST_F(Allocation, AFontOrGlyphThatLacksMemoryIsNeitherSentNorRemembered) {
  RunShortOfMemory([&] { printer.BeginFontHeader(font); }, [&] { EXPECT_EQ(SentBytes(), ""); });
  printer.ReadFontHeader(BytesOf(kFontHeader));
  printer.EndFontHeader();
  printer.BeginChar(font);
  Skip();

  const Bytes glyph = TrueTypeGlyph(6);
  RunShortOfMemory([&] { printer.ReadChar(65, glyph); },
                   [&] {
                     EXPECT_EQ(SentBytes(), "");
                     EXPECT_FALSE(printer.IsCharDownloaded(65));
                   });
  printer.EndChar();
  EXPECT_THAT(Sent().Names(), ElementsAre("ReadChar", "EndChar"));
  EXPECT_EQ(printer.GetMemoryUsed(), 20U);
}

}  // namespace
}  // namespace voxmod::test
