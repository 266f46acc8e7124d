#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(OperatorMessage, IsCutToWhatThePanelShows) {
  const auto message = [](const std::string& text) {
    return [=](JobRig& r) { SetFieldText(r.job.operatorMessage, text); };
  };
  const std::string full(32, 'm');
  ExpectSteps(CPDLInit::SendPJL_OPMSG,
              {
                  {message(full + "\x80more"), "@PJL OPMSG DISPLAY=\"" + full + "\"\r\n"},
                  {message("\xA0\xDF"), "@PJL OPMSG DISPLAY=\"\xA0\xDF\"\r\n"},
                  {message("a\x9F"), ""},
                  {message("a\xE0"), ""},
                  {message("a\"b"), "@PJL OPMSG DISPLAY=\"\"\r\n"},
              });
}

TEST(SendMode, IsSilencedForTheWholeJobByAnAddressThatIsNotValid) {
  for (const char* address : {"", "19216800101", "1921680010100", "192168001256", "192168001-01",
                              "192168001 10", "1921680011x0"}) {
    JobRig r;
    r.job.sendMode.on = r.job.sendMode.lock = true;
    SetFieldText(r.job.sendMode.address, address);
    std::string job = r.Run(&CPDLInit::SendPJLJobHeader);
    SetFieldText(r.job.sendMode.address, "192168001010");
    job += r.Run(&CPDLInit::SendPJLJobHeaderM) + r.Run(&CPDLInit::SendPJLJobTrailer);
    for (const char* part : {"ZSEND", "ZLOCKKEY", "SET JOBNAME"})
      EXPECT_THAT(job, Not(HasSubstr(part))) << address;
  }
}

TEST(SendMode, TakesItsLockNumberFromTheSettings) {
  JobRig r;
  r.job.sendMode.lock = true;
  r.platform.SetWideText(RegistryHive::LocalMachine, kSharedFilesKey, u"LockNumber", u"0012345");
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_ZLOCKKEY), Set("ZLOCKKEY=0012345 "));
}

TEST(SendMode, ReportsTheFixedNameBeforeAnyOther) {
  ExpectSteps(
      &CPDLInit::SendPJL_SETJOBNAME,
      {
          {[](JobRig& r) { r.core.documentName.assign(90, u'd'); },
           Set("JOBNAME=\"" + std::string(79, 'd') + '"')},
          {[](JobRig& r) {
             r.job.name.useCustom = true;
             SetFieldText(r.job.name.custom, "Custom");
           },
           Set(R"(JOBNAME="Custom")")},
          {[](JobRig& r) { SetFieldText(r.job.name.fixed, "Fixed"); }, Set(R"(JOBNAME="Fixed")")},
      });
}

TEST(FinishNotice, GoesToTheUsersAddressOrThePrinters) {
  const auto to = [](const std::string& address) {
    return Set("ZJOBFINISHNOTICE=\"" + address + '"');
  };
  const std::string longAddress(132, 'u');
  ExpectSteps(&CPDLInit::SendPJL_ZJOBFINISHNOTICE,
              {
                  {[](JobRig& r) {
                     SetFieldText(r.device.noticeAddress, u"short");
                     SetFieldText(r.device.longNoticeAddress, u"long");
                   },
                   ""},
                  {[](JobRig& r) { r.device.finishNotice = r.device.noticeAddressFromUser = 1; },
                   to("short")},
                  {[&](JobRig& r) {
                     SetUserValue(r.platform, u"VqJobEmailClient", TextValue(longAddress));
                   },
                   to("")},
                  {[](JobRig& r) {
                     r.model.modelClass = 3;
                     r.model.hasLongModelCode = true;
                     r.model.longModelCode = 42;
                   },
                   to(longAddress)},
                  {[](JobRig& r) {
                     r.device.noticeAddressFromUser = 0;
                     r.device.noticeAddressHandedOver = 1;
                     HandOverPrinterName(r.platform);
                   },
                   to("long")},
                  // The hand-over has deleted the user's address.
                  {[](JobRig& r) { r.device.noticeAddressFromUser = 1; }, to("long")},
              });
}

}  // namespace
}  // namespace voxmod::test
