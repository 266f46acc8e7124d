#include <gtest/gtest.h>

#include "jobcontrol/pdl_init.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

class Switches : public testing::Test {
 protected:
  void ListFeatureSet(const char16_t* name, std::string_view library) {
    Bytes& record = core.settings.printerData[name] = Bytes(160);
    std::ranges::copy(library, record.begin() + 4);
  }

  FakePlatform platform;
  RecordingCore core;
};

TEST_F(Switches, CommandLanguageFollowsTheCoreThenTheModelThenTheRegistry) {
  EXPECT_TRUE(CPDLInit::IsVortapine(core));
  core.registry["IsVortapine"] = DwordValue(0);
  EXPECT_FALSE(CPDLInit::IsVortapine(core));
  core.registry["IsVortapine"] = DwordValue(2);
  EXPECT_TRUE(CPDLInit::IsVortapine(core));
  core.settings.commandLanguage = false;
  EXPECT_FALSE(CPDLInit::IsVortapine(core));

  core.settings.model.commandLanguageOff = true;
  core.settings.commandLanguage = true;
  EXPECT_TRUE(CPDLInit::IsVortapine(core));
  core.settings.commandLanguage.reset();
  EXPECT_FALSE(CPDLInit::IsVortapine(core));
}

TEST_F(Switches, FeatureSetsAreSearchedExactlyAndUpToTheFirstGap) {
  struct Formatter : Implementation<CApiDllNameFormatter> {
    void FormatDllName(const char16_t*, char16_t*, uint32_t) override {}
  } formatter;
  ListFeatureSet(u"FeatureSet1", "First.dll");
  ListFeatureSet(u"FeatureSet2", std::string(156, 'x'));
  ListFeatureSet(u"FeatureSet3", "WzAcnt.dll");
  ListFeatureSet(u"FeatureSet5", "Late.dll");
  EXPECT_FALSE(CPDLInit::IsFeatureSetListed(core, "WzAcnt.dll"));

  core.settings.formatter = &formatter;
  EXPECT_TRUE(CPDLInit::IsFeatureSetListed(core, "WzAcnt.dll"));
  EXPECT_TRUE(CPDLInit::IsFeatureSetListed(core, std::string(156, 'x')));
  for (const char* library : {"wzacnt.dll", "WzAcnt", "First.dll", "Late.dll"}) {
    EXPECT_FALSE(CPDLInit::IsFeatureSetListed(core, library)) << library;
  }
}

TEST_F(Switches, ClientsNeedAValueOfAnyContentAndExcludeEachOther) {
  const CPDLInit init;
  DeviceSettings& device = core.settings.device;
  const auto clients = [&] {
    return std::pair(init.IsUseJobAccountClient2(core), init.IsUseUserLoginClient(core));
  };
  const auto store = [&](const Bytes& value) {
    for (const char16_t* name : {u"VqUseJobAccountClient", u"VqUseUserLoginClient"}) {
      platform.SetValue(RegistryHive::CurrentUser, u"SOFTWARE\\Brivane Selo\\Laser", name, value);
    }
  };

  store(DwordValue(0));
  EXPECT_EQ(clients(), std::pair(false, false));
  device.loginClient = 1;
  EXPECT_EQ(clients(), std::pair(false, true));
  device.jobAccounting = true;
  EXPECT_EQ(clients(), std::pair(true, false));

  store({});
  EXPECT_EQ(clients(), std::pair(false, false));
  device.jobAccounting = false;
  EXPECT_EQ(clients(), std::pair(false, false));
}

TEST_F(Switches, Windows8BeginsAtVersion62) {
  const std::pair<std::optional<OsVersion>, bool> cases[] = {{OsVersion{true, 6, 1}, false},
                                                             {OsVersion{true, 6, 2}, true},
                                                             {OsVersion{true, 10, 0}, true},
                                                             {std::nullopt, false}};
  for (const auto& [version, answer] : cases) {
    platform.version = version;
    EXPECT_EQ(CPDLInit::IsWindows8OrLater(), answer);
  }
}

}  // namespace
}  // namespace voxmod::test
