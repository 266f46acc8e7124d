// Each allocation of a sample job fails in turn. An exception that left a slot would fail the test,
// and the sanitizers report a leak.

#include <algorithm>
#include <array>

#include "common/text.h"
#include "pdl/draw/drawing_calls.h"
#include "support/allocation_watch.h"
#include "support/page_sides.h"
#include "support/sample_font.h"

namespace voxmod::test {
namespace {

using testing::IsSupersetOf;

// A private job of two passes, with a login, metadata, and every kind of drawing.
class SampleJob {
 public:
  SampleJob() {
    AskForEverything(job.settings);
    job.platform.SetText(RegistryHive::CurrentUser, u"SOFTWARE\\Brivane Selo\\Laser",
                         u"VqPrivatePrintAccessCode", "2468");
    job.core.glyphBitmaps = {{'A', &m_Glyph}, {'B', &m_Glyph}};
    job.core.written.reserve(1 << 16);
    m_Font.source.glyphs['B'] = Composite({1, 2});
    m_Pen.SetDashes(std::array{9U, 3U});
  }

  // Allocates nothing but what the module and its core do.
  void Play() {
    CApiPDL& pdl = job.pdl;
    Event([&] { return pdl.EmitStartDoc(0); });
    Event([&] { return pdl.EmitStartPage(0, {}); });
    DrawShapes(pdl);
    DrawPictures(pdl);
    DrawText(pdl, TrueTypeOption::Download);
    DrawText(pdl, TrueTypeOption::Bitmap);
    Event([&] { return pdl.EmitEndPage(1, 0); });
    Event([&] { return pdl.EmitStartPage(0, Page(kSecondPass)); });
    DrawShapes(pdl);
    DrawText(pdl, TrueTypeOption::Download);
    Event([&] { return pdl.EmitEndPage(1, 0); });
    Event([&] { return pdl.EmitEndDoc(); });
  }

  TestJob job{ColorMode::Color};
  bool eventFailed = false;
  bool wentOnAfterFailure = false;

 private:
  static void AskForEverything(FakeSettings& settings) {
    AskTwoPasses(settings);
    MdBase& model = settings.model;
    model.finisher = model.longAccessCodes = model.feedSwitch = model.needsReset = 1;
    model.metadata = 1;
    settings.job.hold.mode = HoldMode::Private;
    settings.job.hold.on = 1;
    settings.job.promptsPrivateCode = settings.job.interleave.on = 1;
    settings.job.duplex.noticeSheet = 1;
    settings.device.firstStorage = settings.device.loginClient = 1;
    SetFieldText(settings.device.loginIds[0], std::string_view("anna"));
    SetFieldText(settings.device.loginPasswords[0], std::string_view("a password of some length"));
  }

  template <typename Call>
  void Event(Call call) {
    const size_t sizeBefore = job.core.written.size();
    const bool failed = call() == kEmitFailed;
    wentOnAfterFailure |= eventFailed && (!failed || job.core.written.size() != sizeBefore);
    eventFailed |= failed;
  }

  void DrawShapes(CApiPDL& pdl) {
    for (Brush* brush : {&m_Hatch, &m_Pattern}) {
      FillPathRecord fill = FillOf(m_Oval, *brush);
      fill.clip = &m_Clip;
      pdl.EmitFillPath(0, &fill);
    }
    const StrokePathRecord stroke = StrokeOf(m_Oval, m_Pen);
    pdl.EmitStrokePath(0, &stroke);
  }

  void DrawPictures(CApiPDL& pdl) {
    for (Surface* source : {&m_Tile, &m_Photo, &m_Jpeg}) {
      for (const Area destination : {Area{0, 0, 32, 32}, Area{40, 40, -32, 32}}) {
        const StretchBltRecord record = {source,      nullptr,     &m_Clip, {0, 0, 8, 8},
                                         destination, kSourceCopy, {}};
        pdl.EmitStretchBlt(0, &record);
      }
    }
  }

  void DrawText(CApiPDL& pdl, TrueTypeOption option) {
    constexpr uint16_t kCodes[] = {'A', 'B'};
    constexpr Point kPositions[] = {{100, 200}, {150, 210}};
    job.settings.devMode.dmTTOption = option;
    TextOutRecord record{};
    record.font = &m_Font;
    record.foreBrush = &m_Ink;
    record.box = {100, 100, 900, 220};
    record.codes = record.glyphIndices = kCodes;
    record.count = std::size(kCodes);
    record.positions = kPositions;
    record.spacingMode = SpacingMode::Positions;
    const FontDesc described = m_Font.desc;
    pdl.EmitTextOut(0, &record);
    m_Font.desc = described;
  }

  Surface m_Tile{{8, 8}, 4};
  Surface m_Photo{{8, 8}, 24};
  Surface m_Jpeg{{8, 8}, {0xFF, 0xD8, 0xFF, 0xC0, 0, 8, 8, 0, 8, 0, 8, 3, 0xFF, 0xD9}};
  Brush m_Ink{kRed};
  Brush m_Hatch{Hatch::Cross, kBlue};
  Brush m_Pattern{m_Tile};
  Pen m_Pen{kRed, 3};
  Path m_Oval = Oval();
  Clip m_Clip{Oval({0, 0, 30, 30}), 1};
  SampleFont m_Font;
  SampleBitmap m_Glyph;
};

// What stands before the first session.
Lines HeaderOf(const Stream& stream) {
  const auto isStreamHeader = [](const std::string& line) { return line.starts_with(')'); };
  return {stream.lines.begin(), std::ranges::find_if(stream.lines, isStreamHeader)};
}

TEST(LackOfMemory, AnywhereInAJobLeavesAValidStreamAndNeverReleasesAHeldJob) {
  size_t allocations = 0;
  Stream whole;
  {
    SampleJob sample;
    {
      const AllocationWatch watch;
      sample.Play();
      allocations = watch.count;
    }
    whole = sample.job.Finish();
  }
  ASSERT_THAT(HeaderOf(whole), IsSupersetOf({"@PJL SET HOLD=ON ", "@PJL SET HOLDKEY=\"2468\"",
                                             "@PJL SET ZLOGINID=\"anna\""}));
  ASSERT_THAT(whole.Names(), IsSupersetOf({"Comment", "BeginRastPattern", "SetClipReplace",
                                           "SetLineDash", "BeginImage", "ReadChar", "Text"}));
  ASSERT_EQ(whole.Count("BeginFontHeader"), 3U);
  ASSERT_FALSE(whole.images.back().jpeg.empty());

  // Memory comes back at once, or never.
  for (const bool failsOnce : {true, false}) {
    for (size_t limit = 0; limit < allocations && !HasFailure(); ++limit) {
      SCOPED_TRACE(testing::Message() << "allocation " << limit << ", once " << failsOnce);
      SampleJob sample;
      {
        AllocationWatch watch(limit);
        watch.failsOnce = failsOnce;
        sample.Play();
      }
      const Stream stream = sample.job.Finish();
      EXPECT_FALSE(sample.wentOnAfterFailure);
      if (stream.Count("BeginPage") != 0) {
        EXPECT_EQ(HeaderOf(stream), HeaderOf(whole));
      }
      // A drawing call that fails costs no page, and a job that fails leaves the printer idle.
      if (!sample.eventFailed) {
        EXPECT_EQ(SidesOf(stream), SidesOf(whole));
      } else if (!stream.lines.empty()) {
        EXPECT_THAT(std::span(stream.lines).last(std::min<size_t>(3, stream.lines.size())),
                    Contains(kUel));
      }
    }
  }
}

}  // namespace
}  // namespace voxmod::test
