#include "support/fake_extension.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kOtherStage = static_cast<CallStage>(1);

class Forwarding : public testing::Test {
 protected:
  Forwarding() {
    job.core.extensions = {{nullptr, 0}, {&first, 0}, {&second, 0}};
    job.settings.extensionRecords[RecordId::ExtensionHook].enabled = 1;
  }

  uint32_t CallHook(CallStage stage) {
    return job.pdl.ForwardToExtensionHookEx(stage, nullptr, nullptr, 0, 0, nullptr);
  }

  FakeExtension first;
  FakeExtension second;
  TestJob job;
};

TEST_F(Forwarding, APageCallGoesToTheFirstTakerExceptAtTheEndOfABlankPage) {
  first.capabilities = second.capabilities = {Capability::PageCalls};
  AskToSkipBlankPages(job.settings);
  int a = 0;
  int b = 0;
  int c = 0;
  EXPECT_EQ(job->ForwardToExtension2(CallStage::PageEnd, &a, &b, 1.5F, 7, &c), 1u);
  EXPECT_THAT(first.calls, IsEmpty());
  job->ForwardToExtension2(kOtherStage, &a, &b, 1.5F, 7, &c);
  Draw(job.pdl);
  job->ForwardToExtension2(CallStage::PageEnd, &a, &b, 1.5F, 7, &c);

  EXPECT_THAT(first.calls, ElementsAre("Execute", "Execute"));
  EXPECT_THAT(second.calls, IsEmpty());
  EXPECT_THAT(first.lastCall,
              testing::FieldsAre(static_cast<CApiPDL*>(&job.pdl), &job.core,
                                 testing::FieldsAre(CallStage::PageEnd, &a, &b, 1.5F, 7u, &c)));
}

TEST_F(Forwarding, AMarkedCallGoesToEveryTakerWithoutItsFactor) {
  first.capabilities = second.capabilities = {Capability::MarkedCalls};
  MarkedCallRecord record{};
  job.pdl.ForwardToExtension11(kOtherStage, nullptr, nullptr, 1.5F, 7, nullptr);
  job.pdl.ForwardToExtension11(kOtherStage, nullptr, nullptr, 1.5F, 7, &record);
  record.forwarded = true;
  EXPECT_EQ(job.pdl.ForwardToExtension11(kOtherStage, nullptr, nullptr, 1.5F, 7, &record), 1u);

  EXPECT_THAT(first.calls, ElementsAre("Execute"));
  EXPECT_THAT(second.calls, ElementsAre("Execute"));
  EXPECT_EQ(second.lastCall.arguments.factor, 0);
  EXPECT_EQ(second.lastCall.arguments.record, &record);
}

TEST_F(Forwarding, OnlyTheFirstHookIsActivatedAndGetsTheCallsThatItWants) {
  first.capabilities = {Capability::Hook, Capability::NamedHook};
  second.capabilities = {Capability::Hook};
  job.pdl.ForwardToExtensionHook();
  EXPECT_EQ(CallHook(kOtherStage), 1u);
  first.succeeds = false;
  CallHook(kOtherStage);
  EXPECT_THAT(first.calls, ElementsAre("Activate", "Notify", "Execute", "Notify"));
  EXPECT_EQ(first.lastNotice.stage, kOtherStage);
  EXPECT_THAT(second.calls, IsEmpty());
}

TEST_F(Forwarding, ANamedHookLearnsTheJobsNameAndAlwaysGetsTheFirstCall) {
  struct NamedHook : FakeExtension {
    bool Notify(const ExtensionNotice* notice) override {
      calls.emplace_back(notice->jobName);
      return true;
    }
  } hook;
  hook.capabilities = {Capability::NamedHook};
  hook.succeeds = false;
  job.core.extensions[1].extension = &hook;
  job.pdl.ForwardToExtensionHook();
  CallHook(kOtherStage);
  CallHook(CallStage::First);
  EXPECT_THAT(hook.calls, ElementsAre("Activate", testing::StartsWith("Report"), "WantsCall",
                                      "WantsCall", "Execute"));
}

TEST_F(Forwarding, TheHookIsSwitchedOffForAJobThatItCannotServe) {
  FakeSettings& settings = job.settings;
  const auto staysOn = [&] {
    settings.extensionRecords[RecordId::ExtensionHook].enabled = 1;
    settings.extensionRecords[RecordId::SecurityWatermark].enabled = 1;
    job.pdl.ForwardToExtensionHook();
    const uint32_t answer = CallHook(CallStage::First);
    EXPECT_EQ(settings.extensionRecords[RecordId::SecurityWatermark].enabled, answer);
    return answer == 1;
  };
  EXPECT_TRUE(staysOn());
  settings.devMode.dmPrintQuality = settings.devMode.dmYResolution = -4;
  EXPECT_TRUE(staysOn());
  settings.devMode.dmYResolution = 300;
  EXPECT_FALSE(staysOn());
  settings.model.extensionResolution = true;
  EXPECT_TRUE(staysOn());
  settings.model.extensionMode = -1;
  settings.job.extensionMode = 0xFFFF;
  EXPECT_FALSE(staysOn());

  settings.extensionRecords.erase(RecordId::ExtensionHook);
  EXPECT_EQ(CallHook(CallStage::First), 1u);
  settings.extensionRecords.clear();
  EXPECT_EQ(CallHook(CallStage::First), 0u);
}

}  // namespace
}  // namespace voxmod::test
