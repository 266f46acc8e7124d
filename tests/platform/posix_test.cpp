#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>

#include "platform/platform.h"
#include "support/real_system.h"

namespace voxmod::test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(RegistryFile, HoldsFourKindsOfValueAndSkipsMalformedLines) {
  const auto registry = ScratchRegistry::Make();
  std::ofstream(std::getenv("VOXMOD_REGISTRY"))
      << "[HKEY_CURRENT_USER\\A]\r\n"
         "Number=dword:258\r\nText=text:a=b:c\nWide=wide:é\nBytes=hex:5a 01\n"
         "#Comment=dword:1\nBadNumber=dword:12x\nBadBytes=hex:zz\nBadType=real:1\nNoType=1\n"
         "[HKEY_CURRENT_USER\\B]\nOther=dword:1\n";

  const auto key = GetPlatform().OpenKey(RegistryHive::ImpersonatedUser, u"A", KeyAccess::Read);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->ReadValue(u"Number"), (Bytes{2, 1, 0, 0}));
  EXPECT_EQ(key->ReadValue(u"Text"), (Bytes{'a', '=', 'b', ':', 'c', 0}));
  EXPECT_EQ(key->ReadValue(u"Wide"), (Bytes{0xE9, 0, 0, 0}));
  EXPECT_EQ(key->ReadValue(u"Bytes"), (Bytes{0x5A, 1}));
  for (const auto* name :
       {u"#Comment", u"BadNumber", u"BadBytes", u"BadType", u"NoType", u"Other"}) {
    EXPECT_FALSE(key->ReadValue(name));
  }
}

TEST(Clock, LocalTimeFollowsTheZoneAcrossTheYearsEnd) {
  setenv("TZ", "JST-9", 1);
  const SystemTime local = GetPlatform().ToLocalTime({2025, 12, 3, 31, 23, 30, 1, 2}).value();
  using Words = std::array<uint16_t, 8>;
  EXPECT_EQ(std::bit_cast<Words>(local), (Words{2026, 1, 4, 1, 8, 30, 1, 2}));
  unsetenv("TZ");
}

TEST(Libraries, AreNeverSearchedFor) {
  EXPECT_FALSE(GetPlatform().OpenLibrary(u"libm.so.6"));
}

}  // namespace
}  // namespace voxmod::test
