/*
 * Captures the debug output of the fake platform and checks when tracing writes, and what. A
 * registry value switches it on, and its state is kept in copies that are read once, so a test
 * must store the value before the first print that reads a copy, or call ForgetAll afterwards.
 * DebugPrint and TraceScope do not share a copy.
 */
#include "common/trace.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/fake_platform.h"

namespace voxmod::test {
namespace {

class Trace : public ::testing::Test {
 protected:
  void StoreSwitch(const FakePlatform::Bytes& bytes) {
    platform.SetValue(RegistryHive::LocalMachine, u"SOFTWARE\\Brivane\\VqDriver", u"Debug", bytes);
  }

  FakePlatform platform;
};

TEST_F(Trace, IsSilentUnlessTheSwitchIsExactlyOne) {
  const auto traceEverything = [] {
    TraceScope scope("A");
    DebugPrint("narrow");
    DebugPrintW(u"wide");
  };
  traceEverything();
  for (const FakePlatform::Bytes& value :
       {FakePlatform::Bytes{0, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 0, 0, 0}}) {
    StoreSwitch(value);
    TraceSwitch::ForgetAll();
    traceEverything();
  }
  EXPECT_EQ(platform.debugOutput, "");
}

TEST_F(Trace, AChangedSwitchReachesOnlyCopiesThatHaveNotBeenRead) {
  DebugPrint("reads this file's copy");
  StoreSwitch({1, 0, 0, 0});
  DebugPrint("still off");
  TraceScope scope("A");
  // The scope is still open here, so its leaving line is not there yet.
  EXPECT_EQ(platform.debugOutput, "Wz User  : Enter -->> A  \n");
}

TEST_F(Trace, ScopesIndentByDepthAndAreLeftByExceptionsToo) {
  platform.TurnTraceOn();
  try {
    TraceScope outer("A");
    // Without a name a scope prints nothing and adds no depth, which leaves the inner one indented
    // by a single step.
    TraceScope unnamed(nullptr);
    TraceScope inner("100%d", "%s", "5%s");
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
    TraceScope next("B");
  }
  EXPECT_EQ(platform.debugOutput,
            "Wz User  : Enter -->> A  \n"
            "Wz User  : Enter   -->> 100%d  5%s\n"
            "Wz User  : Leave   <<-- 100%d \n"
            "Wz User  : Leave <<-- A \n"
            "Wz User  : Enter -->> B  \n"
            "Wz User  : Leave <<-- B \n");
}

TEST_F(Trace, ArgumentsArePrintedByTheirOwnType) {
  enum class Code : uint8_t { Seven = 7 };
  const char* noText = nullptr;
  platform.TurnTraceOn();
  DebugPrint("%d %lu %04X %x %3d %c %.2f 100%%|", -5, 4000000000u, 0xABu, 255, Code::Seven, 'z',
             0.5f);
  // The final %d has no argument left and prints nothing, like the lone % at the end; é is outside
  // ASCII and becomes a question mark.
  DebugPrint("%s %.2s %s %s %s %d|%", std::string("one"), "three", noText, u"wé", 12);
  DebugPrintW(u"%s %d %s", std::u16string(u"表"), 3, "narrow");
  EXPECT_EQ(platform.debugOutput,
            "Wz User  : -5 4000000000 00AB ff   7 z 0.50 100%|"
            "Wz User  : one th (null) w? 12 |"
            "Wz User  : 表 3 narrow");
}

TEST_F(Trace, AMessageIsCutAfterFiveHundredCharacters) {
  platform.TurnTraceOn();
  DebugPrint("%s!", std::string(600, 'x'));
  DebugPrintW(u"%s!", std::u16string(600, u'x'));
  // The prefix does not count towards the 500, and the exclamation mark falls to the cut.
  const std::string line = "Wz User  : " + std::string(500, 'x');
  EXPECT_EQ(platform.debugOutput, line + line);
}

}  // namespace
}  // namespace voxmod::test
