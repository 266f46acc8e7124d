#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

std::string Box(const std::string& number, const std::string& password) {
  return Set(
      {"HOLD=ZUSERBOX", "ZUSERBOXID=\"" + number + '"', "ZUSERBOXPASSWORD=\"" + password + '"'});
}

void StoreInABox(JobRig& r) {
  r.device.firstStorage = true;
  Hold(r.job, HoldMode::UserBox);
}

TEST(UserBox, ThatIsChosenComesFromTheJobOrFromStoredValues) {
  ExpectSteps(
      &CPDLInit::SendPJL_SETUSERBOX,
      {
          {[](JobRig& r) {
             r.job.userBox = {BoxKind::Specific, 77, "a\\b"};
           },
           ""},
          {StoreInABox, Box("0077", "a\\\\b")},
          {[](JobRig& r) { r.platform.processPath = u"C:\\Explorer.exe"; }, Box("0000", "")},
          {[](JobRig& r) {
             SetUserValue(r.platform, u"CustomBoxNum", DwordValue(0x10000 + 12345));
             SetUserValue(r.platform, u"CustomBoxPass", Bytes(40, '"'));
           },
           Box("12345", R"(\"\"\"\"\"\"\"\"\"\"\"\"\"\"\"\")")},
          {[](JobRig& r) { r.core.documentName = u"Plan.xlsx - Sheet"; }, Box("0077", "a\\\\b")},
          {[](JobRig& r) {
             r.settings.printerValues[u"CustomBoxNumber"] = {9};
             r.settings.printerData[u"CustomBoxPassword"] = TextValue("data");
             r.settings.printerValues[u"ExcelCustomBoxPassword"] = TextValue("sheet");
           },
           Box("0009", "a\\\\b")},
          {[](JobRig& r) { r.settings.usePrinterData = true; }, Box("0077", "data")},
          {[](JobRig& r) { r.settings.userContext = r.settings.spreadsheetBoxMode = true; },
           Box("0077", "sheet")},
          {[](JobRig& r) {
             r.core.documentName = u"PLAN.XLS";
             r.platform.processPath = u"C:\\iexplore.exe";
           },
           Box("0077", "a\\\\b")},
          {[](JobRig& r) { r.device.firstStorage = false; }, ""},
      });
}

// The core knows the printer by another name in this process, so both values are found only while
// the handed-over name is there.
TEST(UserBox, ThatWasPromptedForIsReadWholeAndThenDeleted) {
  for (const Family family : {Family::Standard, Family::Alternative}) {
    JobRig r;
    StoreInABox(r);
    r.device.family = family;
    r.platform.processPath = u"C:\\Windows\\splwow64.exe";
    r.settings.printerName = r.settings.alternatePrinterName = u"Laser (redirected)";
    HandOverPrinterName(r.platform);
    SetUserValue(r.platform, u"VqBoxNumber", DwordValue(42));
    SetUserValue(r.platform, u"VqBoxPassword", TextValue("word"));

    EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETUSERBOX), Box("0042", "word"));
    EXPECT_FALSE(IsPrinterNameHandedOver(r.platform));
    std::vector<std::u16string> deleted;
    if (family == Family::Standard) deleted = {u"VqBoxNumber", u"VqBoxPassword"};
    EXPECT_EQ(r.settings.deletedUserValues, deleted);
  }
}

}  // namespace
}  // namespace voxmod::test
