/*
 * Checks when the job type command is sent. Each case is a set of Fact bits, which JobTypeFor
 * turns into the settings of a new recording core before it runs the sender and returns what was
 * written. One test lists sets that must give JOBT, the other sets that must give nothing.
 */
#include <gtest/gtest.h>

#include "jobcontrol/pdl_init.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

enum Fact : unsigned {
  FirstStorage = 1 << 0,
  SecondStorage = 1 << 1,
  ModelCollates = 1 << 2,
  JobCollates = 1 << 3,
  DocumentCollates = 1 << 4,
  Stored = 1 << 5,
  Booklet = 1 << 6,
  LaidOutByHost = 1 << 7,
  Finisher = 1 << 8,
};

std::string JobTypeFor(unsigned facts) {
  const auto holds = [facts](Fact fact) { return (facts & fact) != 0; };
  RecordingCore core;
  FakeSettings& settings = core.settings;
  settings.device.firstStorage = holds(FirstStorage);
  settings.device.secondStorage = holds(SecondStorage);
  settings.model.collates = holds(ModelCollates);
  settings.model.finisher = holds(Finisher) ? 2 : 0;
  settings.job.collate = holds(JobCollates);
  settings.job.storage.on = holds(Stored);
  settings.job.booklet.chosen = holds(Booklet);
  settings.job.booklet.kind = holds(LaidOutByHost) ? BookletWord::kLaidOutByHost : 0;
  // The value is 1 in each case, so the bit in dmFields alone decides whether the document's
  // collation counts.
  settings.devMode.dmCollate = 1;
  settings.devMode.dmFields = holds(DocumentCollates) ? kDevModeCollate : 0;
  CPDLInit::SendVortapineJobType(core);
  return core.written;
}

TEST(JobType, IsSentWhenThePrinterMustCollateOrMakeABooklet) {
  const unsigned cases[] = {SecondStorage | JobCollates | Stored, FirstStorage | DocumentCollates,
                            ModelCollates | JobCollates | Stored, FirstStorage | Booklet | Stored,
                            SecondStorage | Booklet};
  for (const unsigned facts : cases) EXPECT_EQ(JobTypeFor(facts), "JOBT;") << facts;
}

TEST(JobType, IsLeftOutWhenThePrinterCannotOrNeedNotSpool) {
  // The second row asks for collation twice but has neither storage nor a collating model. The
  // fourth shows that a collating model is not enough for a booklet.
  const unsigned cases[] = {
      FirstStorage | SecondStorage | ModelCollates, JobCollates | DocumentCollates,
      FirstStorage | JobCollates | Stored,          ModelCollates | Booklet,
      FirstStorage | Booklet | LaidOutByHost,       SecondStorage | JobCollates | Finisher};
  for (const unsigned facts : cases) EXPECT_EQ(JobTypeFor(facts), "") << facts;
}

}  // namespace
}  // namespace voxmod::test
