#include "jobcontrol/pdl_init.h"

#include <gtest/gtest.h>

#include "drawing/brush.h"
#include "drawing/clip.h"
#include "support/fake_font.h"
#include "support/fake_platform.h"
#include "support/recording_core.h"

namespace voxmod::test {
namespace {

TEST(PdlInit, PatternScaleIsCoarseUnlessTheJobAsksForMediumOrFine) {
  struct AttachedInit : CPDLInit {
    explicit AttachedInit(CApiDriverCore& core) { m_pDriverCore = &core; }
  };
  RecordingCore core;
  const AttachedInit init(core);
  const uint32_t scales[] = {4, 4, 2, 1, 4, 4, 4, 4};
  for (uint16_t field = 0; field < std::size(scales); ++field) {
    core.settings.job.patternScale = field;
    EXPECT_EQ(init.GetPatternScale(), scales[field]) << field;
  }
}

TEST(PdlInit, AHatchIsTransparentOnlyWhenCopiedOverAnUntouchedBackground) {
  using enum MixMode;
  voxprint::Brush hatch(voxprint::Hatch::Cross, kBlack);
  EXPECT_TRUE(CPDLInit::IsTransparentHatch(&hatch, CopyPen, NoOperation));
  EXPECT_FALSE(CPDLInit::IsTransparentHatch(&hatch, CopyPen, CopyPen));
  EXPECT_FALSE(CPDLInit::IsTransparentHatch(&hatch, Black, NoOperation));
  EXPECT_FALSE(CPDLInit::IsTransparentHatch(nullptr, CopyPen, NoOperation));

  voxprint::Brush other;
  EXPECT_FALSE(CPDLInit::IsTransparentHatch(&other, CopyPen, NoOperation));
  other.SetFixedSize(true);
  EXPECT_TRUE(CPDLInit::IsTransparentHatch(&other, CopyPen, NoOperation));
}

TEST(PdlInit, TheNewerFamilyBeginsAtClass3AndCode62AndLeavesOut70) {
  const struct {
    uint32_t modelClass;
    uint16_t code;
    bool newer;
  } cases[] = {{3, 61, false}, {3, 62, true}, {2, 62, false}, {3, 70, false}, {15, 71, true}};
  RecordingCore core;
  core.settings.model.hasLongModelCode = true;
  for (const auto& [modelClass, code, newer] : cases) {
    core.settings.model.modelClass = modelClass;
    core.settings.model.longModelCode = code;
    EXPECT_EQ(CPDLInit::IsNewerModelFamily(core), newer) << modelClass << ' ' << code;
  }
}

TEST(PdlInit, AnswersNoModelWithoutACoreOrARecord) {
  RecordingCore core;
  CPDLInit init;
  EXPECT_EQ(init.UpdateModelInfo(&core), &core.settings.model);
  EXPECT_EQ(init.UpdateModelInfo(nullptr), nullptr);
  core.settings.missing.model = true;
  EXPECT_EQ(init.UpdateModelInfo(&core), nullptr);
}

// Every glyph is 10 pixels square and stands on its reference point.
class TextClips : public testing::Test {
 protected:
  struct SquareGlyph : Implementation<CApiGlyphBitmap> {
    GlyphBitmapInfo info = {{0, -10}, 10, 10};

    const GlyphBitmapInfo* GetInfo(int32_t) override { return &info; }
    const uint8_t* GetBits(int32_t) override { return nullptr; }
  };

  // Of a letter and an ideographic space.
  TextClip Classify(Point letter, Point space, CApiClip* clip) {
    const uint16_t codes[] = {'A', 0x3000};
    const Point positions[] = {letter, space};
    for (const uint16_t code : codes) core.glyphBitmaps[code] = &glyph;
    TextOutRecord text{};
    text.font = &font;
    text.clip = clip;
    text.codes = codes;
    text.count = 2;
    text.positions = positions;
    return CPDLInit().ClassifyTextClip(core, text);
  }

  FakePlatform platform;
  RecordingCore core;
  FakeFont font;
  SquareGlyph glyph;
};

TEST_F(TextClips, SortARunByTheBoxesOfItsGlyphs) {
  voxprint::Clip clip(Rect{100, 100, 200, 200});
  EXPECT_EQ(Classify({100, 110}, {190, 200}, &clip), TextClip::Inside);
  EXPECT_EQ(Classify({90, 150}, {INT32_MAX, 100}, &clip), TextClip::Outside);
  EXPECT_EQ(Classify({191, 150}, {150, 109}, &clip), TextClip::Crossing);
  EXPECT_EQ(Classify({150, 150}, {300, 150}, &clip), TextClip::Crossing);
  platform.ansiCodePage = 932;
  EXPECT_EQ(Classify({150, 150}, {300, 150}, &clip), TextClip::Inside);
}

TEST_F(TextClips, LookOnlyForNegativePositionsWithoutAClip) {
  EXPECT_EQ(Classify({0, 0}, {9000, 9000}, nullptr), TextClip::Inside);
  EXPECT_EQ(Classify({0, 0}, {5, -1}, nullptr), TextClip::Crossing);
}

}  // namespace
}  // namespace voxmod::test
