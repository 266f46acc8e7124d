/*
 * Checks that the printer drops settings it has already sent, and that it forgets them when the
 * device no longer holds them. Each setter compares its value with a remembered one and writes an
 * operator only on a difference. The tests call setters repeatedly and count or list what reached
 * the stream; reading the stream empties it, so every expectation starts afresh. Pages, colour
 * spaces, clips and unset values are the events that change or discard what is remembered.
 */
#include "support/fake_platform.h"
#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

using GraphicsState = WriterTest;

// The settings that a page starts with or, when `other` is 1, different ones.
void SetEverything(CPclXLPrinter& printer, uint8_t other) {
  printer.SetROP(252 - other);
  printer.SetPenWidth(1 + other);
  printer.SetMiterLimit(10 + other);
  printer.SetLineCap(LineCap{other});
  printer.SetLineJoin(LineJoin{other});
  printer.SetFillMode(FillMode{other});
  printer.SetClipMode(ClipMode{other});
  printer.SetPaintTxMode(TxMode{other});
  printer.SetSourceTxMode(TxMode{other});
  printer.SetCharAngle(other);
  printer.SetCharScale(1, 1.0F + other);
  printer.SetCharBoldValue(other);
  printer.SetCharAttributes(WritingMode{other});
  printer.SetLineDash(Codes(other, 5));
}

TEST_F(GraphicsState, SettingsAreSentOnlyWhenTheyChangeAndEachPageStartsFromTheDefaults) {
  SetEverything(printer, 0);
  // Shear and the page clip also start at known defaults, so setting those sends nothing.
  printer.SetCharShear(0, 0);
  printer.SetClipToPage();
  EXPECT_THAT(Sent().Names(), IsEmpty());

  SetEverything(printer, 1);
  SetEverything(printer, 1);
  EXPECT_EQ(Sent().operators.size(), 14U);

  // Had the values survived the page, going back to the defaults would send all 14 operators
  // again.
  NextPage();
  SetEverything(printer, 0);
  EXPECT_THAT(Sent().Names(), IsEmpty());
}

TEST_F(GraphicsState, ColoursAndCursorAreUnknownAtTheStartOfAPage) {
  for (int page = 0; page < 2; ++page) {
    // The first pass sends all four, even for values such as 0 that look like defaults; the second
    // sends none.
    for (int repeat = 0; repeat < 2; ++repeat) {
      printer.SetColorSpace(ColorSpace::Gray);
      printer.SetGrayBrush(0);
      printer.SetNullPen();
      printer.SetCursor({0, 0});
    }
    EXPECT_THAT(Sent().Names(),
                ElementsAre("SetColorSpace", "SetBrushSource", "SetPenSource", "SetCursor"));
    NextPage();
  }
}

TEST_F(GraphicsState, AnUnsetValueIsNotSentButForcesTheNextOne) {
  // The second round repeats the same values. They are sent again only because the unset ones in
  // between made the printer forget them.
  for (int repeat = 0; repeat < 2; ++repeat) {
    printer.SetLineCap(LineCap::Round);
    printer.SetColorSpace(ColorSpace::Gray);
    printer.SetCharAngle(30);
    printer.SetCharBoldValue(1);
    EXPECT_EQ(Sent().operators.size(), 4U);
    printer.SetLineCap(LineCap::Unset);
    printer.SetColorSpace(ColorSpace::Unset);
    printer.SetCharAngle(kUnsetReal);
    printer.SetCharBoldValue(kUnsetReal);
    EXPECT_THAT(Sent().Names(), IsEmpty());
  }
}

// Sending either one discards what is remembered of the other. A shear of zero therefore goes out
// after an angle although it is the default, and the unchanged angle of 30 has to follow it once
// more.
TEST_F(GraphicsState, AngleAndShearEachForceTheOther) {
  printer.SetCharAngle(30);
  printer.SetCharShear(0, 0);
  printer.SetCharShear(0, 0);
  printer.SetCharAngle(30);
  EXPECT_THAT(Sent().Names(), ElementsAre("SetCharAngle", "SetCharShear", "SetCharAngle"));
}

TEST_F(GraphicsState, ASourceIsSentWhenItsKindOrValueChanges) {
  printer.SetRGBBrush({1, 2, 3});
  // The fourth component takes no part in the comparison, so this call is dropped.
  printer.SetRGBBrush({1, 2, 3, 9});
  // Pen and brush are remembered separately; the same colour still has to be sent for the pen.
  printer.SetRGBPen({1, 2, 3});
  printer.SetNullBrush();
  printer.SetRGBBrush({1, 2, 3});
  printer.SetRGBBrush({1, 2, 4});
  EXPECT_THAT(Sent().Texts(),
              ElementsAre("SetBrushSource RGBColor=[1,2,3]", "SetPenSource RGBColor=[1,2,3]",
                          "SetBrushSource NullBrush=0", "SetBrushSource RGBColor=[1,2,3]",
                          "SetBrushSource RGBColor=[1,2,4]"));
}

TEST_F(GraphicsState, BrushAndPenAreSentAgainAfterAColourSpace) {
  for (int repeat = 0; repeat < 2; ++repeat) {
    // A space with a palette and the same space without one count as different, so both calls are
    // sent in each round, and each makes the printer forget brush and pen.
    printer.SetColorSpacePalette(ColorSpace::Gray, Bytes{0, 255});
    printer.SetColorSpace(ColorSpace::Gray);
    printer.SetGrayBrush(128);
    printer.SetNullPen();
    EXPECT_THAT(Sent().Names(),
                ElementsAre("SetColorSpace", "SetColorSpace", "SetBrushSource", "SetPenSource"));
  }
}

TEST_F(GraphicsState, APaletteIsCheckedAndSentOnce) {
  // Six bytes would be two RGB entries, but are six grey ones here; 256 bytes do not divide into
  // RGB triples. A refused palette sends nothing.
  EXPECT_FALSE(printer.SetColorSpacePalette(ColorSpace::Gray, Bytes(6)));
  EXPECT_FALSE(printer.SetColorSpacePalette(ColorSpace::Rgb, Bytes(256)));
  EXPECT_FALSE(printer.SetColorSpacePalette(ColorSpace::Unset, Bytes(6)));
  EXPECT_THAT(Sent().Names(), IsEmpty());

  Bytes palette(768);
  EXPECT_TRUE(printer.SetColorSpacePalette(ColorSpace::Rgb, palette));
  // An unchanged palette still reports success, although it is not sent.
  EXPECT_TRUE(printer.SetColorSpacePalette(ColorSpace::Rgb, palette));
  // Changing the very last of the 768 bytes must be noticed, so the whole palette has to be
  // compared.
  palette.back() = 1;
  printer.SetColorSpacePalette(ColorSpace::Rgb, palette);
  EXPECT_EQ(Sent().Count("SetColorSpace"), 2U);
}

TEST_F(GraphicsState, ADashTooLongToRememberIsSentEveryTime) {
  // Sets the same dash twice: 1 means that it was remembered, 2 that it was not.
  const auto timesSent = [&](size_t lengths, uint16_t offset) {
    printer.SetLineDash(Codes(lengths, 4), offset);
    printer.SetLineDash(Codes(lengths, 4), offset);
    return Sent().Count("SetLineDash");
  };
  EXPECT_EQ(timesSent(32, 0), 1U);
  // Only the offset differs from the call before, so it has to be part of the comparison.
  EXPECT_EQ(timesSent(32, 1), 1U);
  // One length more than can be remembered: the dash is sent each time rather than compared in
  // part.
  EXPECT_EQ(timesSent(33, 1), 2U);
  EXPECT_EQ(timesSent(0, 1), 1U);

  ByteCache cache;
  // The byte cache follows the same rule with a limit of 16: the first call reports a change and
  // the second does not, while 17 bytes are reported as changed every time.
  for (const bool first : {true, false}) EXPECT_EQ(CheckAndSetBytes(cache, Bytes(16)), first);
  for (int repeat = 0; repeat < 2; ++repeat) EXPECT_TRUE(CheckAndSetBytes(cache, Bytes(17)));
}

TEST_F(GraphicsState, AClipIsNotSentAgainWhileThePrinterHoldsIt) {
  printer.SetClipRectangle(ClipRegion::Interior, {1, 2, 3, 4});
  printer.SetClipRectangle(ClipRegion::Interior, {1, 2, 3, 4});
  EXPECT_FALSE(printer.IsComplicatedClip());
  // A clip made from a path is remembered by the caller's number, so that the caller can ask
  // whether it is still in force.
  printer.SetClipReplace(7, ClipRegion::Interior);
  EXPECT_TRUE(printer.TestComplicatedClip(7));
  EXPECT_FALSE(printer.TestComplicatedClip(8));
  // The clip is complicated, but -1 is not a number that can be matched, so asking for it fails.
  printer.SetClipIntersect(-1, ClipRegion::Interior);
  EXPECT_TRUE(printer.IsComplicatedClip());
  EXPECT_FALSE(printer.TestComplicatedClip(-1));
  // Any other clip in between makes a rectangle or the page clip go out again; only the second
  // SetClipToPage in a row is dropped.
  for (int repeat = 0; repeat < 2; ++repeat) {
    printer.SetClipRectangle(ClipRegion::Interior, {1, 2, 3, 4});
    printer.SetClipToPage();
    printer.SetClipToPage();
  }
  EXPECT_THAT(Sent().Names(), ElementsAre("SetClipRectangle", "SetClipReplace", "SetClipIntersect",
                                          "SetClipRectangle", "SetClipToPage", "SetClipRectangle",
                                          "SetClipToPage"));
}

TEST_F(GraphicsState, TheTraceTellsDroppedOperatorsFromSentOnes) {
  FakePlatform platform;
  platform.TurnTraceOn();
  // 252 is the value a page starts with, so this call is dropped, as is the page clip after it;
  // the ROP of 0 is really sent.
  printer.SetROP(252);
  printer.SetClipToPage();
  printer.SetROP(0);
  // The two spaces and the line end that are appended keep the plain SetROP from matching inside
  // the dropped one's line. The separators before CheckAndSet differ, and the expected text keeps
  // them that way.
  for (const char* name : {"SetROP CheckAndSet", "SetClipToPage-CheckAndSet", "SetROP"}) {
    EXPECT_THAT(platform.debugOutput,
                ::testing::HasSubstr(std::string("-->> CPclXLPrinter::") + name + "  \n"));
  }
}

}  // namespace
}  // namespace voxmod::test
