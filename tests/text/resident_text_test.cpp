/*
 * Checks text printed in fonts that the printer already has, chosen either directly by number or
 * through the substitution table by face name. The fixture adds the device fonts in a fixed order,
 * and tests refer to them by their place in it. Some tests read the operators of a print; others
 * call SubstituteDeviceFont and look at the font description that it changes in place. Where a
 * family lacks a style, that style is simulated.
 */
#include "text/substitution.h"
#include "text/text_job.h"

namespace voxmod::test {
namespace {

class ResidentText : public TextJob {
 protected:
  // Font numbers count from 1 in the order added: Helvetica and its variants are 1 to 4, Symbol is
  // 5, Courier 6, @Mincho 7 and Last 8. Adding one in between would shift the numbers used below.
  ResidentText() {
    deviceFonts.Add(u"Helvetica");
    deviceFonts.Add(u"Helvetica Bold", u"Bold");
    deviceFonts.Add(u"Helvetica Italic", u"Italic");
    deviceFonts.Add(u"Helvetica Bold Italic", u"Bold Italic");
    deviceFonts.Add(u"Symbol");
    deviceFonts.Add(u"Courier");
    deviceFonts.Add(u"@Mincho");
    deviceFonts.Add(u"Last");
  }

  void SelectResident(int32_t deviceFontId) {
    desc.faceName = nullptr;
    desc.flags.deviceFont = true;
    desc.deviceFontId = deviceFontId;
  }

  FontDesc& desc = font.desc;
};

TEST_F(ResidentText, IsSentInTheFontsCodePageWithoutADownload) {
  SelectResident(6);
  desc.escapement = 450;
  // Codes go out in the Windows code page: the euro sign is 128 there, and the ideograph, which it
  // lacks, becomes 63, a question mark. No ReadChar appears since the font is resident.
  EXPECT_THAT(Print(u"A\u20AC\u6F22").Texts(),
              ElementsAre("SetFont FontName=\"Font6\" CharSize=100 SymbolSet=277",
                          "SetCharAngle CharAngle=45", "SetCursor Point=(100,200)",
                          "Text TextData=[65,128,63] XSpacingData=[50,50,50]"));
}

TEST_F(ResidentText, VerticalShiftJisIsSplitTurnedAndEmboldened) {
  SelectResident(7);
  desc.charset = Charset::ShiftJis;
  desc.flags.simulatesBold = true;
  // The two characters need different angles, so the run is split. The ideograph starts from its
  // own position (150,200) moved by (88,12), hence (238,212), and its code is the double byte
  // 0x8ABF = 35519.
  EXPECT_THAT(Print(u"A\u6F22").Texts(),
              ElementsAre("SetFont FontName=\"Font7\" CharSize=100 SymbolSet=277",
                          "SetCharBoldValue CharBoldValue=0.01", "SetCursor Point=(100,200)",
                          "Text TextData=[65] XSpacingData=[50]", "SetCharAngle CharAngle=90",
                          "SetCursor Point=(238,212)", "Text TextData=[35519] XSpacingData=[50]"));
}

TEST_F(ResidentText, DoesNotInheritTheSimulatedBoldOfTheRunBefore) {
  desc.flags.simulatesBold = true;
  // This print leaves bold switched on in the printer, so the resident run has to send a 0 even
  // though it asks for no bold at all.
  Print(u"A");
  desc.flags.simulatesBold = false;
  SelectResident(1);
  EXPECT_THAT(Print(u"A").Texts(), Contains("SetCharBoldValue CharBoldValue=0"));
}

TEST_F(ResidentText, AFontThatThePrinterLacksPrintsFromBitmaps) {
  // One past the last font added, so the number names nothing.
  SelectResident(9);
  EXPECT_TRUE(DownloadsBitmapFont(Print(u"A")));
}

TEST_F(ResidentText, ItalicIsSimulatedOnlyWhereTheFamilyHasNone) {
  desc.flags.simulatesItalic = true;
  StoreSubstitutes({{u"Sample Sans", 1}});
  const Stream variant = Print(u"A");
  // Font 1 leads to its italic variant, number 3, which is slanted already; a shear on top would
  // slant it twice. Symbol, number 5, has no such variant and gets the shear.
  EXPECT_EQ(variant.All("SetFont").at(0).String("FontName"), "Font3");
  EXPECT_EQ(variant.Count("SetCharShear"), 0U);

  StoreSubstitutes({{u"Sample Sans", 5}});
  EXPECT_THAT(Print(u"A").Texts(), Contains("SetCharShear CharShear=(0.3162,0)"));
}

TEST_F(ResidentText, SubstituteIsTheFirstUsableRecordOfTheFaceInItsStyle) {
  const std::u16string fullField(31, u'x');
  const std::u16string longFace(200, u'x');
  // For Arial, number 0 names no font and 99 does not exist, so the third record wins, and the
  // fourth is never reached.
  std::vector<FontSubRecord> table = {{u"Arial", 0},  {u"Arial", 99}, {u"Arial", 1}, {u"Arial", 6},
                                      {u"Symbol", 5}, {u"End", 8},    {u"", 6}};
  // The longest face tried here as a match has 31 units. The face of 200 units starts with the
  // same 31 but must not match it.
  SetFieldText(table.back().face, fullField);
  StoreSubstitutes(table);
  const struct {
    const char16_t* face;
    const char16_t* style;
    int32_t weight;
    bool italic;
    int32_t id;
    bool simulated;
  } cases[] = {
      {u"Arial", u"Regular", 400, false, 1, false},
      {u"Arial", nullptr, 400, false, 1, false},
      {u"Arial Bold", u"Bold", 700, false, 2, false},
      {u"Arial Bold Italic", u"Bold Italic", 700, true, 4, false},
      {u"Symbol Bold", u"Bold", 700, false, 5, true},
      {u"Symbol Italic", u"Italic", 400, true, 5, true},
      {u"End Bold", u"Bold", 700, false, 8, false},
      {u"Ariam", u"Regular", 400, false, 0, false},
      {fullField.c_str(), u"Regular", 400, false, 6, false},
      {longFace.c_str(), u"Regular", 400, false, 0, false},
  };
  std::vector<uint8_t> tableBuffer;
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    // The call changes the description, so each case works on a fresh copy. The buffer is shared
    // between cases and may hold old contents.
    FontDesc run = desc;
    run.faceName = c.face;
    run.styleName = c.style;
    run.weight = c.weight;
    run.flags.italic = c.italic;
    SubstituteDeviceFont(settings, run, tableBuffer);
    EXPECT_EQ(run.deviceFontId, c.id);
    EXPECT_EQ(run.IsResident(), c.id != 0);
    EXPECT_EQ(run.flags.simulatesBold || run.flags.simulatesItalic, c.simulated);
    // An italic that is simulated must no longer be requested as a real one, or it would be
    // applied twice.
    EXPECT_EQ(run.flags.italic, c.italic && !c.simulated);
  }
}

TEST_F(ResidentText, AShiftJisFontIsMatchedWholeAndHasNoVariants) {
  StoreSubstitutes({{u"Sample Sans", 1}});
  desc.charset = Charset::ShiftJis;
  desc.styleName = u"Bold";
  desc.weight = 700;
  desc.flags.italic = true;
  // In another charset, bold and italic would have led from font 1 to 4. Here the result stays 1
  // and the italic request is cleared.
  std::vector<uint8_t> tableBuffer;
  SubstituteDeviceFont(settings, desc, tableBuffer);
  EXPECT_EQ(desc.deviceFontId, 1);
  EXPECT_FALSE(desc.flags.italic);
}

}  // namespace
}  // namespace voxmod::test
