#include <algorithm>

#include "common/text.h"
#include "jobcontrol/core/mailboxes.h"
#include "support/settings_cases.h"

namespace voxmod::test {
namespace {

void Store(JobRig& r, HoldMode mode = HoldMode::Temporary) {
  r.device.firstStorage = true;
  r.job.storage = StorageWord{mode, true};
  r.devMode.dmCopies = 3;
  SetFieldText(r.device.userName, "anna");
}

std::string Stored(const std::string& numbers, const std::string& name,
                   const std::string& user = "anna") {
  return "JOBS" + numbers + ",\"" + name + "\",\"" + user + "\",\" 12/19/2026 14:30\";";
}

TEST(JobsCommand, SortsRatherThanStoresWhereThePrinterIsToCollate) {
  ExpectSteps(CPDLInit::SendVortapine_JOBS,
              {
                  {[](JobRig& r) {
                     Store(r);
                     r.device.collateFromJob = true;
                     r.job.collate = true;
                     r.job.barcode.position = 5;
                   },
                   Stored("1,3,2,5,0", "Report")},
                  {[](JobRig& r) { r.device.secondStorage = true; }, "JOBS0,3,2,5;"},
                  {[](JobRig& r) {
                     r.job.collate = false;
                     r.device.firstStorage = false;
                   },
                   ""},
                  {[](JobRig& r) { r.job.booklet.chosen = true; }, "JOBS0,3,2,5;"},
                  {[](JobRig& r) { r.job.hold.on = true; }, ""},
                  {[](JobRig& r) {
                     r.job.hold.on = false;
                     r.model.finisher = 1;
                   },
                   ""},
                  {[](JobRig& r) {
                     r.model.finisher = 0;
                     r.settings.missing.output = true;
                   },
                   ""},
              });
}

TEST(JobsCommand, MovesTheBarcodeWithThePage) {
  ExpectSteps(CPDLInit::SendVortapine_JOBS,
              {
                  {[](JobRig& r) {
                     Store(r, HoldMode::Permanent);
                     r.job.barcode = {true, false, false, 7};
                   },
                   Stored("2,3,0,7,0", "Report")},
                  {[](JobRig& r) { r.devMode.dmOrientation = PageOrientation::Landscape; },
                   Stored("2,3,0,1,0", "Report")},
                  {[](JobRig& r) {
                     r.job.barcode = {true, true, true, 7};
                   },
                   Stored("2,3,1,129,0", "Report")},
                  {[](JobRig& r) { r.job.barcode.on = false; }, Stored("2,3,2,7,0", "Report")},
              });
}

TEST(JobsCommand, NamesTheJobInAtMostThirtyBytes) {
  ExpectSteps(
      CPDLInit::SendVortapine_JOBS,
      {
          {[](JobRig& r) {
             Store(r);
             r.core.documentName.assign(30, u'\u20AC');
           },
           Stored("1,3,2,0,0", std::string(30, '\x80'))},
          {[](JobRig& r) { r.core.documentName.assign(31, u'a'); }, Stored("1,3,2,0,0", "")},
          {[](JobRig& r) {
             r.platform.version = OsVersion{false, 4, 10};
           },
           Stored("1,3,2,0,0", std::string(30, 'a'))},
          {[](JobRig& r) {
             r.job.name.useCustom = true;
             SetFieldText(r.job.name.secondCustom, std::string(40, 'b'));
           },
           Stored("1,3,2,0,0", std::string(30, 'b'))},
      });
}

TEST(JobsCommand, SendsEmptyATextThatCouldAddCommands) {
  ExpectSteps(CPDLInit::SendVortapine_JOBS,
              {
                  {[](JobRig& r) {
                     Store(r);
                     r.core.documentName = u"a\";RES;\"";
                   },
                   Stored("1,3,2,0,0", "")},
                  // Narrowing turns U+0122 into a double quote.
                  {[](JobRig& r) {
                     r.platform.version = OsVersion{false, 4, 10};
                     r.core.documentName = u"a\u0122";
                   },
                   Stored("1,3,2,0,0", "")},
                  {[](JobRig& r) {
                     r.job.hold.secondUserText = true;
                     SetFieldText(r.device.secondUserText, "\x1B%-12345X");
                   },
                   Stored("1,3,2,0,0", "", "")},
                  {[](JobRig& r) { std::ranges::fill(r.device.secondUserText, 'u'); },
                   Stored("1,3,2,0,0", "", std::string(260, 'u'))},
              });
}

TEST(JobsCommand, ListsEachChosenMailboxOnce) {
  JobRig r;
  Store(r, HoldMode::VirtualMailbox);
  const VMBEntry entries[] = {{u"A", "2,4", 0, 0}, {u"B", "9", 0, 0}, {u"C", "1-2", 0, 0}};
  r.settings.WritePrinterData(u"WzVMBData", 0, entries, sizeof(entries));
  r.settings.printerData[u"WzVMBCount"] = DwordValue(3);
  EXPECT_EQ(r.Run(CPDLInit::SendVortapine_JOBS), "");

  r.job.mailboxMask[0] = 0b101;
  EXPECT_EQ(r.Run(CPDLInit::SendVortapine_JOBS), "JOBS8,3,1,0,0;JOBP80,1;JOBP80,2;JOBP80,4;");
}

}  // namespace
}  // namespace voxmod::test
