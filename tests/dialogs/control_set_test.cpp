/*
 * Checks when an update writes the control set word of the device settings, and that the reserved
 * operations answer with nothing.
 */
#include "dialogs/control_set.h"

#include <gtest/gtest.h>

#include <bit>

#include "support/recording_core.h"

namespace voxmod::test {
namespace {

TEST(ControlSet, MarksOnlyAPrinterOfTheFamilyThatItWasAssigned) {
  FakeSettings settings;
  settings.device.family = Family::Alternative;
  settings.familyControlIds = {{Family::Standard, 4}, {Family::Alternative, 5}};
  settings.device.controlSet = std::bit_cast<ControlSetWord>(0xFFFFFFFCu);
  CMainControlSet controlSet;
  const auto wordAfterUpdate = [&](uint32_t controlId) {
    controlSet.SetControlId(controlId);
    controlSet.UpdateControlFlags(&settings);
    return std::bit_cast<uint32_t>(settings.device.controlSet);
  };

  // Id 4 belongs to the standard family but the device is of the alternative one, so the word
  // stays as it was.
  EXPECT_EQ(wordAfterUpdate(4), 0xFFFFFFFCu);
  settings.missing.device = true;
  EXPECT_EQ(wordAfterUpdate(5), 0xFFFFFFFCu);
  settings.missing.device = false;
  // A match writes the whole word: the two low bits, clear before, are set and the thirty others
  // are cleared.
  EXPECT_EQ(wordAfterUpdate(5), 3u);
}

TEST(ControlSet, GivesEmptyAnswersToTheReservedOperations) {
  CMainControlSet controlSet;
  CApiCtrlSetCollection& set = controlSet;
  set.Reserved4(nullptr);
  set.Reserved7(nullptr);
  set.Reserved9(nullptr);
  set.Reserved10(nullptr);
  set.Reserved12(nullptr);
  set.Reserved13(1);
  set.Reserved14();
  set.Reserved15();
  set.Reserved16(nullptr);
  set.Reserved17(nullptr, nullptr, nullptr);
  set.Reserved18();
  // A nonzero answer would end this chain early and leave the operations after it uncalled.
  EXPECT_FALSE(set.Reserved2() || set.Reserved3(1) || set.Reserved5(1, 2) || set.Reserved6() ||
               set.Reserved8() || set.Reserved19());
}

}  // namespace
}  // namespace voxmod::test
