// What voxprint can do on Windows alone, with the real library.

#include <gmock/gmock.h>

#include <sstream>

#include "job/files.h"
#include "program/program.h"
#include "support/dialog_driver.h"
#include "support/real_system.h"
#include "support/stream_reader.h"

namespace voxprint {
namespace {

using namespace voxmod::test;

TEST(ProgramOnWindows, ShowsTheSettingsInTheChosenLanguageAndPrintsTheSwitches) {
  std::ostringstream out;
  // Output and errors share one stream, so a stray message would break the exact comparison below.
  const auto run = [&] {
    return static_cast<int32_t>(RunProgram({"--settings", "--language", "17"}, out, out, false));
  };
  // The label is read before the click, and the box is ticked before OK closes the dialog; the
  // tick shows up as compatiblePrintArea=1.
  const auto tickPrintArea = [](OpenDialog dialog) {
    EXPECT_EQ(dialog.Text(1000), L"Compatible print area");
    dialog.Click(1000);
    dialog.Click(IDOK);
  };
  EXPECT_EQ(Drive(run, tickPrintArea), 0);
  EXPECT_EQ(out.str(),
            "skipBlankPages=0\nsmartDuplex=0\nnoAutoMediaSwitching=1\ncompatiblePrintArea=1\n");
}

TEST(ProgramOnWindows, BeginsAManualDuplexJobWithThePictureOfTheNotice) {
  const ScratchDirectory directory;
  const std::filesystem::path output = directory.Path() / "out.prn";
  std::ostringstream out;
  // ASSERT stops the test here, because the rest reads the file that a successful run leaves
  // behind.
  ASSERT_EQ(RunProgram({EXAMPLES_DIRECTORY "/manual-duplex.json", "-o", PathToUtf8(output)}, out,
                       out, false),
            ExitStatus::Done)
      << out.str();

  const std::vector<uint8_t> bytes = ReadFile(output);
  const Stream job = ReadJob(std::string(bytes.begin(), bytes.end()));
  EXPECT_EQ(job.Count("BeginPage"), 3U);
  const std::vector<std::string> operators = job.Texts();
  // Gives an iterator into `operators`, or its end if no operator starts with the name.
  const auto first = [&](std::string_view name) {
    return std::ranges::find_if(operators,
                                [&](const std::string& text) { return text.starts_with(name); });
  };
  // The picture must start before the first page ends. If there were no BeginImage, its iterator
  // would be the end, which precedes nothing, and the check would fail.
  EXPECT_TRUE(first("BeginImage") < first("EndPage"));
}

}  // namespace
}  // namespace voxprint
