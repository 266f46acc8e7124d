#include "text/text_attributes.h"

#include <algorithm>
#include <cmath>

#include "common/resolution.h"
#include "common/saturate.h"
#include "text/text_run.h"

namespace voxmod {
namespace {

constexpr float kPointsPerInch = 72;
constexpr float kSimulatedBold = 0.01F;
constexpr float kSimulatedItalic = 0.3162F;

constexpr int32_t kTenthsPerDegree = 10;
constexpr int32_t kQuarterTurn = 90;
constexpr int32_t kFullTurn = 360;
// The scales are not computed with pi / 180, and a truer factor would change the printed widths.
constexpr double kScaleRadiansPerDegree = 0.01766;
constexpr double kRadiansPerTenth = 0.001745329;

constexpr double kTransformTolerance = 0.001;
// Shift-JIS fonts that may have a resident substitute count as undistorted within this.
constexpr double kShiftJisTolerance = 0.0046;
constexpr float kMaxScale = INT16_MAX;

constexpr uint16_t kFirstHalfWidthKatakana = 0xFF66;

// In a vertical face the full-width characters are turned; the others lie along the line.
bool IsTurned(const TextStyle& style) {
  return style.vertical && !IsSingleByte(style.firstCode) &&
         style.firstCode < kFirstHalfWidthKatakana;
}

int32_t DegreesOf(const FontDesc& font) {
  return font.escapement / kTenthsPerDegree;
}

bool RunsDownward(const FontDesc& font) {
  return DegreesOf(font) == -kQuarterTurn;
}

FontTransform Snapped(FontTransform transform) {
  for (float* value : {&transform.m11, &transform.m12, &transform.m21, &transform.m22}) {
    if (std::abs(*value) <= static_cast<float>(kTransformTolerance)) *value = 0;
  }
  return transform;
}

bool AreAlike(float a, float b, double tolerance) {
  return std::abs(std::abs(a) - std::abs(b)) < tolerance;
}

bool HasEvenDiagonal(const FontTransform& t, double tolerance) {
  return t.m11 != 0 && t.m22 != 0 && AreAlike(t.m11, t.m22, tolerance);
}

bool IsUniform(const FontTransform& t) {
  return HasEvenDiagonal(t, kTransformTolerance) ||
         (t.m11 == 0 && t.m22 == 0 && AreAlike(t.m12, t.m21, kTransformTolerance));
}

double AlongBaseline(const FontTransform& transform, const FontDesc& font) {
  return transform.m11 / std::cos(DegreesOf(font) * kScaleRadiansPerDegree);
}

// From pixels per font unit to a factor on the character size.
float ToScale(double pixelsPerUnit, const FontDesc& font, int16_t resolution) {
  const double exact = pixelsPerUnit * font.unitsPerEm / GetFontPixelHeight(font, resolution);
  if (!std::isfinite(exact)) return 1;
  const auto scale = static_cast<float>(std::min<double>(std::abs(exact), kMaxScale));
  return std::isnormal(scale) ? scale : 1;
}

uint16_t ToPixels(float points, int16_t resolution, float pointsPerInch) {
  return Saturate<uint16_t>(points * static_cast<float>(resolution) / pointsPerInch);
}

}  // namespace

Point Moved(Point point, double dx, double dy) {
  return {Saturate<int32_t>(point.x + dx), Saturate<int32_t>(point.y + dy)};
}

int16_t TextResolution(const DevMode& devMode) {
  return ResolutionOrUsual(devMode.dmYResolution);
}

TextStyle StyleOf(const TextOutRecord& record, const DevMode& devMode, bool vertical) {
  return {DescOf(record), TextResolution(devMode), record.codes[0], vertical};
}

uint16_t GetFontPixelHeight(const FontDesc& font, int16_t resolution) {
  return std::max<uint16_t>(ToPixels(font.height, resolution, kPointsPerInch), 1);
}

float GetBoldValue(const FontDesc& font) {
  return font.flags.simulatesBold ? kSimulatedBold : 0;
}

float GetTextAngle(const TextStyle& style) {
  const int32_t degrees = DegreesOf(style.font) + (IsTurned(style) ? kQuarterTurn : 0);
  return static_cast<float>(std::abs(degrees) > kFullTurn ? degrees % kFullTurn : degrees);
}

float GetItalicShear(const TextStyle& style) {
  return style.font.flags.simulatesItalic && GetItalicShearY(style) == 0 ? kSimulatedItalic : 0;
}

// Upright characters in a column lean along the column.
float GetItalicShearY(const TextStyle& style) {
  const bool upright = style.vertical && !IsSingleByte(style.firstCode) && GetTextAngle(style) == 0;
  return style.font.flags.simulatesItalic && upright ? -kSimulatedItalic : 0;
}

float GetCharScaleX(const TextStyle& style) {
  const FontDesc& font = style.font;
  const FontTransform transform = Snapped(font.transform);
  if (IsUniform(transform)) return 1;

  constexpr int32_t kNearlyDownward = -898;
  if (RunsDownward(font) || (!style.vertical && font.escapement < kNearlyDownward)) {
    const float across = IsSingleByte(style.firstCode) ? transform.m12 : transform.m21;
    return ToScale(across, font, style.resolution);
  }
  return ToScale(style.vertical ? transform.m22 : AlongBaseline(transform, font), font,
                 style.resolution);
}

float GetCharScaleY(const TextStyle& style) {
  const FontDesc& font = style.font;
  if (!style.vertical) return 1;
  const FontTransform transform = Snapped(font.transform);
  if (IsUniform(transform)) return 1;

  if (font.escapement == 0) return ToScale(transform.m11, font, style.resolution);
  const bool liesAlong = RunsDownward(font) && IsSingleByte(style.firstCode);
  return ToScale(liesAlong ? transform.m21 : transform.m12, font, style.resolution);
}

float GetHorizontalScale(const FontDesc& font, const DevMode& devMode) {
  const FontTransform transform = Snapped(font.transform);
  if (IsUniform(transform)) return 1;

  const bool maySubstitute = !font.flags.deviceFont && font.escapement == 0 &&
                             font.charset == Charset::ShiftJis &&
                             devMode.dmTTOption == TrueTypeOption::Substitute;
  if (maySubstitute && HasEvenDiagonal(transform, kShiftJisTolerance)) return 1;
  return ToScale(AlongBaseline(transform, font), font, TextResolution(devMode));
}

// A turned character is drawn from another corner of its square than the core measures from.
Point GetTextStartPoint(const TextStyle& style, Point origin) {
  if (!IsTurned(style)) return origin;

  constexpr float kPointsPerDescentInch = 600;  // The descent is 0.12 of the size.
  const FontDesc& font = style.font;
  const double descent = ToPixels(font.height, style.resolution, kPointsPerDescentInch);
  const double ascent = GetFontPixelHeight(font, style.resolution) - descent;
  const double scale = GetCharScaleY(style);

  if (font.escapement == 0) return Moved(origin, ascent * scale, descent / scale);
  if (RunsDownward(font)) return Moved(origin, -descent / scale, ascent * scale);
  const double radians = GetTextAngle(style) * kTenthsPerDegree * kRadiansPerTenth;
  return Moved(origin, std::round(std::sin(radians) * ascent / scale),
               std::round(std::cos(radians) * ascent / scale));
}

uint16_t GetOverhang(const TextStyle& style) {
  return GetItalicShear(style) != 0 ? GetFontPixelHeight(style.font, style.resolution) : 0;
}

}  // namespace voxmod
