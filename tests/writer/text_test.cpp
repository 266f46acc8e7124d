#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

using Spacing = std::vector<int16_t>;

class Text : public WriterTest {
 protected:
  Text() {
    Download(font, {0, 65, 255, 256});
    printer.SetFont(font, 100, 629);
    printer.SetCursor({100, 50});
    Skip();
  }

  FakeFont font;
};

TEST_F(Text, TheFontIsSelectedWhenAnythingAboutItChangesAndOnEachPage) {
  FakeFont other(u"Other");
  Download(other, {});
  printer.SetFont(font, 100, 629);
  printer.SetFont(font, 100, 621);
  printer.SetFontReal(font, 621, 12.5F);
  printer.SetFontReal(other, 621, 12.5F);
  printer.SetFontReal(other, 621, kUnsetReal);
  printer.SetFontReal(other, 621, 12.5F);
  printer.ReleaseFont(other);
  EXPECT_THAT(Sent().Texts("SetFont"),
              ElementsAre("SetFont FontName=\"0\" CharSize=100 SymbolSet=621",
                          "SetFont FontName=\"0\" CharSize=12.5 SymbolSet=621",
                          "SetFont FontName=\"1\" CharSize=12.5 SymbolSet=621",
                          "SetFont FontName=\"1\" CharSize=12.5 SymbolSet=621"));
  NextPage();
  printer.SetFontReal(other, 621, 12.5F);
  EXPECT_EQ(SentBytes(), Hex("C8C10100 31 F8A8 C5 00004841 F8A6 C16D02F8AA 6F"));
}

TEST_F(Text, EachArrayTakesTheNarrowestType) {
  printer.SendText(Codes{0, 0}, Spacing{0, 0}, Spacing{255, 0});
  EXPECT_EQ(SentBytes(), Hex("C8C10200 0000 F8AB C8C10200 FF00 F8B0 A8"));
  printer.SendText(Codes{65, 256}, Spacing{-1, 0}, Spacing{9});
  EXPECT_EQ(SentBytes(), Hex("C9C10200 4100 0001 F8AB CBC10200 FFFF 0000 F8AF A8"));
}

TEST_F(Text, IsCutWhereThePrinterOrTheStreamNeedsIt) {
  const struct {
    size_t length;
    uint16_t lastCode;
    std::vector<size_t> pieces;
  } cases[] = {
      {0, 0, {}},          {15, 256, {15}},        {16, 256, {15, 1}},
      {30, 256, {15, 15}}, {31, 256, {15, 15, 1}}, {32, 256, {32}},
      {20, 255, {20}},     {65535, 255, {65535}},  {65555, 256, {65535, 15, 5}},
  };
  for (const auto& [length, lastCode, pieces] : cases) {
    Codes codes(length, 65);
    if (length > 0) codes.back() = lastCode;
    Spacing spacing;
    while (spacing.size() < length) spacing.push_back(static_cast<int16_t>(spacing.size() % 7 + 1));
    printer.SendText(codes, spacing);

    std::vector<size_t> piecesSent;
    Codes codesSent;
    Spacing spacingSent;
    for (const StreamOperator& op : Sent().operators) {
      piecesSent.push_back(op.Get("TextData").values.size());
      std::ranges::copy(op.Integers("TextData"), std::back_inserter(codesSent));
      std::ranges::copy(op.Integers("XSpacingData"), std::back_inserter(spacingSent));
    }
    EXPECT_EQ(piecesSent, pieces);
    EXPECT_EQ(codesSent, codes);
    EXPECT_EQ(spacingSent, spacing);
  }
}

TEST_F(Text, MovesTheCursorByItsSpacingWithoutWrappingAround) {
  printer.SendText(Codes(3, 65), Spacing{10, 20, 30}, Spacing{0, -5, 0});
  printer.SetCursor({160, 45});
  EXPECT_EQ(Sent().Count("SetCursor"), 0U);

  printer.SendText(Codes(4, 65), Spacing(4, 16384));
  printer.SetCursor({160, 45});
  EXPECT_EQ(Sent().Count("SetCursor"), 1U);
}

}  // namespace
}  // namespace voxmod::test
