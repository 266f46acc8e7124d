// The two companion libraries: the one for IPv6 addresses, and the print-management client.

#include "jobcontrol/pjl/fake_login_client.h"
#include "jobcontrol/pjl/pjl_cases.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

// Texts go in as given, so a caller passes an id whose quotes are already escaped.
std::string LoginLines(const std::string& id, const std::string& password) {
  return Set({"ZLOGINID=\"" + id + '"', "ZLOGINPWD=\"" + password + '"'});
}

void UseClient(JobRig& r) {
  // The settings keep a plain pointer, so the brand has to outlive the rig; being static, it
  // serves every test.
  static TestBrand brand;
  r.settings.formatter = &brand;
  r.device.clientLibrary = r.device.clientLogin = 1;
}

// Class, flag and code are set together, since a long model code is read along with its class.
void BeAModelThatAsksTheClient(JobRig& r) {
  r.model.modelClass = 2;
  r.model.hasLongModelCode = true;
  r.model.longModelCode = 21;
}

// The libraries are really loaded, from a directory whose name no ANSI code page can spell.
class RealCompanion : public testing::Test {
 protected:
  RealCompanion() {
    std::filesystem::create_directory(driverDirectory);
    // Joining an empty name adds the trailing separator, so that a file name can be appended
    // directly.
    r.settings.driverDirectory = (driverDirectory / "").u16string();
    r.platform.usesRealLibraries = true;
  }

  void Install(const char* builtName, const char* name) const {
    // The built libraries are expected beside the test program. They are copied under the name
    // that the driver looks for, which lets a test install the wrong one on purpose.
    const std::filesystem::path program = SystemPlatform().ProcessPath();
    std::filesystem::copy_file(program.parent_path() / builtName, driverDirectory / name);
  }

  // Members are built in this order and destroyed in reverse: the directory's path needs the
  // scratch directory, and the rig goes first, before the files that it may have loaded are
  // removed.
  ScratchDirectory scratch;
  std::filesystem::path driverDirectory = scratch.Path() / u"Trei\u010Aber \u00E4\u6F22\u0416";
  JobRig r;
};

TEST_F(RealCompanion, GivesTheAddressOfAHostWithoutIpv4) {
  r.platform.addressTable.clear();
  EXPECT_THAT(r.Run(CPDLInit::SendPJL_INFOComment), testing::HasSubstr("<0.0.0.0>"));
  // The rig stays the same, so the earlier failure to find the library must not be remembered.
  Install(VOXMOD_IPV6_LIBRARY, "JYPLSWIP.DLL");
  // With six full groups and a dotted end of 15 characters, this is the longest form of an IPv6
  // address, 45 characters, and must arrive uncut.
  EXPECT_THAT(
      r.Run(CPDLInit::SendPJL_INFOComment),
      testing::EndsWith(" IPADDRESS <2001:0db8:0000:0000:0000:ffff:192.168.100.200>;\"\r\n"));
}

TEST_F(RealCompanion, GivesThePasswordForThePrintersPolicyKey) {
  UseClient(r);
  BeAModelThatAsksTheClient(r);
  r.settings.printerName = u"\\\\srv\\Laser";
  SetFieldText(r.job.clientLoginId, u"anna");
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETVELT2), "");

  Install(VOXMOD_LOGIN_CLIENT_LIBRARY, "JYPC60_Test.dll");
  // The client's password ends with the policy path it was told, which makes the path visible
  // here. Backslashes separate registry keys, so those in the printer's name become commas.
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETVELT2),
            LoginLines("anna", R"(JYPC60_Test.dll HKEY_CURRENT_USER\SOFTWARE\Brivane Selo\)"
                               R"(,,srv,Laser\PolicyManager)"));
  EXPECT_TRUE(r.platform.HasKey(RegistryHive::CurrentUser, u"SOFTWARE\\Brivane Selo\\,,srv,Laser"));
}

TEST_F(RealCompanion, ThatLacksItsEntryIsIgnored) {
  UseClient(r);
  r.platform.addressTable.clear();
  // The two libraries are swapped: both load, but neither has the function that is asked for under
  // that name.
  Install(VOXMOD_IPV6_LIBRARY, "JYPC60_Test.dll");
  Install(VOXMOD_LOGIN_CLIENT_LIBRARY, "JYPLSWIP.DLL");
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETVELT2), "");
  EXPECT_EQ(r.Run(CPDLInit::GetHostIpAddress), "0.0.0.0");
}

constexpr const char16_t* kClientPath = u"C:\\Driver\\JYPC60_Test.dll";

// Checks that its library outlives it.
class CountedClient : public FakeLoginClient {
 public:
  static inline int alive = 0;

  // The password has 300 characters, more than the 260 expected from the client, so the buffer is
  // filled to its end without a terminating null.
  CountedClient() : FakeLoginClient(std::u16string(300, u'p')) { ++alive; }
  ~CountedClient() override {
    --alive;
    // The client's code lives in the library, so unloading it before the client is destroyed would
    // leave the destructor without code.
    EXPECT_EQ(static_cast<FakePlatform&>(GetPlatform()).libraries[kClientPath].openCount, 1);
  }

  // The caller owns the new client, and the count of living clients shows whether it was released.
  static CApiLoginClient* Make(const char16_t*) { return new CountedClient; }
};

void InstallClient(JobRig& r) {
  UseClient(r);
  r.platform.libraries[kClientPath].Add("GetClass", CountedClient::Make);
}

TEST(PrintManagement, TakesTheUsersValuesTheJobsOrTheClients) {
  const std::string jobId = "\\\"J\xC3\xB6rg\\\"";
  const std::string fromClient = LoginLines(jobId, std::string(260, 'p'));
  // The user's registry values come before the job's, even on a model that asks the client. With
  // clientValuesFromJob they are passed over: the id is the job's and the password the client's.
  // Without a formatter nothing is written.
  ExpectSteps(
      &CPDLInit::SendPJL_SETVELT2,
      {
          {InstallClient, LoginLines("", "")},
          {[](JobRig& r) {
             SetFieldText(r.job.clientLoginId, u"\"J\u00F6rg\"");
             // The password is kept enciphered in the job, and the line break at its end is gone
             // from the expected line.
             std::ranges::copy(Enciphered("a\"b\\\r\n", 130), r.job.clientPassword);
           },
           LoginLines(jobId, "a\"b\\")},
          {[](JobRig& r) {
             SetUserValue(r.platform, u"VqROSKUserID", TextValue("user"));
             // These three bytes have no terminating null, so the length must come from the
             // registry value.
             SetUserValue(r.platform, u"VqROSKPassword", {'k', 'e', 'y'});
           },
           LoginLines("user", "key")},
          {BeAModelThatAsksTheClient, LoginLines("user", "key")},
          {[](JobRig& r) { r.device.clientValuesFromJob = 1; }, fromClient},
          {[](JobRig& r) { r.device.siteServer = 1; }, fromClient + Set("SITESERVERIP=\"\"")},
          {[](JobRig& r) {
             r.settings.printerValues[u"VqTavSiteServerHost"] = WideTextValue(u"site");
           },
           fromClient + Set("SITESERVERIP=\"site\"")},
          {[](JobRig& r) { r.settings.formatter = nullptr; }, ""},
      });
}

TEST(PrintManagement, ReleasesTheClientWhetherOrNotItLogsIn) {
  JobRig r;
  InstallClient(r);
  for (const bool logsIn : {false, true}) {
    r.device.clientLogin = logsIn;
    EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETVELT2).empty(), !logsIn);
    EXPECT_EQ(CountedClient::alive, 0);
    EXPECT_EQ(r.platform.libraries[kClientPath].openCount, 0);
  }
  r.device.clientLibrary = 0;
  EXPECT_EQ(r.Run(&CPDLInit::SendPJL_SETVELT2), "");
  // Two loads for three runs: the client is loaded even when it doesn't log in, but not when the
  // device has no client library.
  EXPECT_EQ(r.platform.libraries[kClientPath].loadCount, 2);
}

TEST(PrintManagement, NamesTheAlternatePrinterWhenTheKeyCannotBeMade) {
  JobRig r;
  r.settings.alternatePrinterName = u"Other";
  r.platform.registryIsReadOnly = true;
  // The path is returned although the registry refused to create the key.
  EXPECT_EQ(r.Run(CPDLInit::CreatePolicyManagerKey),
            u"HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Other\\PolicyManager");
}

TEST(PrintManagement, HasALoginNameWhoseSwitchCountsOnce) {
  // The user's switch is spent by one call. The second step gives the user's value; the same call
  // again, with nothing changed, gives the device's name.
  ExpectSteps(&CPDLInit::SendPJL_VELTLOGINID,
              {
                  {[](JobRig& r) {
                     InstallClient(r);
                     r.core.registry = {{"DefaultUserName", TextValue("anna")},
                                        {"DefaultDomainName", TextValue("office")}};
                   },
                   Set(R"(VELTLOGINID="anna@office")")},
                  {[](JobRig& r) {
                     SetFieldText(r.device.clientLoginName, u"device");
                     HandOverPrinterName(r.platform);
                     SetUserValue(r.platform, u"VqUseVeltClient", {1});
                     SetUserValue(r.platform, u"VqVeltIDClient", TextValue("user"));
                   },
                   Set(R"(VELTLOGINID="user")")},
                  {AsItIs, Set(R"(VELTLOGINID="device")")},
                  {[](JobRig& r) { r.device.loginClient = 1; }, Set(R"(VELTLOGINID="")")},
              });
}

}  // namespace
}  // namespace voxmod::test
