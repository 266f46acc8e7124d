#include <gmock/gmock.h>

#include "common/text.h"
#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using testing::EndsWith;

class NameLines : public testing::Test {
 protected:
  NameLines() { choice.noTimeStamp = 1; }

  std::string UserLine() {
    CPDLInit::SendPJL_JobStorageUSERNAME(core);
    return core.Take();
  }
  std::string JobLine() {
    CPDLInit().SendPJL_JobStorageJOBNAME(core);
    return core.Take();
  }
  std::string DomainLine() {
    CPDLInit::SendPJL_DOMAINNAME(core);
    return core.Take();
  }

  static std::string User(const std::string& name) {
    return "@PJL SET USERNAME=\"" + name + "\"\r\n";
  }
  static std::string Job(const std::string& name) {
    return "@PJL SET JOBNAME=\"" + name + "\"\r\n";
  }
  static std::string Domain(const std::string& name) {
    return "@PJL COMMENT=\"USERDOMAIN:" + name + ";\"\r\n";
  }

  FakePlatform platform;
  RecordingCore core;
  MdBase& model = core.settings.model;
  DeviceSettings& device = core.settings.device;
  JobName& choice = core.settings.job.name;
};

TEST_F(NameLines, TakeTheUserNameFromTheFirstSourceThatApplies) {
  platform.accountName = {u"zoë"};
  core.registry["DefaultUserName"] = TextValue("logon");
  SetFieldText(device.wideUserName, u"花子");
  EXPECT_EQ(UserLine(), User("No UserName"));
  model.accountUserName = true;
  EXPECT_EQ(UserLine(), User("zoë"));
  model.logonUserName = true;
  EXPECT_EQ(UserLine(), User("logon"));
  SetFieldText(device.userName, "override");
  EXPECT_EQ(UserLine(), User("override"));
  device.useWideUserName = 1;
  EXPECT_EQ(UserLine(), User("花子"));
  device.printManagementClient = 1;
  EXPECT_EQ(UserLine(), User("override"));
}

TEST_F(NameLines, NameAnUnknownAccountByTheDeviceClass) {
  model.accountUserName = true;
  platform.accountName = {u"", 5};
  EXPECT_EQ(UserLine(), User("No UserName"));
  model.deviceClass = DeviceClass::StampedJobName;
  EXPECT_EQ(UserLine(), User("Unknown"));
}

TEST_F(NameLines, ReadTheLogonRecordOfTheSystemWithin31Bytes) {
  model.logonUserName = true;
  core.registry["DefaultUserName"] = Bytes(31, 'x');
  EXPECT_EQ(UserLine(), User(std::string(31, 'x')));
  core.registry["DefaultUserName"] = Bytes(32, 'x');
  EXPECT_EQ(UserLine(), User(""));

  platform.version = OsVersion{false, 4, 10};
  core.registry["username"] = TextValue("network");
  EXPECT_EQ(UserLine(), User("network"));
}

TEST_F(NameLines, SendANameEmptyThatCouldAddCommands) {
  SetFieldText(device.userName, "a\"b");
  EXPECT_EQ(UserLine(), User(""));
  device.useWideUserName = 1;
  SetFieldText(device.wideUserName, u"a\r\n@PJL RESET");
  EXPECT_EQ(UserLine(), User(""));
  platform.dnsName = {u"a\"\r\n@PJL RESET\\anna"};
  EXPECT_EQ(DomainLine(), Domain(""));

  platform.conversionsFail = true;
  SetFieldText(device.wideUserName, u"a\u010A");
  EXPECT_EQ(UserLine(), User(""));
}

TEST_F(NameLines, ConvertAnAnsiJobNameOnlyForAPrinterThatTakesUtf8) {
  SetFieldText(choice.fixed, "caf\xE9");
  EXPECT_EQ(JobLine(), Job("caf\xE9"));
  model.utf8Names = true;
  EXPECT_EQ(JobLine(), Job("café"));
  // The document's name, which is not used, has no say in the encoding.
  core.documentName = u"Übersicht";
  EXPECT_EQ(JobLine(), Job("café"));
  core.registry["IsUnicodeModel"] = DwordValue(0);
  EXPECT_EQ(JobLine(), Job("caf\xE9"));
}

TEST_F(NameLines, NeverConvertAUtf8JobNameASecondTime) {
  model.utf8Names = true;
  core.documentName = u"Отчёт";
  for (const uint32_t codePage : {1251, 932, 1252}) {
    platform.ansiCodePage = codePage;
    EXPECT_EQ(JobLine(), Job("Отчёт")) << codePage;
  }
  choice.useCustom = true;
  SetFieldText(choice.custom, "café");
  EXPECT_EQ(JobLine(), Job("café"));

  core.settings.missing.job = true;
  EXPECT_EQ(JobLine(), "");
}

TEST_F(NameLines, ReplaceAMalformedSuffixOfAUtf8JobName) {
  model.utf8Names = true;
  core.documentName = u"é";
  choice.noTimeStamp = 0;
  choice.format = JobNameFormat::Underscores;
  device.useJobNameSuffix = true;
  SetFieldText(device.jobNameSuffix, "-\xFF");
  EXPECT_EQ(JobLine(), Job("é-\uFFFD"));
}

TEST_F(NameLines, TakeTheDomainFromTheDnsFormOrElseTheSamForm) {
  EXPECT_EQ(DomainLine(), Domain("office.example"));
  platform.dnsName = {u"", kErrorNoneMapped};
  platform.samName = {u"BÜRO\\anna"};
  EXPECT_EQ(DomainLine(), Domain("B\xDCRO"));
  model.utf8Names = true;
  EXPECT_EQ(DomainLine(), Domain("BÜRO"));

  // The second byte of this character is that of a backslash.
  platform.ansiCodePage = 932;
  platform.samName = {u"表示\\anna"};
  EXPECT_EQ(DomainLine(), Domain("表示"));
}

TEST_F(NameLines, LeaveTheDomainOutAndSayWhy) {
  platform.TurnTraceOn();
  platform.samName = {u"", 5};
  const std::pair<UserNameResult, const char*> cases[] = {
      {{u"anna"}, "    *** No domain name retrieved. \n"},
      {{u"", kErrorMoreData}, "Error = 234.\n"},
      {{u"", kErrorNoneMapped}, "Error1 = 1332, Error2 = 5\n"},
      {{u"", 1355}, "Error = 1355\n"},
  };
  for (const auto& [answer, message] : cases) {
    platform.dnsName = answer;
    EXPECT_EQ(DomainLine(), "");
    EXPECT_THAT(platform.debugOutput, EndsWith(message));
  }
}

}  // namespace
}  // namespace voxmod::test
