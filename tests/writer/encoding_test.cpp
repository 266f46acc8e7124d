#include <functional>

#include "writer/writer_fixture.h"

namespace voxmod::test {
namespace {

using Encoding = WriterTest;

TEST_F(Encoding, EachOperatorHasItsBytes) {
  constexpr Rect kBox = {1, -2, 300, 4};
  const std::string box = "E3 0100 FEFF 2C01 0400 F842";
  const std::string arc = box + "D3 0500 0600 F84F D3 0700 0800 F845";
  const std::string curve = "D3 0100 0200 F851 D3 0300 0400 F852 D3 0500 0600 F845";
  const std::string page = "C001F828 C064F826";
  const std::string custom = page + "D1 E803 D007 F82F C002F830";
  const Bytes twoBytes = {0, 1};
  CPclXLPrinter& p = printer;

  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { p.BeginSession(Measure::Inch, 600, 300, ErrorReport::BackChannelAndErrorPage); },
       "C000F886 D1 5802 2C01 F889 C003F88F 41"},
      {[&] { p.OpenDataSource(SourceType::Default, DataOrg::LowByteFirst); },
       "C000F888 C001F882 48"},
      {[&] {
         p.BeginPage({1, 100, DuplexBinding::Simplex, true}, 2);
       },
       page + "C002F825 C000F834 43"},
      {[&] {
         p.BeginPage({1, 100, DuplexBinding::Vertical, true}, 2, "Ab");
       },
       page + "C002F825 C8C10200 4162 F827 C001F835 C000F836 43"},
      {[&] {
         p.BeginPageCustom({1, 100, DuplexBinding::Horizontal}, {1000, 2000});
       },
       custom + "C000F835 43"},
      {[&] {
         p.BeginPageCustomType({1, 100}, {1000, 2000}, "A");
       },
       custom + "C8C10100 41 F827 C000F834 43"},
      {[&] { p.EndPage(-1); }, "44"},
      {[&] { p.EndPage(0); }, "C10000F831 44"},
      {[&] { p.CloseDataSource(); }, "49"},
      {[&] { p.EndSession(); }, "42"},
      {[&] { p.Comment(""); }, "C8C10000 F881 47"},

      {[&] { p.NewPath(); }, "85"},
      {[&] { p.PaintPath(); }, "86"},
      {[&] { p.CloseSubPath(); }, "84"},
      {[&] { p.SetPathToClip(); }, "80"},
      {[&] {
         p.SetCursor({-1, 70000});
       },
       "D3 FFFF FF7F F84C 6B"},
      {[&] {
         p.SetCursor32({-1, 70000});
       },
       "D2 FFFFFFFF 70110100 F84C 6B"},
      {[&] {
         p.SetCursorRel({1, 2});
       },
       "D3 0100 0200 F84C 6C"},
      {[&] {
         p.LinePathPoint({1, 2});
       },
       "D3 0100 0200 F845 9B"},
      {[&] {
         p.LineRelPathPoint({1, 2});
       },
       "D3 0100 0200 F845 9D"},
      {[&] {
         p.LineRelPath(std::vector<Point16>{{1, -2}});
       },
       "C10100F84D C003F850 9D FB04 0100 FEFF"},
      {[&] {
         p.BezierPath({1, 2}, {3, 4}, {5, 6});
       },
       curve + "93"},
      {[&] {
         p.BezierRelPath({1, 2}, {3, 4}, {5, 6});
       },
       curve + "95"},
      {[&] { p.RectanglePath(kBox); }, box + "A1"},
      {[&] { p.EllipsePath(kBox); }, box + "99"},
      {[&] {
         p.Rectangle({-70000, 0, 70000, 1});
       },
       "E3 0080 0000 FF7F 0100 F842 A0"},
      {[&] {
         p.ArcPath(kBox, {5, 6}, {7, 8});
       },
       arc + "91"},
      {[&] {
         p.ChordPath(kBox, {5, 6}, {7, 8});
       },
       arc + "97"},
      {[&] {
         p.PiePath(kBox, {5, 6}, {7, 8});
       },
       arc + "9F"},
      {[&] { p.SetClipRectangle(ClipRegion::Interior, kBox); }, "C000F853" + box + "68"},
      {[&] { p.SetClipReplace(1, ClipRegion::Exterior); }, "C001F853 62"},
      {[&] { p.SetClipIntersect(1, ClipRegion::Interior); }, "C000F853 67"},
      {[&] { p.SetClipToPage(); }, "69"},

      {[&] { p.SetClipMode(ClipMode::EvenOdd); }, "C001F854 7F"},
      {[&] { p.SetFillMode(FillMode::EvenOdd); }, "C001F846 6E"},
      {[&] { p.SetPaintTxMode(TxMode::Transparent); }, "C001F82D 78"},
      {[&] { p.SetSourceTxMode(TxMode::Transparent); }, "C001F82D 7C"},
      {[&] { p.SetROP(0xCC); }, "C0CCF82C 7B"},
      {[&] { p.SetColorSpace(ColorSpace::Rgb); }, "C002F803 6A"},
      {[&] { p.SetColorSpacePalette(ColorSpace::Gray, twoBytes); },
       "C001F803 C002F802 C8C10200 0001 F806 6A"},
      {[&] {
         p.SetRGBBrush({255, 1, 2});
       },
       "C8C10300 FF0102 F80B 63"},
      {[&] {
         p.SetRGBPen({255, 1, 2});
       },
       "C8C10300 FF0102 F80B 79"},
      {[&] { p.SetGrayBrush(9); }, "C009F809 63"},
      {[&] { p.SetGrayPen(9); }, "C009F809 79"},
      {[&] { p.SetNullBrush(); }, "C000F804 63"},
      {[&] { p.SetNullPen(); }, "C000F805 79"},
      {[&] {
         p.SetPatternPen(7, {1, 2}, {16, 8});
       },
       "C3FFFFF808 D3 0100 0200 F80C D1 1000 0800 F80D 79"},
      {[&] { p.SetLineCap(LineCap::Square); }, "C002F847 71"},
      {[&] { p.SetLineJoin(LineJoin::Bevel); }, "C002F848 72"},
      {[&] { p.SetMiterLimit(4); }, "C10400F849 73"},
      {[&] { p.SetPenWidth(300); }, "C12C01F84B 7A"},
      {[&] {
         p.SetLineDash(Codes{10, 255}, 3);
       },
       "C8C10200 0AFF F84A C10300F843 70"},
      {[&] {
         p.SetLineDash(Codes{10, 256});
       },
       "C9C10200 0A00 0001 F84A C10000F843 70"},
      {[&] { p.SetLineDash({}); }, "C000F84E 70"},
      {[&] { p.SetPageDefaultCTM(); }, "74"},
      {[&] {
         p.SetPageOrigin({100, -1});
       },
       "D3 6400 FFFF F82A 75"},
      {[&] { p.SetPageRotation(-90); }, "C3A6FFF829 76"},
      {[&] { p.SetPageScale(2, 3); }, "D1 0200 0300 F82B 77"},
      {[&] { p.SetPageScaleReal(2, 1); }, "D5 00000040 0000803F F82B 77"},
      {[&] { p.SetHalftoneMethod({}, 1, 2); }, "C000F821 6D"},
      {[&] {
         p.SetHalftoneMethod({8, 4}, 1, 2);
       },
       "C000F822 D1 0800 0400 F832 C002F833 D1 0100 0200 F823 6D"},

      {[&] { p.SetCharAngle(2); }, "C5 00000040 F8A1 64"},
      {[&] { p.SetCharScale(2, 1); }, "D5 00000040 0000803F F8A4 65"},
      {[&] { p.SetCharShear(2, 1); }, "D5 00000040 0000803F F8A5 66"},
      {[&] { p.SetCharBoldValue(1); }, "C5 0000803F F8B1 7D"},
      {[&] { p.SetCharAttributes(WritingMode::Vertical); }, "C001F8AD 56"},
      {[&] { p.SetCharSubMode(twoBytes); }, "C8C10200 0001 F8AC 81"},

      {[&] {
         p.BeginImage({ColorDepth::Bits4, ColorMapping::Direct, {100, 50}, {0, 7}});
       },
       "C001F862 C000F864 C16400F86C C13200F86B D1 0100 0700 F867 B0"},
      {[&] {
         p.ReadImage({Compression::DeltaRow, 200, 50}, twoBytes);
       },
       "C003F865 C1C800F86D C13200F863 B1 FB02 0001"},
      {[&] { p.EndImage(); }, "B2"},
      {[&] { p.BeginScan(); }, "B6"},
      {[&] { p.ScanLineRel(3, twoBytes); }, "C10300F873 B9 FB02 0001"},
      {[&] { p.EndScan(); }, "B8"},
  };
  for (const auto& [send, bytes] : cases) {
    send();
    EXPECT_EQ(SentBytes(), Hex(bytes)) << bytes;
  }
}

TEST_F(Encoding, DataOf256BytesTakesTheLongPrefix) {
  for (const auto& [size, head] :
       {std::pair(0U, "BF FB00"), {255U, "BF FBFF"}, {256U, "BF FA00010000"}}) {
    const std::string data(size, 'x');
    printer.PassThrough(BytesOf(data));
    EXPECT_EQ(SentBytes(), Hex(head) + data);
  }
}

TEST_F(Encoding, AnOverlongCommentIsCutAndTheStreamStaysValid) {
  printer.Comment(std::string(70000, 'x'));
  EXPECT_EQ(Sent().operators.at(0).String("CommentData").size(), 65535U);
}

TEST_F(Encoding, MediaSizesGoByNameOnlyWhenTheCoreTurnsTheCommandLanguageOff) {
  const auto sizeSent = [&](std::optional<bool> commandLanguage, uint8_t code) {
    core.settings.commandLanguage = commandLanguage;
    printer.EndPage(1);
    printer.BeginPage({}, code);
    return Sent().Texts("BeginPage").at(0);
  };
  using ::testing::HasSubstr;
  EXPECT_THAT(sizeSent(std::nullopt, 108), HasSubstr("MediaSize=108 "));
  EXPECT_THAT(sizeSent(true, 108), HasSubstr("MediaSize=108 "));
  EXPECT_THAT(sizeSent(false, 108), HasSubstr("MediaSize=\"A4\""));
  EXPECT_THAT(sizeSent(false, 150), HasSubstr("MediaSize=\"STATEMENT\""));
  EXPECT_THAT(sizeSent(false, 119), HasSubstr("MediaSize=\"LETTER\""));
}

}  // namespace
}  // namespace voxmod::test
