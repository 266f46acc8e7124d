// Whatever a core does and whenever memory runs out, a printer accepts what was written. TestJob
// checks that at the end of every job.
#include <map>
#include <random>

#include "drawing/brush.h"
#include "pdl/module/exports.h"
#include "pdl/page/page_sides.h"
#include "support/allocation_watch.h"
#include "support/fake_extension.h"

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

// Plays a job of every kind of page with room for `limit` allocations in the event `starved`, and
// answers whether that was too little.
bool RunsOutOfMemory(TestJob& job, std::string_view events, size_t starved, size_t limit) {
  AskTwoPasses(job.settings);
  job.settings.job.duplex.noticeSheet = job.settings.job.interleave.on = true;
  job.settings.model.feedSwitch = job.settings.model.needsReset = job.settings.model.metadata =
      true;
  job.settings.device.firstCommentSwitch = job.settings.device.secondCommentSwitch = 1;
  job.core.written.reserve(1 << 16);

  bool failed = false;
  for (size_t i = 0; i < events.size(); ++i) {
    const size_t sizeBefore = job.core.written.size();
    uint32_t answer = kEmitDone;
    {
      const AllocationWatch watch(i == starved ? limit : SIZE_MAX);
      answer = Play(job.pdl, events[i], Page(i > 1 ? uint32_t{kSecondPass} : 0));
    }
    if (failed) {
      EXPECT_EQ(answer, kEmitFailed);
      EXPECT_EQ(job.core.written.size(), sizeBefore);
    }
    failed = failed || answer == kEmitFailed;
  }
  return failed;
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

TEST(LackOfMemory, InAnEventClosesTheStreamAndFailsTheJobForGood) {
  constexpr std::string_view kEvents = "DPxpPxpd";
  for (const size_t starved : {1, 3, 4, 7}) {
    size_t limit = 0;
    for (; !HasFailure(); ++limit) {
      SCOPED_TRACE(testing::Message() << "event " << starved << ", allocation " << limit);
      TestJob job;
      if (!RunsOutOfMemory(job, kEvents, starved, limit)) break;
      const Stream stream = job.Finish();
      EXPECT_THAT(stream.lines, testing::Contains(kUel));
      if (starved == 1) {
        EXPECT_EQ(stream.Count("PassThrough"), 0u);
      }
    }
    EXPECT_GT(limit, 0u);
  }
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

TEST(LackOfMemory, InADrawingCallDropsOnlyThatCall) {
  TestJob job;
  voxprint::Brush hatch(voxprint::Hatch::Cross, kBlack);
  hatch.RenderHatch(32, 32, 0, 1, 1);
  const Rect rect = {0, 0, 10, 10};
  const FillRectRecord record = {&hatch, nullptr, &rect, 1};
  job.StartPage();
  job.core.written.reserve(1 << 16);

  size_t failures = 0;
  for (size_t limit = 0; limit < 20; ++limit) {
    const AllocationWatch watch(limit);
    failures += job.pdl.EmitFillRect(0, &record) == kEmitFailed;
  }
  EXPECT_GT(failures, 0u);
  EXPECT_EQ(Draw(job.pdl), kEmitDone);
  job.EndPage();
  EXPECT_THAT(PrintSides(job, {0}), ElementsAre("Auto@1", "Auto@1"));
}

}  // namespace
}  // namespace voxmod::test
