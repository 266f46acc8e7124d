#include <gmock/gmock.h>

#include "jobcontrol/core/module_settings.h"
#include "jobcontrol/core/str_cipher.h"
#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/real_system.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using enum RegistryHive;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::u16string kBase = u"SOFTWARE\\Brivane Selo";

class UserValues : public testing::Test {
 protected:
  void Store(const std::u16string& printer, uint8_t byte, RegistryHive hive = CurrentUser) {
    platform.SetValue(hive, kBase + u"\\" + printer, u"Code", {byte});
  }
  void HandOver(std::u16string_view printer, RegistryHive hive = CurrentUser) {
    platform.SetWideText(hive, kBase, u"PrinterName", printer);
  }
  Bytes Read() { return CPDLInit().GetJobAccountID(core, "Code"); }

  FakePlatform platform;
  RecordingCore core;
  CPDLInit init;
};

TEST_F(UserValues, LieInAKeyNamedAfterTheNormalisedPrinter) {
  struct TrimmingSettings : FakeSettings {
    void NormalizePrinterName(char* name) override { name[std::string_view(name).find('#')] = 0; }
  };
  struct TrimmingCore : RecordingCore {
    CApiDriverSettings* GetSettings() override { return &trimming; }
    TrimmingSettings trimming;
  } trimmingCore;
  trimmingCore.trimming.printerName = u"\\\\srv\\Laser 1#2";
  Store(u",,srv,Laser 1", 1);
  EXPECT_EQ(init.GetUserReg(trimmingCore, "Code"), Bytes{1});
}

TEST_F(UserValues, SpellThePrinterAsTheConversionCodePageDoes) {
  core.settings.printerName = u"Büro";
  Store(u"B\uFFFCro", 1);
  EXPECT_EQ(Read(), Bytes{1});

  platform.ansiCodePage = 1251;
  core.settings.printerName = u"Офис";
  Store(u"Офис", 2);
  EXPECT_EQ(Read(), Bytes{2});
}

TEST_F(UserValues, AreLookedForUnderTheAlternateNameWhenTheKeyOrTheValueIsMissing) {
  Store(u"Other", 1);
  EXPECT_THAT(Read(), IsEmpty());
  core.settings.alternatePrinterName = u"Other";
  EXPECT_EQ(Read(), Bytes{1});
  platform.AddKey(CurrentUser, kBase + u"\\Laser");
  EXPECT_EQ(Read(), Bytes{1});
  Store(u"Laser", 2);
  EXPECT_EQ(Read(), Bytes{2});
}

TEST_F(UserValues, BelongToTheHandedOverPrinterOnlyInThe32BitHost) {
  Store(u"Laser", 1);
  Store(u"Handed", 2);
  HandOver(u"Handed");
  EXPECT_EQ(Read(), Bytes{1});
  platform.processPath = u"C:\\Windows\\SplWoW64.exe";
  EXPECT_EQ(Read(), Bytes{2});
  HandOver(std::u16string(260, u'x'));
  EXPECT_EQ(Read(), Bytes{1});
}

TEST_F(UserValues, AreLookedForInThePrintingUsersHiveOnlyInACompanionProcess) {
  platform.TurnTraceOn();
  platform.AddKey(CurrentUser, kBase);
  Store(u"Laser", 1, ImpersonatedUser);
  EXPECT_THAT(Read(), IsEmpty());
  EXPECT_EQ(std::exchange(platform.debugOutput, {}),
            "Wz User  : CPDLInit::GetJobAccountID - wszModuleName: "
            "c:\\windows\\system32\\spoolsv.exe\n");

  platform.processPath = u"C:\\PrintIsolationHost.exe";
  EXPECT_THAT(init.GetUserReg(core, "Code"), IsEmpty());
  EXPECT_EQ(platform.debugOutput, "");
  EXPECT_EQ(Read(), Bytes{1});
}

TEST_F(UserValues, AreDeletedUnderTheHandedOverNameOrElseByTheCore) {
  Store(u"Laser", 1);
  init.DiscardUserValue(core, "Code");
  EXPECT_THAT(platform.deletedValues, IsEmpty());
  EXPECT_THAT(std::exchange(core.settings.deletedUserValues, {}), ElementsAre(u"Code"));

  Store(u"srv,Handed", 2);
  HandOver(u"srv\\Handed");
  init.DiscardUserValue(core, "Code");
  CPDLInit::DiscardHandedOverPrinterName();
  EXPECT_THAT(platform.deletedValues,
              ElementsAre(kBase + u"\\srv,Handed\\Code", kBase + u"\\PrinterName"));
  EXPECT_THAT(core.settings.deletedUserValues, IsEmpty());
}

TEST_F(UserValues, AreDeletedFromThePrintingUsersHiveInACompanionProcess) {
  Store(u"Laser", 1, ImpersonatedUser);
  HandOver(u"Laser", ImpersonatedUser);
  EXPECT_FALSE(init.DeleteUserReg(core, "Code"));
  platform.processPath = u"C:\\splwow64.exe";
  EXPECT_TRUE(init.DeleteUserReg(core, "Code"));

  EXPECT_FALSE(CPDLInit::DeleteRegValue(u"New", u"Code"));
  EXPECT_TRUE(platform.HasKey(CurrentUser, u"New"));
}

TEST_F(UserValues, NeverReachTheTrace) {
  platform.TurnTraceOn();
  platform.processPath = u"C:\\splwow64.exe";
  HandOver(u"Laser");
  platform.SetValue(ImpersonatedUser, kBase + u"\\Laser", u"Enciphered",
                    CStrCipher().Encode("hunter2", 33).value());
  platform.SetText(ImpersonatedUser, kBase + u"\\Laser", u"Plain", "hunter2");

  EXPECT_EQ(DecipherStoredText(init.GetJobAccountID(core, "Enciphered")), "hunter2");
  EXPECT_EQ(init.GetJobAccountID(core, "Plain"), TextValue("hunter2"));
  init.DiscardUserValue(core, "Plain");

  const std::string secrets[] = {"hunter2", CipherKey(), DefaultAccessCode(), LockNumber()};
  EXPECT_THAT(platform.debugOutput, HasSubstr("Out CPrinterData::DeleteUserReg\n"));
  for (const std::string& secret : secrets) {
    EXPECT_THAT(platform.debugOutput, Not(HasSubstr(secret)));
  }
}

TEST_F(UserValues, AreReadAndDeletedThroughTheRealRegistryCalls) {
  const auto registry = ScratchRegistry::Make();
  platform.usesRealStorage = true;
  core.settings.printerName = u"\\\\srv\\Laser 1";
  const std::u16string key = kBase + u"\\,,srv,Laser 1";
  registry->SetValue(CurrentUser, key, u"JobPPId", CStrCipher().Encode("2468", 5).value());
  registry->SetValue(CurrentUser, kBase, u"PrinterName", WideTextValue(u"\\\\srv\\Laser 1"));

  EXPECT_EQ(DecipherStoredText(init.GetJobAccountID(core, "JobPPId")), "2468");
  EXPECT_THAT(init.GetUserReg(core, "Absent"), IsEmpty());
  EXPECT_FALSE(init.DeleteUserReg(core, "Absent"));
  EXPECT_TRUE(init.DeleteUserReg(core, "JobPPId"));
  EXPECT_TRUE(CPDLInit::DeleteRegValue(kBase, u"PrinterName"));
}

}  // namespace
}  // namespace voxmod::test
