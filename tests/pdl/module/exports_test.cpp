/*
 * Checks that GetClass makes objects by name and version, and that DllMain remembers the module's
 * handle.
 */
#include "pdl/module/exports.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/fake_platform.h"
#include "voxmod/user_interface.h"

namespace voxmod::test {
namespace {

using OwnedControlSet = std::unique_ptr<CApiCtrlSetCollection, ObjectDestroyer>;

OwnedControlSet GetControlSet(const char* name) {
  return OwnedControlSet(static_cast<CApiCtrlSetCollection*>(GetClass(name, 14)));
}

TEST(GetClass, MakesANewObjectForAWholeNameInAnyCase) {
  const FakePlatform platform;
  const OwnedControlSet first = GetControlSet("CMainControlSet");
  const OwnedControlSet second = GetControlSet("cmaincontrolSET");
  EXPECT_TRUE(first && second && first != second);

  // One name is too short and the other one letter too long, so a comparison of prefixes would
  // fail here. With the right version, an unknown name is refused without a message.
  EXPECT_FALSE(GetClass("CMainControl", 14));
  EXPECT_FALSE(GetClass("CMainControlSets", 14));
  EXPECT_FALSE(GetClass(nullptr, 14));
  EXPECT_TRUE(platform.errorBoxes.empty());
  EXPECT_EQ(platform.debugOutput, "");
}

TEST(GetClass, ShowsBothVersionsAndRefusesAnotherVersionWhateverTheName) {
  const FakePlatform platform;
  EXPECT_FALSE(GetClass("CMainControlSet", 13));
  EXPECT_FALSE(GetClass("Unknown", UINT32_MAX));
  ASSERT_EQ(platform.errorBoxes.size(), 2u);
  EXPECT_EQ(platform.errorBoxes[0].title, "Driver version mismatch!");
  EXPECT_EQ(platform.errorBoxes[0].text, "Driver Version:\t0.13\nModule Version:\t0.14");
  // The version is shown divided by 100. The .95 is missing as in single precision, where
  // neighbouring numbers of this size are 4 apart.
  EXPECT_EQ(platform.errorBoxes[1].text, "Driver Version:\t42949672.00\nModule Version:\t0.14");
}

TEST(DllMain, KeepsTheHandleOfTheProcessAttachOnly) {
  int attached = 0;
  int other = 0;
  EXPECT_EQ(DllMain(&attached, 1, nullptr), 1);
  for (const uint32_t reason : {0, 2, 3}) EXPECT_EQ(DllMain(&other, reason, nullptr), 1);
  EXPECT_EQ(OwnModuleHandle(), &attached);
  // The handle is the address of a local variable, so it must not outlive this test.
  SetOwnModuleHandle(nullptr);
}

}  // namespace
}  // namespace voxmod::test
