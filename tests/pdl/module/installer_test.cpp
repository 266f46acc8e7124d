#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "common/byte_order.h"
#include "pdl/module/exports.h"
#include "support/fake_platform.h"

namespace voxmod::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Key;
using enum InstallerCommand;
using enum InstallerResult;

using EntryBytes = std::array<uint8_t, 160>;

// A setup program whose value for a path is the path's length.
class SetupProgram : public Implementation<CApiInstaller> {
 public:
  uint64_t GetPathValue(const char16_t* path) override { return std::u16string_view(path).size(); }
  bool WantsNarrowStrings() override { return isNarrow; }
  bool IsReady(uint32_t) override { return isReady; }
  const char* FormatModuleName(const char*) override { return brandedName; }

  bool ReadModuleEntry(const char* name, ModuleRegEntry* entry) override {
    if (throws) throw std::runtime_error("broken list");
    if (!entries.contains(name)) return false;
    std::memcpy(entry, entries[name].data(), sizeof(EntryBytes));
    return true;
  }

  bool SetModuleRegistryEntry(const char* name, const ModuleRegEntry* entry) override {
    if (isWritable) std::memcpy(entries[name].data(), entry, sizeof(EntryBytes));
    return isWritable;
  }

  bool DeleteModuleEntry(const char* baseName, uint32_t number) override {
    return entries.erase(baseName + std::to_string(number)) > 0;
  }

  bool PreInstall(uint32_t argument, void* data) override {
    return argument == expectedArgument && data == expectedData;
  }

  void WidenString(char16_t* result, const char* text, uint32_t) override {
    std::copy_n(text, std::strlen(text) + 1, result);
  }

  std::map<std::string, EntryBytes> entries;
  bool isReady = true;
  bool isNarrow = false;
  bool isWritable = true;
  bool throws = false;
  const char* brandedName = "ZIZA60_XY.dll";
  uint32_t expectedArgument = 0;
  void* expectedData = nullptr;
};

EntryBytes EntryOfType(uint32_t type) {
  EntryBytes bytes{};
  StoreLittleEndian<uint32_t>(std::span(bytes).subspan(132), type);
  return bytes;
}

EntryBytes OwnEntry(std::string_view fileName, uint64_t pathValue) {
  EntryBytes bytes = EntryOfType(1211);
  bytes[0] = 160;
  std::ranges::copy(fileName, &bytes[4]);
  std::ranges::copy("CPdlPclXL", &bytes[36]);
  std::ranges::copy(fileName, &bytes[68]);
  std::ranges::copy("CMainControlSet", &bytes[100]);
  bytes[137] = 0x03;
  StoreLittleEndian<uint64_t>(std::span(bytes).subspan(144), pathValue);
  return bytes;
}

class Installer : public ::testing::Test {
 protected:
  Installer() { platform.modulePath = u"C:\\表\\V.dll"; }

  InstallerResult Command(InstallerCommand command, void* data = nullptr) {
    return RunVQModuleCmd(command, &setup, 0, data);
  }

  ModuleQueryInfo Queried() {
    ModuleQueryInfo info;
    std::memset(&info, 0xFF, sizeof(info));
    EXPECT_EQ(Command(Query, &info), Done);
    return info;
  }

  static constexpr uint64_t kPathValue = 10;
  FakePlatform platform;
  SetupProgram setup;
};

TEST_F(Installer, TakesTheFirstFreeNumberAndLaterOverwritesItsOwnEntry) {
  setup.entries = {{"PDL1", EntryOfType(1000)}, {"PDL3", EntryOfType(1001)}};
  EXPECT_EQ(Command(Install), Done);
  EXPECT_EQ(setup.entries["PDL2"], OwnEntry("ZIZA60_%s.dll", kPathValue));

  platform.modulePath = u"D:\\V.dll";
  EXPECT_EQ(Command(Install), Done);
  EXPECT_EQ(setup.entries["PDL2"], OwnEntry("ZIZA60_%s.dll", 8));
  EXPECT_EQ(setup.entries.size(), 3u);
}

TEST_F(Installer, BrandsTheFileNameOnlyForASetupProgramThatAsks) {
  const struct {
    uint32_t magic;
    uint32_t flag;
    const char* branded;
    const char* stored;
  } cases[] = {
      {0x577A4D4D, 2, "ZIZA60_XY.dll", "ZIZA60_XY.dll"},
      {0x577A4D4D, 0, "ZIZA60_XY.dll", "ZIZA60_%s.dll"},
      {0x4D4D7A57, 1, "ZIZA60_XY.dll", "ZIZA60_%s.dll"},
      {0x577A4D4D, 1, nullptr, "ZIZA60_%s.dll"},
      {0x577A4D4D, 1, "0123456789012345678901234567890123", "0123456789012345678901234567890"},
  };
  for (const auto& c : cases) {
    setup.magic = c.magic;
    setup.brandsFileNames = c.flag;
    setup.brandedName = c.branded;
    EXPECT_EQ(Command(Install), Done);
    EXPECT_EQ(setup.entries["PDL1"], OwnEntry(c.stored, kPathValue)) << c.stored;
  }
}

TEST_F(Installer, ReportsTheFirstStepThatFails) {
  platform.TurnTraceOn();
  setup.expectedArgument = 7;
  setup.expectedData = &setup;
  setup.isReady = false;
  setup.isWritable = false;
  EXPECT_EQ(Command(Install), Refused);
  EXPECT_EQ(RunVQModuleCmd(Install, &setup, 7, &setup), NotReady);
  EXPECT_EQ(Command(Query), NotReady);

  setup.isReady = true;
  EXPECT_EQ(Command(Query), BadArgument);
  EXPECT_EQ(InstallModule(&setup, 7, &setup), WriteFailed);
  EXPECT_EQ(platform.debugOutput,
            "Wz User  : WzVoxmod, InstallModule(): SetModuleRegistryEntry() failed!\n");
}

TEST_F(Installer, SurvivesAnUnknownCommandAMissingInstallerAndAnException) {
  EXPECT_EQ(RunVQModuleCmd(InstallerCommand{603}, nullptr, 0, nullptr), UnknownCommand);
  for (const InstallerCommand command : {Install, Uninstall, Query}) {
    EXPECT_EQ(RunVQModuleCmd(command, nullptr, 0, nullptr), BadArgument);
  }
  setup.throws = true;
  EXPECT_EQ(Command(Install), WriteFailed);
  EXPECT_EQ(platform.debugOutput, "Voxmod.dll Caught any exception!");
}

TEST_F(Installer, UninstallsItsOwnEntryAndLooksNoFurtherThanAGap) {
  setup.entries = {
      {"PDL1", EntryOfType(1000)}, {"PDL2", EntryOfType(1211)}, {"PDL3", EntryOfType(1211)}};
  EXPECT_EQ(Command(Uninstall), Done);
  EXPECT_EQ(Command(Uninstall), NotRegistered);
  EXPECT_THAT(setup.entries, ElementsAre(Key("PDL1"), Key("PDL3")));
}

TEST_F(Installer, TheQueryTellsHowTheModuleIsRegistered) {
  const ModuleQueryInfo absent = Queried();
  EXPECT_EQ(absent.state, ModuleState{903});
  EXPECT_EQ(absent.path, platform.modulePath);
  EXPECT_EQ(absent.valid, 1);
  EXPECT_EQ(absent.pathValue, kPathValue);
  EXPECT_EQ(absent.registeredPathValue, 0u);

  setup.entries["PDL1"] = EntryOfType(1211);
  EXPECT_EQ(Queried().state, ModuleState{902});

  setup.entries["PDL1"] = OwnEntry("Old.dll", 77);
  EXPECT_EQ(Queried().state, ModuleState{901});
  EXPECT_EQ(Queried().registeredPathValue, 77u);
}

TEST_F(Installer, ThePathGoesThroughANarrowSetupProgramAndIsCutToItsField) {
  setup.isNarrow = true;
  EXPECT_EQ(Queried().path, std::u16string(u"C:\\?\\V.dll"));

  platform.modulePath = std::u16string(300, u'a');
  for (const bool isNarrow : {false, true}) {
    setup.isNarrow = isNarrow;
    EXPECT_EQ(Queried().path, std::u16string(259, u'a'));
  }
}

TEST_F(Installer, TheLoadedLibraryFindsItsOwnPath) {
  const auto path =
      std::filesystem::path(SystemPlatform().ProcessPath()).replace_filename(VOXMOD_LIBRARY);
  const auto library = SystemPlatform().OpenLibrary(path.u16string());
  ASSERT_TRUE(library);
  const auto run = library->Find<std::remove_pointer_t<RunModuleCommandFunction>>("RunVQModuleCmd");
  ModuleQueryInfo info{};
  EXPECT_EQ(run(Query, &setup, 0, &info), Done);
  EXPECT_EQ(info.path, path.u16string());
}

static_assert(sizeof(ModuleRegEntry) == sizeof(EntryBytes));
static_assert(offsetof(ModuleQueryInfo, valid) == 520 &&
              offsetof(ModuleQueryInfo, pathValue) == 528 &&
              offsetof(ModuleQueryInfo, state) == 536 &&
              offsetof(ModuleQueryInfo, registeredPathValue) == 544);

}  // namespace
}  // namespace voxmod::test
