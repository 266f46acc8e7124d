/*
 * Tests which extensions CPDLInit calls for job events and for accounting. Each fake extension
 * declares what it supports and records the calls it gets, and the tests put such fakes into the
 * core's list in a chosen order. Job events go to all that support them, accounting to one.
 */
#include <gmock/gmock.h>

#include "jobcontrol/pdl_init.h"
#include "support/fake_extension.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

using enum Capability;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Extensions, TakeNoPartInAListOfOne) {
  RecordingCore core;
  FakeExtension only({JobEvents, JobEventsEx, Accounting});
  core.extensions = {{&only, 0}};
  CPDLInit::NotifyExtensions(core, JobEvent::Start, kWholeJob);
  EXPECT_FALSE(CPDLInit::CallAccountingPlugin(core));
  EXPECT_THAT(only.calls, IsEmpty());

  // An entry without an extension still counts towards the length of the list, so accounting now
  // reaches `only`.
  core.extensions.push_back({nullptr, 0});
  EXPECT_TRUE(CPDLInit::CallAccountingPlugin(core));
}

TEST(Extensions, HearOfAJobEventOnceForEachWayTheySupport) {
  RecordingCore core;
  // Set so that the notice below can be seen to carry the family of the device.
  core.settings.device.family = Family::Alternative;
  FakeExtension both({JobEvents, JobEventsEx});
  FakeExtension neither({Accounting});
  FakeExtension plain({JobEvents});
  // The empty entry comes first, so it must be skipped rather than end the round.
  core.extensions = {{nullptr, 0}, {&both, 0}, {&neither, 0}, {&plain, 0}};
  CPDLInit::NotifyExtensions(core, JobEvent::End, kWholeJob);

  EXPECT_THAT(both.calls, ElementsAre("NotifyEx", "Notify"));
  EXPECT_THAT(neither.calls, IsEmpty());
  EXPECT_THAT(plain.calls, ElementsAre("Notify"));
  EXPECT_EQ(plain.lastNotice.family, Family::Alternative);
  // The notice points to the core's own job settings, not to a copy.
  EXPECT_EQ(plain.lastNotice.job, &core.settings.job);
  EXPECT_EQ(plain.lastNotice.event, JobEvent::End);
  EXPECT_EQ(plain.lastNotice.argument, kWholeJob);
}

TEST(Extensions, LeaveAccountingToTheFirstThatSupportsItEvenWhenItFails) {
  RecordingCore core;
  FakeExtension other({JobEvents});
  FakeExtension first({Accounting});
  FakeExtension second({Accounting});
  // The failure becomes the result and is no reason to try `second`; `other` is passed over
  // because it lacks Accounting.
  first.succeeds = false;
  core.extensions = {{&other, 0}, {&first, 0}, {&second, 0}};

  EXPECT_FALSE(CPDLInit::CallAccountingPlugin(core));
  EXPECT_EQ(first.lastCall.core, &core);
  EXPECT_THAT(second.calls, IsEmpty());
}

}  // namespace
}  // namespace voxmod::test
