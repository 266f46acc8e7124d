/*
 * Checks how a font description, a resolution, a character code and the vertical flag become the
 * size, angle, shear, scale and start point of a text run. Most tests call these functions
 * directly with tables of cases; the spacing test prints through a job and reads the resulting
 * Text operator. Angles go in as tenths of a degree and come out as whole degrees, and sizes are
 * in device pixels.
 */
#include <cmath>

#include "text/text_attributes.h"
#include "text/text_job.h"
#include "text/text_run.h"

namespace voxmod::test {
namespace {

constexpr uint16_t kKanji = 0x6F22;
// Lies above 0xFF like the ideographs, yet is expected to stay unturned in a vertical face.
constexpr uint16_t kHalfWidthKatakana = 0xFF66;

// 100 pixels high at 600 dpi, so that a transform value of 0.1 is a scale of 1.
FontDesc Font(int32_t escapement, FontTransform transform = {0.1F, 0, 0, 0.1F, 0, 0}) {
  FontDesc font = SampleFont().desc;
  font.escapement = escapement;
  font.transform = transform;
  return font;
}

TEST(TextAttributes, SizeIsTruncatedAndStaysAcceptable) {
  // Pixels are points x resolution / 72: 10 points at 600 dpi are 83.3, cut to 83. Results stay
  // within 1 to 65535, and a height that is not a number becomes 1.
  const std::pair<float, int> cases[] = {{12, 100},    {10, 83}, {0.01F, 1},       {-5, 1},
                                         {1e9, 65535}, {NAN, 1}, {INFINITY, 65535}};
  for (const auto& [points, pixels] : cases) {
    FontDesc font{};
    font.height = points;
    EXPECT_EQ(GetFontPixelHeight(font, 600), pixels) << points;
  }
  EXPECT_EQ(GetFontPixelHeight(Font(0), 1200), 200);
}

TEST(TextAttributes, OnlyFullWidthCharactersOfAVerticalFaceAreTurned) {
  const struct {
    int32_t escapement;
    uint16_t code;
    bool vertical;
    // Angles are cut towards zero, so 459 and -459 give 45 and -45. A turned character adds 90
    // degrees: 3500 gives 350 + 90 = 440, brought back to 80. At -900 the turn cancels out to 0,
    // and the slant moves from X to Y with its sign reversed.
    float angle, shearX, shearY;
  } cases[] = {
      {459, 'A', false, 45, 0.3162F, 0},    {-459, kKanji, false, -45, 0.3162F, 0},
      {0, kKanji, true, 90, 0.3162F, 0},    {-900, kKanji, true, 0, 0, -0.3162F},
      {0, 0xFF, true, 0, 0.3162F, 0},       {0, kHalfWidthKatakana, true, 0, 0, -0.3162F},
      {3500, kKanji, true, 80, 0.3162F, 0},  // 440 is more than the printer takes.
  };
  for (const auto& c : cases) {
    // Reports the index of the failing row, which works only because the loop variable is a
    // reference into the array.
    SCOPED_TRACE(&c - cases);
    FontDesc font = Font(c.escapement);
    const TextStyle style{font, 600, c.code, c.vertical};
    EXPECT_EQ(GetTextAngle(style), c.angle);
    EXPECT_EQ(std::pair(GetItalicShear(style), GetItalicShearY(style)), std::pair(0.F, 0.F));
    // The style was made before this change and must see it, so it has to refer to the font and
    // not hold a copy.
    font.flags.simulatesItalic = true;
    EXPECT_EQ(GetItalicShear(style), c.shearX);
    EXPECT_EQ(GetItalicShearY(style), c.shearY);
    // Only a slant along X makes the character stick out; the slant along Y adds nothing.
    EXPECT_EQ(GetOverhang(style), c.shearX != 0 ? 100 : 0);
  }
}

TEST(TextAttributes, ScalesComeFromTheTransformValueThatTheAngleSelects) {
  // Four different magnitudes, so that the expected scale shows which value was used. With the
  // sizes of Font, 0.02 stands for a scale of 0.2, and the sign is dropped: -0.04 gives 0.4.
  constexpr FontTransform kUneven{0.02F, 0.03F, -0.04F, 0.05F, 0, 0};
  const struct {
    FontTransform transform;
    int32_t escapement;
    uint16_t code;
    bool vertical;
    // Only rows with the vertical flag expect a Y scale other than 1. Zero, NaN and infinity fall
    // back to 1, and a huge value is capped at 32767.
    float x, y;
  } cases[] = {
      {{1, 0, 0, 1, 0, 0}, 0, 'A', false, 1, 1},
      {{0.0009F, 1, -1, 0, 0, 0}, 900, kKanji, true, 1, 1},
      {{0.05F, 0, 0, 0.1F, 0, 0}, 0, 'A', false, 0.5F, 1},
      {kUneven, 600, 'A', false, 0.40882F, 1},  // 0.2 / cos(60 x 0.01766).
      {kUneven, -899, 'A', false, 0.3F, 1},
      {kUneven, -1800, kKanji, false, 0.4F, 1},
      {kUneven, 0, kKanji, true, 0.5F, 0.2F},
      {kUneven, -900, 0xFF, true, 0.3F, 0.4F},
      {kUneven, -900, kKanji, true, 0.4F, 0.3F},
      {kUneven, -1800, 'A', true, 0.5F, 0.3F},
      {{0, 0, 0, 0.1F, 0, 0}, 0, 'A', false, 1, 1},
      {{NAN, 0, 0, INFINITY, 0, 0}, 0, kKanji, true, 1, 1},
      {{3e38F, 0, 0, 1, 0, 0}, 0, 'A', false, 32767, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const FontDesc font = Font(c.escapement, c.transform);
    EXPECT_NEAR(GetCharScaleX({font, 600, c.code, c.vertical}), c.x, 1e-4);
    EXPECT_NEAR(GetCharScaleY({font, 600, c.code, c.vertical}), c.y, 1e-4);
  }
}

TEST(TextAttributes, ANearlyEvenShiftJisFontCountsAsUndistortedForSubstitution) {
  // 0.096 is a scale of 0.96. For most charsets that is passed on as it is, but Shift-JIS must
  // give exactly 1, which is why the last check does not allow for rounding.
  FontDesc font = Font(0, {0.096F, 0, 0, 0.1F, 0, 0});
  DevMode devMode{};
  devMode.dmYResolution = 600;
  devMode.dmTTOption = TrueTypeOption::Substitute;
  EXPECT_FLOAT_EQ(GetHorizontalScale(font, devMode), 0.96F);
  font.charset = Charset::ShiftJis;
  EXPECT_EQ(GetHorizontalScale(font, devMode), 1);
}

TEST(TextAttributes, ATurnedCharacterStartsFromAnotherCorner) {
  const auto start = [](const FontDesc& font, uint16_t code) {
    return GetTextStartPoint({font, 600, code, true}, {1000, 2000});
  };
  EXPECT_EQ(start(Font(0), 'A'), (Point{1000, 2000}));
  // The turned character of 100 pixels moves by (88,12). At -900 that offset turns with the text
  // into (-12,88); at 30 degrees it is 88 cos 30 = 76 to the right and 88 sin 30 = 44 up. Halving
  // the first transform value makes it (44,24).
  EXPECT_EQ(start(Font(0), kKanji), (Point{1088, 2012}));
  EXPECT_EQ(start(Font(-900), kKanji), (Point{988, 2088}));
  EXPECT_EQ(start(Font(300), kKanji), (Point{1076, 1956}));
  EXPECT_EQ(start(Font(0, {0.05F, 0, 0, 0.1F, 0, 0}), kKanji), (Point{1044, 2024}));
}

class Spacing : public TextJob {};

TEST_F(Spacing, ComesFromTheIncrementsOrElseFromThePositions) {
  SetText(u"ABC");
  // Each spacing is the distance to the next position, so the steps are 30, 30 in X and 0, 2 in Y,
  // and the last character, having no successor, gets 0.
  positions = {{100, 50}, {130, 50}, {160, 52}};
  const auto print = [this](SpacingMode mode) {
    record.spacingMode = mode;
    return Print().Texts("Text").at(0);
  };
  const std::string byPositions =
      "Text TextData=[65,66,67] XSpacingData=[30,30,0] YSpacingData=[0,2,0]";
  EXPECT_EQ(print(SpacingMode::Increments), "Text TextData=[65,66,67] XSpacingData=[50,50,50]");
  EXPECT_EQ(print(SpacingMode::None), byPositions);
  record.increments = nullptr;
  EXPECT_EQ(print(SpacingMode::Positions), byPositions);
  // Without its array, the increments mode does not fall back to the positions: the text goes out
  // with no spacing.
  EXPECT_EQ(print(SpacingMode::Increments), "Text TextData=[65,66,67]");
}

// Blanks go from both ends and stay in the middle. Text of nothing but blanks becomes empty.
TEST(TrimTextBlanks, KnowsTheIdeographicSpaceOnlyInShiftJis) {
  EXPECT_EQ(TrimTextBlanks(u"\u3000 a\u3000b ", Charset::ShiftJis), u"a b");
  EXPECT_EQ(TrimTextBlanks(u"\u3000a  ", Charset::Ansi), u"\u3000a");
  EXPECT_EQ(TrimTextBlanks(u"  ", Charset::Ansi), u"");
}

}  // namespace
}  // namespace voxmod::test
