// The pages here have 100 pixels to the inch, so a position reads as hundredths of an inch.
#include <gmock/gmock.h>
#include <windows.h>

#include <cstring>

#include "drawing/bitmap.h"
#include "drawing/page_surface.h"
#include "drawing/surface.h"
#include "support/test_job.h"

namespace voxmod::test {
namespace {

constexpr Size kUpright = {850, 1100};
constexpr Size kTurned = {1100, 850};

class NoticePage : public testing::Test {
 protected:
  // Makes both surfaces anew, so no ink is left from an earlier call. Texts, language and binding
  // must be set before the call, since the notice is drawn here.
  void Draw(Size size = kUpright, bool color = true) {
    settings.pageSize = size;
    page = voxprint::CreatePageSurface(size, color);
    notice = voxprint::CreatePageSurface(size, color);
    job.core.pageSurface = page.get();
    job.pdl.DrawGdiStartPage(job.core, notice.get());
    // Taken after the drawing, because a landscape surface has been turned by then and measures
    // 850 by 1100.
    view = *voxprint::BitmapView::Of(notice.get());
  }
  int Gray(int x, int y) const { return view.ColorAt(x, y).green; }
  // The smallest rectangle around all that is not white within `area`.
  RECT Ink(const RECT& area) const {
    // UnionRect ignores an empty rectangle, so these zeros do not pull the result towards the
    // corner. They are returned unchanged if the area is all white.
    RECT ink{};
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        const RECT pixel = {x, y, x + 1, y + 1};
        if (Gray(x, y) != 255) UnionRect(&ink, &ink, &pixel);
      }
    }
    return ink;
  }
  std::vector<LONG> InkEdges(const RECT& area) const {
    const RECT ink = Ink(area);
    return {ink.left, ink.top, ink.right, ink.bottom};
  }

  TestJob job;
  // Refers into job, so job has to be declared first.
  FakeSettings& settings = job.settings;
  voxprint::OwnedSurface page;
  voxprint::OwnedSurface notice;
  voxprint::BitmapView view{};
};

TEST_F(NoticePage, IsUprightAndWhiteAroundItsRuleAndBoxesInEveryFormat) {
  for (const bool color : {true, false}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(testing::Message() << "colour " << color << ", landscape " << landscape);
      settings.devMode.dmOrientation =
          landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
      Draw(landscape ? kTurned : kUpright, color);
      // A wrong size ends the test here, before pixels outside the bitmap are read.
      ASSERT_EQ(view.size.width, 850);
      ASSERT_EQ(view.size.height, 1100);
      EXPECT_THAT(InkEdges({0, 0, 850, 190}), testing::ElementsAre(62, 150, 787, 168));
      // The pen reaches one pixel beyond a box; the shadow lies five to the right and below.
      EXPECT_THAT(InkEdges({0, 190, 850, 390}), testing::ElementsAre(61, 199, 792, 355));
      EXPECT_THAT(InkEdges({0, 790, 850, 1100}), testing::ElementsAre(61, 799, 792, 992));
      EXPECT_EQ(Gray(425, 275), 255);
    }
  }
}

TEST_F(NoticePage, HasTheHeadingAndTheArrowsOfTheBinding) {
  settings.strings = {{2209, u"Short"}};
  for (const bool shortEdge : {false, true}) {
    settings.job.binding = shortEdge ? DuplexMode::ShortEdge : DuplexMode::LongEdge;
    Draw();
    // The area lies inside the frame and 2209 is the only text supplied, so ink here means that
    // the short-edge heading was drawn.
    EXPECT_EQ(Ink({70, 210, 780, 340}).right != 0, shortEdge);
    for (const auto& [x, y] :
         {Point{425, 400}, {300, 525}, {550, 525}, {175, 650}, {425, 650}, {675, 650}}) {
      // One probe must hit the grey shape of this binding while the other finds white where the
      // other binding has its shape. For {425, 400} they are (465, 447) and (385, 478).
      EXPECT_EQ(Gray(x + 40, y + 47), shortEdge ? 105 : 255);
      EXPECT_EQ(Gray(x - 40, y + 78), shortEdge ? 255 : 105);
    }
  }
}

TEST_F(NoticePage, StartsItsInstructionsOnTheSideWhereTheLanguageBegins) {
  settings.strings = {{2205, u"MM"}};
  settings.device.language = 13;
  for (const PlatformCode platform : {PlatformCode::Wide, PlatformCode::Ansi}) {
    settings.platformCode = platform;
    // Only a switch of exactly 1 brings the printer's language in.
    for (const uint8_t languageSwitch : {0, 1, 2}) {
      settings.device.overridesLanguage = languageSwitch;
      Draw();
      const RECT ink = Ink({70, 810, 780, 980});
      // Only the side where the text begins is compared, near 737 or near 100, as the other side
      // depends on the width of the glyphs.
      EXPECT_NEAR(languageSwitch == 1 ? ink.right : ink.left, languageSwitch == 1 ? 737 : 100, 5);
      EXPECT_NEAR(ink.top, 928, 10);
      EXPECT_GT(ink.right - ink.left, 35);
    }
  }
}

TEST_F(NoticePage, CentresItsTitleInTheLanguagesSize) {
  settings.strings = {{2200, u"HHHHHHHHHH"}};
  const auto titleWidth = [&](uint16_t language) {
    settings.uiLanguage = language;
    Draw();
    const RECT ink = Ink({0, 0, 850, 150});
    // The edges of centred ink add up to the page width of 850; a tolerance of 4 lets the middle
    // be off by two pixels.
    EXPECT_NEAR(ink.left + ink.right, 850, 4);
    return static_cast<double>(ink.right - ink.left);
  };
  // Comparing two widths of the same text checks the sizes 20 and 30 without fixing the width of a
  // letter.
  EXPECT_NEAR(titleWidth(7) / titleWidth(5), 20.0 / 30, 0.06);
}

TEST_F(NoticePage, LeavesASurfaceAloneThatItCannotDrawOn) {
  // A landscape page would have its surface turned, which would show below as a changed header.
  settings.devMode.dmOrientation = PageOrientation::Landscape;
  page = voxprint::CreatePageSurface(kTurned, false);
  job.core.pageSurface = page.get();
  job.pdl.DrawGdiStartPage(job.core, nullptr);

  voxprint::Surface withoutHandle({8, 4}, 1);
  const voxprint::OwnedSurface tooSmall = voxprint::CreatePageSurface({8, 4}, false);
  for (CApiSurface* surface : {static_cast<CApiSurface*>(&withoutHandle), tooSmall.get()}) {
    const uint8_t* bits = surface->GetBits();
    const BitmapInfoHeader before = *surface->GetBitmapInfoHeader();
    job.pdl.DrawGdiStartPage(job.core, surface);
    EXPECT_EQ(std::memcmp(surface->GetBitmapInfoHeader(), &before, sizeof(before)), 0);
    // A white background would change this byte, so 0 shows that nothing was filled.
    EXPECT_EQ(bits[0], 0);
  }
}

}  // namespace
}  // namespace voxmod::test
