// Whatever a core does and whenever memory runs out, a printer accepts what was written. TestJob
// checks that at the end of every job.
#include <map>
#include <random>

#include "pdl/module/exports.h"
#include "support/allocation_watch.h"
#include "support/fake_extension.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// D and d start and end the document, P and p a page, and x draws.
uint32_t Play(CApiPDL& pdl, char event, PageDescriptor page = {}) {
  switch (event) {
    case 'D':
      return pdl.EmitStartDoc(0);
    case 'd':
      return pdl.EmitEndDoc();
    case 'P':
      return pdl.EmitStartPage(0, page);
    case 'p':
      return pdl.EmitEndPage(1, page.smartDuplexBack);
    default:
      return Draw(pdl);
  }
}

// The job's sessions as brackets, its pages as parentheses, and its drawing.
std::string OutlineOf(const Stream& job) {
  const std::map<std::string, std::string> marks = {{"BeginSession", "["},
                                                    {"EndSession", "]"},
                                                    {"BeginPage", "("},
                                                    {"EndPage", ")"},
                                                    {"PassThrough", "x"}};
  std::string outline;
  for (const std::string& name : job.Names()) outline += marks.contains(name) ? marks.at(name) : "";
  return outline;
}

TEST(EventOrder, ThatIsWrongLosesNoPageAndDrawsNothingOutsideOne) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"xDxPxpxdx", "[(x)]"},   {"DpPppd", "[()]"}, {"DPxPxpd", "[(x)(x)]"}, {"DPxd", "[(x)]"},
      {"DPxDPpd", "[(x)][()]"}, {"PxpdDpd", ""},    {"DPpddPxp", "[()]"},
  };
  for (const auto& [events, outline] : kCases) {
    TestJob job;
    for (const char event : events) Play(job.pdl, event);
    EXPECT_EQ(OutlineOf(ReadJob(job.core.written)), outline) << events;
  }
}

TEST(Slots, FailWithoutACoreThatHasSettings) {
  struct BareCore : RecordingCore {
    CApiDriverSettings* GetSettings() override { return nullptr; }
  } bareCore;
  const FakePlatform platform;
  for (CApiDriverCore* core : std::initializer_list<CApiDriverCore*>{nullptr, &bareCore}) {
    CPdlPclXL pdl;
    pdl.AttachCore(core);
    for (const char event : std::string_view("DPxpd")) EXPECT_EQ(Play(pdl, event), kEmitFailed);
    EXPECT_EQ(pdl.ForwardToExtensionHookEx(CallStage::First, nullptr, nullptr, 0, 0, nullptr), 0u);
  }
  EXPECT_EQ(bareCore.written, "");
}

// Each bit is set with a chance of one in two to the power of `sparseness`.
template <typename Record>
void Scramble(Record& record, std::mt19937& random, int sparseness) {
  for (uint8_t& byte : std::span(reinterpret_cast<uint8_t*>(&record), sizeof(record))) {
    byte = UINT8_MAX;
    for (int i = 0; i < sparseness; ++i) byte &= random();
  }
}

void ScrambleSettings(FakeSettings& settings, std::mt19937& random) {
  const int sparseness = 1 + random() % 3;
  Scramble(settings.job, random, sparseness);
  Scramble(settings.model, random, sparseness);
  Scramble(settings.device, random, sparseness);
  Scramble(settings.devMode, random, sparseness + 1);
  Scramble(settings.forms[0], random, sparseness + 1);
  settings.specialLayoutMode = random() % 4 == 0;
  if (random() % 2 == 0) AskTwoPasses(settings);
  if (random() % 2 == 0) AskSmartDuplex(settings);
  for (bool* missing :
       {&settings.missing.devMode, &settings.missing.job, &settings.missing.model,
        &settings.missing.device, &settings.missing.output, &settings.missing.options,
        &settings.missing.caps, &settings.missing.geometry}) {
    *missing = random() % 10 == 0;
  }
}

TEST(AnyJob, IsAcceptedWhateverItsSettingsFlagsAndOrderOfEvents) {
  constexpr std::string_view kEvents = "DdPPPPPPPPppppppppxxxx";
  for (uint32_t seed = 0; seed < 300 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    TestJob job;
    ScrambleSettings(job.settings, random);
    job.core.documentName = u"Budget.xls";
    job.core.pageList.resize(random() % 8);
    for (PageDescriptor& entry : job.core.pageList) Scramble(entry, random, 2);
    if (!job.core.pageList.empty()) job.core.pageList.back().lastEntry = true;

    job.StartPage();
    for (int step = 0; step < 30; ++step) {
      PageDescriptor page{};
      Scramble(page, random, 2);
      Scramble(job.core.pageState, random, 1);
      Play(job.pdl, kEvents[random() % kEvents.size()], page);
    }
  }
}

TEST(LackOfMemory, GivesNoObjectRatherThanOneWithoutAWriter) {
  const FakePlatform platform;
  std::unique_ptr<CApiPDL, ObjectDestroyer> pdl;
  size_t limit = 0;
  for (; !pdl; ++limit) {
    const AllocationWatch watch(limit);
    pdl.reset(static_cast<CApiPDL*>(GetClass("CPdlPclXL", 14)));
  }
  EXPECT_GT(limit, 2u);

  RecordingCore core;
  pdl->AttachCore(&core);
  for (const char event : std::string_view("DPxpd")) Play(*pdl, event);
  EXPECT_EQ(OutlineOf(ReadJob(core.written)), "[(x)]");
}

TEST(LackOfMemory, ThatPassesStillGivesTheFailedJobItsTrailer) {
  struct StarvedExtension : FakeExtension {
    using FakeExtension::FakeExtension;
    bool Notify(const ExtensionNotice* notice) override {
      if (notice->event == JobEvent::Start) throw std::bad_alloc();
      return FakeExtension::Notify(notice);
    }
  } extension({Capability::JobEvents});
  TestJob job;
  job.core.extensions = {{&extension, 0}, {nullptr, 0}};
  Play(job.pdl, 'D');
  EXPECT_EQ(Play(job.pdl, 'P'), kEmitFailed);
  EXPECT_THAT(job.Finish().lines, testing::Contains(StartsWith("@PJL EOJ")));
  EXPECT_THAT(extension.calls, ElementsAre("Notify"));
}

}  // namespace
}  // namespace voxmod::test
