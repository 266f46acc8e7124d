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
  const auto run = [&] {
    return static_cast<int32_t>(RunProgram({"--settings", "--language", "17"}, out, out, false));
  };
  const auto tickPrintArea = [](OpenDialog dialog) {
    EXPECT_EQ(dialog.Text(1000), L"Compatible print area");
    dialog.Click(1000);
    dialog.Click(IDOK);
  };
  EXPECT_EQ(Drive(run, tickPrintArea), 0);
  EXPECT_EQ(out.str(),
            "skipBlankPages=0\nsmartDuplex=0\nnoAutoMediaSwitching=1\ncompatiblePrintArea=1\n");
}

}  // namespace
}  // namespace voxprint
