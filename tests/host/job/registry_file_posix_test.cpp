// voxprint's check of the registry file, held against the module's own reading of the same file:
// each line that the check takes must give the module the value that the line shows.

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "job/job_error.h"
#include "job/registry_file.h"
#include "platform/platform.h"
#include "support/real_system.h"
#include "support/recording_core.h"

namespace voxprint::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using voxmod::KeyAccess;
using voxmod::RegistryHive;
using voxmod::test::Bytes;
using voxmod::test::DwordValue;
using voxmod::test::TextValue;
using voxmod::test::WideTextValue;

constexpr std::string_view kKey = "[HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Payroll]";

// A file, whether voxprint takes it, and the value "Code" that the module finds in the key
// above, if any.
struct Reading {
  std::string text;
  bool isTaken;
  std::optional<Bytes> code;
};

class RegistryReadings : public testing::Test {
 protected:
  static bool IsTaken(const fs::path& file) {
    try {
      CheckRegistryFile(file);
      return true;
    } catch (const JobError&) {
      return false;
    }
  }
  static std::optional<Bytes> ReadCode() {
    const auto key = voxmod::GetPlatform().OpenKey(
        RegistryHive::CurrentUser, u"SOFTWARE\\Brivane Selo\\Payroll", KeyAccess::Read);
    return key ? key->ReadValue(u"Code") : std::nullopt;
  }
  void ExpectReadings(std::span<const Reading> readings) const {
    for (const Reading& reading : readings) {
      std::ofstream(file, std::ios::binary) << reading.text;
      EXPECT_EQ(IsTaken(file), reading.isTaken) << reading.text;
      EXPECT_EQ(ReadCode(), reading.code) << reading.text;
    }
  }

  const std::unique_ptr<voxmod::test::ScratchRegistry> registry =
      voxmod::test::ScratchRegistry::Make();
  const fs::path file = std::getenv("VOXMOD_REGISTRY");
};

TEST_F(RegistryReadings, AValueIsTakenOnlyWhereTheModuleFindsItAsWritten) {
  const auto value = [](std::string_view line, bool isTaken, std::optional<Bytes> code) {
    return Reading{std::string(kKey) + "\n" + std::string(line) + "\n", isTaken, std::move(code)};
  };
  const Reading readings[] = {
      value("Code=text:2468", true, TextValue("2468")),
      value("code=text:2468\r", true, TextValue("2468")),
      value("Code=text: 2468\t", true, TextValue(" 2468\t")),
      value("Code=text:a=b:c", true, TextValue("a=b:c")),
      value("Code=hex:02 00 04 06", true, Bytes{2, 0, 4, 6}),
      value("Code=hex:0 2", true, Bytes{2}),
      value("Code=hex:", true, Bytes{}),
      value("Code=dword:4294967295", true, DwordValue(4294967295)),
      value("Code=wide:\xC3\xA9", true, WideTextValue(u"\u00E9")),
      value("#Code=text:2468", true, std::nullopt),
      value("  # Code=text:2468", true, std::nullopt),
      // The module keeps blanks in a name, so that no lookup finds the value.
      value("  Code=text:2468", false, std::nullopt),
      value("\tCode=text:2468", false, std::nullopt),
      value("Code =text:2468", false, std::nullopt),
      value("Code = text:2468", false, std::nullopt),
      value("Code= text:2468", false, std::nullopt),
      // It passes over a type or data that it cannot read.
      value("Code=Text:2468", false, std::nullopt),
      value("Code=hex:12\t34", false, std::nullopt),
      value("Code=hex:0x12", false, std::nullopt),
      value("Code=dword:12x", false, std::nullopt),
      value("Code=dword: 1", false, std::nullopt),
      value("Code=dword:4294967296", false, std::nullopt),
      // It reads each byte of a wide text that is not UTF-8 as U+FFFD: here Latin-1, and "/" in
      // three and in four bytes, longer than needed.
      value("Code=wide:M\xFCller", false, WideTextValue(u"M\uFFFDller")),
      value("Code=wide:\xE0\x80\xAF", false, WideTextValue(u"\uFFFD\uFFFD\uFFFD")),
      value("Code=wide:\xF0\x80\x80\xAF", false, WideTextValue(u"\uFFFD\uFFFD\uFFFD\uFFFD")),
      // It reads an odd digit as a byte of its own, which is as likely a typing mistake.
      value("Code=hex:4", false, Bytes{4}),
  };
  ExpectReadings(readings);
}

TEST_F(RegistryReadings, AKeyIsTakenOnlyWhereTheModuleFindsItsValues) {
  const auto key = [](std::string_view line, bool isTaken) {
    return Reading{std::string(line) + "\nCode=text:2468\n", isTaken,
                   isTaken ? std::optional(TextValue("2468")) : std::nullopt};
  };
  const Reading readings[] = {
      key(kKey, true),
      key("[hkey_current_user\\software\\brivane selo\\PAYROLL]", true),
      key("[HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Payroll\\]", false),
      key("[HKEY_CURRENT_USER\\SOFTWARE\\\\Brivane Selo\\Payroll]", false),
      key("[HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Payroll ]", false),
      key(" [HKEY_CURRENT_USER\\SOFTWARE\\Brivane Selo\\Payroll]", false),
      key("[HKCU\\SOFTWARE\\Brivane Selo\\Payroll]", false),
      key("\xEF\xBB\xBF" + std::string(kKey), false),
  };
  ExpectReadings(readings);
}

// The module opens the file again for each key, so a pipe would be empty after the check, or hang
// it. The null device and a file that is not there are empty registries for both.
TEST_F(RegistryReadings, AFileIsTakenOnlyWhereTheModuleReadsWhatWasChecked) {
  fs::remove(file);
  EXPECT_TRUE(IsTaken(file));
  ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
  EXPECT_THAT([&] { CheckRegistryFile(file); },
              ThrowsMessage<JobError>(HasSubstr(
                  "registry.txt: expected a file, which the module reads again for each key, "
                  "found a pipe")));

  fs::remove(file);
  fs::create_symlink("/dev/null", file);
  EXPECT_TRUE(IsTaken(file));
  EXPECT_EQ(ReadCode(), std::nullopt);
  EXPECT_FALSE(IsTaken("/dev/zero"));

  // A file that cannot be read is refused, not taken as the empty registry that the module sees.
  fs::remove(file);
  fs::create_symlink(file.filename(), file);
  EXPECT_THAT(
      [&] { CheckRegistryFile(file); },
      ThrowsMessage<JobError>(HasSubstr("registry.txt: Too many levels of symbolic links")));
}

}  // namespace
}  // namespace voxprint::test
