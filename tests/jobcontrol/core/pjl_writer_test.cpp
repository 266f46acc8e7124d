#include "jobcontrol/core/pjl_writer.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

TEST(PjlWriter, WritesEachFormWithItsOwnLineEnd) {
  RecordingCore core;
  PjlWriter pjl(core);
  pjl.SetOnOff("ECONOMODE", false);
  pjl.SetNumber("QTY", -2, LineEnd::CrLf);
  pjl.Set("PAPER", "A4", LineEnd::Lf);
  pjl.Command("USTATUS JOB", "ZSENDON");
  pjl.Comment("APP:caf\xE9;");

  EXPECT_EQ(core.written,
            "@PJL SET ECONOMODE=OFF \r\n"
            "@PJL SET QTY=-2\r\n"
            "@PJL SET PAPER=A4\n"
            "@PJL USTATUS JOB=ZSENDON \r\n"
            "@PJL COMMENT=\"APP:caf\xE9;\"\r\n");
}

TEST(PjlWriter, OutsideTextNeverEndsItsLineOrItsQuotes) {
  const std::string hostile = CopyWideToNarrow(u"1\"\r\n\x1B\u010A\u0100\\2");
  const struct {
    TextRule rule;
    std::string value;
  } cases[] = {
      {TextRule::Name, ""},
      {TextRule::Code, R"(1\2)"},
      {TextRule::EscapedCode, R"(1\"\\2)"},
      {TextRule::VerbatimCode, R"(1"\2)"},
  };
  for (const auto& [rule, value] : cases) {
    RecordingCore core;
    PjlWriter(core).SetQuoted("KEY", hostile, rule);
    EXPECT_EQ(core.written, "@PJL SET KEY=\"" + value + "\"\r\n");
  }
}

}  // namespace
}  // namespace voxmod::test
