/*
 * Checks what surrounds text output: the background rectangle, the clip made from it, the region
 * that text may cover, and glyphs sent as images. The fixture holds one text record whose pointers
 * lead to the fixture's own clip, brush and box, and its tests alter these before calling the job
 * again. The printable width is tested on its own, by passing in a rectangle that is too wide
 * under many page layouts.
 */
#include "pdl/draw/drawing_calls.h"
#include "support/page_sides.h"

namespace voxmod::test {
namespace {

class TextSupport : public ::testing::Test {
 protected:
  TextSupport() {
    text.clip = &clip;
    text.opaqueBrush = &brush;
    text.box = {100, 50, 300, 90};
    // The background is the text's own box, so a test that changes the box moves both. The pointer
    // leads into the same object, and a copied fixture would still refer to the original.
    text.opaqueRect = &text.box;
    text.opaqueMix = MixMode::CopyPen;
  }

  TestJob job;
  Brush brush{kWhite};
  Clip clip{Rect{-5, 10, 9000, 20}};
  TextOutRecord text{};
};

TEST_F(TextSupport, PaintsTheBackgroundUnlessItsMixKeepsThePage) {
  job->SendTextRectFill(text);
  EXPECT_THAT(job.Take().Texts(),
              ElementsAre("SetROP ROP3=240", "NewPath", "SetBrushSource GrayLevel=255",
                          "SetPenSource NullPen=0", "Rectangle BoundingBox=(100,50,300,90)"));
  text.opaqueMix = MixMode::NoOperation;
  job->SendTextRectFill(text);
  EXPECT_THAT(job.Take().Texts(), IsEmpty());
}

TEST_F(TextSupport, ClipsToTheWidenedBoxOnlyWithAClipAndABackground) {
  job->SendTextRctBoundClip(text, ClipRegion::Interior, 40);
  // The box grows by 40 to the left and right only: 100 - 40 = 60 and 300 + 40 = 340.
  EXPECT_THAT(job.Take().Texts(), ElementsAre("NewPath", "RectanglePath BoundingBox=(60,50,340,90)",
                                              "SetClipIntersect ClipRegion=0"));
  // Widening these edges in 32 bits would overflow; they end at the limits of a signed 16-bit
  // coordinate.
  text.box = {INT32_MIN, 0, INT32_MAX, 1};
  job->SendTextRctBoundClip(text, ClipRegion::Interior, 40);
  EXPECT_THAT(job.Take().Texts(), Contains("RectanglePath BoundingBox=(-32768,0,32767,1)"));
  text.opaqueRect = nullptr;
  job->SendTextRctBoundClip(text, ClipRegion::Interior, 40);
  job->SendTextRectFill(text);
  EXPECT_THAT(job.Take().Texts(), IsEmpty());
}

TEST_F(TextSupport, NamesTheLastPixelsOfItsRegion) {
  // Right and bottom are inclusive: the clip's bottom of 20 becomes 19, and its right of 9000 is
  // held to the printable width of 4760, less one.
  EXPECT_EQ(job->GetTextRegion(text), (Rect{0, 10, 4759, 19}));
  text.clip = nullptr;
  EXPECT_EQ(job->GetTextRegion(text), (Rect{100, 50, 299, 89}));
}

TEST(PrintableArea, FollowsHowThePageLies) {
  constexpr int32_t kNormal = 4760;
  constexpr int32_t kTurned = 6814;
  const struct {
    bool landscape;
    uint16_t pagesPerSheet;
    void (*change)(RecordingCore&);
    int32_t right;
  } cases[] = {
      {false, 1, [](RecordingCore&) {}, kNormal},
      {false, 1, [](RecordingCore& core) { core.settings.devMode.dmPrintQuality = 1200; }, 9520},
      {true, 1, [](RecordingCore&) {}, kTurned},
      {true, 1, [](RecordingCore& core) { core.settings.job.unturnedLayout = 1; }, kNormal},
      {true, 2, [](RecordingCore&) {}, kTurned},
      {true, 2, [](RecordingCore& core) { core.textContext.turned = 1; }, kNormal},
      {false, 2, [](RecordingCore&) {}, kNormal},
      {false, 2, [](RecordingCore& core) { core.settings.job.turnedPageOrder = 1; }, kTurned},
      {true, 2,
       [](RecordingCore& core) {
         core.settings.job.booklet.chosen = 1;
         core.settings.job.booklet.kind = BookletWord::kLaidOutByHost;
       },
       kNormal},
      {false, 1,
       [](RecordingCore& core) {
         core.pageLayout.active = true;
         core.pageLayout.sizeWord = 0x00020001;
       },
       kTurned},
      {false, 1, [](RecordingCore& core) { core.settings.missing.geometry = true; }, 20000},
  };
  for (const auto& each : cases) {
    TestJob job;
    if (each.landscape) job.settings.devMode.dmOrientation = PageOrientation::Landscape;
    job.settings.job.pagesPerSheet = each.pagesPerSheet;
    each.change(job.core);
    // Wider than each page width in the table, so what remains of it is the limit itself. With
    // missing geometry nothing is cut and 20000 stays.
    Rect rect{0, 0, 20000, 1};
    job.pdl.RoundTextRegion(rect);
    EXPECT_EQ(rect.right, each.right) << &each - cases;
  }
}

TEST(LargeGlyph, IsAnInvertedImageInBandsAboveItsBaseLine) {
  // 33 pixels need five bytes, padded to a stride of eight. The bits set are at the start of the
  // first row and in pixel 32 of the last, so the inversion is checked at both ends.
  Bytes bits(8 * 500);
  bits.front() = 0xF0;
  bits[8 * 499 + 4] = 0x80;
  for (const bool hasHelper : {true, false}) {
    TestJob job(ColorMode::Color);
    if (!hasHelper) job.core.renderHelper = nullptr;
    job->RefreshCoreObject();
    job->SendLargeBitmapFont(bits, {10, 600}, {33, 500});
    const Stream sent = job.Take();
    // The origin lies on the base line: 600 - 500 = 100 is the top.
    EXPECT_EQ(sent.Texts().front(), "SetCursor Point=(10,100)");
    std::vector<int> heights;
    for (const StreamOperator& block : sent.All("ReadImage")) {
      heights.push_back(block.Integer("BlockHeight"));
      EXPECT_EQ(block.Integer("CompressMode"), hasHelper ? 1 : 0);
    }
    EXPECT_THAT(heights, ElementsAre(200, 200, 100));
    EXPECT_EQ(sent.images.at(0).rows.front().front(), 0x0F);
    EXPECT_EQ(sent.images.at(0).rows.back().back() & 0x80, 0);
  }
}

TEST(LargeGlyph, IsMarkedAsTextForTheModelsThatCare) {
  TestJob job(ColorMode::Color);
  SetModel(job.settings.model, 2, 28);
  job->SendLargeBitmapFont(Bytes(4), {0, 1}, {1, 1});
  EXPECT_THAT(job.Take().Names(), ElementsAre("Comment", "SetCursor", "SetColorSpace", "BeginImage",
                                              "ReadImage", "EndImage", "Comment"));
}

TEST(LargeGlyph, ThatCannotBeSentIsLeftOut) {
  TestJob job;
  // Enough for 4096 rows of four bytes, so 4097 rows ask for more than there is. One row of 65536
  // pixels would fit and is refused for its width.
  const Bytes bits(16384);
  job->SendLargeBitmapFont(bits, {0, 0}, {0, 1});
  job->SendLargeBitmapFont(bits, {0, 0}, {65536, 1});
  job->SendLargeBitmapFont(bits, {0, 0}, {32, 4097});
  // The top would be one row above INT32_MIN, which overflows.
  job->SendLargeBitmapFont(bits, {0, INT32_MIN}, {32, 1});
  EXPECT_THAT(job.Take().Names(), IsEmpty());
}

}  // namespace
}  // namespace voxmod::test
