#include "writer/charsets.h"

#include <gtest/gtest.h>

#include "support/fake_font.h"
#include "support/fake_platform.h"
#include "support/hex.h"

namespace voxmod::test {
namespace {

TEST(Charsets, GiveACodePageAndASymbolSet) {
  const struct {
    uint8_t charset;
    uint32_t codePage;
    uint32_t ansiCodePage;
    uint16_t symbolSet;
  } cases[] = {{0, 1252, 1252, 629},   {2, 42, 1252, 621},   {128, 932, 932, 619},
               {161, 1252, 1252, 629}, {204, 866, 866, 629}, {238, 1250, 1250, 293}};
  for (const auto& [charset, codePage, ansiCodePage, symbolSet] : cases) {
    FakeFont font;
    font.desc.charset = Charset{charset};
    DownloadFont record;
    record.Fill(font.desc);
    EXPECT_EQ(GetFontCodePage(&font), codePage);
    EXPECT_EQ(GetRecordCodePage(&record), codePage);
    EXPECT_EQ(GetFontAnsiCodePage(&font), ansiCodePage);
    EXPECT_EQ(GetRecordAnsiCodePage(&record), ansiCodePage);
    EXPECT_EQ(GetSymbolSet(Charset{charset}), symbolSet);
  }
  EXPECT_EQ(GetFontCodePage(nullptr), 1252U);
  EXPECT_EQ(GetRecordCodePage(nullptr), 1252U);
}

TEST(Charsets, OnlySymbolTextBypassesTheSystemsConversion) {
  FakePlatform platform;
  EXPECT_EQ(WideToMultiByte(1252, u"A\u20AC"), Hex("41 80"));
  platform.conversionsFail = true;
  EXPECT_EQ(WideToMultiByte(1252, u"A"), "");
  EXPECT_EQ(WideToMultiByte(42, u"A\u263A"), Hex("41 3A"));
}

TEST(Charsets, TwoByteCodesLieInRowsOf224) {
  DownloadFont record;
  record.AssignCharId(300, 0);
  EXPECT_EQ(GetTwoByteCode(record, 300), Hex("80 21"));
  EXPECT_EQ(GetTwoByteCode(record, 301), Hex("80 20"));

  record.flags.deviceFont = true;
  record.charset = Charset::ShiftJis;
  EXPECT_EQ(GetTwoByteCode(record, 0x3042), Hex("82 A0"));

  record.flags.glyphIndices = true;
  EXPECT_EQ(GetTwoByteCode(record, 300), Hex("81 6C"));
  EXPECT_EQ(GetTwoByteCode(record, 128 * 224), Hex("90 20"));
}

}  // namespace
}  // namespace voxmod::test
