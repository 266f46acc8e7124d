// What the real platform must do alike on both systems.
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "common/trace.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

using ::testing::Contains;
using Bytes = std::vector<uint8_t>;
using enum RegistryHive;

TEST(CodePages, ConvertBothWays) {
  const struct {
    uint32_t codePage;
    std::u16string wide;
    std::string narrow;
  } cases[] = {
      {kAnsiCodePage, u"é€", "\xE9\x80"},
      {1251, u"Жук", "\xC6\xF3\xEA"},
      {866, u"Ж", "\x86"},
      {932, u"a表\\", "a\x95\x5C\\"},
      {936, u"中", "\xD6\xD0"},
      {949, u"한", "\xC7\xD1"},
      {950, u"中", "\xA4\xA4"},
      {1255, u"אב", "\xE0\xE1"},
      {1258, u"Vie", "Vie"},
      {kUtf8CodePage, u"é\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
      {1252, {u'a', 0, u'b'}, {'a', 0, 'b'}},
      {1252, u"å\u0081\u008D\u008F\u0090\u009Dz", "\xE5\x81\x8D\x8F\x90\x9Dz"},
      {1252, u"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetPlatform().ToNarrow(c.codePage, c.wide), c.narrow) << c.codePage;
    EXPECT_EQ(GetPlatform().ToWide(c.codePage, c.narrow), c.wide) << c.codePage;
  }
}

TEST(CodePages, ReplaceWhatCannotBeConvertedAndGoOn) {
  const Platform& platform = GetPlatform();
  EXPECT_EQ(platform.ToNarrow(1252, u"a表b\U0001F600c"), "a?b??c");
  EXPECT_EQ(platform.ToNarrow(1252, u"\u0080\u0081\u009F"), "?\x81?");
  EXPECT_EQ(platform.ToNarrow(kUtf8CodePage, std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");
  EXPECT_EQ(platform.ToWide(kUtf8CodePage, "a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
  EXPECT_FALSE(platform.ToNarrow(12345, u"a"));
  EXPECT_FALSE(platform.ToWide(12345, "a"));
}

TEST(CodePages, OnlyDoubleBytePagesHaveLeadBytes) {
  const Platform& platform = GetPlatform();
  EXPECT_TRUE(platform.IsLeadByte(932, 0x95));
  EXPECT_FALSE(platform.IsLeadByte(932, 0xB1));  // A half-width katakana.
  EXPECT_TRUE(platform.IsLeadByte(936, 0xB1));
  EXPECT_FALSE(platform.IsLeadByte(1252, 0x95));
  EXPECT_FALSE(platform.IsLeadByte(kUtf8CodePage, 0xC3));
}

TEST(Registry, AnswersAValuesBytesWhateverTheCaseOfItsName) {
  const auto registry = ScratchRegistry::Make();
  const Bytes longValue(1000, 0xA5);
  registry->SetValue(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Long", longValue);
  registry->SetValue(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Empty", {});

  EXPECT_EQ(ReadRegistryBytes(CurrentUser, u"software\\MAKER\\Büro", u"LONG"), longValue);
  EXPECT_EQ(ReadRegistryBytes(CurrentUser, u"SOFTWARE\\Maker\\Büro", u"Empty"), Bytes());
  EXPECT_FALSE(ReadRegistryBytes(LocalMachine, u"SOFTWARE\\Maker\\Büro", u"Long"));
  EXPECT_FALSE(ReadRegistryBytes(CurrentUser, u"SOFTWARE\\Maker", u"Long"));
  EXPECT_TRUE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Maker", KeyAccess::Read));
  EXPECT_FALSE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Mak", KeyAccess::Modify));
  EXPECT_TRUE(GetPlatform().OpenKey(CurrentUser, u"SOFTWARE\\Mak", KeyAccess::Create));
}

TEST(Registry, DeletesOnlyThroughAKeyOpenedToModify) {
  const auto registry = ScratchRegistry::Make();
  registry->SetValue(CurrentUser, u"Key", u"Code", {1});
  EXPECT_FALSE(GetPlatform().OpenKey(CurrentUser, u"Key", KeyAccess::Read)->DeleteValue(u"Code"));

  const auto key = GetPlatform().OpenKey(CurrentUser, u"Key", KeyAccess::Modify);
  EXPECT_TRUE(key->DeleteValue(u"Code"));
  EXPECT_FALSE(key->ReadValue(u"Code"));
  EXPECT_FALSE(key->DeleteValue(u"Code"));
}

TEST(Registry, ANumberHasAtMostFourBytes) {
  const auto registry = ScratchRegistry::Make();
  registry->SetValue(LocalMachine, u"Key", u"Four", {4, 3, 2, 1});
  registry->SetValue(LocalMachine, u"Key", u"Five", {1, 0, 0, 0, 0});
  EXPECT_EQ(ReadRegistryDword(LocalMachine, u"Key", u"Four"), 0x01020304u);
  EXPECT_FALSE(ReadRegistryDword(LocalMachine, u"Key", u"Five"));
}

TEST(Debugger, ReceivesTheTraceOnceTheRegistrySwitchesItOn) {
  const auto registry = ScratchRegistry::Make();
  registry->SetValue(LocalMachine, u"SOFTWARE\\Brivane\\VqDriver", u"Debug", {1, 0, 0, 0});
  const std::string output = CaptureDebuggerOutput([] {
    DebugPrint("narrow\n");
    DebugPrintW(u"wide\n");
  });
  EXPECT_EQ(output, "Wz User  : narrow\nWz User  : wide\n");
}

TEST(Files, AreCreatedHeldAloneOverwrittenAndShortened) {
  const ScratchDirectory directory;
  const std::u16string path = directory.Path().u16string() + u"\\zähler.log";
  Platform& platform = GetPlatform();
  EXPECT_FALSE(platform.IsReadableFile(path));

  auto file = platform.OpenExclusive(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->ReadAll(), "");
  EXPECT_FALSE(platform.OpenExclusive(path));
  EXPECT_TRUE(file->WriteAt(0, "head\r\nold\r\nnew"));
  EXPECT_TRUE(file->WriteAt(6, "new"));
  EXPECT_EQ(file->ReadAll(), "head\r\nnew\r\nnew");
  EXPECT_TRUE(file->Truncate(9));
  file.reset();

  EXPECT_EQ(platform.OpenExclusive(path)->ReadAll(), "head\r\nnew");
  EXPECT_TRUE(platform.IsReadableFile(path));
  EXPECT_FALSE(platform.IsReadableFile(directory.Path().u16string()));
  EXPECT_FALSE(platform.OpenExclusive(directory.Path().u16string() + u"\\missing\\a.log"));
}

TEST(Clock, ConvertsOnlyMomentsThatExist) {
  const auto local = GetPlatform().ToLocalTime({2024, 2, 0, 29, 12, 0, 15, 123});
  ASSERT_TRUE(local);
  EXPECT_EQ(local->wYear, 2024);
  EXPECT_EQ(local->wMilliseconds, 123);
  EXPECT_FALSE(GetPlatform().ToLocalTime({2025, 4, 0, 31, 12, 0, 0, 0}));
  EXPECT_FALSE(GetPlatform().ToLocalTime({2025, 2, 0, 1, 24, 0, 0, 0}));
  EXPECT_FALSE(GetPlatform().ToLocalTime({}));
  EXPECT_TRUE(GetPlatform().ToLocalTime(GetPlatform().LocalTime()));
  EXPECT_THAT(GetPlatform().TimeText({2024, 2, 0, 29, 11, 5, 9, 0}).value(),
              ::testing::HasSubstr("11:05:09"));
}

TEST(Host, IsDescribedByVersionUserProcessAndAddresses) {
  Platform& platform = GetPlatform();
  EXPECT_TRUE(platform.Version().value().isNt);
  EXPECT_TRUE(platform.Version().value().IsAtLeast(5, 2));

  const UserNameResult account = platform.UserName(UserNameForm::Account);
  ASSERT_TRUE(account.Succeeded());
  EXPECT_TRUE(platform.UserName(UserNameForm::SamCompatible).name.ends_with(u'\\' + account.name));
  EXPECT_EQ(platform.UserName(UserNameForm::DnsDomain).error, kErrorNoneMapped);

  EXPECT_EQ(std::filesystem::path(platform.ProcessPath()).stem(), "platform_test");
  EXPECT_THAT(platform.OpenIpHelper()->ReadAddressTable(), Contains(Ipv4Address{127, 0, 0, 1}));
}

}  // namespace
}  // namespace voxmod::test
