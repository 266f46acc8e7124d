/*
 * Checks the short PJL lines of a job: its name and end, the ready message, timeout, resolution,
 * bit depth, toner saving and booklet folding. A test fills a JobRig with model, device, job and
 * platform values, runs one CPDLInit sender on it and compares the whole text, line ends included.
 * In the stepwise tests the changes pile up on one rig, so an expected text depends on the steps
 * above it, and a step can't be moved or removed alone. An expected empty string means that no
 * line is written.
 */
#include "common/text.h"
#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

// The quotes are written even around an empty text, so Display("") is a line with an empty
// message, a different result from "", which is no line.
std::string Display(const std::string& text) {
  return "@PJL RDYMSG DISPLAY=\"" + text + "\"\r\n";
}

void ShowOnDisplay(JobRig& r, ReadyMessageSource source) {
  r.device.readyMessage = true;
  r.device.readyMessageSource = source;
}

TEST(JobLine, CarriesTheNameInUtf8WhereTheModelTakesIt) {
  JobRig r;
  r.model.utf8Names = true;
  // The expected name holds no time, so the stamp has to be off.
  r.job.name.noTimeStamp = 1;
  r.core.documentName = u"Caf\u00E9";
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_JOBNAME), "@PJL JOB NAME=\"Caf\xC3\xA9\"\r\n");
  // The end line comes with an empty display message in the same text, and the name is encoded as
  // in the opening line: U+00E9 becomes the bytes C3 A9.
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_EOJ), "@PJL EOJ NAME=\"Caf\xC3\xA9\"\r\n" + Display(""));

  // Joining the two results checks in one comparison that both are empty when the job's settings
  // are missing.
  r.settings.missing.job = true;
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_JOBNAME) + r.Run(&CPDLInit::SendPJL_EOJ), "");
}

TEST(ReadyMessage, FallsBackOnTheUserNameThatTheModelAsksFor) {
  // The sources take over from one another: the account name gives "anna", its failure the fixed
  // text "No UserName", the logon name the registry's DefaultUserName, and the device's own user
  // name wins over them. An absent registry value still gives a line, with an empty message, while
  // noReadyMessage removes the line even though "Ben" is set.
  ExpectSteps(&CPDLInit::SendPJL_RDYMSG,
              {
                  {AsItIs, ""},
                  {[](JobRig& r) { ShowOnDisplay(r, ReadyMessageSource::UserName); }, Display("")},
                  {[](JobRig& r) { r.model.accountUserName = true; }, Display("anna")},
                  {[](JobRig& r) { r.platform.accountName.error = 5; }, Display("No UserName")},
                  {[](JobRig& r) { r.model.logonUserName = true; }, Display("")},
                  {[](JobRig& r) { r.core.registry["DefaultUserName"] = TextValue("kiosk"); },
                   Display("kiosk")},
                  {[](JobRig& r) { SetFieldText(r.device.userName, "Ben"); }, Display("Ben")},
                  {[](JobRig& r) { r.model.noReadyMessage = true; }, ""},
              });
}

TEST(ReadyMessage, HoldsOnlyWhatThePanelShowsAndNeverEndsItsLine) {
  // Two kinds of unfit text end differently. The euro sign drops the whole line until the model
  // takes wide messages. A line break or a quote would end the quoted text early and let the rest
  // be read as PJL, so the message becomes empty instead of being cut at that character.
  ExpectSteps(
      &CPDLInit::SendPJL_RDYMSG,
      {
          {[](JobRig& r) {
             ShowOnDisplay(r, ReadyMessageSource::SecondUserText);
             SetFieldText(r.device.secondUserText, "\xE2\x82\xAC");
           },
           ""},
          {[](JobRig& r) { r.model.wideReadyMessage = true; }, Display("\xE2\x82\xAC")},
          {[](JobRig& r) { SetFieldText(r.device.secondUserText, "a\r\n@PJL SET HOLD=OFF"); },
           Display("")},
          {[](JobRig& r) { SetFieldText(r.device.secondUserText, "a\" b"); }, Display("")},
      });
}

TEST(TimeoutLine, IsLeftOutForTheModelsThatTakeNone) {
  ExpectSteps(CPDLInit::SendPJL_TIMEOUT, {
                                             {[](JobRig& r) { r.model.noTimeout = true; }, ""},
                                             {[](JobRig& r) {
                                                // Undoes the step above, so that the device class
                                                // alone accounts for the empty result.
                                                r.model.noTimeout = false;
                                                r.model.deviceClass = DeviceClass::NoErrorReport;
                                              },
                                              ""},
                                         });
}

TEST(ResolutionLine, IsLeftOutForAResolutionThatThePrinterLacks) {
  // A resolution that isn't supported gives no line instead of the nearest one, as 400 shows.
  // Negative values of dmPrintQuality are the Windows quality grades, not dots per inch; -4, the
  // high grade, becomes 600.
  ExpectSteps(
      CPDLInit::SendPJL_RESOLUTION,
      {
          {[](JobRig& r) { r.devMode.dmPrintQuality = 150; }, "@PJL SET RESOLUTION=150\r\n"},
          {[](JobRig& r) { r.devMode.dmPrintQuality = 1200; }, "@PJL SET RESOLUTION=1200\r\n"},
          {[](JobRig& r) { r.devMode.dmPrintQuality = 400; }, ""},
          {[](JobRig& r) { r.devMode.dmPrintQuality = -4; }, "@PJL SET RESOLUTION=600\r\n"},
      });
}

TEST(ResolutionConversion, AndTheBitDepthFollowTheKindOfModel) {
  // At 600 dpi, at 600 dpi in the fine mode, and at 1200 dpi in the fine mode.
  const struct {
    uint16_t kind;
    std::string conversion[3];
    // One digit for each of the three settings: "882" means 8 bits at 600 dpi, 8 in the fine mode
    // and 2 at 1200 dpi.
    std::string_view bits;
  } kCases[] = {
      {1, {"OFF", "OFF", "OFF"}, "442"}, {2, {"ON", "ON", "OFF"}, "888"},
      {3, {"OFF", "ON", "OFF"}, "882"},  {4, {"OFF", "OFF", "ON"}, "888"},
      {5, {"OFF", "OFF", "OFF"}, "888"}, {6, {"OFF", "OFF", "ON"}, "121"},
      {7, {"OFF", "OFF", "OFF"}, "222"},
  };
  for (const auto& c : kCases) {
    // For kind 3, i = 1 is the fine mode at 600 dpi and expects ON with 8 bits; i = 2 keeps the
    // fine mode but goes to 1200 dpi and expects OFF with 2 bits.
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << c.kind << ' ' << i);
      JobRig r;
      r.model.resolutionConversion = c.kind;
      r.job.finePrintMode = i > 0;
      r.devMode.dmPrintQuality = i == 2 ? 1200 : 600;
      EXPECT_EQ(r.Run(CPDLInit::SendPJL_ZRESOLUTIONCONVERSION),
                "@PJL SET ZRESOLUTIONCONVERSION=" + c.conversion[i] + " \r\n");
      EXPECT_EQ(r.Run(CPDLInit::SendPJL_BITSPERPIXEL),
                std::string("@PJL SET BITSPERPIXEL=") + c.bits[i] + " \r\n");
    }
  }
}

TEST(ResolutionConversion, StaysOffOnThreeModelsUnlessTheJobKeepsIt) {
  const std::string head = "@PJL SET ZRESOLUTIONCONVERSION=";
  // Model code 84 follows the table for kind 3 in the fine mode and gets ON. Code 82 gets OFF
  // under the same settings, until the job asks to keep the conversion.
  ExpectSteps(CPDLInit::SendPJL_ZRESOLUTIONCONVERSION,
              {
                  {[](JobRig& r) {
                     r.model.resolutionConversion = 3;
                     r.model.modelClass = 2;
                     r.model.longModelCode = 84;
                     r.job.finePrintMode = true;
                   },
                   head + "ON \r\n"},
                  {[](JobRig& r) { r.model.longModelCode = 82; }, head + "OFF \r\n"},
                  {[](JobRig& r) { r.job.keepsResolutionConversion = 1; }, head + "ON \r\n"},
                  {[](JobRig& r) { r.settings.missing.job = true; }, ""},
              });
}

TEST(BitDepth, WithoutConversionFollowsTheFineModeOrTheColorClass) {
  const std::string head = "@PJL SET BITSPERPIXEL=";
  // The fine mode stays on throughout, yet it decides just the first result. Once the model is a
  // color model, four bits per pixel gives 4, its absence 1, and color class 6 gives 2. A depth
  // set on the model itself comes before all of these.
  ExpectSteps(CPDLInit::SendPJL_BITSPERPIXEL,
              {
                  {[](JobRig& r) { r.job.finePrintMode = r.job.color.fourBitsPerPixel = true; },
                   head + "2 \r\n"},
                  {[](JobRig& r) { r.model.colorModel = true; }, head + "4 \r\n"},
                  {[](JobRig& r) { r.job.color.fourBitsPerPixel = false; }, head + "1 \r\n"},
                  {[](JobRig& r) { r.model.colorClass = 6; }, head + "2 \r\n"},
                  {[](JobRig& r) { r.model.bitsPerPixel = 4; }, head + "4 \r\n"},
              });
}

TEST(TonerSave, HasALevelLineOnlyWhenItIsOn) {
  // The job's level isn't the number sent: level 1 is written as 0 and level 3 as 50. Level 0 of
  // the PJL line therefore still means that saving is on.
  ExpectSteps(CPDLInit::SendPJL_ZECOPLEVEL,
              {
                  {AsItIs, ""},
                  {[](JobRig& r) { r.job.tonerSaveLevel = 1; }, "@PJL SET ZECOPLEVEL=0 \r\n"},
                  {[](JobRig& r) { r.job.tonerSaveLevel = 3; }, "@PJL SET ZECOPLEVEL=50 \r\n"},
              });
  // Unlike the level, the mode is written on a rig with toner saving off.
  EXPECT_EQ(JobRig().Run(CPDLInit::SendPJL_ZECOPRNLEVEL), "@PJL SET ECONOMODE=OFF \r\n");
}

TEST(BookletLines, PreferTheLayoutBookletThenTwoFoldThenThreeScroll) {
  // The blank before the equals sign is part of the expected text.
  const std::string two = "@PJL SET ZBOOKLETFOLD =TWO \r\n@PJL SET ZBOOKLETCOUNT=";
  // Choices made earlier stay set, so the steps show the precedence. A booklet or two-fold choice
  // without its own details gives way to the three-scroll fold; a two-fold count of 3 then wins
  // over that, and a layout booklet folded by the printer wins over both.
  ExpectSteps(
      &CPDLInit::SendPJL_ZBOOKLET,
      {
          {[](JobRig& r) { r.job.booklet.chosen = r.job.fold.twoFold = true; }, ""},
          {[](JobRig& r) {
             // The three-scroll lines say INSIDE although twoFoldOutside is set, because that flag
             // belongs to the other fold.
             r.job.fold.threeScroll = r.job.fold.leftSideUp = r.job.fold.twoFoldOutside = true;
           },
           "@PJL SET ZBOOKLETFOLD =THREE-SCROLL \r\n@PJL SET ZBOOKLETCOUNT=0\r\n"
           "@PJL SET ZBOOKLETTWOSIDES=INSIDE \r\n@PJL SET ZBOOKLETRIGHTANDLEFT=LEFTUP \r\n"},
          {[](JobRig& r) { r.job.fold.twoFoldCount = 3; }, two + "3\r\n"},
          {[](JobRig& r) { r.job.booklet.folding = BookletWord::kFoldedByPrinter; }, two + "5\r\n"},
          {[](JobRig& r) {
             // On this model the two-fold lines gain the side, and twoFoldOutside, set three steps
             // earlier, shows as OUTSIDE.
             r.job.booklet.foldCount = 16;
             r.model.modelClass = 3;
             r.model.hasLongModelCode = true;
             r.model.longModelCode = 62;
           },
           two + "16\r\n@PJL SET ZBOOKLETTWOSIDES=OUTSIDE \r\n"},
      });
}

}  // namespace
}  // namespace voxmod::test
