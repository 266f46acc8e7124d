#include "job/registry_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

#include "job/job_error.h"
#include "support/real_system.h"

namespace voxprint::test {
namespace {

using ::testing::EndsWith;
using ::testing::ThrowsMessage;

class RegistryFile : public ::testing::Test {
 protected:
  void Write(std::string_view text) const { std::ofstream(file, std::ios::binary) << text; }

  voxmod::test::ScratchDirectory directory;
  const std::filesystem::path file = directory.Path() / "registry.txt";
};

TEST_F(RegistryFile, TakesEveryLineThatTheModuleReads) {
  Write(
      "# Comments, blank lines and both hives, named in any case.\r\n"
      "\r\n"
      "   \t\n"
      "  # An indented comment.\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivane\\VqDriver]\n"
      "Debug=dword:4294967295\n"
      "[hkey_current_user\\SOFTWARE\\Brivane Selo\\Office Printer]\r\n"
      "VqPrivatePrintAccessCode=hex:02 00 04 06\n"
      "JobPPId=hex:\n"
      "VqJobAccountClient=text:a=b:c \x01\xFF\n"
      "=wide:Caf\xC3\xA9 \xF0\x9F\x96\xA8");
  EXPECT_NO_THROW(CheckRegistryFile(file));
}

TEST_F(RegistryFile, RefusesALineThatTheModuleWouldNotReadAsItLooks) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Debug",
       R"(expected a key in brackets, a value as name=type:data, or a comment, found "Debug")"},
      {"Debug=1", "a value as name=type:data"},
      {" [HKEY_LOCAL_MACHINE\\SOFTWARE]", "a value as name=type:data"},
      {"Debug=DWORD:1", R"(expected the type dword, hex, text or wide, found "DWORD")"},
      {"  Debug=dword:1", R"(expected a value's name without blanks around it, found "  Debug")"},
      {"\tDebug=dword:1", R"(found "\x09Debug")"},
      {"Debug = dword:1", R"(blanks around it, found "Debug ")"},
      {"Debug= dword:1", R"(found " dword")"},
      {"Debug=dword:12x",
       R"(expected a decimal number from 0 to 4294967295 for dword, found "12x")"},
      {"Debug=dword:4294967296", "for dword"},
      {"Debug=dword:-1", "for dword"},
      {"Debug=dword:", R"(for dword, found "")"},
      {"Code=hex:4", R"(expected two hexadecimal digits for each byte for hex, found "4")"},
      {"Code=hex:0x12", "for hex"},
      {"Code=hex:12\t34", "for hex"},
      {"Name=wide:M\xFCller", "expected a text in UTF-8 for wide"},
      {"Name=wide:\xC0\xAF", "UTF-8"},
      {"Name=wide:\xED\xA0\x80", "UTF-8"},
      {"Name=wide:\xF4\x90\x80\x80", "UTF-8"},
      {"Name=wide:\xE2\x82", "UTF-8"},
      {"Name=wide:\xE0\x80\xAF", "UTF-8"},
      {"Name=wide:\xF0\x80\x80\xAF", "UTF-8"},
      {"[HKLM\\SOFTWARE\\Brivane]",
       R"(expected a key below HKEY_LOCAL_MACHINE or HKEY_CURRENT_USER, found "HKLM\SOFTWARE\Brivane")"},
      {"[HKEY_CURRENT_USER]", "a key below"},
      {"[HKEY_CURRENT_USER\\SOFTWARE\\]",
       R"(expected a key with a name between each two backslashes, found "HKEY_CURRENT_USER\SOFTWARE\")"},
      {"[HKEY_CURRENT_USER\\SOFTWARE\\\\Brivane]", "a name between each two backslashes"},
      {"[HKEY_CURRENT_USER\\SOFTWARE ]", R"(expected a key without a blank before "]")"},
  };
  for (const auto& [line, reason] : cases) {
    Write("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivane\\VqDriver]\r\n" + std::string(line) + "\r\n");
    EXPECT_THAT([&] { CheckRegistryFile(file); },
                ThrowsMessage<JobError>(testing::AllOf(testing::HasSubstr("registry.txt: line 2: "),
                                                       testing::HasSubstr(reason))))
        << line;
  }

  Write("# Settings\nDebug=dword:1\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivane\\VqDriver]\n");
  EXPECT_THAT([&] { CheckRegistryFile(file); },
              ThrowsMessage<JobError>(EndsWith(
                  "registry.txt: line 2: expected a key in brackets before the first value")));

  // The mark that editors on Windows write is shown by name, as the rest of the line looks right.
  Write("\xEF\xBB\xBF# Payroll codes\r\n");
  EXPECT_THAT([&] { CheckRegistryFile(file); },
              ThrowsMessage<JobError>(EndsWith(
                  "registry.txt: line 1: expected UTF-8 without a byte-order mark, found the mark "
                  "EF BB BF before \"# Payroll codes\"")));
}

TEST_F(RegistryFile, IsEmptyWhenAbsentAndRefusedWhenNotAFile) {
  EXPECT_NO_THROW(CheckRegistryFile(file));
  EXPECT_NO_THROW(CheckRegistryFile(directory.Path() / "absent" / "registry.txt"));
  EXPECT_THAT([&] { CheckRegistryFile(directory.Path()); },
              ThrowsMessage<JobError>(EndsWith("Is a directory")));
}

}  // namespace
}  // namespace voxprint::test
