#include "jobcontrol/pjl/pjl_cases.h"

namespace voxmod::test {
namespace {

void PrintFromTheBrowser(JobRig& r) {
  r.settings.userContext = true;
  r.platform.processPath = u"C:\\Web\\IEXPLORE.EXE";
}

void AccountForJobs(JobRig& r) {
  r.model.jobAccounting = r.model.quotedAccountCode = r.device.jobAccounting = true;
  SetFieldText(r.device.accountCode, "device");
  r.settings.printerData[u"VqJobAccountClient"] = TextValue("printer");
}

std::string Account(const std::string& code) {
  return Set("ZJOBMANAGERCODE=\"" + code + '"');
}

TEST(AccountCode, ComesFromTheUserThePrinterOrTheSettings) {
  ExpectSteps(
      &CPDLInit::SendPJL_ZJOBMANAGERCODE,
      {
          {AccountForJobs, Account("device")},
          {[](JobRig& r) { r.device.usePrinterAccountCode = 1; }, Account("printer")},
          {[](JobRig& r) { r.settings.secondUserContext = true; }, Account("device")},
          {PrintFromTheBrowser, Account("printer")},
          {[](JobRig& r) {
             r.platform.version = {true, 6, 1};
           },
           Account("device")},
          {[](JobRig& r) { SetFieldText(r.device.accountCode, ""); }, ""},
          {[](JobRig& r) { SetUserValue(r.platform, u"VqUseJobAccountClient", {1}); }, Account("")},
          {[](JobRig& r) { SetUserValue(r.platform, u"VqJobAccountClient", Bytes(99, '7')); },
           Account(std::string(15, '7'))},
          {[](JobRig& r) { r.model.quotedAccountCode = false; }, ""},
      });
}

TEST(AccountCode, OfTheOtherModelsIsUnquotedAndIgnoresTheBrowser) {
  JobRig r;
  AccountForJobs(r);
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_MJOBMANAGERCODE), "");

  r.model.quotedAccountCode = false;
  r.device.usePrinterAccountCode = 1;
  HandOverPrinterName(r.platform);
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_MJOBMANAGERCODE), Set("MJOBMANAGERCODE=printer"));
  EXPECT_TRUE(IsPrinterNameHandedOver(r.platform));

  PrintFromTheBrowser(r);
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_MJOBMANAGERCODE), Set("MJOBMANAGERCODE=device"));
  EXPECT_FALSE(IsPrinterNameHandedOver(r.platform));
}

std::string LoginLines(const std::string& id, const std::string& password) {
  return Set({"ZLOGINID=\"" + id + '"', "ZLOGINPWD=\"" + password + '"'});
}

void UseLogin(JobRig& r) {
  r.device.loginClient = 1;
  for (int i = 0; i < 3; ++i) SetFieldText(r.device.loginIds[i], "id" + std::to_string(i));
  for (int i = 0; i < 2; ++i) SetFieldText(r.device.loginPasswords[i], "pw" + std::to_string(i));
}

void StorePrinterLogin(JobRig& r) {
  r.settings.printerData[u"VqUserLoginIDClient"] = TextValue("shared");
  r.settings.printerData[u"VqUserLoginPassClient"] = Enciphered("key", 130);
}

TEST(Login, TakesTheSettingsTextsOfTheModelsVariant) {
  ExpectSteps(&CPDLInit::SendPJL_LOGIN,
              {
                  {AsItIs, ""},
                  {UseLogin, LoginLines("id0", "pw0")},
                  {[](JobRig& r) { r.model.loginVariant = 1; }, LoginLines("id1", "pw1")},
                  {[](JobRig& r) { r.model.loginVariant = 2; }, LoginLines("", "")},
                  {[](JobRig& r) { r.model.thirdLoginId = 1; }, LoginLines("id2", "")},
                  {[](JobRig& r) { r.device.secondCommentSwitch = 1; }, ""},
              });
}

TEST(Login, PrefersStoredValues) {
  ExpectSteps(
      &CPDLInit::SendPJL_LOGIN,
      {
          {UseLogin, LoginLines("id0", "pw0")},
          {StorePrinterLogin, LoginLines("shared", "key")},
          {PrintFromTheBrowser, LoginLines("id0", "pw0")},
          {[](JobRig& r) { r.model.loginVariant = 1; }, LoginLines("id1", "key")},
          {[](JobRig& r) { r.model.thirdLoginId = 1; }, LoginLines("shared", "key")},
          {[](JobRig& r) {
             r.device.plainLoginValues[1] = 1;
             r.settings.printerData[u"VqUserLoginPassClient"] = TextValue(R"(a"b\)");
           },
           LoginLines("id2", R"(a\"b\\)")},
          {[](JobRig& r) { SetUserValue(r.platform, u"VqUseUserLoginClient", {1}); },
           LoginLines("id2", "pw1")},
          {[](JobRig& r) { SetUserValue(r.platform, u"VqUserLoginIDClient", Bytes(999, 'u')); },
           LoginLines(std::string(647, 'u'), "pw1")},
      });
}

TEST(Login, ReadsAnEncipheredPasswordOfAnySizeWithinItsBounds) {
  const std::pair<Bytes, std::string> cases[] = {
      {Bytes(130), ""},
      {Enciphered("key", 3), ""},
      {Enciphered("key", 4), "key"},
      {Enciphered(std::string(129, 'k'), 500), std::string(129, 'k')},
      {Enciphered(std::string(130, 'k'), 500), ""},
  };
  JobRig r;
  UseLogin(r);
  for (const auto& [value, password] : cases) {
    r.settings.printerData[u"VqUserLoginPassClient"] = value;
    EXPECT_EQ(r.Run(&CPDLInit::SendPJL_LOGIN), LoginLines("id0", password));
  }
}

}  // namespace
}  // namespace voxmod::test
