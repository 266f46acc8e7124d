// voxprint on Linux, where the registry is a file and the page-count log lies in a folder that the
// environment names.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "job/files.h"
#include "program/program.h"
#include "support/real_system.h"

namespace voxprint {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The module counts a job's pages in the log when the job ends, so that an output that is refused
// must be refused before then.
TEST(ProgramOnLinux, RefusesAnOutputThatTheJobReadsBeforeTheLogCountsTheJob) {
  const voxmod::test::ScratchDirectory directory;
  const auto registry = voxmod::test::ScratchRegistry::Make();
  std::ofstream(std::getenv("VOXMOD_REGISTRY"))
      << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Brivane Selo\\Shared Files]\n"
         "IsColorPageCounterLog=dword:1\n";
  const fs::path log = directory.Path() / "spool" / "drivers" / "w32x86" / "JYACNT.log";
  fs::create_directories(log.parent_path());
  setenv("VOXMOD_SYSTEM_DIR", directory.Path().c_str(), 1);

  const fs::path font = directory.Path() / "font.ttf";
  const fs::path picture = directory.Path() / "boat.png";
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", font);
  fs::copy_file(EXAMPLES_DIRECTORY "/pictures/boat.png", picture);
  const fs::path job = directory.Path() / "counted.json";
  std::ofstream(job)
      << R"({"document": "Counted", "device": {"metadata": true}, "pages": [{"draw": [
      {"op": "text", "at": [500, 3000], "font": "font.ttf", "size": 120, "text": "Boat"},
      {"op": "stretchBlt", "file": "boat.png", "dst": [0, 0, 90, 90]}]}]})";
  const auto print = [&](const fs::path& output) {
    std::ostringstream messages;
    const ExitStatus status =
        RunProgram({PathToUtf8(job), "-o", PathToUtf8(output)}, messages, messages, false);
    return std::pair(status, messages.str());
  };

  for (const fs::path& input : {font, picture}) {
    const std::vector<uint8_t> bytes = ReadFile(input);
    EXPECT_EQ(print(input),
              std::pair(ExitStatus::JobFailed, "voxprint: " + PathToUtf8(input) +
                                                   ": the output would replace " +
                                                   PathToUtf8(input) + ", which the job reads\n"));
    EXPECT_EQ(ReadFile(input), bytes);
  }
  EXPECT_FALSE(fs::exists(log));

  EXPECT_EQ(print(directory.Path() / "counted.prn").first, ExitStatus::Done);
  const std::vector<uint8_t> entries = ReadFile(log);
  EXPECT_THAT(std::string(entries.begin(), entries.end()), HasSubstr(", Counted, Color = 1"));
  unsetenv("VOXMOD_SYSTEM_DIR");
}

}  // namespace
}  // namespace voxprint
