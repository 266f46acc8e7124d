#include "jobcontrol/core/str_cipher.h"

#include <gtest/gtest.h>

#include "jobcontrol/core/module_settings.h"
#include "support/fake_platform.h"
#include "support/hex.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

Bytes HexBytes(std::string_view digits) {
  const std::string bytes = Hex(digits);
  return {bytes.begin(), bytes.end()};
}

class Cipher : public testing::Test {
 protected:
  void Set(const char16_t* name, Bytes value) {
    platform.SetValue(RegistryHive::LocalMachine, u"SOFTWARE\\Brivane Selo\\Shared Files", name,
                      std::move(value));
  }

  FakePlatform platform;
  CStrCipher cipher;
};

TEST_F(Cipher, MakesTheKeyStreamOfRfc6229) {
  cipher.SetKey(Bytes{1, 2, 3, 4, 5});
  Bytes stream(16);
  cipher.Crypt(stream);
  EXPECT_EQ(stream, HexBytes("b2 39 63 05 f0 3d c0 27 cc c3 52 4a 0a 11 18 a8"));

  Bytes skipped(240);
  cipher.Crypt(skipped);
  stream.assign(16, 0);
  cipher.Crypt(stream);
  EXPECT_EQ(stream, HexBytes("1c fc f6 2b 03 ed db 64 1d 77 df cf 7f 8d 8c 93"));
}

// Values that are already stored must stay readable, so the built-in key and mask cannot change.
TEST_F(Cipher, ReadsAValueStoredUnderTheBuiltInSettings) {
  EXPECT_EQ(cipher.Decode(HexBytes("14 a6 3c 21 90 de 6f 50 94 1c b5 c0 23 dd 32 98 4e 9d "
                                   "fb 29 5a 0f 07 fd 7c b5 85 7e 80 57 9b ac f1 db 8b")),
            "a password longer than the mask is");
}

TEST_F(Cipher, UsesTheMachinesKeyAndMask) {
  Set(u"CipherKey", WideTextValue(u"0123456789abcD"));
  Set(u"CipherMask", Bytes(32, 0x55));
  EXPECT_EQ(cipher.Decode(HexBytes("51 01 a6 81 ec")), "2468");
  EXPECT_EQ(cipher.Encode("2468", 5), HexBytes("51 01 a6 81 ec"));
}

TEST_F(Cipher, RefusesAValueWithoutRoomForItsTerminator) {
  EXPECT_EQ(cipher.Decode(cipher.Encode("1234", 4).value()), std::nullopt);
  EXPECT_EQ(cipher.Decode({}), std::nullopt);
  EXPECT_EQ(cipher.Encode("1234", 3), std::nullopt);
  EXPECT_EQ(cipher.Encode("", 0), std::nullopt);
}

TEST_F(Cipher, DeciphersAStoredValueOfAnyLength) {
  const Bytes value = cipher.Encode("123456", 33).value();
  EXPECT_EQ(DecipherStoredText(value), "123456");
  EXPECT_EQ(DecipherStoredText(value, 130), "123456");
  EXPECT_EQ(DecipherStoredText(value, 7), "123456");
  EXPECT_EQ(DecipherStoredText(value, 5), "");
  EXPECT_EQ(DecipherStoredText(Bytes(4096, 0)), "");
  EXPECT_EQ(DecipherStoredText({}), "");
}

using ModuleSettings = Cipher;

TEST_F(ModuleSettings, AreTakenOnlyInTheirStatedForm) {
  const std::string key = CipherKey();
  const Bytes mask = CipherMask();
  const std::string lock = LockNumber();
  Set(u"CipherKey", WideTextValue(u"0123456789abc!"));
  Set(u"CipherMask", Bytes(31, 1));
  Set(u"DefaultAccessCode", WideTextValue(u"12\r\n"));
  Set(u"LockNumber", WideTextValue(u"123456"));
  EXPECT_EQ(CipherKey(), key);
  EXPECT_EQ(CipherMask(), mask);
  EXPECT_EQ(DefaultAccessCode(), "8361");
  EXPECT_EQ(LockNumber(), lock);

  Set(u"DefaultAccessCode", WideTextValue(u"0042"));
  Set(u"LockNumber", WideTextValue(u"1234567"));
  EXPECT_EQ(DefaultAccessCode(), "0042");
  EXPECT_EQ(LockNumber(), "1234567");
}

}  // namespace
}  // namespace voxmod::test
