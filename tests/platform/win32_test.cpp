#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "platform/platform.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

TEST(Libraries, ComeFromTheSystemDirectoryOrAFullPathAndAreReleased) {
  Platform& platform = GetPlatform();
  EXPECT_FALSE(platform.OpenLibrary(u"clusapi.dll"));
  EXPECT_FALSE(platform.OpenLibrary(u"C:clusapi.dll"));
  // A search would find this file, since it begins in the program's own directory.
  EXPECT_FALSE(platform.OpenSystemLibrary(u"platform_test.exe"));

  auto library = platform.OpenSystemLibrary(u"ClusApi.dll");
  ASSERT_TRUE(library);
  EXPECT_TRUE(library->FindEntry("OpenCluster"));
  EXPECT_FALSE(library->FindEntry("NoSuchEntry"));
  library.reset();
  EXPECT_FALSE(GetModuleHandleW(L"ClusApi.dll"));
}

TEST(Registry, TheImpersonatedUsersHiveIsOpenedAfreshAndNotThroughThePredefinedKey) {
  const auto registry = ScratchRegistry::Make();
  const auto opens = [](RegistryHive hive) {
    return GetPlatform().OpenKey(hive, u"Control Panel", KeyAccess::Read) != nullptr;
  };
  EXPECT_FALSE(opens(RegistryHive::CurrentUser));
  EXPECT_TRUE(opens(RegistryHive::ImpersonatedUser));
}

TEST(Fonts, IncludeAnInstalledTrueTypeFace) {
  const InstalledFonts list = GetPlatform().ListFonts();
  EXPECT_EQ(list.status, InstalledFonts::Status::Listed);
  EXPECT_TRUE(std::ranges::any_of(list.fonts, [](const InstalledFont& font) {
    return font.isTrueType && font.face == u"DejaVu Sans";
  }));
}

TEST(Programs, StartOnlyWhenTheyExist) {
  EXPECT_TRUE(GetPlatform().StartProgram(GetPlatform().SystemDirectory() + u"\\cmd.exe /c exit"));
  EXPECT_FALSE(GetPlatform().StartProgram(u"C:\\missing\\viewer.exe topic"));
}

}  // namespace
}  // namespace voxmod::test
